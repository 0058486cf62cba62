#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <functional>

namespace aerlo {

// The desktop's notification service and its settings page, as the Notifications tab shows them.
namespace DesktopNotificationSettings {

// Whether the session has a notification service (running or startable on demand). The desktop asks nobody
// for permission, so a present service means the app may notify and an absent one that it cannot.
bool serviceAvailable(QDBusConnection bus);

// The program and arguments that open the notification settings of the desktop named by `currentDesktop`
// (XDG_CURRENT_DESKTOP, a colon-separated list), when one is known and `isInstalled` finds the program;
// empty otherwise.
QStringList settingsCommand(const QString& currentDesktop, const std::function<bool(const QString&)>& isInstalled);
// The same for this session, looking programs up on PATH.
QStringList settingsCommand();

} // namespace DesktopNotificationSettings
} // namespace aerlo
