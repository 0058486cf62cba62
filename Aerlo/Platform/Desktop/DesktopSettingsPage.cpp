/*
 * Works out which program and arguments open a page of the desktop's settings. The session's
 * desktop names are matched against a fixed table, and the first match whose program is installed
 * gives the command; the shorter overload supplies the environment variable and the PATH lookup.
 */
#include "Platform/Desktop/DesktopSettingsPage.h"

#include <QStandardPaths>
#include <array>

namespace aerlo::DesktopSettingsPage {

namespace {

struct DesktopPages {
    const char* desktop;
    // Program, then its page argument; null where the program is started without one.
    std::array<const char*, 2> notifications;
    std::array<const char*, 2> sound;
};

// Desktop names as XDG_CURRENT_DESKTOP writes them, and the pages of each desktop's settings program.
constexpr std::array<DesktopPages, 6> knownDesktops{{
    {"GNOME", {"gnome-control-center", "notifications"}, {"gnome-control-center", "sound"}},
    {"Unity", {"gnome-control-center", "notifications"}, {"gnome-control-center", "sound"}},
    {"KDE", {"systemsettings", "kcm_notifications"}, {"systemsettings", "kcm_pulseaudio"}},
    {"X-Cinnamon", {"cinnamon-settings", "notifications"}, {"cinnamon-settings", "sound"}},
    {"XFCE", {"xfce4-notifyd-config", nullptr}, {"pavucontrol", nullptr}},
    {"MATE", {"mate-notification-properties", nullptr}, {"mate-volume-control", nullptr}},
}};

} // namespace

QStringList command(Page page, const QString& currentDesktop, const std::function<bool(const QString&)>& isInstalled) {
    // Names are tried in the order listed: "ubuntu:GNOME" finds nothing for ubuntu, then gives
    // gnome-control-center with the page.
    for (const QString& name : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        for (const auto& known : knownDesktops) {
            if (name.compare(QLatin1String(known.desktop), Qt::CaseInsensitive) != 0) continue;
            const auto& entry = page == Page::sound ? known.sound : known.notifications;
            const QString program = QString::fromLatin1(entry[0]);
            // A missing program does not end the search: a later name in the list may still have
            // one installed.
            if (!isInstalled(program)) continue;
            QStringList command{program};
            if (entry[1]) command.append(QString::fromLatin1(entry[1]));
            return command;
        }
    }
    return {};
}

QStringList command(Page page) {
    return command(page, qEnvironmentVariable("XDG_CURRENT_DESKTOP"), [](const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    });
}

} // namespace aerlo::DesktopSettingsPage
