#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <utility>

namespace aerlo {

// Owns one file descriptor and closes it when dropped.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    explicit operator bool() const { return valid(); }
    void reset();

private:
    int fd_ = -1;
};

// Blocking Unix stream sockets with the few operations Aerlo's local links need.
namespace UnixSocket {

// Connects to the socket at `path`. On failure the descriptor is invalid and `error` holds errno. With a
// `timeoutSeconds` above 0 that limit applies to the connect (a peer that stopped accepting) and stays set
// for sends and receives.
FileDescriptor connect(const std::filesystem::path& path, int& error, double timeoutSeconds = 0);

// Listens at `path`, replacing whatever of ours is left there (a socket nobody answers on, a dangling link).
// Refuses, with std::system_error, a path whose folder others may write to or that holds another user's
// file, and a socket someone still listens on.
FileDescriptor listen(const std::filesystem::path& path, int backlog = 16);

// Send and receive time limits, so a silent peer cannot block the caller forever.
void setTimeouts(int fd, double seconds);
void setNonBlocking(int fd);

// The process, user and group at the other end of the connected socket `fd`, as they were when it connected;
// none when the socket does not say.
std::optional<ucred> peerCredentials(int fd);

// Writes all of `data`; false when the peer is gone or the time limit passed. Never raises SIGPIPE.
bool writeAll(int fd, const void* data, std::size_t size);
// Reads exactly `size` bytes; false on end of stream, error, or a wait longer than `timeoutSeconds` (none
// when 0) for the next bytes, with errno EAGAIN as a recv past its time limit sets it.
bool readExactly(int fd, void* data, std::size_t size, double timeoutSeconds);

} // namespace UnixSocket
} // namespace aerlo
