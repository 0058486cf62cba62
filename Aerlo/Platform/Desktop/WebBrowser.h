#pragma once

#include <QString>
#include <functional>

class QObject;

namespace aerlo::webBrowser {

// Hands `address` to the desktop's opener (xdg-open) and tells `done` whether a program took it: xdg-open ends
// with a failure when no browser or handler is there, which QDesktopServices would not hear of. Its output goes
// nowhere, as a browser it starts keeps writing there after Aerlo may have quit. Without xdg-open, Qt's own way
// (a BROWSER named in the environment) is tried. `owner` ends the wait for an answer when it goes.
void open(const QString& address, QObject* owner, std::function<void(bool opened)> done);

} // namespace aerlo::webBrowser
