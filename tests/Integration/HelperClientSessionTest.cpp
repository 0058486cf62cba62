// The helper client in session mode against the real daemon and a real simulated Mac. The daemon is this
// test program started with "--daemon" (see DaemonMain.cpp), so it admits the client as its own executable.

#include "Helper/HelperClient.h"
#include "Platform/AtomicFile.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace aerlo {
namespace {
namespace fs = std::filesystem;
using Text = HelperClient::Text;

// Waits for `condition`; ends as soon as it holds.
template <class Condition> bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + testing::eventWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The helper daemons this test process has started and that still run: its children running "--daemon".
std::vector<pid_t> startedDaemons() {
    std::vector<pid_t> daemons;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto stat = readFile(entry.path() / "stat").value_or("");
        // "pid (command) state ppid …": the command may hold anything, so read after its last parenthesis.
        const auto afterCommand = stat.rfind(')');
        if (afterCommand == std::string::npos) continue;
        std::istringstream fields(stat.substr(afterCommand + 1));
        std::string state;
        pid_t parent = 0;
        fields >> state >> parent;
        if (parent != ::getpid()) continue;
        const auto commandLine = readFile(entry.path() / "cmdline").value_or("");
        if (commandLine.find(std::string("--daemon") + '\0') != std::string::npos) daemons.push_back(std::stoi(name));
    }
    return daemons;
}

// The process has ended and been reaped. Until then an ending daemon may still hold its sockets open, even
// after its command line reads empty.
bool reaped(pid_t pid) { return !fs::exists("/proc/" + std::to_string(pid)); }

// The one daemon running now.
pid_t theDaemon() {
    const auto daemons = startedDaemons();
    return daemons.size() == 1 ? daemons[0] : 0;
}

class HelperClientSession : public ::testing::Test {
protected:
    // The daemon ends once its last client has gone; it must still reach the simulated Mac to hand the fans
    // back, so the Mac outlives it.
    void TearDown() override {
        const auto daemons = startedDaemons();
        client.reset();
        for (const pid_t daemon : daemons) EXPECT_TRUE(eventually([&] { return reaped(daemon); }));
    }

    std::vector<int> modes() {
        std::vector<int> result;
        const auto state = mac.state();
        for (const auto& fan : state["fans"]) result.push_back(fan["mode"].get<int>());
        return result;
    }
    std::vector<HandoverReason> reasons() {
        std::vector<HandoverReason> result;
        for (const auto& record : client->handoverLog().get()) result.push_back(record.reason);
        return result;
    }

    testing::SimulatedMac mac;
    testing::TemporaryHome home;
    testing::ScopedEnvironment mode{"AERLO_SERVICE_MODE", "session"};
    testing::ScopedEnvironment socket{"AERLO_HELPER_SOCKET", (home.path() / "run/helper.sock").string()};
    std::unique_ptr<HelperClient> client = std::make_unique<HelperClient>();
};

// The service mode and helper socket each test points elsewhere exist, empty (read as unset), from before main,
// so a test only replaces their values while a thread of the test before may still read them.
struct PresentVariables {
    PresentVariables() {
        ::setenv("AERLO_SERVICE_MODE", "", 0);
        ::setenv("AERLO_HELPER_SOCKET", "", 0);
    }
};
PresentVariables presentVariables;

TEST_F(HelperClientSession, EveryMethodRoundTripsThroughADaemonStartedOnDemand) {
    EXPECT_EQ(client->version(5).get(), std::nullopt) << "not registered: nothing runs";
    client->service().registerService();
    EXPECT_EQ(client->version(15).get(), helperProtocolVersion);
    EXPECT_EQ(startedDaemons().size(), 1u);

    EXPECT_EQ(client->setFan(0, 4000).get(), std::nullopt);
    EXPECT_EQ(modes(), (std::vector<int>{1, 0}));
    EXPECT_EQ(client->targetTemperature().get(), 0);
    EXPECT_EQ(client->controlState().get(), controlStateWithoutTarget);
    EXPECT_EQ(client->setAuto(0).get(), std::nullopt);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));

    client->rememberProfile(ThermalProfile{});
    EXPECT_EQ(client->holdTarget(60, TemperatureSource::cpu, Responsiveness::automatic, 1).get(), std::nullopt);
    const double held = clampTarget(TemperatureSource::cpu, 60);
    EXPECT_EQ(client->targetTemperature().get(), held);
    const auto state = client->controlState().get();
    EXPECT_TRUE(state >= 0 && state <= 3) << state;
    EXPECT_EQ(client->sendPowerForecast(WorkloadForecast{40, 0.6, "busy:cc1plus"}).get(), std::nullopt);
    EXPECT_EQ(client->setCoolingCorrection({0.05, 30, false, 0.2, "test", 1, held}).get(), std::nullopt);
    EXPECT_EQ(client->setReleasesFansOnSleep(false).get(), std::nullopt);
    EXPECT_TRUE(client->controlTelemetry().get().has_value());

    EXPECT_EQ(client->setAllAuto().get(), std::nullopt);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_EQ(client->targetTemperature().get(), 0);
    const auto log = reasons();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), HandoverReason::helperStart);
    EXPECT_EQ(log.back(), HandoverReason::requested);
    EXPECT_EQ(client->connectionCount(), 1);
    EXPECT_FALSE(client->didTimeOut());
}

TEST_F(HelperClientSession, AKilledDaemonIsStartedAgainByTheNextCall) {
    client->service().registerService();
    EXPECT_EQ(client->setFan(0, 3500).get(), std::nullopt);
    EXPECT_EQ(client->holdTarget(58, TemperatureSource::overall, Responsiveness::fast, 0.8).get(), std::nullopt);
    EXPECT_EQ(client->setAllAuto().get(), std::nullopt);

    const pid_t first = theDaemon();
    ASSERT_GT(first, 0);
    ::kill(first, SIGKILL);
    ASSERT_TRUE(eventually([&] { return reaped(first); }));

    EXPECT_EQ(client->setFan(1, 3000).get(), std::nullopt);
    const pid_t second = theDaemon();
    EXPECT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(modes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(reasons().front(), HandoverReason::helperStart) << "the new daemon's own log";
}

TEST_F(HelperClientSession, ACommandThatOutlastsItsTimeoutIsNotUndoneByTheDroppedConnection) {
    client = std::make_unique<HelperClient>(ServiceManager::installedSetup(helperPlistName()), 1.0);
    client->service().registerService();
    ASSERT_EQ(client->version(15).get(), helperProtocolVersion);
    const auto daemon = startedDaemons();

    // Fan 1 will not unlock, so the daemon spends about 5 s on it; fan 0's command waits behind it and
    // succeeds long after both calls have timed out.
    mac.fault("writesFail", {{"key", "F1Md"}});
    auto refused = client->setFan(1, 3000);
    auto accepted = client->setFan(0, 4500);
    const Text timedOut = "Helper unavailable: The helper did not answer in time.";
    EXPECT_EQ(refused.get(), timedOut);
    EXPECT_EQ(accepted.get(), timedOut);
    EXPECT_TRUE(client->didTimeOut());

    // The first call answered after the daemon is free again (−1 is also the fallback, so the flag decides).
    ASSERT_TRUE(eventually([&] {
        client->controlState().get();
        return !client->didTimeOut();
    }));
    EXPECT_EQ(startedDaemons(), daemon) << "the daemon never saw its last client go";
    EXPECT_EQ(modes(), (std::vector<int>{1, 0}));
    EXPECT_EQ(mac.state()["fans"][0]["target"], 4500.0);
    const auto log = reasons();
    EXPECT_EQ(std::count(log.begin(), log.end(), HandoverReason::appDisconnected), 0);
}

TEST_F(HelperClientSession, ADaemonThatEndedForIdlenessIsStartedAgainOnDemand) {
    client->service().registerService();
    // The same registration with a one-second idle check.
    const auto file = client->service().setup().registrationFile;
    auto registration = json::parse(*readFile(file));
    registration["arguments"] = {"--daemon", "--idle-after", "1"};
    writeFileAtomically(file, registration.dump());

    ASSERT_TRUE(client->service().startOnDemand());
    ASSERT_TRUE(eventually([] { return theDaemon() > 0; }));
    const pid_t idle = theDaemon();
    ASSERT_TRUE(eventually([&] { return reaped(idle); })) << "nobody came: the daemon ends";

    EXPECT_EQ(client->version(15).get(), helperProtocolVersion);
    EXPECT_EQ(startedDaemons().size(), 1u);
}

TEST_F(HelperClientSession, UninstallingStopsTheDaemonAndNothingStartsAfterwards) {
    client->service().registerService();
    EXPECT_EQ(client->setFan(1, 3200).get(), std::nullopt);
    const pid_t daemon = theDaemon();
    EXPECT_EQ(client->uninstall().get(), std::nullopt);
    EXPECT_TRUE(eventually([&] { return reaped(daemon); }));
    EXPECT_EQ(modes(), (std::vector<int>{0, 0})) << "the daemon handed the fans back as it ended";
    EXPECT_EQ(client->service().status(), ServiceStatus::notRegistered);
    EXPECT_EQ(client->version(5).get(), std::nullopt);
    EXPECT_TRUE(startedDaemons().empty());
}

} // namespace
} // namespace aerlo
