#include "Platform/PeerAdmission.h"

#include "Platform/UnixSocket.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sodium.h>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77
#endif

namespace aerlo {
namespace {

// A pidfd for the process at the other end of `fd`: the kernel's own when it can give one (it pins the
// very process that connected), else one opened from the process id.
FileDescriptor peerProcess(int fd, pid_t pid) {
    int pidfd = -1;
    socklen_t size = sizeof(pidfd);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERPIDFD, &pidfd, &size) == 0 && pidfd >= 0) return FileDescriptor(pidfd);
    return FileDescriptor(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
}

// The process id behind a pidfd, as this process's /proc sees it; none once it has exited. A kernel that
// does not tell leaves `reported` standing.
std::optional<pid_t> pidOf(int pidfd, pid_t reported) {
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(pidfd));
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("Pid:", 0) != 0) continue;
        const long pid = std::stol(line.substr(4));
        return pid > 0 ? std::optional<pid_t>(pid_t(pid)) : std::nullopt;
    }
    return reported;
}

bool exited(int pidfd) {
    pollfd entry{pidfd, POLLIN, 0};
    return ::poll(&entry, 1, 0) != 0; // readable (exited) or an error: either way not a live peer
}

bool hungUp(int fd) {
    pollfd entry{fd, POLLRDHUP, 0};
    return ::poll(&entry, 1, 0) != 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

std::optional<Sha256Digest> executableHash(const std::string& procEntry) {
    FileDescriptor file(::open(procEntry.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;
    return sha256OfFile(file.get());
}

} // namespace

std::optional<Sha256Digest> sha256OfFile(int fd) {
    if (::sodium_init() < 0) return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    unsigned char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        crypto_hash_sha256_update(&state, buffer, static_cast<unsigned long long>(got));
    }
    Sha256Digest digest{};
    crypto_hash_sha256_final(&state, digest.data());
    return digest;
}

PeerAdmission PeerAdmission::sameExecutable() { return PeerAdmission(executableHash("/proc/self/exe"), ::geteuid()); }

PeerAdmission::PeerAdmission(std::optional<Sha256Digest> expected, uid_t ownUid)
    : expected_(expected), ownUid_(ownUid) {}

bool PeerAdmission::admits(int fd) const {
    if (!expected_) return false;
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.pid <= 0) return false;
    if (credentials.uid != ownUid_ && credentials.uid != 0 && ownUid_ != 0) return false;

    const FileDescriptor process = peerProcess(fd, credentials.pid);
    if (!process) return false;
    const auto pid = pidOf(process.get(), credentials.pid);
    if (!pid) return false;
    const auto hash = executableHash("/proc/" + std::to_string(*pid) + "/exe");
    // Hashed after pinning the process: if it is still alive now, the file we read was its executable.
    if (!hash || exited(process.get()) || hungUp(fd)) return false;
    return ::sodium_memcmp(hash->data(), expected_->data(), hash->size()) == 0;
}

} // namespace aerlo
