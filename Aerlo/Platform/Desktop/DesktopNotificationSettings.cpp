#include "Platform/Desktop/DesktopNotificationSettings.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QStandardPaths>
#include <array>

namespace aerlo::DesktopNotificationSettings {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");

struct DesktopSettings {
    const char* desktop;
    std::array<const char*, 2> command;
};

// Desktop names as XDG_CURRENT_DESKTOP writes them, and the page of each desktop's settings program.
constexpr std::array<DesktopSettings, 6> knownDesktops{{
    {"GNOME", {"gnome-control-center", "notifications"}},
    {"Unity", {"gnome-control-center", "notifications"}},
    {"KDE", {"systemsettings", "kcm_notifications"}},
    {"X-Cinnamon", {"cinnamon-settings", "notifications"}},
    {"XFCE", {"xfce4-notifyd-config", nullptr}},
    {"MATE", {"mate-notification-properties", nullptr}},
}};

} // namespace

bool serviceAvailable(QDBusConnection bus) {
    if (!bus.isConnected()) return false;
    auto* interface = bus.interface();
    if (interface->isServiceRegistered(service)) return true;
    const QDBusReply<QStringList> activatable = interface->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(service);
}

QStringList settingsCommand(const QString& currentDesktop, const std::function<bool(const QString&)>& isInstalled) {
    for (const QString& name : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        for (const auto& known : knownDesktops) {
            if (name.compare(QLatin1String(known.desktop), Qt::CaseInsensitive) != 0) continue;
            const QString program = QString::fromLatin1(known.command[0]);
            if (!isInstalled(program)) continue;
            QStringList command{program};
            if (known.command[1]) command.append(QString::fromLatin1(known.command[1]));
            return command;
        }
    }
    return {};
}

QStringList settingsCommand() {
    return settingsCommand(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), [](const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    });
}

} // namespace aerlo::DesktopNotificationSettings
