#include "Platform/SimulatorControl.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace aerlo {
namespace {

// A control channel that answers each line with {"ok":true,"n":<line number on its connection>}, but sends
// `first` in place of the first answer of its first connection.
class ControlPeer {
public:
    ControlPeer(const std::filesystem::path& path, std::string first)
        : listener_(UnixSocket::listen(path)), first_(std::move(first)), thread_([this] { serve(); }) {}
    ~ControlPeer() {
        ::shutdown(listener_.get(), SHUT_RDWR);
        thread_.join();
    }
    int connections() const { return connections_; }

private:
    void serve() {
        for (;; ++connections_) {
            FileDescriptor client(::accept(listener_.get(), nullptr, nullptr));
            if (!client) return;
            std::string pending;
            char chunk[4096];
            for (int n = 0;;) {
                const ssize_t got = ::recv(client.get(), chunk, sizeof chunk, 0);
                if (got <= 0) break;
                pending.append(chunk, std::size_t(got));
                for (std::size_t end; (end = pending.find('\n')) != std::string::npos; ++n) {
                    pending.erase(0, end + 1);
                    const std::string reply = connections_ == 0 && n == 0
                                                  ? first_
                                                  : R"({"ok":true,"n":)" + std::to_string(n) + "}\n";
                    UnixSocket::writeAll(client.get(), reply.data(), reply.size());
                }
            }
        }
    }

    FileDescriptor listener_;
    std::string first_;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

// A reply the channel did not ask for, one that is no object, or a line past the bound ends the connection: the
// next request is answered on a new one, never with the stray line.
TEST(SimulatorControl, ALineThatDoesNotFitItsRequestEndsTheConnection) {
    const struct {
        const char* what;
        std::string first;
        std::optional<int> firstAnswer; // the line number answered, none for no answer
        int secondAnswer;
    } cases[] = {
        {"a second line beside the reply", "{\"ok\":true,\"n\":0}\n{\"ok\":true,\"stray\":1}\n", 0, 0},
        {"a reply that is no object", "[1,2]\n", std::nullopt, 0},
        // Given up as a dropped connection: asked again on a new one at once.
        {"a line past the bound", std::string(SimulatorControl::maximumLine + 10, 'x'), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TemporaryDirectory folder;
        ControlPeer peer(folder / "control.sock", c.first);
        SimulatorControl control(folder / "control.sock");
        const auto first = control.request({{"cmd", "state"}});
        EXPECT_EQ(first ? std::optional(first->value("n", -1)) : std::nullopt, c.firstAnswer);
        const auto second = control.request({{"cmd", "state"}});
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->contains("stray"));
        EXPECT_EQ(second->value("n", -1), c.secondAnswer);
    }
}

} // namespace
} // namespace aerlo
