#include "Platform/SmcTransport.h"

#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/UnixSocket.h"

#include <cerrno>
#include <cstring>

namespace aerlo {
namespace {

std::int32_t openFailureCode(int error) {
    return error == EACCES || error == EPERM ? KernReturn::notPermitted : KernReturn::error;
}

bool serviceMissing(int error) { return error == ENOENT || error == ECONNREFUSED || error == ENOTDIR; }

void putLittleEndian(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t getLittleEndian(const std::uint8_t* in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(in[i]) << (8 * i);
    return value;
}

class SocketSmcConnection : public SmcConnection {
public:
    SocketSmcConnection(std::filesystem::path path, FileDescriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    std::int32_t call(std::uint32_t selector, const SmcRecord& request, SmcRecord& reply) override {
        // A process that is ending waits no longer than it has left (Clock.h).
        const double allowed = waitAllowance(SocketSmcTransport::callTimeoutSeconds);
        if (allowed <= 0) return KernReturn::timeout;
        if (fd_ && allowed < SocketSmcTransport::callTimeoutSeconds) UnixSocket::setTimeouts(fd_.get(), allowed);
        if (!fd_ && !reconnect()) return KernReturn::notResponding;
        std::uint8_t frame[4 + smcRecordSize];
        putLittleEndian(frame, selector);
        errno = 0;
        std::memcpy(frame + 4, request.data(), smcRecordSize);
        if (!UnixSocket::writeAll(fd_.get(), frame, sizeof(frame)) ||
            !UnixSocket::readExactly(fd_.get(), frame, sizeof(frame))) {
            // The stream may be out of step now; start afresh on the next call.
            fd_.reset();
            return errno == EAGAIN || errno == EWOULDBLOCK ? KernReturn::timeout : KernReturn::notResponding;
        }
        std::memcpy(reply.data(), frame + 4, smcRecordSize);
        return std::int32_t(getLittleEndian(frame));
    }

private:
    bool reconnect() {
        int error = 0;
        fd_ = UnixSocket::connect(path_, error);
        if (fd_) UnixSocket::setTimeouts(fd_.get(), SocketSmcTransport::callTimeoutSeconds);
        return fd_.valid();
    }

    std::filesystem::path path_;
    FileDescriptor fd_;
};

} // namespace

SmcTransport& SmcTransport::system() {
    static SocketSmcTransport transport;
    return transport;
}

SmcOpenResult SocketSmcTransport::open() {
    const std::filesystem::path path = path_.empty() ? Paths::smcSocket() : path_;
    int error = 0;
    FileDescriptor fd = UnixSocket::connect(path, error);
    SmcOpenResult result;
    if (!fd) {
        result.serviceFound = !serviceMissing(error);
        result.kernReturn = openFailureCode(error);
        return result;
    }
    UnixSocket::setTimeouts(fd.get(), callTimeoutSeconds);
    result.serviceFound = true;
    result.connection = std::make_unique<SocketSmcConnection>(path, std::move(fd));
    return result;
}

} // namespace aerlo
