#include "Platform/UnixSocket.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace aerlo {

void FileDescriptor::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

namespace UnixSocket {
namespace {

bool makeAddress(const std::filesystem::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    if (text.empty() || text.size() >= sizeof(address.sun_path)) return false;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& why) {
    throw std::system_error(EPERM, std::generic_category(), "will not listen at " + path.string() + ": " + why);
}

bool ownedByUsOrRoot(const struct stat& info) { return info.st_uid == ::geteuid() || info.st_uid == 0; }

// Nobody else may be able to swap what lies in the socket's folder, or the peer that connects could be
// talking to someone else's socket.
void checkFolder(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0) return; // bind reports the missing folder
    if (!ownedByUsOrRoot(info)) refuse(path, "its folder belongs to another user");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) refuse(path, "other users may write to its folder");
}

// A socket file nobody answers on is left over from a process of ours that died, and so is anything else of
// ours at the path (a dangling link, say): take its place. What another user left there is not ours to
// remove.
void clearStalePath(const std::filesystem::path& path) {
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0) return;
    if (info.st_uid != ::geteuid()) refuse(path, "a file of another user is in the way");
    int probeError = 0;
    if (S_ISSOCK(info.st_mode) && connect(path, probeError))
        throw std::system_error(EADDRINUSE, std::generic_category(), "another process listens at " + path.string());
    ::unlink(path.c_str());
}

} // namespace

FileDescriptor connect(const std::filesystem::path& path, int& error, double timeoutSeconds) {
    sockaddr_un address{};
    if (!makeAddress(path, address)) {
        error = ENAMETOOLONG;
        return {};
    }
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) {
        error = errno;
        return {};
    }
    if (timeoutSeconds > 0) setTimeouts(fd.get(), timeoutSeconds);
    int result;
    do {
        result = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        error = errno;
        return {};
    }
    error = 0;
    return fd;
}

FileDescriptor listen(const std::filesystem::path& path, int backlog) {
    sockaddr_un address{};
    if (!makeAddress(path, address))
        throw std::system_error(ENAMETOOLONG, std::generic_category(), "socket path " + path.string());
    checkFolder(path);
    clearStalePath(path);

    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) throw std::system_error(errno, std::generic_category(), "socket");
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        throw std::system_error(errno, std::generic_category(), "bind " + path.string());
    if (::listen(fd.get(), backlog) != 0) throw std::system_error(errno, std::generic_category(), "listen");
    return fd;
}

void setTimeouts(int fd, double seconds) {
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(seconds);
    limit.tv_usec = static_cast<suseconds_t>((seconds - double(limit.tv_sec)) * 1e6);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

std::optional<ucred> peerCredentials(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return std::nullopt;
    return credentials;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes += sent;
        size -= std::size_t(sent);
    }
    return true;
}

bool readExactly(int fd, void* data, std::size_t size, double timeoutSeconds) {
    // What has come is taken at once; only then does the caller wait, in poll, which only something to read
    // ends: a recv blocked on a Unix socket also wakes when the peer takes what we sent (there is room to write
    // again), so an exchange would wake the caller twice.
    const int timeout = timeoutSeconds > 0 ? int(std::ceil(timeoutSeconds * 1000)) : -1;
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t received = ::recv(fd, bytes, size, MSG_DONTWAIT);
        if (received > 0) {
            bytes += received;
            size -= std::size_t(received);
            continue;
        }
        if (received == 0) return false;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) errno = EAGAIN; // as a recv past its time limit says
        if (ready <= 0) return false;
    }
    return true;
}

} // namespace UnixSocket
} // namespace aerlo
