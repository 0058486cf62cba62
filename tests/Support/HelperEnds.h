#pragma once

// A helper daemon the app or model started in session mode ends once its last client has gone, handing the fans
// back to the simulated Mac and writing beside its socket, in the test's home. A fixture waits for that before
// its simulated Mac and home go: the daemon holds the lock beside its socket until it has ended.

#include "Helper/HelperService.h"
#include "Platform/UnixSocket.h"
#include "Support/BoundedWaits.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

namespace aerlo::testing {

// Whether the daemon serving `socket` has ended (or none was started) within the bound; says so when not.
inline bool helperEnds(const std::filesystem::path& socket) {
    const auto lock = helperSocketLock(socket);
    const bool ended = comesTrue([&] {
        const FileDescriptor held(::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        return !held || ::flock(held.get(), LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    });
    if (!ended) std::fprintf(stderr, "the helper daemon at %s did not end within the bound\n", socket.c_str());
    return ended;
}

} // namespace aerlo::testing
