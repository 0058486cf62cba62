#include "Platform/PeerAdmission.h"

#include "Platform/UnixSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <poll.h>
#include <sodium.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77
#endif
#ifndef SO_PEERGROUPS
#define SO_PEERGROUPS 59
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
// does not tell leaves `reported` standing. Read without streams: the first stream would set up the C++
// locale in the daemon, which needs it nowhere else.
std::optional<pid_t> pidOf(int pidfd, pid_t reported) {
    const FileDescriptor info(::open(("/proc/self/fdinfo/" + std::to_string(pidfd)).c_str(), O_RDONLY | O_CLOEXEC));
    char text[1024];
    const ssize_t got = info ? ::read(info.get(), text, sizeof text - 1) : -1;
    if (got <= 0) return reported;
    text[got] = '\0';
    const char* line = std::strstr(text, "\nPid:");
    if (!line) return reported;
    const long pid = std::strtol(line + 5, nullptr, 10);
    return pid > 0 ? std::optional<pid_t>(pid_t(pid)) : std::nullopt;
}

bool exited(int pidfd) {
    pollfd entry{pidfd, POLLIN, 0};
    return ::poll(&entry, 1, 0) != 0; // readable (exited) or an error: either way not a live peer
}

bool hungUp(int fd) {
    pollfd entry{fd, POLLRDHUP, 0};
    return ::poll(&entry, 1, 0) != 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// The supplementary groups the peer had when it connected.
std::vector<gid_t> peerGroups(int fd) {
    std::vector<gid_t> groups(64);
    for (int attempt = 0; attempt < 2; ++attempt) {
        socklen_t size = socklen_t(groups.size() * sizeof(gid_t));
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERGROUPS, groups.data(), &size) == 0) {
            groups.resize(size / sizeof(gid_t));
            return groups;
        }
        if (errno != ERANGE) break;
        groups.resize(size / sizeof(gid_t) + 1);
    }
    return {};
}

} // namespace

std::optional<ExecutableIdentity> identityOfFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info{};
    if (!file || ::fstat(file.get(), &info) != 0) return std::nullopt;
    auto hash = sha256OfFile(file.get());
    if (!hash) return std::nullopt;
    return ExecutableIdentity{std::uintmax_t(info.st_size), *hash};
}

namespace {

std::optional<gid_t> lookUpHelperGroup() {
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(16 * 1024);
    if (::getgrnam_r(helperGroupName, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return found->gr_gid;
}

// The lookup in a short-lived child: a group the files do not know sends it on to the other name services,
// whose modules would otherwise stay mapped in the helper for as long as it runs. Same answer either way;
// without a child (fork refused) it is looked up here.
std::optional<gid_t> lookUpHelperGroupAside() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return lookUpHelperGroup();
    FileDescriptor reading(ends[0]), writing(ends[1]);
    const pid_t child = ::fork();
    if (child < 0) return lookUpHelperGroup();
    if (child == 0) {
        const auto gid = lookUpHelperGroup();
        const bool told = gid && ::write(writing.get(), &*gid, sizeof(gid_t)) == ssize_t(sizeof(gid_t));
        ::_exit(told ? 0 : 1);
    }
    writing.reset();
    gid_t gid = 0;
    ssize_t got = 0;
    do got = ::read(reading.get(), &gid, sizeof(gid));
    while (got < 0 && errno == EINTR);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return got == ssize_t(sizeof(gid)) ? std::optional<gid_t>(gid) : std::nullopt;
}

} // namespace

std::optional<gid_t> helperGroupId() {
    static const std::optional<gid_t> group = lookUpHelperGroupAside();
    return group;
}

std::optional<Sha256Digest> sha256OfFile(int fd) {
    if (::sodium_init() < 0) return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    // Small: the stack pages it touches stay with the long-running helper's threads.
    unsigned char buffer[16 * 1024];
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

std::string describe(Refusal refusal) {
    switch (refusal) {
    case Refusal::user: return "its user may not use the helper";
    case Refusal::crowded: return "too many peers are waiting for their check";
    case Refusal::noExpectedExecutable: return "the helper could not read its own executable";
    case Refusal::unreadable: return "its executable could not be read";
    case Refusal::otherSize: return "its executable is another program (another size)";
    case Refusal::otherHash: return "its executable is another build (another SHA-256)";
    case Refusal::changed: return "its executable changed while it was checked";
    case Refusal::stalled:
        return fmt::format("reading its executable made no progress for {:g} s", FileHashChecks::Limits{}.stall);
    case Refusal::overlong:
        return fmt::format("reading its executable took longer than {:g} s", FileHashChecks::Limits{}.longest);
    case Refusal::busy: return "too many other executables are being read";
    case Refusal::gone: return "it ended or hung up during its check";
    }
    return "unknown";
}

PeerAdmission PeerAdmission::sameExecutable() {
    // Only a root listener admits the group.
    const uid_t self = ::geteuid();
    return PeerAdmission(identityOfFile("/proc/self/exe"), self, self == 0 ? helperGroupId() : std::nullopt);
}

PeerAdmission::PeerAdmission(std::optional<ExecutableIdentity> expected, uid_t ownUid, std::optional<gid_t> group)
    : expected_(expected), ownUid_(ownUid), group_(group),
      hashChecks_(expected ? std::make_shared<FileHashChecks>(expected->hash, FileHashChecks::Limits{})
                           : nullptr) {}

bool PeerAdmission::admitsUser(int fd) const {
    const auto credentials = UnixSocket::peerCredentials(fd);
    if (!credentials || credentials->pid <= 0) return false;
    if (credentials->uid == ownUid_) return true;
    // Only a root listener serves others: root itself and the members of the helper's group.
    if (ownUid_ != 0) return false;
    if (credentials->uid == 0) return true;
    if (!group_) return false;
    if (credentials->gid == *group_) return true;
    const auto groups = peerGroups(fd);
    return std::find(groups.begin(), groups.end(), *group_) != groups.end();
}

std::optional<Refusal> PeerAdmission::checkExecutable(int fd) const {
    if (!expected_) return Refusal::noExpectedExecutable;
    const auto credentials = UnixSocket::peerCredentials(fd);
    if (!credentials || credentials->pid <= 0) return Refusal::gone;
    const FileDescriptor process = peerProcess(fd, credentials->pid);
    if (!process) return Refusal::gone;
    const auto pid = pidOf(process.get(), credentials->pid);
    if (!pid) return Refusal::gone;

    const int executable = ::open(("/proc/" + std::to_string(*pid) + "/exe").c_str(), O_RDONLY | O_CLOEXEC);
    if (executable < 0) return Refusal::unreadable;
    const auto source = fileSource(executable); // keeps it open here, and for as long as its read needs it
    struct stat info{};
    if (::fstat(executable, &info) != 0 || !S_ISREG(info.st_mode)) return Refusal::unreadable;
    if (std::uintmax_t(info.st_size) != expected_->size) return Refusal::otherSize; // not read at all
    const auto version = versionOf(executable);
    if (!version) return Refusal::unreadable;

    switch (hashChecks_->check(*version, source)) {
    case FileHashChecks::Verdict::matches: break;
    case FileHashChecks::Verdict::differs: return Refusal::otherHash;
    case FileHashChecks::Verdict::unreadable: return Refusal::unreadable;
    case FileHashChecks::Verdict::changed: return Refusal::changed;
    case FileHashChecks::Verdict::stalled: return Refusal::stalled;
    case FileHashChecks::Verdict::overlong: return Refusal::overlong;
    case FileHashChecks::Verdict::busy: return Refusal::busy;
    }
    // Checked after judging: if the pinned process is still alive now, the file was its executable.
    if (exited(process.get()) || hungUp(fd)) return Refusal::gone;
    return std::nullopt;
}

bool PeerAdmission::admits(int fd) const { return admitsUser(fd) && !checkExecutable(fd); }

} // namespace aerlo
