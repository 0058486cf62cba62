#include "Platform/InstanceLock.h"

#include "Platform/StoredFile.h"

#include <cerrno>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

// The lock file, opened without waiting and never through a link; -1 when it cannot be opened at all.
int openLockFile(const std::filesystem::path& file) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
    // A read-only folder or file: a lock on a file opened for reading holds all the same.
    if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = ::open(file.c_str(), O_RDONLY | flags);
    return fd;
}

bool isRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the path names, without a link, the very file open at `fd`.
bool namesFile(const std::filesystem::path& file, int fd) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(file.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The regular file at the path, opened; a link, pipe or device in its place is set aside first.
FileDescriptor openRegular(const std::filesystem::path& file) {
    FileDescriptor fd(openLockFile(file));
    if ((fd.get() < 0 && errno == ELOOP) || (fd.get() >= 0 && !isRegular(fd.get()))) {
        fd.reset();
        setAsideStoredFile(file, "not a regular file");
        fd = FileDescriptor(openLockFile(file));
    }
    if (fd.get() >= 0 && !isRegular(fd.get())) fd.reset();
    return fd;
}

// One try: the file at the path locked and still named by it, another holder, or nothing to lock.
InstanceLock::Outcome tryOnce(const std::filesystem::path& file, FileDescriptor& locked) {
    // A file swapped in between the open and the lock is opened again, a few times at most.
    for (int attempt = 0; attempt < 8; ++attempt) {
        FileDescriptor fd = openRegular(file);
        if (!fd) return InstanceLock::Outcome::unavailable;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? InstanceLock::Outcome::heldByOther : InstanceLock::Outcome::unavailable;
        if (namesFile(file, fd.get())) {
            locked = std::move(fd);
            return InstanceLock::Outcome::held;
        }
    }
    return InstanceLock::Outcome::unavailable;
}

// The folder itself, which opens for reading where the file cannot be made or opened; `problem` says why not
// when it cannot be locked either.
InstanceLock::Outcome lockFolder(const std::filesystem::path& folder, FileDescriptor& locked, std::string& problem) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (fd.get() >= 0 && errno == EWOULDBLOCK) return InstanceLock::Outcome::heldByOther;
        problem = std::strerror(errno);
        return InstanceLock::Outcome::unavailable;
    }
    locked = std::move(fd);
    return InstanceLock::Outcome::held;
}

} // namespace

InstanceLock InstanceLock::take(const std::filesystem::path& file, double waitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        FileDescriptor fd;
        const Outcome fileOutcome = tryOnce(file, fd);
        FileDescriptor folder;
        std::string problem;
        const Outcome folderOutcome =
            fileOutcome == Outcome::heldByOther ? fileOutcome : lockFolder(file.parent_path(), folder, problem);
        Outcome outcome = Outcome::unavailable;
        if (fileOutcome == Outcome::heldByOther || folderOutcome == Outcome::heldByOther) outcome = Outcome::heldByOther;
        else if (fileOutcome == Outcome::held || folderOutcome == Outcome::held) outcome = Outcome::held;
        if (outcome == Outcome::heldByOther) {
            fd.reset();
            folder.reset();
        }
        if (outcome != Outcome::heldByOther || std::chrono::steady_clock::now() >= deadline)
            return InstanceLock(file, outcome, std::move(fd), std::move(folder), std::move(problem));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

InstanceLock::Outcome InstanceLock::keep() {
    if (outcome_ != Outcome::held || !file_ || namesFile(path_, file_.get())) return outcome_;
    FileDescriptor fd;
    switch (tryOnce(path_, fd)) {
    case Outcome::held: file_ = std::move(fd); break;
    case Outcome::heldByOther:
        file_.reset();
        outcome_ = Outcome::heldByOther;
        break;
    case Outcome::unavailable:
    case Outcome::released: break;
    }
    return outcome_;
}

void InstanceLock::release() {
    file_.reset();
    folder_.reset();
    outcome_ = Outcome::released;
}

} // namespace aerlo
