#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>

namespace aerlo {

// An administrator may take a while to answer the approval prompt, but a prompt nobody sees must not keep the
// command waiting for ever.
inline constexpr std::chrono::seconds helperUnregisterTimeout{300};

// "Aerlo --uninstall-helper": runs `unregister` (which throws with the reason on failure) and writes one line
// to `out`: "Helper unregistered." or "Could not unregister the helper: " and the reason. Answers the exit
// status, 0 or 1. When `unregister` has not finished within `timeout` the command gives up with status 1 and
// leaves it running.
int runHelperUninstallCommand(std::function<void()> unregister, std::ostream& out,
                              std::chrono::milliseconds timeout = helperUnregisterTimeout);

} // namespace aerlo
