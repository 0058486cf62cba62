#include "Platform/Link.h"

#include "Support/BoundedWaits.h"
#include "Support/EventWait.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <numeric>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

using link::Argument;
using link::Json;

// A call's wait for its reply, which for a new connection comes only once its executable was read.
constexpr double replyWait = aerlo::testing::eventWaitSeconds;

const link::Schema testSchema = {
    {"echo:", {Argument::data}},
    {"add:to:", {Argument::integer, Argument::integer}},
    {"hold:", {}},
    {"ping:", {}},
    {"occupy:", {}},
};

// What the listener's handlers saw, shared with the test thread.
struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    int connected = 0;
    int disconnected = 0;
    int calls = 0;
    std::vector<Refusal> refused;
    std::vector<LinkResponder> held;
    std::shared_future<void> occupied; // what an "occupy:" call keeps the listener's thread waiting for

    template <class Predicate> bool waitFor(Predicate predicate) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, aerlo::testing::eventWait, [&] { return predicate(*this); });
    }
};

// Bytes this process has read so far.
long long bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return -1;
}

// Whether a write to `path` from now on would give it another version: its change time lies far enough back.
bool settled(const std::filesystem::path& path) {
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return false;
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_ctim.tv_sec) + std::chrono::nanoseconds(info.st_ctim.tv_nsec)));
    return std::chrono::system_clock::now() - changed >= std::chrono::duration<double>(FileHashChecks::settle);
}

struct PeerRun {
    std::optional<uid_t> uid;
    std::vector<gid_t> groups;
    std::string program = AERLO_LINK_PEER;
};

// Runs the other program against the socket, as another user when asked; its exit status (0: it got a reply).
int runPeer(const std::filesystem::path& socket, const PeerRun& run = {}) {
    const pid_t child = testing::forkTied();
    if (child == 0) {
        if (run.uid && (::setgroups(run.groups.size(), run.groups.data()) != 0 || ::setgid(*run.uid) != 0 ||
                        ::setuid(*run.uid) != 0))
            ::_exit(5);
        ::execl(run.program.c_str(), run.program.c_str(), socket.c_str(), "ping:", static_cast<char*>(nullptr));
        ::_exit(6);
    }
    const auto status = aerlo::testing::waitForChild(child);
    EXPECT_TRUE(status) << "the peer did not end";
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

class LinkTest : public ::testing::Test {
protected:
    std::unique_ptr<LinkListener> listen(PeerAdmission admission) {
        ::chmod(directory.path().c_str(), 0755); // reachable by a peer running as another user
        LinkListener::Handlers handlers;
        auto shared = seen;
        handlers.connected = [shared](std::uint64_t) { note(*shared, [](Seen& s) { ++s.connected; }); };
        handlers.disconnected = [shared](std::uint64_t) { note(*shared, [](Seen& s) { ++s.disconnected; }); };
        handlers.refused = [shared](pid_t peer, Refusal why) {
            EXPECT_GT(peer, 0);
            note(*shared, [&](Seen& s) { s.refused.push_back(why); });
        };
        handlers.call = [shared](link::Call call, LinkResponder responder) {
            note(*shared, [](Seen& s) { ++s.calls; });
            if (call.method == "echo:") responder.send(call.args[0]);
            if (call.method == "add:to:") responder.send(call.args[0].get<int>() + call.args[1].get<int>());
            if (call.method == "ping:") responder.send(true);
            if (call.method == "hold:") note(*shared, [&](Seen& s) { s.held.push_back(responder); });
            if (call.method == "occupy:") {
                std::shared_future<void> until;
                note(*shared, [&](Seen& s) { until = s.occupied; });
                until.wait_for(aerlo::testing::eventWait); // held by the test, never past the bound
                responder.send("free");
            }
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
        UnixSocket::setTimeouts(fd.get(), replyWait);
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
    EXPECT_EQ(first->call("add:to:", Json::array({2, 3}), replyWait), Json(5));
    EXPECT_EQ(second->call("echo:", Json::array({R"({"a":1})"}), replyWait), Json(R"({"a":1})"));
    EXPECT_TRUE(seen->waitFor([](Seen& s) { return s.connected == 2; }));

    first.reset();
    EXPECT_TRUE(seen->waitFor([](Seen& s) { return s.disconnected == 1; }));
    EXPECT_EQ(second->call("add:to:", Json::array({1, 1}), replyWait), Json(2));
}

// A server that ends with its last peer must not end while another is still on its way in.
TEST_F(LinkTest, APeerIsArrivingFromItsConnectUntilItsConnectedHandlerHasRun) {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    LinkListener::Handlers handlers;
    handlers.connected = [&](std::uint64_t) {
        entered.set_value();
        released.wait_for(aerlo::testing::eventWait);
    };
    LinkListener listener(UnixSocket::listen(socket), testSchema, PeerAdmission::sameExecutable(),
                          std::move(handlers));
    EXPECT_FALSE(listener.hasArrivals());

    int error = 0;
    FileDescriptor peer = UnixSocket::connect(socket, error);
    EXPECT_TRUE(peer) << "errno " << error;
    EXPECT_TRUE(listener.hasArrivals()); // in the backlog, or accepted and being admitted
    const bool admitted = aerlo::testing::arrives(entered.get_future());
    EXPECT_TRUE(listener.hasArrivals()); // `connected` has not returned yet
    release.set_value();
    ASSERT_TRUE(admitted) << "the peer was not admitted: its connected handler never ran";

    EXPECT_TRUE(aerlo::testing::comesTrue([&] { return !listener.hasArrivals(); }));
}

TEST_F(LinkTest, RepliesMayComeInAnyOrder) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    std::promise<std::optional<Json>> held;
    connection->call("hold:", Json::array(), [&](std::optional<Json> reply) { held.set_value(reply); });
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == 1; }));

    EXPECT_EQ(connection->call("add:to:", Json::array({20, 22}), replyWait), Json(42)); // answered past the held call
    seen->held[0].send("late");
    auto reply = held.get_future();
    ASSERT_TRUE(aerlo::testing::arrives(reply)) << "no reply to the held call";
    EXPECT_EQ(reply.get(), Json("late"));
}

// A reply goes out from the thread that sends it, so the listener's thread need not wake for it: here that
// thread is busy with another call all along.
TEST_F(LinkTest, AReplyGoesOutFromTheThreadThatSendsIt) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    std::promise<std::optional<Json>> held;
    connection->call("hold:", Json::array(), [&](std::optional<Json> reply) { held.set_value(reply); });
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == 1; }));
    std::promise<void> release;
    seen->occupied = release.get_future().share();
    std::promise<std::optional<Json>> freed;
    connection->call("occupy:", Json::array(), [&](std::optional<Json> reply) { freed.set_value(reply); });
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.calls == 2; }));

    seen->held[0].send("direct");
    auto reply = held.get_future();
    const bool came = aerlo::testing::arrives(reply);
    release.set_value();
    ASSERT_TRUE(came) << "the reply waited for the listener's thread";
    EXPECT_EQ(reply.get(), Json("direct"));
    auto freedReply = freed.get_future();
    ASSERT_TRUE(aerlo::testing::arrives(freedReply)) << "no reply to the occupying call once released";
    EXPECT_EQ(freedReply.get(), Json("free"));
}

// What the socket does not take at once waits for the listener's thread; replies sent meanwhile, from any thread,
// queue behind it, so a peer reads every reply whole and in the order they were sent.
TEST_F(LinkTest, RepliesKeepTheirOrderWhileSomeWaitForThePeer) {
    auto listener = listen(PeerAdmission::sameExecutable());
    int error = 0;
    FileDescriptor peer = UnixSocket::connect(socket, error);
    ASSERT_TRUE(peer) << "errno " << error;
    UnixSocket::setTimeouts(peer.get(), replyWait);
    constexpr int calls = 12;
    for (int id = 1; id <= calls; ++id) {
        const auto frame = link::frameCall({id, "hold:", Json::array()});
        ASSERT_TRUE(UnixSocket::writeAll(peer.get(), frame.data(), frame.size()));
    }
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == calls; }));

    // 64 kB each, 768 kB in all: more than the socket takes, less than a peer may leave waiting.
    const auto body = [](std::int64_t id) { return std::string(64 * 1024, char('a' + id)); };
    for (int id = 1; id <= 4; ++id) seen->held[id - 1].send(body(id)); // the peer does not read yet
    std::vector<std::int64_t> ids;
    std::thread reading([&] {
        link::FrameReader frames;
        char buffer[16 * 1024];
        for (ssize_t got; ids.size() < calls && (got = ::recv(peer.get(), buffer, sizeof(buffer), 0)) > 0;) {
            frames.append(buffer, std::size_t(got));
            while (auto payload = frames.next()) {
                auto reply = link::parseReply(*payload);
                ids.push_back(reply && reply->value == Json(body(reply->id)) ? reply->id : -1);
            }
            if (frames.failed()) break;
        }
    });
    for (int id = 5; id <= calls; ++id) {
        if (id % 2 == 0) seen->held[id - 1].send(body(id));
        else std::thread([&] { seen->held[id - 1].send(body(id)); }).join();
    }
    reading.join();
    std::vector<std::int64_t> expected(calls);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ids, expected); // -1 for a reply that did not arrive whole
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->disconnected, 0);
}

// A peer that stops reading is dropped once more than 1 MB waits for it.
TEST_F(LinkTest, APeerThatStopsReadingIsDropped) {
    auto listener = listen(PeerAdmission::sameExecutable());
    int error = 0;
    FileDescriptor peer = UnixSocket::connect(socket, error);
    ASSERT_TRUE(peer) << "errno " << error;
    constexpr int calls = 8;
    for (int id = 1; id <= calls; ++id) {
        const auto frame = link::frameCall({id, "hold:", Json::array()});
        ASSERT_TRUE(UnixSocket::writeAll(peer.get(), frame.data(), frame.size()));
    }
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == calls; }));

    for (auto& responder : seen->held) responder.send(std::string(200 * 1024, 'x'));
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.disconnected == 1; }));
    UnixSocket::setTimeouts(peer.get(), replyWait);
    char buffer[64 * 1024];
    ssize_t got = 0;
    while ((got = ::recv(peer.get(), buffer, sizeof(buffer), 0)) > 0) {}
    EXPECT_EQ(got, 0); // closed, not timed out
}

TEST_F(LinkTest, ForeignExecutableIsClosedBeforeAnythingRuns) {
    auto listener = listen(PeerAdmission::sameExecutable());
    EXPECT_EQ(runPeer(socket), 3); // the other program is cut off without a reply
    auto connection = connect();
    EXPECT_EQ(connection->call("add:to:", Json::array({1, 2}), replyWait), Json(3));
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->connected, 1); // only our own connection was ever counted
    EXPECT_EQ(seen->calls, 1);
    EXPECT_EQ(seen->refused, std::vector{Refusal::otherSize});
}

TEST_F(LinkTest, AdmissionFollowsTheHashNotTheProgramName) {
    // A listener that expects the other program's hash serves it and refuses this one.
    auto listener = listen(PeerAdmission(identityOfFile(AERLO_LINK_PEER), ::geteuid()));
    EXPECT_EQ(runPeer(socket), 0);
    auto connection = connect();
    EXPECT_FALSE(connection->call("add:to:", Json::array({1, 2}), replyWait));
    EXPECT_FALSE(connection->isOpen());
}

// A peer whose executable has exactly the size the listener expects passes the size check and is refused on
// its content alone.
TEST_F(LinkTest, AForeignExecutableOfTheExpectedSizeIsRefusedOnItsHash) {
    auto sameSize = identityOfFile(AERLO_LINK_PEER);
    ASSERT_TRUE(sameSize);
    sameSize->hash[0] ^= 1;
    auto listener = listen(PeerAdmission(sameSize, ::geteuid()));
    EXPECT_EQ(runPeer(socket), 3);
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->connected, 0);
    EXPECT_EQ(seen->refused, std::vector{Refusal::otherHash});
}

TEST_F(LinkTest, AnUnknownOwnHashAdmitsNobody) {
    auto listener = listen(PeerAdmission(std::nullopt, ::geteuid()));
    auto connection = connect();
    EXPECT_FALSE(connection->call("add:to:", Json::array({1, 2}), replyWait));
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->connected, 0);
    EXPECT_EQ(seen->refused, std::vector{Refusal::noExpectedExecutable});
}

// The user is the boundary: a peer running the very executable the listener expects is still refused when
// it is another user, unless the listener runs as root and the peer belongs to the helper's group.
TEST_F(LinkTest, AnotherUserIsRefusedWhateverItRunsUnlessARootListenerSharesItsGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
    const uid_t nobody = 65534;
    const gid_t helpers = 4242;
    const auto peerIdentity = identityOfFile(AERLO_LINK_PEER);
    struct Case {
        const char* name;
        uid_t listenerUid;
        std::optional<gid_t> group;
        std::vector<gid_t> peerGroups;
        int expected;
    } cases[] = {
        {"a user listener, another user", 4242, std::nullopt, {}, 3},
        {"a user listener, the same user", nobody, std::nullopt, {}, 0},
        {"a root listener without a group", 0, std::nullopt, {}, 3},
        {"a root listener, a user outside its group", 0, helpers, {}, 3},
        {"a root listener, a member of its group", 0, helpers, {helpers}, 0},
        {"a user listener ignores the group", 4242, helpers, {helpers}, 3},
    };
    for (const auto& c : cases) {
        auto listener = listen(PeerAdmission(peerIdentity, c.listenerUid, c.group));
        ::chmod(socket.c_str(), 0666);
        EXPECT_EQ(runPeer(socket, {nobody, c.peerGroups}), c.expected) << c.name;
        listener.reset();
        std::filesystem::remove(socket);
    }
}

TEST_F(LinkTest, AHugeExecutableIsRefusedUnreadWhileAdmittedPeersAreServed) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    ASSERT_EQ(connection->call("add:to:", Json::array({1, 1}), replyWait), Json(2));

    const auto huge = directory / "huge-peer";
    std::filesystem::copy_file(AERLO_LINK_PEER, huge);
    std::filesystem::resize_file(huge, 16ull << 30); // sparse: 16 GB that read as zeros
    ::chmod(huge.c_str(), 0755);
    const long long before = bytesRead();
    auto peer = std::async(std::launch::async, [&] { return runPeer(socket, {.program = huge.string()}); });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(connection->call("add:to:", Json::array({i, 1}), replyWait), Json(i + 1));
    EXPECT_EQ(peer.get(), 3);
    EXPECT_LT(bytesRead() - before, 16 << 20) << "the huge executable was read";
}

TEST_F(LinkTest, AnExecutableIsHashedOnce) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    FileDescriptor ours(pair[0]), theirs(pair[1]);
    const auto admission = PeerAdmission::sameExecutable(); // the peer is this very process
    ASSERT_TRUE(admission.expected());
    // A program linked just now is read at each check until it has settled.
    ASSERT_TRUE(aerlo::testing::comesTrue([] { return settled("/proc/self/exe"); }));
    EXPECT_TRUE(admission.admits(ours.get()));
    const long long before = bytesRead();
    EXPECT_TRUE(admission.admits(ours.get()));
    EXPECT_LT(bytesRead() - before, 64 << 10) << "the same file was hashed again";
}

// A program rewritten in place between two of its runs (the same file and size, other bytes) is judged on its
// new bytes, not on the verdict kept for its earlier version.
TEST_F(LinkTest, AProgramRewrittenInPlaceIsJudgedAfresh) {
    const auto program = directory / "peer";
    std::filesystem::copy_file(AERLO_LINK_PEER, program);
    ::chmod(program.c_str(), 0755);
    auto listener = listen(PeerAdmission(identityOfFile(program), ::geteuid()));
    // Settled first, so the verdict on this version is kept and only the version can tell the rewrite.
    ASSERT_TRUE(aerlo::testing::comesTrue([&] { return settled(program); }));
    EXPECT_EQ(runPeer(socket, {.program = program.string()}), 0);

    std::string bytes;
    {
        std::ifstream file(program, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const auto note = bytes.find("GCC: ("); // the compiler's note: the program runs as before without it
    ASSERT_NE(note, std::string::npos);
    {
        const FileDescriptor file(::open(program.c_str(), O_WRONLY | O_CLOEXEC)); // closed before it runs again
        ASSERT_TRUE(file);
        ASSERT_EQ(::pwrite(file.get(), "g", 1, off_t(note)), 1);
    }
    EXPECT_EQ(runPeer(socket, {.program = program.string()}), 3);
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->refused, std::vector{Refusal::otherHash});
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
    auto waitingReply = waiting.get_future();
    ASSERT_TRUE(aerlo::testing::arrives(waitingReply)) << "the waiting call never ended with the listener";
    EXPECT_EQ(waitingReply.get(), std::nullopt);
    ASSERT_TRUE(aerlo::testing::arrives(lost.get_future()))
        << "the client was never told the listener was lost";
    EXPECT_FALSE(connection->isOpen());
    seen->held[0].send("too late"); // the listener is gone: nothing happens
    EXPECT_FALSE(connection->call("add:to:", Json::array({1, 2}), replyWait));
}

TEST_F(LinkTest, ACallWithADeadlineGivesUpWhileTheConnectionStays) {
    auto listener = listen(PeerAdmission::sameExecutable());
    auto connection = connect();
    EXPECT_EQ(connection->call("hold:", Json::array(), 0.05), std::nullopt);
    EXPECT_TRUE(connection->isOpen());
    ASSERT_TRUE(seen->waitFor([](Seen& s) { return s.held.size() == 1; }));
    seen->held[0].send("ignored"); // the late reply is dropped
    EXPECT_EQ(connection->call("add:to:", Json::array({4, 4}), replyWait), Json(8));
}

// A reply to no call that is waiting (an id never sent, or one answered already) does not fit the stream: the
// connection ends, every call on it completes with none, and a new connection is answered as usual.
TEST(LinkConnectionReplies, AReplyToNothingAskedEndsTheConnection) {
    testing::TemporaryDirectory folder;
    const auto path = folder.path() / "raw.sock";
    FileDescriptor listener = UnixSocket::listen(path);
    ASSERT_TRUE(listener);
    for (const std::int64_t answeredId : {std::int64_t(99), std::int64_t(1)}) {
        SCOPED_TRACE(answeredId == 1 ? "answered twice" : "never asked");
        int error = 0;
        auto connection = LinkConnection::open(path, error);
        ASSERT_TRUE(connection);
        FileDescriptor peer(::accept(listener.get(), nullptr, nullptr));
        ASSERT_TRUE(peer);
        std::promise<std::optional<Json>> first;
        std::promise<std::optional<Json>> second;
        connection->call("hold:", Json::array(), [&](std::optional<Json> reply) { first.set_value(reply); });
        connection->call("hold:", Json::array(), [&](std::optional<Json> reply) { second.set_value(reply); });
        std::string frames = link::frameReply({1, "one"});
        if (answeredId != 1) frames.clear();
        frames += link::frameReply({answeredId, "stray"});
        ASSERT_TRUE(UnixSocket::writeAll(peer.get(), frames.data(), frames.size()));
        auto firstReply = first.get_future();
        auto secondReply = second.get_future();
        ASSERT_TRUE(aerlo::testing::arrives(firstReply)) << "the first call never completed";
        ASSERT_TRUE(aerlo::testing::arrives(secondReply)) << "the second call never completed";
        EXPECT_EQ(firstReply.get(), answeredId == 1 ? std::optional(Json("one")) : std::nullopt);
        EXPECT_EQ(secondReply.get(), std::nullopt);
        EXPECT_FALSE(connection->isOpen());
    }
}

TEST_F(LinkTest, ListeningReplacesWhatIsOursAndRefusesWhatOthersCouldHavePlaced) {
    std::filesystem::create_symlink(directory / "nowhere", socket); // a dangling link of ours
    EXPECT_NO_THROW(UnixSocket::listen(socket));
    std::filesystem::remove(socket);

    ::chmod(directory.path().c_str(), 01777);
    EXPECT_THROW(UnixSocket::listen(socket), std::system_error) << "a folder anyone may write to";
    ::chmod(directory.path().c_str(), 0700);

    if (::geteuid() != 0) return;
    std::ofstream(socket.string()) << "";
    ASSERT_EQ(::chown(socket.c_str(), 65534, 65534), 0);
    EXPECT_THROW(UnixSocket::listen(socket), std::system_error) << "another user's file is not ours to remove";
    EXPECT_TRUE(std::filesystem::exists(socket));
}

TEST_F(LinkTest, TheClientSendsNothingToAListenerOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
    ::chmod(directory.path().c_str(), 0777);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t parent = ::getpid();
    const pid_t child = testing::forkTied();
    if (child == 0) {
        // Another user's program waiting at the helper's socket: it exits 0 only when nothing reached it.
        if (::setuid(65534) != 0) ::_exit(5);
        testing::endWithParent(parent); // a change of user clears the parent-death signal
        FileDescriptor listening(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
        if (::bind(listening.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listening.get(), 4) != 0)
            ::_exit(6);
        (void)::write(ready[1], "r", 1);
        FileDescriptor peer(::accept(listening.get(), nullptr, nullptr));
        char byte;
        ::_exit(::recv(peer.get(), &byte, 1, 0) == 0 ? 0 : 7);
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);

    int error = 0;
    EXPECT_EQ(LinkConnection::open(socket, error), nullptr);
    EXPECT_EQ(error, LinkConnection::foreignListenerError);
    const auto status = aerlo::testing::waitForChild(child);
    ASSERT_TRUE(status) << "the foreign listener was never reached and did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the foreign listener received bytes";
}

} // namespace
} // namespace aerlo
