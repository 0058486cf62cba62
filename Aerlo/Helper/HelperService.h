#pragma once

// Runs the helper daemon: one event loop ("aerlo.helper.smc") that carries the 2-second tick, SIGTERM, the
// sleep messages, the connection count and every method; the link listener on its own thread hands calls to
// that loop. Everything the daemon touches happens on the loop. It serves the socket that systemd hands over,
// or else Paths::helperSocket(), and admits only peers running this very executable.

#include <filesystem>
#include <functional>

namespace aerlo {

class HelperDaemon;

struct HelperServiceOptions {
    // With nobody connected and nothing held this long after start, the daemon ends.
    double idleDelay = 60.0;
    // Called on the daemon's loop after each method it performed, so a test can see what it holds.
    std::function<void(const HelperDaemon&)> afterCall;
    // After SIGTERM, waits on the SMC and the simulated Mac end by this time (s), so the hand-back comes soon
    // after it.
    double stopBudget = 3.0;
    // How long (s) the ending hand-back keeps trying while macOS has not confirmed every fan (a frozen SMC);
    // with `stopBudget` well inside the service unit's stop timeout. Fans still unconfirmed then are noted for
    // the next start (ManualFansMarker.h).
    double handBackBudget = 15.0;
};

// Runs until SIGTERM, the last client leaving, or the idle check; the process's exit status.
int runHelperDaemon(HelperServiceOptions options = {});

// The lock a daemon that made its socket itself holds beside it: "<socket>.lock". It stays when the daemon
// ends (removed then, two daemons could each lock a file of their own); the uninstaller removes it.
std::filesystem::path helperSocketLock(const std::filesystem::path& socket);

} // namespace aerlo
