/*
 * Carries SMC calls over a Unix socket as fixed frames of a 4-byte number and an 80-byte record.
 * Opening connects once and hands back a connection that owns the socket; single calls and batches
 * both go through exchange, which writes all frames, reads as many back and checks them before any
 * result is given out. After a broken exchange the socket is dropped, because a late reply could
 * be paired with the wrong request, and the next call connects again. Each connection reuses one
 * frame buffer and one time limit across its calls.
 */
#include "Platform/SmcTransport.h"

#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/UnixSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <vector>

namespace aerlo {
namespace {

// A refused permission keeps its own code, so a caller can tell it from other open failures.
std::int32_t openFailureCode(int error) {
    return error == EACCES || error == EPERM ? KernReturn::notPermitted : KernReturn::error;
}

// ENOENT: nothing at the path. ECONNREFUSED: a socket file is there but nobody listens. ENOTDIR: a
// part of the path is not a folder. Other errors count as a service that exists but did not open.
bool serviceMissing(int error) { return error == ENOENT || error == ECONNREFUSED || error == ENOTDIR; }

void putLittleEndian(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(value >> (8 * i));
}

// Each byte is widened before the shift, so the top one cannot run into an int's sign bit: D6 02
// 00 E0 gives 0xE00002D6, the timeout code.
std::uint32_t getLittleEndian(const std::uint8_t* in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(in[i]) << (8 * i);
    return value;
}

constexpr std::size_t frameSize = 4 + smcRecordSize;

class SocketSmcConnection : public SmcConnection {
public:
    SocketSmcConnection(std::filesystem::path path, FileDescriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    std::int32_t call(std::uint32_t selector, const SmcRecord& request, SmcRecord& reply) override {
        std::int32_t result = KernReturn::success;
        exchange(selector, {&request, 1}, {&reply, 1}, {&result, 1});
        return result;
    }

    void callMany(std::uint32_t selector, std::span<const SmcRecord> requests, std::span<SmcRecord> replies,
                  std::span<std::int32_t> results) override {
        std::int32_t failure = KernReturn::success;
        // 300 requests go out as 128, 128 and 44. If the second batch fails, the last 44 get its
        // code without being sent, so a stuck peer costs one time limit and not one per batch.
        for (std::size_t first = 0; first < requests.size(); first += SocketSmcTransport::batchFrames) {
            const std::size_t count = std::min(requests.size() - first, SocketSmcTransport::batchFrames);
            // Once the exchange broke, the rest fail too: the caller falls back to single calls.
            if (failure != KernReturn::success) std::fill_n(results.begin() + std::ptrdiff_t(first), count, failure);
            else failure = exchange(selector, requests.subspan(first, count), replies.subspan(first, count),
                                    results.subspan(first, count));
        }
    }

private:
    // All frames in one write, then all replies. On a break every call gets the failure, which is returned.
    std::int32_t exchange(std::uint32_t selector, std::span<const SmcRecord> requests, std::span<SmcRecord> replies,
                          std::span<std::int32_t> results) {
        std::int32_t failure = connectionWithinAllowance();
        if (failure == KernReturn::success) {
            // Requests and replies have the same frame size, so the replies are read over the
            // requests in this buffer: 128 requests take 128 * 84 = 10752 bytes.
            frames_.resize(requests.size() * frameSize);
            for (std::size_t i = 0; i < requests.size(); ++i) {
                putLittleEndian(&frames_[i * frameSize], selector);
                std::memcpy(&frames_[i * frameSize + 4], requests[i].data(), smcRecordSize);
            }
            // A peer that closes the stream need not set errno, and an old EAGAIN would then be
            // reported as a timeout.
            errno = 0;
            if (UnixSocket::writeAll(fd_.get(), frames_.data(), frames_.size()) &&
                UnixSocket::readExactly(fd_.get(), frames_.data(), frames_.size(), timeoutSeconds_) &&
                repliesFit(requests)) {
                // Reached when every frame fits, so one misfit anywhere fails the whole batch and
                // no reply record is filled.
                for (std::size_t i = 0; i < requests.size(); ++i) {
                    results[i] = std::int32_t(getLittleEndian(&frames_[i * frameSize]));
                    std::memcpy(replies[i].data(), &frames_[i * frameSize + 4], smcRecordSize);
                }
                // More than was asked for: the replies read are whole, but the stream is not to be trusted.
                if (hasMoreToRead()) fd_.reset();
                return KernReturn::success;
            }
            // The stream may be out of step now; start afresh on the next call.
            fd_.reset();
            failure = errno == EAGAIN || errno == EWOULDBLOCK ? KernReturn::timeout : KernReturn::notResponding;
        }
        std::fill(results.begin(), results.end(), failure);
        return failure;
    }

    bool repliesFit(std::span<const SmcRecord> requests) {
        SmcRecord reply;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            std::memcpy(reply.data(), &frames_[i * frameSize + 4], smcRecordSize);
            if (!smcReplyFits(requests[i], std::int32_t(getLittleEndian(&frames_[i * frameSize])), reply)) {
                // Any value but EAGAIN or EWOULDBLOCK makes exchange answer notResponding.
                errno = EPROTO;
                return false;
            }
        }
        return true;
    }

    bool hasMoreToRead() const {
        std::uint8_t byte = 0;
        // Peeks without waiting; nothing there and a closed peer both answer false, and a closed
        // one is noticed by the next exchange.
        return ::recv(fd_.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    // A process that is ending waits no longer than it has left (Clock.h).
    std::int32_t connectionWithinAllowance() {
        const double allowed = waitAllowance(SocketSmcTransport::callTimeoutSeconds);
        if (allowed <= 0) return KernReturn::timeout;
        if (!fd_ && !reconnect()) return KernReturn::notResponding;
        // The limit goes down and not up on an open socket: with 0.5 s allowed it falls from 2 to
        // 0.5 s and stays there until reconnect sets it back to 2.
        if (allowed < timeoutSeconds_) {
            timeoutSeconds_ = allowed;
            UnixSocket::setTimeouts(fd_.get(), allowed);
        }
        return KernReturn::success;
    }

    bool reconnect() {
        int error = 0;
        fd_ = UnixSocket::connect(path_, error, SocketSmcTransport::callTimeoutSeconds);
        timeoutSeconds_ = SocketSmcTransport::callTimeoutSeconds;
        return fd_.valid();
    }

    std::filesystem::path path_;
    FileDescriptor fd_;
    double timeoutSeconds_ = SocketSmcTransport::callTimeoutSeconds; // the socket's send and receive limit
    std::vector<std::uint8_t> frames_;
};

} // namespace

bool smcReplyFits(const SmcRecord& request, std::int32_t code, const SmcRecord& reply) {
    // The last byte is free: 0xE00002ED passes, while a 1 read from a shifted stream does not.
    if (code != KernReturn::success) return (std::uint32_t(code) & 0xFFFFFF00u) == 0xE0000200u;
    if (reply[smcCommandOffset] != request[smcCommandOffset]) return false;
    return request[smcCommandOffset] == smcKeyAtIndexCommand ||
           std::equal(request.begin(), request.begin() + smcKeySize, reply.begin());
}

void SmcConnection::callMany(std::uint32_t selector, std::span<const SmcRecord> requests,
                             std::span<SmcRecord> replies, std::span<std::int32_t> results) {
    // Each call has its own outcome here; a failed one does not stop those after it.
    for (std::size_t i = 0; i < requests.size(); ++i) results[i] = call(selector, requests[i], replies[i]);
}

SmcTransport& SmcTransport::system() {
    static SocketSmcTransport transport;
    return transport;
}

SmcOpenResult SocketSmcTransport::open() {
    const std::filesystem::path path = path_.empty() ? Paths::smcSocket() : path_;
    int error = 0;
    FileDescriptor fd = UnixSocket::connect(path, error, callTimeoutSeconds);
    SmcOpenResult result;
    if (!fd) {
        result.serviceFound = !serviceMissing(error);
        result.kernReturn = openFailureCode(error);
        return result;
    }
    result.serviceFound = true;
    // The connection gets the path resolved above, so its reconnects go to the same socket even if
    // Paths would answer differently by then.
    result.connection = std::make_unique<SocketSmcConnection>(path, std::move(fd));
    return result;
}

} // namespace aerlo
