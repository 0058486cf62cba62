#pragma once

// Runs the helper daemon: one event loop ("aerlo.helper.smc") that carries the 2-second tick, SIGTERM, the
// sleep messages, the connection count and every method; the link listener on its own thread hands calls to
// that loop. Everything the daemon touches happens on the loop.

#include "Helper/HelperDaemon.h"
#include "Platform/LinkFrame.h"
#include "Platform/PeerAdmission.h"

#include <filesystem>
#include <optional>

namespace aerlo {

struct HelperServiceOptions {
    double tickInterval = 2.0;
    // With nobody connected and nothing held this long after start, the daemon ends.
    double idleDelay = 60.0;
    // When it is time to end but a fan has not confirmed it is back under macOS, the daemon keeps retrying it
    // this long before it ends anyway.
    double recoveryGrace = 120.0;
    // Where to listen when systemd has not handed us a socket; empty: Paths::helperSocket().
    std::filesystem::path socket;
    // Who may connect; none: peers running this very executable.
    std::optional<PeerAdmission> admission;
    HelperDaemon::Environment environment;
};

// The method table as the link checks it.
link::Schema helperSchema();

// Runs until SIGTERM, the last client leaving, or the idle check; the process's exit status.
int runHelperDaemon(HelperServiceOptions options = {});

} // namespace aerlo
