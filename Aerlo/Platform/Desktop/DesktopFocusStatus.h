#pragma once

#include "Platform/FocusStatus.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <vector>

class QDBusPendingCallWatcher;

namespace aerlo {

// The Focus state as the desktop's notification service (org.freedesktop.Notifications) offers it: its
// "Inhibited" property is on while do-not-disturb is. A service that does not offer the property (or no
// service at all) counts as not authorised; until the service has first answered, access is not determined.
//
// Reads never block: the state is kept from the service's answers and its property-change signals, asked
// again whenever the service (re)appears on the bus or access is requested. Lives on the main thread.
class DesktopFocusStatus final : public QObject, public FocusStatus {
    Q_OBJECT
public:
    explicit DesktopFocusStatus(QDBusConnection bus, QObject* parent = nullptr);

    FocusAuthorization authorizationStatus() const override { return authorization_; }
    bool isFocused() const override { return inhibited_; }
    void requestAuthorization(std::function<void(FocusAuthorization)> done) override;

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void ask();
    void answered(QDBusPendingCallWatcher* call);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    FocusAuthorization authorization_ = FocusAuthorization::notDetermined;
    bool inhibited_ = false;
    std::vector<std::function<void(FocusAuthorization)>> waiting_;
};

} // namespace aerlo
