#pragma once

#include <QDBusConnection>
#include <optional>

namespace aerlo {

// How long the user has left the keyboard and pointer alone, as the desktop tells it over D-Bus: the
// compositor's idle monitor (GNOME's org.gnome.Mutter.IdleMonitor, or org.freedesktop.ScreenSaver's session
// idle time), else logind's idle hint of the session. None when neither says anything.
//
// Asks on every call and waits for the answer (at most half a second per service), so callers ask rarely:
// the training gate asks at most once a minute.
class DesktopIdleTime {
public:
    DesktopIdleTime(QDBusConnection sessionBus, QDBusConnection systemBus);

    std::optional<double> secondsSinceInput() const;

private:
    std::optional<double> compositorIdle() const;
    std::optional<double> screenSaverIdle() const;
    std::optional<double> sessionIdle() const;

    QDBusConnection sessionBus_;
    QDBusConnection systemBus_;
};

} // namespace aerlo
