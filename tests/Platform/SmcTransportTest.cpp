#include "Platform/SmcTransport.h"
#include "Platform/UnixSocket.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace aerlo {
namespace {

// A peer that answers each request with its own record and success, one reply per frame as it reads them.
// The first connection it takes is dropped after `repliesBeforeDrop` replies.
class EchoPeer {
public:
    EchoPeer(const std::filesystem::path& path, std::size_t repliesBeforeDrop)
        : listener_(UnixSocket::listen(path)), repliesBeforeDrop_(repliesBeforeDrop), thread_([this] { serve(); }) {}
    ~EchoPeer() {
        ::shutdown(listener_.get(), SHUT_RDWR); // ends the wait for another connection
        thread_.join();
    }

private:
    void serve() {
        for (int connection = 0;; ++connection) {
            FileDescriptor client(::accept(listener_.get(), nullptr, nullptr));
            if (!client) return;
            std::uint8_t frame[4 + smcRecordSize];
            for (std::size_t replies = 0; UnixSocket::readExactly(client.get(), frame, sizeof(frame)); ++replies) {
                if (connection == 0 && replies == repliesBeforeDrop_) break;
                std::memset(frame, 0, 4);
                UnixSocket::writeAll(client.get(), frame, sizeof(frame));
            }
        }
    }

    FileDescriptor listener_;
    std::size_t repliesBeforeDrop_;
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

} // namespace
} // namespace aerlo
