#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QObject;

namespace aerlo::webBrowser {

// How long the opener is waited for: one still running then has taken the address, as xdg-open stays while a
// browser it started runs in the foreground.
inline constexpr std::chrono::milliseconds openerWait{std::chrono::seconds(5)};

// Hands `address` to the desktop's opener (xdg-open) and tells `done` whether a program took it: xdg-open ends
// with a failure when no browser or handler is there, which QDesktopServices would not hear of. Its output goes
// nowhere, as a browser it starts keeps writing there after Aerlo may have quit. An opener still running after
// `takenAfter` is let go of, never ended (`ReleasableProcess`). Without xdg-open, Qt's own way (a BROWSER named
// in the environment) is tried. `owner` ends the wait for an answer when it goes.
void open(const QString& address, QObject* owner, std::function<void(bool opened)> done,
          std::chrono::milliseconds takenAfter = openerWait);

} // namespace aerlo::webBrowser
