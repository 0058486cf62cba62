/*
 * Tells whether a notification service can be reached on a given bus, and gets the command that
 * opens the notification settings from DesktopSettingsPage.
 */
#include "Platform/Desktop/DesktopNotificationSettings.h"

#include "Platform/Desktop/DesktopSettingsPage.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace aerlo::DesktopNotificationSettings {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");

} // namespace

bool serviceAvailable(QDBusConnection bus) {
    if (!bus.isConnected()) return false;
    auto* interface = bus.interface();
    if (interface->isServiceRegistered(service)) return true;
    // A service that is not running still counts if the bus can start it on demand. If this query
    // fails, the answer is false.
    const QDBusReply<QStringList> activatable = interface->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(service);
}

QStringList settingsCommand(const QString& currentDesktop, const std::function<bool(const QString&)>& isInstalled) {
    return DesktopSettingsPage::command(DesktopSettingsPage::Page::notifications, currentDesktop, isInstalled);
}

QStringList settingsCommand() { return DesktopSettingsPage::command(DesktopSettingsPage::Page::notifications); }

} // namespace aerlo::DesktopNotificationSettings
