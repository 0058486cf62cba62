/*
 * Runs ServiceManager in its two modes, with the commands and process starts replaced by functions
 * placed in its Setup. In session mode a registration file decides the status, and SessionFixture
 * records what startOnDemand would launch. In system mode the status comes from systemctl and
 * changes go through pkexec, both answered by SystemFixture. The last tests cover how the mode and
 * the paths are chosen from the installed files and the environment.
 */
#include "Platform/ServiceManager.h"
#include "Platform/UnixSocket.h"
#include "Support/BoundedWaits.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {
namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

const std::string label = "com.example.fan.helper";
const fs::path installedProgram = "/opt/aerlo/bin/Aerlo";
// Installing runs the program itself as root because it takes several steps, while removing needs
// only the one systemctl command below.
const Arguments enable{"pkexec", installedProgram.string(), "--install-helper"};
const Arguments disable{"pkexec", "systemctl", "disable", "--now", label + ".socket"};
const Arguments isEnabled{"systemctl", "is-enabled", label + ".socket"};

// A command that did start and ended with this status. One that could not be started is written
// out in the tests as false, -1 and an error text.
Subprocess::Result finished(int status, std::string output = {}) { return {true, status, std::move(output), {}}; }

void makeExecutable(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
}

// A session-mode manager over a temporary folder, recording what it starts.
struct SessionFixture {
    testing::TemporaryDirectory folder;
    std::vector<Arguments> started;
    std::vector<fs::path> logs;
    int startedProcess = 0;
    // Must stay the last member: its initializer calls setup(), which already uses folder, and
    // members are built in the order they are declared.
    ServiceManager manager{setup()};

    ServiceManager::Setup setup() {
        ServiceManager::Setup s;
        s.mode = ServiceMode::session;
        s.label = label;
        s.program = folder / "bin/Aerlo";
        s.socket = folder / "helper.sock";
        s.registrationFile = folder / "data/registration.json";
        s.daemonLog = folder / "run/helper.log";
        // Nothing is launched. The returned number is what the manager takes for the new daemon's
        // process id, so a test picks a running or an ended process by setting startedProcess. The
        // lambda keeps this, so the fixture must outlive any manager made from the setup.
        s.start = [this](const Arguments& arguments, const fs::path& log) {
            started.push_back(arguments);
            logs.push_back(log);
            return startedProcess;
        };
        // Without a program file the status would be notFound and registering would throw.
        makeExecutable(s.program);
        return s;
    }
};

TEST(ServiceManagerSession, RegistrationIsAFileNamingTheProgramAndItsDaemonArgument) {
    SessionFixture f;
    EXPECT_EQ(f.manager.status(), ServiceStatus::notRegistered);
    EXPECT_FALSE(f.manager.startOnDemand());
    EXPECT_TRUE(f.started.empty());

    f.manager.registerService();
    EXPECT_EQ(f.manager.status(), ServiceStatus::enabled);
    ASSERT_TRUE(f.manager.startOnDemand());
    ASSERT_EQ(f.started.size(), 1u);
    EXPECT_EQ(f.started[0], (Arguments{(f.folder / "bin/Aerlo").string(), "--daemon"}));
    EXPECT_EQ(f.logs[0], f.folder / "run/helper.log");

    f.manager.unregisterService();
    EXPECT_EQ(f.manager.status(), ServiceStatus::notRegistered);
    EXPECT_FALSE(f.manager.startOnDemand());
    EXPECT_NO_THROW(f.manager.unregisterService()) << "unregistering twice is not an error";
}

// The first call starts the daemon. The second finds that process still running and reports
// success without another start.
TEST(ServiceManagerSession, ADaemonStillStartingIsNotStartedTwice) {
    SessionFixture f;
    f.manager.registerService();
    f.startedProcess = ::getpid(); // a process that is certainly running
    EXPECT_TRUE(f.manager.startOnDemand());
    EXPECT_TRUE(f.manager.startOnDemand());
    EXPECT_EQ(f.started.size(), 1u);
}

TEST(ServiceManagerSession, ADaemonThatEndedAtOnceIsNotStartedAgainRightAway) {
    SessionFixture f;
    // The clock has to be set before a manager is built, so the test makes its own manager from a
    // second setup. Its starts are still recorded in f.
    ServiceManager::Setup setup = f.setup();
    setup.now = [] { return 1000.0; }; // a stalled test thread takes no time off the restart pause
    ServiceManager manager(setup);
    manager.registerService();
    // The child exits and is then reaped, so its id no longer belongs to a running process when
    // the manager looks at it.
    const pid_t ended = ::fork();
    if (ended == 0) _exit(0);
    ::waitpid(ended, nullptr, 0);
    f.startedProcess = ended;
    EXPECT_TRUE(manager.startOnDemand());
    EXPECT_TRUE(manager.startOnDemand()) << "the caller keeps waiting";
    EXPECT_EQ(f.started.size(), 1u) << "no second start within the restart pause";
}

// A daemon that keeps failing at start is started again after 1, 2, 4 … 60 s, and at once again after one that
// answered.
TEST(ServiceManagerSession, FailedStartsBackOffUntilADaemonAnswers) {
    double now = 1000;
    SessionFixture f;
    ServiceManager::Setup setup = f.setup();
    setup.now = [&] { return now; };
    ServiceManager manager(setup);
    manager.registerService();
    const pid_t ended = ::fork();
    if (ended == 0) _exit(1);
    ::waitpid(ended, nullptr, 0);
    f.startedProcess = ended; // every start "ends at once"

    std::vector<double> startTimes;
    // The clock moves in half seconds, which a double holds exactly, so the recorded times can be
    // compared for equality.
    for (; now < 1000 + 250; now += 0.5) {
        const auto before = f.started.size();
        EXPECT_TRUE(manager.startOnDemand()) << "the caller keeps waiting at " << now;
        if (f.started.size() > before) startTimes.push_back(now - 1000);
    }
    // Each gap doubles from 1 s: 1, 2, 4, 8, 16 and 32 bring the starts to 63 s. The next gap
    // would be 64 s but is held at 60, giving 123, 183 and 243. Another start would fall at 303,
    // after the loop has ended.
    EXPECT_EQ(startTimes, (std::vector<double>{0, 1, 3, 7, 15, 31, 63, 123, 183, 243}));

    manager.daemonAnswered();
    // The clock now stands at 250 s, only 7 s after the last start and well inside the 60 s pause.
    // Only daemonAnswered can have allowed the new start.
    const auto before = f.started.size();
    EXPECT_TRUE(manager.startOnDemand());
    EXPECT_EQ(f.started.size(), before + 1) << "a daemon that answered and then ended is started at once";
}

TEST(ServiceManagerSession, AMissingProgramIsNotFoundAndCannotBeRegistered) {
    SessionFixture f;
    f.manager.registerService();
    // The registration file stays in place, so this shows that a missing program outweighs an
    // existing registration.
    fs::remove(f.folder / "bin/Aerlo");
    EXPECT_EQ(f.manager.status(), ServiceStatus::notFound);
    EXPECT_FALSE(f.manager.startOnDemand());
    EXPECT_THROW(f.manager.registerService(), ServiceError);
}

TEST(ServiceManagerSession, ACorruptRegistrationIsSetAsideAndReadsAsNotRegistered) {
    SessionFixture f;
    fs::create_directories(f.folder / "data");
    // The JSON breaks off in the middle, as after an interrupted write. Asking for the status is
    // enough to move the file away.
    std::ofstream(f.folder / "data/registration.json") << "{\"program\": ";
    EXPECT_EQ(f.manager.status(), ServiceStatus::notRegistered);
    EXPECT_FALSE(fs::exists(f.folder / "data/registration.json"));
    int setAside = 0;
    // starts_with adds 1 for each matching name, so exactly one renamed copy must be left.
    for (const auto& entry : fs::directory_iterator(f.folder / "data"))
        setAside += entry.path().filename().string().starts_with("registration.json.corrupt-");
    EXPECT_EQ(setAside, 1);
}

TEST(ServiceManagerSession, UnregisteringStopsTheDaemonListeningOnTheSocket) {
    SessionFixture f;
    f.manager.registerService();
    // The pipe tells the parent when the child is listening. Without it, unregistering could run
    // before the socket exists and find no daemon to stop.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t daemon = testing::forkTied();
    ASSERT_GE(daemon, 0);
    // The manager did not start this child and is not told its id; the socket is what leads to it.
    // The child must not leave this block, or it would go on running the test as a second process.
    if (daemon == 0) {
        auto listening = UnixSocket::listen(f.manager.setup().socket);
        if (::write(ready[1], "r", 1) != 1) _exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]); // a child that fails before it listens ends the read
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    f.manager.unregisterService();
    const auto status = testing::waitForChild(daemon);
    ASSERT_TRUE(status) << "the daemon listening on the socket was not stopped";
    // The child has no handler for SIGTERM, so being stopped by the manager shows as an end by
    // that signal and not as an exit status.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
}

// A system-mode manager whose commands are answered by the test.
struct SystemFixture {
    // Guards the members below while a registration on one thread and a status question on another
    // both run commands.
    std::mutex mutex;
    std::vector<Arguments> commands;
    Subprocess::Result systemctlState = finished(1, "disabled\n");
    std::function<Subprocess::Result()> pkexec = [] { return finished(0); };
    ServiceManager manager{setup()};

    ServiceManager::Setup setup() {
        ServiceManager::Setup s;
        s.mode = ServiceMode::system;
        s.label = label;
        s.program = installedProgram;
        s.run = [this](const Arguments& arguments) {
            // The answer is copied under the lock and called after its release. A prompt that
            // stays open would otherwise hold the mutex and block each other command until it was
            // answered.
            std::function<Subprocess::Result()> answer;
            {
                std::lock_guard lock(mutex);
                commands.push_back(arguments);
                if (arguments[0] != "pkexec") return systemctlState;
                answer = pkexec;
            }
            return answer();
        };
        // A start in system mode would throw here, so a test that reaches it cannot pass
        // unnoticed.
        s.start = [](const Arguments&, const fs::path&) -> int { throw std::logic_error("nothing starts"); };
        return s;
    }
};

TEST(ServiceManagerSystem, StatusFollowsTheSocketUnitsEnablement) {
    struct Case {
        Subprocess::Result answer;
        ServiceStatus expected;
    };
    // The exit status alone does not decide: disabled, masked and not-found all end with 1, and
    // the printed text tells them apart. A systemctl that cannot be started counts as notFound.
    const Case cases[] = {
        {finished(0, "enabled\n"), ServiceStatus::enabled},
        {finished(0, "enabled-runtime\n"), ServiceStatus::enabled},
        {finished(1, "disabled\n"), ServiceStatus::notRegistered},
        {finished(1, "masked\n"), ServiceStatus::notRegistered},
        {finished(1, "not-found\n"), ServiceStatus::notFound},
        {finished(1, "Failed to get unit file state for x.socket: No such file or directory\n"), ServiceStatus::notFound},
        {Subprocess::Result{false, -1, {}, "No such file or directory"}, ServiceStatus::notFound},
    };
    for (const auto& c : cases) {
        SystemFixture f;
        f.systemctlState = c.answer;
        EXPECT_EQ(f.manager.status(), c.expected) << c.answer.output;
        EXPECT_EQ(f.commands.back(), isEnabled);
    }
}

TEST(ServiceManagerSystem, RegisteringAndUnregisteringGoThroughPkexec) {
    SystemFixture f;
    f.manager.registerService();
    f.manager.unregisterService();
    EXPECT_EQ(f.commands, (std::vector<Arguments>{enable, disable}));
}

// What registering runs as root: the group that may reach the socket, the user who asked added to it, then
// the socket enabled; any failure stops there with its reason.
TEST(ServiceManagerSystem, TheInstallMakesTheGroupAddsTheCallerAndEnablesTheSocket) {
    // The caller is given to the install as a user id, but usermod needs a name. User 0 serves as
    // the caller because its entry can be expected on the machine.
    const passwd* root = ::getpwuid(0);
    ASSERT_NE(root, nullptr);
    const std::vector<Arguments> steps = {
        {"groupadd", "--force", "--system", "aerlo"},
        {"usermod", "--append", "--groups", "aerlo", root->pw_name},
        {"systemctl", "enable", "--now", label + ".socket"},
    };
    // Lets each step fail in turn; the last round, with failing equal to 3, lets all succeed. With
    // failing at 1, groupadd and usermod run, systemctl does not, and the result is 1 with
    // usermod's output in errors. The command's own status 3 is not passed on.
    for (std::size_t failing = 0; failing <= steps.size(); ++failing) {
        testing::ScopedEnvironment caller("PKEXEC_UID", "0");
        std::vector<Arguments> ran;
        std::ostringstream errors;
        const int status = ServiceManager::installSystemHelper(
            label,
            [&](const Arguments& arguments) {
                ran.push_back(arguments);
                return ran.size() - 1 == failing ? finished(3, "no luck\n") : finished(0);
            },
            errors);
        const std::size_t expectedRuns = std::min(failing + 1, steps.size());
        EXPECT_EQ(ran, std::vector<Arguments>(steps.begin(), steps.begin() + expectedRuns)) << failing;
        EXPECT_EQ(status, failing < steps.size() ? 1 : 0) << failing;
        EXPECT_EQ(errors.str(), failing < steps.size() ? "no luck\n" : "") << failing;
    }
    // Every command would succeed here, so the missing caller is the only cause of the failure.
    auto noCaller = testing::ScopedEnvironment::unset("PKEXEC_UID");
    std::ostringstream errors;
    EXPECT_EQ(ServiceManager::installSystemHelper(label, [](const Arguments&) { return finished(0); }, errors), 1)
        << "without pkexec naming the caller nobody is added";
}

TEST(ServiceManagerSystem, ARefusedPromptRequiresApprovalUntilARegistrationSucceeds) {
    // pkexec ends with 126 when the prompt is dismissed and with 127 when the authorization is not
    // given. Both must count as a refusal and not as a failed command.
    for (int refusal : {126, 127}) {
        SystemFixture f;
        f.pkexec = [refusal] { return finished(refusal); };
        EXPECT_THROW(f.manager.registerService(), ServiceError);
        EXPECT_EQ(f.manager.status(), ServiceStatus::requiresApproval);

        f.pkexec = [] { return finished(0); };
        f.manager.registerService();
        EXPECT_EQ(f.manager.status(), ServiceStatus::notRegistered) << "systemctl still says disabled";
        f.systemctlState = finished(0, "enabled\n");
        EXPECT_EQ(f.manager.status(), ServiceStatus::enabled);
    }
}

TEST(ServiceManagerSystem, AnOpenPromptRequiresApprovalAndRefusesASecondRegistration) {
    SystemFixture f;
    std::promise<void> prompted;
    std::promise<void> answered;
    auto answer = answered.get_future().share();
    f.pkexec = [&] {
        // Setting a promise twice throws std::future_error, so this also relies on the second
        // registration being turned away before it gets to pkexec.
        prompted.set_value();
        answer.wait_for(testing::eventWait); // the prompt the test answers, never open past the bound
        return finished(0);
    };
    // registerService returns only after pkexec has ended, so it needs its own thread while the
    // test looks at the state in between.
    std::thread registering([&] { f.manager.registerService(); });
    EXPECT_TRUE(testing::arrives(prompted.get_future())) << "the registration never opened its prompt";
    EXPECT_EQ(f.manager.status(), ServiceStatus::requiresApproval);
    EXPECT_THROW(f.manager.registerService(), ServiceError);
    // Has to come before the join, which would otherwise wait until the prompt's time limit runs
    // out.
    answered.set_value();
    registering.join();
    // The prompt was granted, so approval is no longer pending and the status is again what
    // systemctl says, still "disabled".
    EXPECT_EQ(f.manager.status(), ServiceStatus::notRegistered);
}

TEST(ServiceManagerSystem, FailuresCarryTheReason) {
    struct Case {
        Subprocess::Result pkexec;
        std::string message;
        ServiceStatus statusAfter;
    };
    // The reason is taken from what is known: the start error, else the command's output without
    // its final newline, else the bare exit status. A refusal gets a fixed text and is the only
    // case here that leaves requiresApproval behind.
    const Case cases[] = {
        {Subprocess::Result{false, -1, {}, "No such file or directory"},
         "Changing the helper needs pkexec, which could not be started: No such file or directory",
         ServiceStatus::notRegistered},
        {finished(1, "Failed to enable unit: Unit file x.socket does not exist.\n"),
         "Failed to enable unit: Unit file x.socket does not exist.", ServiceStatus::notRegistered},
        {finished(4), "systemctl ended with status 4", ServiceStatus::notRegistered},
        {finished(126), "Authorization to install the helper was refused.", ServiceStatus::requiresApproval},
    };
    for (const auto& c : cases) {
        SystemFixture f;
        f.pkexec = [&] { return c.pkexec; };
        try {
            f.manager.registerService();
            ADD_FAILURE() << "registering should fail: " << c.message;
        } catch (const ServiceError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(f.manager.status(), c.statusAfter) << c.message;
    }
}

// Unlike a refused installation, this leaves the status to systemctl, which still reports the
// socket as enabled.
TEST(ServiceManagerSystem, ARefusedRemovalIsAnErrorButNoApprovalState) {
    SystemFixture f;
    f.systemctlState = finished(0, "enabled\n");
    f.pkexec = [] { return finished(126); };
    try {
        f.manager.unregisterService();
        ADD_FAILURE() << "unregistering should fail";
    } catch (const ServiceError& error) {
        EXPECT_STREQ(error.what(), "Authorization to remove the helper was refused.");
    }
    EXPECT_EQ(f.manager.status(), ServiceStatus::enabled);
    EXPECT_FALSE(f.manager.startOnDemand()) << "systemd starts a system daemon, never the app";
}

TEST(ServiceManagerMode, UnitsShippedBesideTheProgramMeanSystemModeUnlessOverridden) {
    testing::TemporaryDirectory prefix;
    const fs::path program = prefix / "bin/Aerlo";
    makeExecutable(program);
    {
        auto unforced = testing::ScopedEnvironment::unset("AERLO_SERVICE_MODE");
        EXPECT_EQ(ServiceManager::installedMode(program, label), ServiceMode::session);
    }

    // The units are looked for relative to the program: for prefix/bin/Aerlo that is
    // prefix/lib/systemd/system, with the label in the file name.
    fs::create_directories(prefix / "lib/systemd/system");
    std::ofstream(prefix / "lib/systemd/system" / (label + ".socket")) << "[Socket]\n";
    EXPECT_EQ(ServiceManager::installedMode(program, label), ServiceMode::system);
    {
        testing::ScopedEnvironment forced("AERLO_SERVICE_MODE", "session");
        EXPECT_EQ(ServiceManager::installedMode(program, label), ServiceMode::session);
    }
    // With the units gone, only the variable can lead to system mode, so the override is shown to
    // work in both directions.
    fs::remove_all(prefix / "lib");
    testing::ScopedEnvironment forced("AERLO_SERVICE_MODE", "system");
    EXPECT_EQ(ServiceManager::installedMode(program, label), ServiceMode::system);
}

TEST(ServiceManagerMode, TheInstalledSetupKeepsEverythingUnderTheAppsFolders) {
    testing::TemporaryHome home;
    testing::ScopedEnvironment mode("AERLO_SERVICE_MODE", "session");
    auto defaultSocket = testing::ScopedEnvironment::unset("AERLO_HELPER_SOCKET");
    // The name is passed with a .plist ending, which must be dropped, since the label goes into
    // unit and socket names.
    const auto setup = ServiceManager::installedSetup(label + ".plist");
    EXPECT_EQ(setup.label, label);
    EXPECT_EQ(setup.mode, ServiceMode::session);
    EXPECT_EQ(setup.program, fs::read_symlink("/proc/self/exe"));
    EXPECT_EQ(setup.registrationFile.parent_path(), home.path() / "data/com.mellorin.aerlo");
    EXPECT_EQ(setup.daemonLog.parent_path(), home.path() / "run");
    EXPECT_EQ(setup.socket, home.path() / "run/aerlo-helper.sock");

    // Only the mode changes, and with it the default socket moves from the home folder to /run.
    testing::ScopedEnvironment system("AERLO_SERVICE_MODE", "system");
    EXPECT_EQ(ServiceManager::installedSetup(label + ".plist").socket, "/run/" + label + ".sock");
    // A socket named in the environment wins over the mode's default, here while system mode is
    // still forced.
    testing::ScopedEnvironment socket("AERLO_HELPER_SOCKET", "/tmp/elsewhere.sock");
    EXPECT_EQ(ServiceManager::installedSetup(label + ".plist").socket, "/tmp/elsewhere.sock");
}

} // namespace
} // namespace aerlo
