#pragma once

// One Aerlo per data folder: a lock file in the folder, held by the running app for as long as it lives. The
// bus name keeps one copy per session bus; the lock also stops a second copy on another bus (a second session,
// a start without a bus), which would otherwise overwrite the first one's saves while both drive one helper.

#include "Platform/UnixSocket.h"

#include <filesystem>

namespace aerlo {

class InstanceLock {
public:
    enum class Outcome {
        held,        // this process holds the lock
        heldByOther, // another process holds it
        unavailable, // it could not be taken (a read-only folder without the file): nothing here can be saved anyway
    };

    // Takes the lock at `file` (created when missing), trying for up to `waitSeconds` while another holds it:
    // an instance that is ending holds it until its last save. A link, pipe or device in its place is set
    // aside.
    static InstanceLock take(const std::filesystem::path& file, double waitSeconds = 0);

    Outcome outcome() const { return outcome_; }

private:
    InstanceLock(Outcome outcome, FileDescriptor file) : outcome_(outcome), file_(std::move(file)) {}
    Outcome outcome_;
    FileDescriptor file_; // closing it gives the lock up
};

} // namespace aerlo
