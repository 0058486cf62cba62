#include "Platform/SmcTransport.h"

#include "Platform/UnixSocket.h"
#include "Support/EventWait.h"
#include "Support/TemporaryDirectory.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace aerlo {
namespace {

// A peer that answers each request with its own record and success, one reply per frame as it reads them.
// The first connection it takes is dropped after `repliesBeforeDrop` replies; `answerFirst`, when given, sends
// the first reply of that connection in its place (spoilt).
class EchoPeer {
public:
    using Answer = std::function<void(int fd, std::vector<std::uint8_t> reply)>;
    EchoPeer(const std::filesystem::path& path, std::size_t repliesBeforeDrop, Answer answerFirst = {})
        : listener_(UnixSocket::listen(path)), repliesBeforeDrop_(repliesBeforeDrop),
          answerFirst_(std::move(answerFirst)), thread_([this] { serve(); }) {}
    ~EchoPeer() {
        ::shutdown(listener_.get(), SHUT_RDWR); // ends the wait for another connection
        thread_.join();
    }

private:
    void serve() {
        for (int connection = 0;; ++connection) {
            FileDescriptor client(::accept(listener_.get(), nullptr, nullptr));
            if (!client) return;
            std::vector<std::uint8_t> frame(4 + smcRecordSize);
            for (std::size_t replies = 0; UnixSocket::readExactly(client.get(), frame.data(), frame.size(), 0);
                 ++replies) {
                if (connection == 0 && replies == repliesBeforeDrop_) break;
                std::memset(frame.data(), 0, 4);
                if (connection == 0 && replies == 0 && answerFirst_) answerFirst_(client.get(), frame);
                else UnixSocket::writeAll(client.get(), frame.data(), frame.size());
            }
        }
    }

    FileDescriptor listener_;
    std::size_t repliesBeforeDrop_;
    Answer answerFirst_;
    std::thread thread_;
};

std::vector<SmcRecord> numberedRecords(std::size_t count) {
    std::vector<SmcRecord> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        records[i][0] = std::uint8_t(i);
        records[i][1] = std::uint8_t(i >> 8);
    }
    return records;
}

TEST(SocketSmcTransport, ABatchBrokenPartWayFailsWholeAndTheNextOneIsAnsweredInOrder) {
    testing::TemporaryDirectory folder;
    EchoPeer peer(folder.path() / "smc.sock", 1);
    SocketSmcTransport transport(folder.path() / "smc.sock");
    SmcOpenResult opened = transport.open();
    ASSERT_TRUE(opened.connection);

    auto requests = numberedRecords(3);
    std::vector<SmcRecord> replies(requests.size());
    std::vector<std::int32_t> results(requests.size(), KernReturn::success);
    opened.connection->callMany(smcStructSelector, requests, replies, results);
    EXPECT_EQ(results, std::vector<std::int32_t>(requests.size(), KernReturn::notResponding));

    // On a new connection, and longer than one write of a batch.
    requests = numberedRecords(2 * SocketSmcTransport::batchFrames + 5);
    replies.assign(requests.size(), SmcRecord{});
    results.assign(requests.size(), KernReturn::error);
    opened.connection->callMany(smcStructSelector, requests, replies, results);
    EXPECT_EQ(results, std::vector<std::int32_t>(requests.size(), KernReturn::success));
    EXPECT_EQ(replies, requests);
}

// Ways to spoil a reply.
void withExtraBytes(int fd, std::vector<std::uint8_t> reply) {
    reply.insert(reply.end(), 7, 0x5a);
    UnixSocket::writeAll(fd, reply.data(), reply.size());
}
void withExtraBytesLater(int fd, std::vector<std::uint8_t> reply) {
    UnixSocket::writeAll(fd, reply.data(), reply.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::uint8_t extra[7] = {1, 2, 3, 4, 5, 6, 7};
    UnixSocket::writeAll(fd, extra, sizeof(extra));
}
void forAnotherKey(int fd, std::vector<std::uint8_t> reply) {
    reply[4] ^= 0xff;
    UnixSocket::writeAll(fd, reply.data(), reply.size());
}
void forAnotherCommand(int fd, std::vector<std::uint8_t> reply) {
    reply[4 + smcCommandOffset] = 9;
    UnixSocket::writeAll(fd, reply.data(), reply.size());
}

// A reply longer than asked, or one for another key or command, is never taken as an answer, and the stream
// reads right again by the next call but one: the connection it came on is ended and a new one made.
TEST(SocketSmcTransport, AReplyThatDoesNotFitItsRequestEndsTheConnection) {
    const struct {
        const char* what;
        EchoPeer::Answer spoil;
    } cases[] = {
        {"extra bytes in the reply's write", withExtraBytes},
        {"extra bytes after the reply", withExtraBytesLater},
        {"a reply for another key", forAnotherKey},
        {"a reply for another command", forAnotherCommand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TemporaryDirectory folder;
        std::atomic<bool> spoilt = false; // every byte of the spoilt reply sent, the late ones included
        EchoPeer peer(folder.path() / "smc.sock", SIZE_MAX, [&](int fd, std::vector<std::uint8_t> reply) {
            c.spoil(fd, std::move(reply));
            spoilt = true;
        });
        SocketSmcTransport transport(folder.path() / "smc.sock");
        SmcOpenResult opened = transport.open();
        ASSERT_TRUE(opened.connection);
        auto requests = numberedRecords(12);
        for (auto& request : requests) request[smcCommandOffset] = 5;

        int failed = 0;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (i == 1) // the late bytes are in
                for (const auto end = std::chrono::steady_clock::now() + testing::eventWait;
                     !spoilt && std::chrono::steady_clock::now() < end;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            SmcRecord reply{};
            const auto result = opened.connection->call(smcStructSelector, requests[i], reply);
            if (result != KernReturn::success) {
                ++failed;
                EXPECT_LE(i, 1u);
                continue;
            }
            EXPECT_EQ(reply, requests[i]) << "call " << i;
        }
        EXPECT_LE(failed, 1);
    }
}

// Reading waits for what the peer sends, in as many pieces as it comes, for at most the given time limit at a
// time; a peer that stays silent past it reads as a time-out (EAGAIN, which the transport reports as its own
// time-out), a peer that leaves as the end.
TEST(UnixSocketReading, ReadsWhatComesInPiecesAndTellsATimeOutFromAnEnd) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    FileDescriptor reader(ends[0]), writer(ends[1]);
    char bytes[8] = {};

    errno = 0;
    EXPECT_FALSE(UnixSocket::readExactly(reader.get(), bytes, sizeof(bytes), 0.05));
    EXPECT_EQ(errno, EAGAIN);

    std::thread sending([&] {
        UnixSocket::writeAll(writer.get(), "abc", 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        UnixSocket::writeAll(writer.get(), "defgh", 5);
    });
    EXPECT_TRUE(UnixSocket::readExactly(reader.get(), bytes, sizeof(bytes), 10));
    sending.join();
    EXPECT_EQ(std::string(bytes, sizeof(bytes)), "abcdefgh");

    UnixSocket::writeAll(writer.get(), "ab", 2);
    writer.reset();
    EXPECT_FALSE(UnixSocket::readExactly(reader.get(), bytes, sizeof(bytes), 10));
}

} // namespace
} // namespace aerlo
