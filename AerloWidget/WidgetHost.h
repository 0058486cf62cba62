#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <map>

class QQmlEngine;
class QQuickWindow;

namespace aerlo {

class UserDefaults;

// The widget process's windows: each a QML window of its own (the thermal widget now; live activities'
// card and island are added the same way), shown on the desktop where the user last left it. A window is
// named once; its place is remembered under "<name>.x" and "<name>.y".
class WidgetHost final : public QObject {
    Q_OBJECT

public:
    WidgetHost(QQmlEngine& engine, UserDefaults& settings, QObject* parent = nullptr);
    ~WidgetHost() override;

    // Creates the window of `component` (a Window item) with `properties`, puts it where it was left (or at
    // `fallbackPlace`) and shows it. None when the component does not load.
    QQuickWindow* addWindow(const QString& name, const QUrl& component, const QVariantMap& properties,
                            QPoint fallbackPlace);
    QQuickWindow* window(const QString& name) const;

private:
    void remember(const QString& name, QQuickWindow* window);

    QQmlEngine& engine_;
    UserDefaults& settings_;
    std::map<QString, QQuickWindow*> windows_;
};

} // namespace aerlo
