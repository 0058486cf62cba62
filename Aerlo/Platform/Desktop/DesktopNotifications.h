#pragma once

#include "Platform/Notifications.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace aerlo {

// One button a notification of a category offers.
struct NotificationAction {
    std::string identifier;
    std::string title;
};

// The buttons every notification of one category offers.
struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> actions;
};

// Shows notifications through the desktop's notification service (org.freedesktop.Notifications) and
// reports the user's answer. Clicking the notification itself answers with `defaultActionIdentifier`.
class DesktopNotificationPresenter : public QObject, public NotificationPresenter {
    Q_OBJECT
public:
    static constexpr const char* defaultActionIdentifier = "default";

    // Called with the request's identifier and the chosen action's identifier.
    using AnswerHandler = std::function<void(const std::string& requestIdentifier, const std::string& action)>;

    DesktopNotificationPresenter(QDBusConnection bus, std::vector<NotificationCategory> categories,
                                 AnswerHandler onAnswer, QObject* parent = nullptr);

    void show(const NotificationRequest& request) override;
    // Closes every notification this presenter put on the desktop; `closed` is called on this thread once the
    // service has answered every close (or let its answer wait past a bound).
    void removeAllDelivered(std::function<void()> closed = {});
    // Closes those shown for the request `identifier`.
    void removeDelivered(const std::string& identifier);

private slots:
    void actionInvoked(uint notificationId, const QString& actionKey);
    void notificationClosed(uint notificationId, uint reason);

private:
    QStringList actionList(const std::string& category) const;

    QDBusConnection bus_;
    std::map<std::string, NotificationCategory> categories_;
    AnswerHandler onAnswer_;
    QHash<uint, std::string> delivered_; // desktop id -> request identifier
};

} // namespace aerlo
