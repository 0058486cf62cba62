// The daemon as a real process on a temporary socket, driving a real simulated Mac: started from this test
// program (so it admits this program as its own), or as the real Aerlo executable (to which this program
// is foreign).

#include "Helper/HelperProtocol.h"
#include "Helper/ManualFansMarker.h"
#include "Platform/Link.h"
#include "Sensing/SMC.h"
#include "Support/BoundedWaits.h"
#include "Support/EventWait.h"
#include "Support/SimulatedMac.h"
#include "Support/TiedChild.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace aerlo {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for `condition`; the waits end as soon as the event happens.
template <class Condition> bool eventually(Condition condition) {
    const auto deadline = Clock::now() + testing::eventWait;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

pid_t spawn(const std::vector<std::string>& arguments) {
    const pid_t pid = testing::startTiedChild(arguments, environ);
    if (pid < 0) throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

// Whether a socket listens at `path`. Its file appears when it is bound, a moment before it listens, and a
// connection in between is refused.
bool listeningAt(const std::filesystem::path& path) {
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, name;
        if (!(fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> name)) continue;
        constexpr unsigned long acceptsConnections = 0x10000;
        if (name == path.string() && (std::stoul(flags, nullptr, 16) & acceptsConnections) != 0) return true;
    }
    return false;
}

// One daemon process serving `socket`: one it makes itself, or, when `handedOver` is given, that listening
// socket passed to it the way systemd's socket activation does. Its log (standard error) goes to `log` when
// one is named.
class DaemonProcess {
public:
    DaemonProcess(const std::filesystem::path& program, std::filesystem::path socket,
                  std::vector<std::string> options = {}, std::optional<int> handedOver = std::nullopt,
                  const std::filesystem::path& log = {})
        : socket_(std::move(socket)) {
        std::vector<std::string> arguments{program.string(), "--daemon"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment{"AERLO_HELPER_SOCKET=" + socket_.string(), "LISTEN_FDS=1",
                                              std::string(32, '\0')};
        if (!handedOver) environment.resize(1);
        for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data()); // the first of a name wins
        envp.push_back(nullptr);

        const std::string logPath = log.string(); // nothing is allocated in the child
        pid_ = testing::forkTied();
        if (pid_ == 0) {
            if (!logPath.empty()) {
                const int logFile = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
                if (logFile < 0 || ::dup2(logFile, STDERR_FILENO) < 0) ::_exit(126);
            }
            if (handedOver) {
                std::snprintf(envp[2], 32, "LISTEN_PID=%d", int(::getpid()));
                ::dup2(*handedOver, 3);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        const auto serving = [&] { return handedOver ? std::filesystem::exists(program) : listeningAt(socket_); };
        if (!eventually([&] { return serving() || !running(); }))
            throw std::runtime_error("the daemon did not come up");
    }
    ~DaemonProcess() {
        if (running()) ::kill(pid_, SIGKILL);
        waitForExit();
    }

    bool running() { return pid_ > 0 && !exitStatus_ && !reap(WNOHANG); }
    void signal(int number) { ::kill(pid_, number); }
    // The exit status once the process has ended by itself, or none.
    std::optional<int> waitForExit() {
        eventually([&] { return !running(); });
        return exitStatus_;
    }
    std::unique_ptr<LinkConnection> connect() {
        int error = 0;
        return LinkConnection::open(socket_, error);
    }

private:
    bool reap(int flags) {
        int status = 0;
        if (::waitpid(pid_, &status, flags) != pid_) return false;
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    std::filesystem::path socket_;
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
};

// One method called over a connection; throws when no reply comes. The first call of a connection waits for
// the daemon to read this program's executable, which may take long on a busy machine.
template <class M, class... A> typename M::ReplyType call(LinkConnection& link, const M& method, const A&... arguments) {
    auto reply = link.call(std::string(method.name), link::encodeArguments(method, arguments...),
                           testing::eventWaitSeconds);
    if (!reply) throw std::runtime_error("no reply to " + std::string(method.name));
    return link::decodeReply(method, *reply);
}

class DaemonProcessTest : public ::testing::Test {
protected:
    std::vector<int> modes() {
        std::vector<int> result;
        const auto state = mac.state();
        for (const auto& fan : state["fans"]) result.push_back(fan["mode"].get<int>());
        return result;
    }
    std::vector<HandoverReason> reasons(LinkConnection& link) {
        std::vector<HandoverReason> result;
        for (const auto& record : json::decode<std::vector<HandoverRecord>>(call(link, link::getHandoverLog)))
            result.push_back(record.reason);
        return result;
    }
    static std::filesystem::path thisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

    testing::SimulatedMac mac;
    testing::TemporaryDirectory directory;
    std::filesystem::path socket = directory / "helper.sock";
};

TEST_F(DaemonProcessTest, AFanSetThroughTheLinkFollowsAndSigtermHandsItBack) {
    DaemonProcess daemon(thisProgram(), socket);
    auto link = daemon.connect();
    ASSERT_TRUE(link);
    EXPECT_EQ(call(*link, link::getVersion), 24);
    ASSERT_EQ(call(*link, link::setFan, 0, 4000.0), std::nullopt);
    EXPECT_EQ(modes(), (std::vector<int>{1, 0}));
    mac.step(30);
    EXPECT_NEAR(mac.state()["fans"][0]["actual"].get<double>(), 4000, 50);

    daemon.signal(SIGTERM);
    EXPECT_EQ(daemon.waitForExit(), 0);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_EQ(mac.state()["fanTest"], 0);
}

TEST_F(DaemonProcessTest, TheVersionAnswersWhileTheDaemonIsBusyWithASlowFan) {
    DaemonProcess daemon(thisProgram(), socket);
    auto link = daemon.connect();
    mac.fault("writesFail", {{"key", "F1Md"}}); // fan 2 will not go manual: about 5 s of attempts
    std::mutex mutex;
    std::vector<std::string> answered;
    const auto note = [&](const char* what) {
        return [&, what](std::optional<json::Json>) {
            std::lock_guard lock(mutex);
            answered.push_back(what);
        };
    };
    link->call(std::string(link::setFan.name), link::encodeArguments(link::setFan, 1, 3000.0), note("setFan"));
    link->call(std::string(link::getVersion.name), json::Json::array(), note("version"));
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(mutex);
        return answered.size() == 2;
    }));
    EXPECT_EQ(answered, (std::vector<std::string>{"version", "setFan"}));
}

TEST_F(DaemonProcessTest, AForeignProgramIsRefusedAndLoggedRunsNothingAndIsNeverCounted) {
    const auto log = directory / "helper.log";
    DaemonProcess daemon(thisProgram(), socket, {}, std::nullopt, log);
    auto link = daemon.connect();
    ASSERT_EQ(call(*link, link::setFan, 0, 3000.0), std::nullopt);

    const pid_t peer = spawn({AERLO_LINK_PEER, socket.string(), std::string(link::setAllAuto.name)});
    const auto status = testing::waitForChild(peer);
    ASSERT_TRUE(status) << "the foreign peer did not end";
    EXPECT_EQ(WEXITSTATUS(*status), 3); // cut off without a reply
    EXPECT_EQ(modes(), (std::vector<int>{1, 0}));
    EXPECT_EQ(reasons(*link), std::vector<HandoverReason>{HandoverReason::helperStart});
    const std::string refusal = "Aerlo helper: refused the connection of process " + std::to_string(peer) +
                                ": its executable is another program (another size)\n";
    EXPECT_TRUE(eventually([&] { return contentsOf(log).find(refusal) != std::string::npos; }))
        << "the log holds:\n" << contentsOf(log);

    link.reset(); // our connection was the only one counted: the daemon hands back and ends
    EXPECT_EQ(daemon.waitForExit(), 0);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
}

TEST_F(DaemonProcessTest, TheRealExecutableHandsBackAtStartAndRefusesThisProgram) {
    {
        SMC smc(mac.transport()); // a fan left in manual mode, as by an earlier run that died
        smc.write("Ftst", 1);
        smc.write("F1Md", 1);
        smc.write("F1Tg", 3000);
    }
    ASSERT_EQ(modes(), (std::vector<int>{0, 1}));
    DaemonProcess daemon(testing::SimulatedMac::binDirectory() / "Aerlo", socket);
    EXPECT_TRUE(eventually([&] { return modes() == std::vector<int>{0, 0}; }));

    auto link = daemon.connect();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->call(std::string(link::getVersion.name), json::Json::array(), testing::eventWaitSeconds),
              std::nullopt);
    EXPECT_FALSE(link->isOpen());

    daemon.signal(SIGTERM);
    EXPECT_EQ(daemon.waitForExit(), 0);
}

TEST_F(DaemonProcessTest, StaysWhileAClientRemainsAndEndsWhenTheLastGoes) {
    DaemonProcess daemon(thisProgram(), socket);
    auto first = daemon.connect();
    auto second = daemon.connect();
    ASSERT_EQ(call(*first, link::setFan, 1, 3000.0), std::nullopt);
    EXPECT_EQ(call(*second, link::getVersion), 24); // admitted, so counted before the first goes
    first.reset();
    EXPECT_EQ(call(*second, link::getTargetTemperature), 0); // still serving
    EXPECT_EQ(modes(), (std::vector<int>{0, 1}));

    const auto log = reasons(*second);
    second.reset();
    EXPECT_EQ(daemon.waitForExit(), 0);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), HandoverReason::appDisconnected), 0);
}

TEST_F(DaemonProcessTest, WithNobodyConnectingItEndsByItself) {
    DaemonProcess daemon(thisProgram(), socket, {"--idle-after", "0.2"});
    EXPECT_EQ(daemon.waitForExit(), 0);
    EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST_F(DaemonProcessTest, ServesTheSocketThatSystemdHandsOver) {
    const auto activated = directory / "activated.sock";
    FileDescriptor listening = UnixSocket::listen(activated);
    DaemonProcess daemon(thisProgram(), socket, {}, listening.get());
    int error = 0;
    auto link = LinkConnection::open(activated, error);
    ASSERT_TRUE(link);
    EXPECT_EQ(call(*link, link::getVersion), 24);
    link.reset();
    EXPECT_EQ(daemon.waitForExit(), 0);
    EXPECT_FALSE(std::filesystem::exists(socket)); // it made no socket of its own
    EXPECT_TRUE(std::filesystem::exists(activated)); // and left systemd's alone
}

TEST_F(DaemonProcessTest, WhateverOfOursBlocksTheSocketOrItsLockIsReplaced) {
    const auto lock = std::filesystem::path(socket.string() + ".lock");
    struct Case {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"a dangling link as the lock", [&] { std::filesystem::create_symlink(directory / "gone", lock); }},
        {"a lock we may not open", [&] { std::ofstream(lock.string()) << ""; ::chmod(lock.c_str(), 0); }},
        {"a pipe as the lock", [&] { ::mkfifo(lock.c_str(), 0600); }},
        {"a dangling link as the socket", [&] { std::filesystem::create_symlink(directory / "gone", socket); }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(lock);
        std::filesystem::remove(socket);
        c.leave();
        DaemonProcess daemon(thisProgram(), socket);
        auto link = daemon.connect();
        ASSERT_TRUE(link) << c.name;
        EXPECT_EQ(call(*link, link::getVersion), 24) << c.name;
        link.reset();
        EXPECT_EQ(daemon.waitForExit(), 0) << c.name;
    }
}

TEST_F(DaemonProcessTest, ALockOrSocketOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to leave another user's files";
    const auto lock = std::filesystem::path(socket.string() + ".lock");
    for (const auto& path : {lock, socket}) {
        std::filesystem::remove(lock);
        std::filesystem::remove(socket);
        std::ofstream(path.string()) << "";
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        DaemonProcess daemon(thisProgram(), socket);
        EXPECT_EQ(daemon.waitForExit(), 1) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << "left in place: " << path;
    }
}

// With the SMC frozen (its process stopped), SIGTERM still ends the daemon promptly, and it keeps trying to
// hand the fans back meanwhile: an SMC that answers again within that time gets them back without the app.
TEST_F(DaemonProcessTest, SigtermWithTheSMCFrozenHandsTheFansBackOnceItAnswers) {
    DaemonProcess daemon(thisProgram(), socket, {"--hand-back-for", "30"});
    auto link = daemon.connect();
    ASSERT_EQ(call(*link, link::setFan, 0, 3000.0), std::nullopt);
    ::kill(mac.pid(), SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500)); // a tick is now waiting on the SMC
    const auto signalled = Clock::now();
    daemon.signal(SIGTERM);
    // Longer than one hand-back takes on a frozen SMC (about 9 s: each of its calls waits 2 s), well inside the
    // time the ending keeps trying.
    std::this_thread::sleep_for(std::chrono::seconds(16));
    EXPECT_TRUE(daemon.running()) << "ended without a single write";
    ::kill(mac.pid(), SIGCONT);
    const auto status = daemon.waitForExit();
    RecordProperty("secondsToEnd", std::to_string(std::chrono::duration<double>(Clock::now() - signalled).count()));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(std::filesystem::exists(manualFansMarkerPath(socket)));
}

// An SMC frozen for longer than the ending's hand-back: the daemon still ends, notes the fans it could not
// confirm, and the next start hands them back.
TEST_F(DaemonProcessTest, FansLeftManualByAFrozenEndingGoBackAtTheNextStart) {
    {
        DaemonProcess daemon(thisProgram(), socket, {"--hand-back-for", "1"});
        auto link = daemon.connect();
        ASSERT_EQ(call(*link, link::setFan, 1, 3000.0), std::nullopt);
        ::kill(mac.pid(), SIGSTOP);
        daemon.signal(SIGTERM);
        EXPECT_EQ(daemon.waitForExit(), 0);
        ::kill(mac.pid(), SIGCONT);
    }
    EXPECT_EQ(readManualFansMarker(manualFansMarkerPath(socket)), (std::vector<int>{0, 1}));
    EXPECT_EQ(modes(), (std::vector<int>{0, 1}));
    DaemonProcess restarted(thisProgram(), socket);
    EXPECT_TRUE(eventually([&] { return modes() == std::vector<int>{0, 0}; }));
    auto link = restarted.connect();
    ASSERT_TRUE(link);
    restarted.signal(SIGTERM);
    EXPECT_EQ(restarted.waitForExit(), 0);
    EXPECT_FALSE(std::filesystem::exists(manualFansMarkerPath(socket)));
}

// A daemon whose runtime folder was removed while it ran (its session ended) does not make the folder again to
// note the fans it could not confirm.
TEST_F(DaemonProcessTest, AFrozenEndingAfterItsFolderWasRemovedLeavesNothing) {
    const std::filesystem::path folder = directory / "run";
    std::filesystem::create_directory(folder);
    DaemonProcess daemon(thisProgram(), folder / "helper.sock", {"--hand-back-for", "1"});
    auto link = daemon.connect();
    ASSERT_EQ(call(*link, link::setFan, 1, 3000.0), std::nullopt);
    ::kill(mac.pid(), SIGSTOP);
    std::filesystem::remove_all(folder);
    daemon.signal(SIGTERM);
    EXPECT_EQ(daemon.waitForExit(), 0);
    ::kill(mac.pid(), SIGCONT);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// What systemd does for a killed daemon (the unit restarts it on failure): the new one's start-up hand-back
// returns the fans the killed one held.
TEST_F(DaemonProcessTest, AKilledDaemonStartedAgainHandsTheFansBack) {
    {
        DaemonProcess daemon(thisProgram(), socket);
        auto link = daemon.connect();
        ASSERT_EQ(call(*link, link::setFan, 1, 3000.0), std::nullopt);
        daemon.signal(SIGKILL);
        EXPECT_EQ(daemon.waitForExit(), 128 + SIGKILL);
    }
    EXPECT_EQ(modes(), (std::vector<int>{0, 1})) << "nothing hands back a killed daemon's fans";
    DaemonProcess restarted(thisProgram(), socket);
    EXPECT_TRUE(eventually([&] { return modes() == std::vector<int>{0, 0}; }));
    auto link = restarted.connect();
    ASSERT_TRUE(link);
    const auto log = json::decode<std::vector<HandoverRecord>>(call(*link, link::getHandoverLog));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().reason, HandoverReason::helperStart);
    EXPECT_EQ(log.front().outcomes, (std::vector<RestoreOutcome>{RestoreOutcome::restored, RestoreOutcome::restored}));
}

TEST_F(DaemonProcessTest, TheSimulatedMacGoingToSleepHandsTheFansBack) {
    DaemonProcess daemon(thisProgram(), socket);
    auto link = daemon.connect();
    ASSERT_EQ(call(*link, link::setFan, 0, 3000.0), std::nullopt);
    mac.request({{"cmd", "sleep"}});
    EXPECT_TRUE(eventually([&] { return reasons(*link).back() == HandoverReason::sleep; }));
}

} // namespace
} // namespace aerlo
