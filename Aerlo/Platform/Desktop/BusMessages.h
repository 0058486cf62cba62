#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace aerlo::busMessages {

// What Qt's D-Bus module says goes to the runtime folder's log, not the terminal: such as "QDBusConnection: name
// 'com.mellorin.aerlo' had owner '' but we thought it was ':1.6'", which a process that starts watching a name
// (the widget listening for the app's signals) prints when the name is taken between its asking for the owner and
// its hearing of the change, though Qt then follows the change.
//
// Installs a message handler, once per process, that appends those messages, as "<program>[<pid>]: <text>", to
// `log` (a regular file of this user's, never reached through a link, made when missing, as is its folder, private
// as the runtime folder); anything else, and a bus message the log cannot take, goes to the handler that was there
// before.
void routeToLog(std::filesystem::path log, std::string program);

// Whether Qt's D-Bus module said `message` under `category`: its own categories ("qt.dbus…"), or the default one,
// under which its messages begin with the class that speaks ("QDBusConnection: …").
bool isBusMessage(const char* category, const QString& message);

} // namespace aerlo::busMessages
