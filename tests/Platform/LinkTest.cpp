#include "Platform/Link.h"

#include "Support/TemporaryDirectory.h"

#include <condition_variable>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aerlo {
namespace {

using link::Argument;
using link::Json;

const link::Schema testSchema = {
    {"echo:", {Argument::data}},
    {"add:to:", {Argument::integer, Argument::integer}},
    {"hold:", {}},
    {"ping:", {}},
};

// What the listener's handlers saw, shared with the test thread.
struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    int connected = 0;
    int disconnected = 0;
    int calls = 0;
    std::vector<LinkResponder> held;

    template <class Predicate> bool waitFor(Predicate predicate) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return predicate(*this); });
    }
};

std::optional<Sha256Digest> hashOf(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file ? sha256OfFile(file.get()) : std::nullopt;
}

// Runs the other program against the socket, as `uid` when given; its exit status (0: it got a reply).
int runPeer(const std::filesystem::path& socket, std::optional<uid_t> uid = std::nullopt) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (uid && ::setuid(*uid) != 0) ::_exit(5);
        ::execl(AERLO_LINK_PEER, AERLO_LINK_PEER, socket.c_str(), "ping:", static_cast<char*>(nullptr));
        ::_exit(6);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LinkTest : public ::testing::Test {
protected:
    std::unique_ptr<LinkListener> listen(PeerAdmission admission) {
        ::chmod(directory.path().c_str(), 0755); // reachable by a peer running as another user
        LinkListener::Handlers handlers;
        auto shared = seen;
        handlers.connected = [shared](std::uint64_t) { note(*shared, [](Seen& s) { ++s.connected; }); };
        handlers.disconnected = [shared](std::uint64_t) { note(*shared, [](Seen& s) { ++s.disconnected; }); };
        handlers.call = [shared](link::Call call, LinkResponder responder) {
            note(*shared, [](Seen& s) { ++s.calls; });
            if (call.method == "echo:") responder.send(call.args[0]);
            if (call.method == "add:to:") responder.send(call.args[0].get<int>() + call.args[1].get<int>());
            if (call.method == "ping:") responder.send(true);
            if (call.method == "hold:") note(*shared, [&](Seen& s) { s.held.push_back(responder); });
        };
        return std::make_unique<LinkListener>(UnixSocket::listen(socket), testSchema, std::move(admission),
                                              std::move(handlers));
    }

    template <class Change> static void note(Seen& s, Change change) {
        std::lock_guard lock(s.mutex);
        change(s);
        s.changed.notify_all();
    }

    std::unique_ptr<LinkConnection> connect() {
        int error = 0;
        auto connection = LinkConnection::open(socket, error);
        EXPECT_TRUE(connection) << "errno " << error;
        return connection;
    }

    // Writes raw bytes as a peer would and reports whether the listener then closed the connection.
    bool closedAfterSending(const std::string& bytes) {
        int error = 0;
        FileDescriptor fd = UnixSocket::connect(socket, error);
        UnixSocket::setTimeouts(fd.get(), 10);
        UnixSocket::writeAll(fd.get(), bytes.data(), bytes.size());
        char byte;
        return ::recv(fd.get(), &byte, 1, 0) == 0;
    }

    testing::TemporaryDirectory directory;
    std::filesystem::path socket = directory / "link.sock";
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
};

TEST_F(LinkTest, TheSameExecutableIsServedAndCountedPerConnection) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto first = connect();
    auto second = connect();
    EXPECT_EQ(first->call("add:to:", Json::array({2, 3}), 10), Json(5));
    EXPECT_EQ(second->call("echo:", Json::array({R"({"a":1})"}), 10), Json(R"({"a":1})"));
    EXPECT_TRUE(seen->waitFor([](Seen& s) { return s.connected == 2; }));

    first.reset();
    EXPECT_TRUE(seen->waitFor([](Seen& s) { return s.disconnected == 1; }));
    EXPECT_EQ(second->call("add:to:", Json::array({1, 1}), 10), Json(2));
}

TEST_F(LinkTest, RepliesMayComeInAnyOrder) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    std::promise<std::optional<Json>> held;
    connection->call("hold:", Json::array(), [&](std::optional<Json> reply) { held.set_value(reply); });
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == 1; }));

    EXPECT_EQ(connection->call("add:to:", Json::array({20, 22}), 10), Json(42)); // answered past the held call
    seen->held[0].send("late");
    EXPECT_EQ(held.get_future().get(), Json("late"));
}

TEST_F(LinkTest, ForeignExecutableIsClosedBeforeAnythingRuns) {
    auto listener = listen(PeerAdmission::sameExecutable());
    EXPECT_EQ(runPeer(socket), 3); // the other program is cut off without a reply
    auto connection = connect();
    EXPECT_EQ(connection->call("add:to:", Json::array({1, 2}), 10), Json(3));
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->connected, 1); // only our own connection was ever counted
    EXPECT_EQ(seen->calls, 1);
}

TEST_F(LinkTest, AdmissionFollowsTheHashNotTheProgramName) {
    // A listener that expects the other program's hash serves it and refuses this one.
    auto listener = listen(PeerAdmission(hashOf(AERLO_LINK_PEER), ::geteuid()));
    EXPECT_EQ(runPeer(socket), 0);
    auto connection = connect();
    EXPECT_FALSE(connection->call("add:to:", Json::array({1, 2}), 10));
    EXPECT_FALSE(connection->isOpen());
}

TEST_F(LinkTest, AnUnknownOwnHashAdmitsNobody) {
    auto listener = listen(PeerAdmission(std::nullopt, ::geteuid()));
    auto connection = connect();
    EXPECT_FALSE(connection->call("add:to:", Json::array({1, 2}), 10));
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->connected, 0);
}

TEST_F(LinkTest, PeersOfAnotherUserAreAdmittedOnlyByARootListener) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
    const uid_t nobody = 65534;
    const auto peerHash = hashOf(AERLO_LINK_PEER);
    struct Case {
        uid_t listenerUid;
        int expected;
    } cases[] = {{4242, 3}, {nobody, 0}, {0, 0}};
    for (const auto& [listenerUid, expected] : cases) {
        auto listener = listen(PeerAdmission(peerHash, listenerUid));
        ::chmod(socket.c_str(), 0666);
        EXPECT_EQ(runPeer(socket, nobody), expected) << "listener uid " << listenerUid;
        listener.reset();
        std::filesystem::remove(socket);
    }
}

TEST_F(LinkTest, APeerThatHasAlreadyGoneIsRefused) {
    FileDescriptor listening = UnixSocket::listen(socket);
    const pid_t child = ::fork();
    if (child == 0) {
        int error = 0;
        FileDescriptor fd = UnixSocket::connect(socket, error);
        ::_exit(fd ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0); // connected, exited and reaped before we look at it
    ASSERT_EQ(WEXITSTATUS(status), 0);
    FileDescriptor accepted(::accept4(listening.get(), nullptr, nullptr, SOCK_CLOEXEC));
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(PeerAdmission::sameExecutable().admits(accepted.get()));
}

TEST_F(LinkTest, MalformedFramesEndTheConnectionWithoutReachingAHandler) {
    auto listener = listen(PeerAdmission::sameExecutable());
    const std::uint32_t huge = link::maxFrameBytes + 1;
    const auto framed = [](const std::string& text) { return link::encodeFrame(Json::parse(text)); };
    const std::string streams[] = {
        std::string{char(huge >> 24), char(huge >> 16), char(huge >> 8), char(huge)} + "{}",
        std::string("\0\0\0\x03", 4) + "{{{",
        framed(R"({"id":1,"method":"format:","args":[]})"),
        framed(R"({"id":1,"method":"add:to:","args":[1,"2"]})"),
        framed(R"({"id":1,"method":"echo:","args":[]})"),
    };
    for (const auto& stream : streams) EXPECT_TRUE(closedAfterSending(stream));
    EXPECT_TRUE(seen->waitFor([](Seen& s) { return s.disconnected == 5; }));
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->calls, 0);
}

TEST_F(LinkTest, LosingTheListenerEndsWaitingCallsAndTellsTheClient) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    std::promise<void> lost;
    connection->onLost([&] { lost.set_value(); });
    std::promise<std::optional<Json>> waiting;
    connection->call("hold:", Json::array(), [&](std::optional<Json> reply) { waiting.set_value(reply); });
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == 1; }));

    listener.reset();
    EXPECT_EQ(waiting.get_future().get(), std::nullopt);
    lost.get_future().get();
    EXPECT_FALSE(connection->isOpen());
    seen->held[0].send("too late"); // the listener is gone: nothing happens
    EXPECT_FALSE(connection->call("add:to:", Json::array({1, 2}), 10));
}

TEST_F(LinkTest, ACallWithADeadlineGivesUpWhileTheConnectionStays) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    EXPECT_EQ(connection->call("hold:", Json::array(), 0.05), std::nullopt);
    EXPECT_TRUE(connection->isOpen());
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == 1; }));
    seen->held[0].send("ignored"); // the late reply is dropped
    EXPECT_EQ(connection->call("add:to:", Json::array({4, 4}), 10), Json(8));
}

} // namespace
} // namespace aerlo
