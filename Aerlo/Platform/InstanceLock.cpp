#include "Platform/InstanceLock.h"

#include "Platform/StoredFile.h"

#include <cerrno>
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

} // namespace

InstanceLock InstanceLock::take(const std::filesystem::path& file, double waitSeconds) {
    FileDescriptor fd(openLockFile(file));
    if ((fd.get() < 0 && errno == ELOOP) || (fd.get() >= 0 && !isRegular(fd.get()))) {
        fd.reset();
        setAsideStoredFile(file, "not a regular file");
        fd = FileDescriptor(openLockFile(file));
    }
    if (fd.get() < 0 || !isRegular(fd.get())) return InstanceLock(Outcome::unavailable, {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return InstanceLock(Outcome::held, std::move(fd));
        if (errno != EWOULDBLOCK) return InstanceLock(Outcome::unavailable, {});
        if (std::chrono::steady_clock::now() >= deadline) return InstanceLock(Outcome::heldByOther, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace aerlo
