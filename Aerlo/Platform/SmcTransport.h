#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace aerlo {

// Kernel-style return codes of the SMC user client (the I/O Kit common error space, 0xe00002xx).
namespace KernReturn {
inline constexpr std::int32_t success = 0;
inline constexpr std::int32_t error = std::int32_t(0xE00002BC);
inline constexpr std::int32_t notPrivileged = std::int32_t(0xE00002C1);
inline constexpr std::int32_t badArgument = std::int32_t(0xE00002C2);
inline constexpr std::int32_t notOpen = std::int32_t(0xE00002CD);
inline constexpr std::int32_t timeout = std::int32_t(0xE00002D6);
inline constexpr std::int32_t notPermitted = std::int32_t(0xE00002E2);
inline constexpr std::int32_t notResponding = std::int32_t(0xE00002ED);
} // namespace KernReturn

// One request or reply record of the SMC user client, as raw bytes (the layout is the caller's).
inline constexpr std::size_t smcRecordSize = 80;
using SmcRecord = std::array<std::uint8_t, smcRecordSize>;
// The struct-method selector of the SMC user client.
inline constexpr std::uint32_t smcStructSelector = 2;

// Where a record says what it answers: its key (the first four bytes; a key-at-index request asks for one, so
// its reply names another) and its command (one byte).
inline constexpr std::size_t smcKeySize = 4;
inline constexpr std::size_t smcCommandOffset = 42;
inline constexpr std::uint8_t smcKeyAtIndexCommand = 8;
// Whether a reply with kernel return `code` fits `request`: a kernel-style failure code (whose record means
// nothing), or success with the request's command and, but for key at index, its key. A reply that does not is
// from a stream out of step.
bool smcReplyFits(const SmcRecord& request, std::int32_t code, const SmcRecord& reply);

// An open user-client connection: one 80-byte record in, one 80-byte record out per call.
class SmcConnection {
public:
    virtual ~SmcConnection() = default;
    // Returns a kernel return code; `reply` is meaningful only when it is `KernReturn::success`.
    virtual std::int32_t call(std::uint32_t selector, const SmcRecord& request, SmcRecord& reply) = 0;
    // Many calls at once, each with the outcome `call` would give it (`replies` and `results` as long as
    // `requests`). A transport that can make them in one exchange does; this one asks them one by one.
    virtual void callMany(std::uint32_t selector, std::span<const SmcRecord> requests, std::span<SmcRecord> replies,
                          std::span<std::int32_t> results);
};

// What opening the SMC service gave: no service, an open failure (a kernel return code), or a connection.
struct SmcOpenResult {
    bool serviceFound = false;
    std::int32_t kernReturn = KernReturn::success;
    std::unique_ptr<SmcConnection> connection;
};

// Stands in for the AppleSMC service lookup and IOServiceOpen.
class SmcTransport {
public:
    virtual ~SmcTransport() = default;
    virtual SmcOpenResult open() = 0;

    // The transport of this system: the simulated Mac's socket at Paths::smcSocket() (read at each open).
    static SmcTransport& system();
};

// The simulated Mac's socket. Framing: a request is the selector (4 bytes, little-endian) followed by the
// 80-byte record; a reply is the kernel return code (4 bytes, little-endian) followed by the 80-byte record.
// No socket at the path, or nobody listening, is "service not found". A connection that drops is made
// again on the next call; a call that cannot be completed answers `KernReturn::notResponding`. A batch goes
// out in one write and its replies are read after it; when the exchange breaks, the calls not answered yet
// fail as a single call would. A reply that does not fit its request fails the exchange the same way, and
// anything left to read after the replies (more than was asked) ends the connection: the next call makes a
// new one.
class SocketSmcTransport : public SmcTransport {
public:
    // An empty path means Paths::smcSocket() at the time of each open.
    explicit SocketSmcTransport(std::filesystem::path path = {}) : path_(std::move(path)) {}
    SmcOpenResult open() override;

    // Per-call limit, so a stuck peer cannot hold the caller's queue.
    static constexpr double callTimeoutSeconds = 2.0;
    // Requests per write of a batch: well inside a socket's buffers, so neither side can block the other.
    static constexpr std::size_t batchFrames = 128;

private:
    std::filesystem::path path_;
};

} // namespace aerlo
