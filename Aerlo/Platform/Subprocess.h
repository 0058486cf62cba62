#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace aerlo {

// Other programs, always started from an argument vector: nothing goes through a shell, so no argument can
// change what runs.
namespace Subprocess {

struct Result {
    // False when the program could not be started at all (missing, not executable).
    bool launched = false;
    // The exit status, or 128 + the signal that ended it.
    int exitStatus = -1;
    // Standard output and standard error together.
    std::string output;
    // Why it could not be started, when it was not.
    std::string launchError;
};

// Runs `arguments` (the first is the program, looked up on PATH), waits for it and collects its output.
Result run(const std::vector<std::string>& arguments);

// Starts `arguments[0]` (an absolute path) in a session of its own that outlives the caller: standard input
// from /dev/null, standard output and error appended to `log` (only when it is a regular file of this user,
// not reached through a link; otherwise to /dev/null), no other descriptor inherited. The child is
// reaped in the background. Returns the process id; throws std::system_error when it cannot be started.
int startDetached(const std::vector<std::string>& arguments, const std::filesystem::path& log);

// Whether process `pid` exists and has not ended (a process that ended but is not yet reaped has).
bool isRunning(int pid);

} // namespace Subprocess
} // namespace aerlo
