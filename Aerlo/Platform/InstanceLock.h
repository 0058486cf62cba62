#pragma once

// One Aerlo per data folder: a lock file in the folder, held by the running app for as long as it lives. The
// bus name keeps one copy per session bus; the lock also stops a second copy on another bus (a second session,
// a start without a bus), which would otherwise overwrite the first one's saves while both drive one helper.

#include "Platform/UnixSocket.h"

#include <filesystem>
#include <string>

namespace aerlo {

class InstanceLock {
public:
    enum class Outcome {
        held,        // this process holds the lock
        heldByOther, // another process holds it
        unavailable, // neither the file nor the folder could be locked (`problem` says why): the app does not run
        released,    // given up for good (`release`)
    };

    // Takes the lock at `file` (created when missing), trying for up to `waitSeconds` while another holds it:
    // an instance that is ending holds it until its last save. A link, pipe or device in its place is set
    // aside. It counts as held only while the path still names the file locked, so a file swapped in between
    // the open and the lock is opened again. The folder holding the file is locked too: it opens where the file
    // cannot be made or opened (a read-only folder, a directory in its place), so two copies still meet there.
    static InstanceLock take(const std::filesystem::path& file, double waitSeconds = 0);

    Outcome outcome() const { return outcome_; }
    // Why nothing could be locked (the system's words), when the outcome is unavailable.
    const std::string& problem() const { return problem_; }

    // Looks again, while held, whether the path still names the file held; the app calls it on its own beat.
    // A lock file removed or replaced (by a pipe, a link, another file) would let the next copy take a fresh
    // one beside this one: the lock is taken again at the path, so that copy finds it held. When another
    // process already holds the file now at the path, it holds the folder: the outcome becomes heldByOther,
    // and this copy should end. When the path cannot be taken at all, the lock already held is kept.
    Outcome keep();
    // Gives the lock up for good, and `keep` looks no more: the uninstaller deletes the data folder, which a
    // look would otherwise make again while the app still runs.
    void release();

private:
    InstanceLock(std::filesystem::path path, Outcome outcome, FileDescriptor file, FileDescriptor folder,
                 std::string problem)
        : path_(std::move(path)), outcome_(outcome), file_(std::move(file)), folder_(std::move(folder)),
          problem_(std::move(problem)) {}
    std::filesystem::path path_;
    Outcome outcome_;
    FileDescriptor file_;   // closing it gives the lock up
    FileDescriptor folder_; // the same for the folder's lock
    std::string problem_;
};

} // namespace aerlo
