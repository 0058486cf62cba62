// The daemon in this process, driving a real simulated Mac over its SMC socket; both keep time on a virtual
// clock that the test moves, the daemon ticking every 2 s as its timer would.

#include "Helper/HelperDaemon.h"
#include "Support/SimulatedMac.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Reason = HandoverReason;
using json::Json;

class DaemonOnSimulatedMac : public ::testing::Test {
public:
    void SetUp() override { daemon.setUp(); }

    HelperDaemon::Environment environment() {
        HelperDaemon::Environment e;
        e.now = [this] { return clock; };
        e.date = [this] { return Date{clock}; };
        e.pause = [this](double seconds) {
            clock += seconds;
            if (duringPause) duringPause();
        };
        return e;
    }

    template <class M, class... A> typename M::ReplyType call(const M& method, const A&... arguments) {
        return link::decodeReply(method, daemon.perform(method.name, link::encodeArguments(method, arguments...)));
    }

    // Time passes on both clocks, the daemon ticking every 2 s; a living app asks for the target each time.
    void run(double seconds, bool appAlive = true) {
        for (double elapsed = 0; elapsed + 1e-9 < seconds;) {
            const double step = std::min(2.0, seconds - elapsed);
            clock += step;
            mac.step(step);
            elapsed += step;
            if (appAlive) call(link::getTargetTemperature);
            daemon.tick();
        }
    }

    std::vector<int> modes() {
        std::vector<int> result;
        const auto state = mac.state();
        for (const auto& fan : state["fans"]) result.push_back(fan["mode"].get<int>());
        return result;
    }
    std::vector<Reason> reasonsSinceStart() const {
        std::vector<Reason> reasons;
        for (const auto& record : daemon.handovers()) reasons.push_back(record.reason);
        reasons.erase(reasons.begin()); // helperStart
        return reasons;
    }
    // A tick while time stands still on the Mac (a heated region stays as hot as it was set).
    void tickWithoutPhysics() {
        clock += 2;
        call(link::getTargetTemperature);
        daemon.tick();
    }
    void setTemperature(const std::string& region, double celsius) {
        mac.request({{"cmd", "setTemperature"}, {"region", region}, {"celsius", celsius}});
    }
    void holdCpuTarget(double target) {
        setTemperature("cpu", 80); // hot enough that the controller starts driving
        ASSERT_EQ(call(link::setTargetTemperature, target, std::int64_t(1), std::int64_t(0), 1.0), std::nullopt);
        ASSERT_EQ(modes(), (std::vector<int>{1, 1}));
    }
    // The keys the daemon reads for `source` on this Mac.
    std::vector<std::string> keysOf(TemperatureSource source) {
        SMC smc(mac.transport());
        return TemperatureSensors::discover(smc, ChipFamily::m3).keys[source];
    }

    testing::SimulatedMac mac;
    double clock = 10000;
    std::function<void()> duringPause; // what happens on the Mac while the daemon waits
    HelperDaemon daemon{environment()};
};

TEST_F(DaemonOnSimulatedMac, StartsByHandingEveryFanBack) {
    ASSERT_EQ(daemon.handovers().size(), 1u);
    const auto& start = daemon.handovers()[0];
    EXPECT_EQ(start.reason, Reason::helperStart);
    EXPECT_EQ(start.priorState, controlStateWithoutTarget);
    EXPECT_EQ(start.outcomes, (std::vector<RestoreOutcome>{RestoreOutcome::restored, RestoreOutcome::restored}));
    EXPECT_EQ(call(link::getControlState), controlStateWithoutTarget);
    EXPECT_EQ(call(link::getVersion), 24);
}

// Each row: what happens to a daemon holding fans, the hand-over reasons logged after start-up, and the fans'
// modes afterwards.
struct FaultRow {
    const char* name;
    std::function<void(DaemonOnSimulatedMac&)> scenario;
    std::vector<Reason> reasons;
    std::vector<int> modes;
};

class DaemonFaults : public DaemonOnSimulatedMac, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(DaemonFaults, HandsBackAsItShould) {
    GetParam().scenario(*this);
    EXPECT_EQ(reasonsSinceStart(), GetParam().reasons);
    EXPECT_EQ(modes(), GetParam().modes);
}

const char* const stillManual =
    "macOS hasn't confirmed control of every fan (fan 2 still manual). Aerlo keeps trying.";

INSTANTIATE_TEST_SUITE_P(
    Table, DaemonFaults,
    ::testing::Values(
        FaultRow{"AppSilentFor20Seconds",
                 [](auto& t) {
                     EXPECT_EQ(t.call(link::setFan, 0, 3000.0), std::nullopt);
                     t.run(20, false);
                 },
                 {}, {1, 0}},
        FaultRow{"AppSilentFor21Seconds",
                 [](auto& t) {
                     t.call(link::setFan, 0, 3000.0);
                     t.run(21, false);
                     EXPECT_NEAR(t.daemon.handovers().back().leaseAge, 21, 1e-6);
                 },
                 {Reason::appUnresponsive}, {0, 0}},
        FaultRow{"SleepWhileReleasingOnSleep",
                 [](auto& t) {
                     t.holdCpuTarget(60);
                     t.mac.request({{"cmd", "sleep"}});
                     t.daemon.willSleep();
                     EXPECT_EQ(t.call(link::getTargetTemperature), 0);
                 },
                 {Reason::sleep}, {0, 0}},
        FaultRow{"SleepWithReleasingOff",
                 [](auto& t) {
                     t.call(link::setReleasesFansOnSleep, false);
                     t.holdCpuTarget(60);
                     t.mac.request({{"cmd", "sleep"}});
                     t.daemon.willSleep();
                     t.mac.request({{"cmd", "wake"}});
                     t.run(2);
                     EXPECT_EQ(t.call(link::getTargetTemperature), 60); // still held, and driving again
                 },
                 {}, {1, 1}},
        FaultRow{"FanWriteRefused",
                 [](auto& t) {
                     t.holdCpuTarget(60);
                     t.mac.fault("writesFail", {{"key", "F0Tg"}});
                     t.run(2);
                     EXPECT_EQ(t.daemon.handovers().back().priorState, 0); // it was driving
                 },
                 {Reason::writeFailed}, {0, 0}},
        FaultRow{"SourceUnreadable",
                 [](auto& t) {
                     t.holdCpuTarget(60);
                     for (const auto& key : t.keysOf(TemperatureSource::cpu)) t.mac.fault("readFails", {{"key", key}});
                     t.run(2);
                 },
                 {Reason::sourceUnreadable}, {0, 0}},
        FaultRow{"FanStaysManualUntilMacOSTakesItBack",
                 [](auto& t) {
                     t.mac.fault("fanStuckManual", {{"fan", 1}});
                     t.call(link::setFan, 1, 3000.0);
                     EXPECT_EQ(t.call(link::setAuto, 1), stillManual);
                     t.run(28); // retried only 30 s after the last attempt, not every tick
                     EXPECT_TRUE(t.reasonsSinceStart().empty());
                     t.run(2);
                     EXPECT_FALSE(t.daemon.handovers().back().restored);
                     t.mac.fault("fanStuckManual", {{"fan", 1}}, false);
                     t.run(30);
                     EXPECT_TRUE(t.daemon.handovers().back().restored);
                     EXPECT_TRUE(t.daemon.recovery().unresolved.empty());
                 },
                 {Reason::recovered, Reason::recovered}, {0, 0}},
        FaultRow{"SeriousPressureWithATargetRunsEveryFanAtFullSpeed",
                 [](auto& t) {
                     t.holdCpuTarget(60);
                     t.setTemperature("cpu", 104);
                     t.tickWithoutPhysics();
                     const auto state = t.mac.state();
                     for (const auto& fan : state["fans"]) EXPECT_EQ(fan["target"], fan["max"]);
                     EXPECT_EQ(t.call(link::getControlState), 0);
                     EXPECT_EQ(t.call(link::setFan, 0, 3000.0),
                               "Your Mac is very hot, so macOS is running the fans until it cools down");
                 },
                 {}, {1, 1}},
        FaultRow{"CriticalPressureWithAFanSetByHand",
                 [](auto& t) {
                     t.call(link::setFan, 0, 3000.0);
                     t.setTemperature("cpu", 110);
                     t.tickWithoutPhysics();
                 },
                 {Reason::thermalPressure}, {0, 0}},
        FaultRow{"TerminatedWhileHoldingATarget",
                 [](auto& t) {
                     t.holdCpuTarget(60);
                     t.daemon.handBack(Reason::helperStop);
                     EXPECT_EQ(t.daemon.handovers().back().priorState, 0);
                     EXPECT_EQ(t.daemon.handovers().back().actual.size(), 2u);
                 },
                 {Reason::helperStop}, {0, 0}},
        FaultRow{"ManualFanNobodySetIsPutBack",
                 [](auto& t) {
                     t.call(link::setFan, 0, 3000.0);
                     t.call(link::setFan, 1, 3000.0);
                     EXPECT_EQ(t.call(link::setAuto, 1), std::nullopt);
                     // Fan 1 goes manual behind the daemon's back: the next tick puts it right.
                     SMC smc(t.mac.transport());
                     smc.write("F1Md", 1);
                     t.run(2);
                 },
                 {Reason::recovered}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DaemonWithoutSMC, KeepsServingAndSaysWhyItCannotDriveFans) {
    testing::SimulatedMac mac;
    mac.fault("serviceAbsent");
    HelperDaemon daemon;
    daemon.setUp();
    const auto call = [&](const auto& method, const auto&... arguments) {
        return link::decodeReply(method, daemon.perform(method.name, link::encodeArguments(method, arguments...)));
    };
    const char* const noSMC = "The helper could not open the SMC";
    EXPECT_EQ(call(link::setFan, 0, 3000.0), noSMC);
    EXPECT_EQ(call(link::setAuto, 0), noSMC);
    EXPECT_EQ(call(link::setAllAuto), noSMC);
    EXPECT_EQ(call(link::setTargetTemperature, 70.0, std::int64_t(1), std::int64_t(0), 1.0), noSMC);
    EXPECT_EQ(call(link::getVersion), 24);
    daemon.tick();
    EXPECT_TRUE(daemon.handovers().empty()); // nothing to hand back, nothing logged

    // The SMC comes late, with a fan an earlier run left at full speed: the next tick takes it up, releases
    // that fan as a start would, and the fans obey.
    mac.fault("serviceAbsent", {}, false);
    {
        SMC smc(mac.transport());
        smc.write("Ftst", 1);
        smc.write("F0Md", 1);
    }
    daemon.tick();
    ASSERT_EQ(daemon.handovers().size(), 1u);
    EXPECT_EQ(daemon.handovers()[0].reason, HandoverReason::helperStart);
    EXPECT_EQ(mac.state()["fans"][0]["mode"], 0);
    EXPECT_EQ(call(link::setFan, 0, 3000.0), std::nullopt);
    EXPECT_EQ(mac.state()["fans"][0]["target"], 3000.0);
}

TEST(DaemonWithoutSMC, TakesUpAnSMCThatComesLateAtTheFirstCall) {
    testing::SimulatedMac mac;
    mac.fault("serviceAbsent");
    HelperDaemon daemon;
    daemon.setUp();
    mac.fault("serviceAbsent", {}, false);
    const auto reply = daemon.perform(link::setAllAuto.name, link::encodeArguments(link::setAllAuto));
    EXPECT_EQ(link::decodeReply(link::setAllAuto, reply), std::nullopt);
    ASSERT_FALSE(daemon.handovers().empty());
    EXPECT_EQ(daemon.handovers()[0].reason, HandoverReason::helperStart);
}

TEST_F(DaemonOnSimulatedMac, SilentAppLeavesARestingTargetToMacOS) {
    ASSERT_EQ(call(link::setTargetTemperature, 80.0, std::int64_t(1), std::int64_t(0), 1.0), std::nullopt);
    ASSERT_EQ(daemon.controller()->state, FanController::State::resting);
    run(22, false);
    setTemperature("cpu", 95); // the controller wants the fans, but the app has gone quiet
    run(2, false);
    const auto& telemetry = daemon.lastTelemetry();
    EXPECT_TRUE(telemetry.reference);
    EXPECT_FALSE(telemetry.applied);
    EXPECT_EQ(telemetry.correctionReason, "waiting for the app");
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(reasonsSinceStart().empty());
}

TEST_F(DaemonOnSimulatedMac, MethodsCheckTheirArguments) {
    const auto limitsOf1 = "Could not read the limits of fan 1";
    EXPECT_EQ(call(link::setFan, 2, 3000.0), "No such fan");
    EXPECT_EQ(call(link::setFan, -1, 3000.0), "No such fan");
    EXPECT_EQ(call(link::setFan, 0, std::nan("")), limitsOf1);
    EXPECT_EQ(call(link::setAuto, 7), "No such fan");
    EXPECT_EQ(call(link::setTargetTemperature, std::nan(""), std::int64_t(1), std::int64_t(0), 1.0),
              "Invalid temperature");
    EXPECT_EQ(call(link::setThermalProfile, std::string("{")), "Invalid thermal profile");
    EXPECT_EQ(call(link::setCoolingCorrection, std::string(R"({"delta":1})")), "Invalid correction");
    EXPECT_EQ(call(link::getTargetTemperature), 0);

    EXPECT_EQ(call(link::setFan, 0, 99999.0), std::nullopt); // clamped to the fan's maximum
    EXPECT_EQ(mac.state()["fans"][0]["target"], mac.state()["fans"][0]["max"]);

    struct Case {
        double limit;
        std::int64_t source, responsiveness;
        double expectedLimit;
        TemperatureSource expectedSource;
        Responsiveness expectedResponsiveness;
        double expectedTarget;
    } cases[] = {
        {0.05, 9, 7, 0.2, TemperatureSource::overall, Responsiveness::automatic, 65}, // 70 °C is above Overall's range
        {std::nan(""), 1, 2, 1.0, TemperatureSource::cpu, Responsiveness::fast, 70},
        {0.6, 2, 1, 0.6, TemperatureSource::gpu, Responsiveness::gradual, 70},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(link::setTargetTemperature, 70.0, c.source, c.responsiveness, c.limit), std::nullopt);
        EXPECT_EQ(daemon.speedLimit(), c.expectedLimit);
        EXPECT_EQ(daemon.temperatureSource(), c.expectedSource);
        EXPECT_EQ(daemon.responsiveness(), c.expectedResponsiveness);
        EXPECT_EQ(call(link::getTargetTemperature), c.expectedTarget);
        EXPECT_TRUE(daemon.userFans().empty()); // Temperature mode takes every fan
    }
}

TEST_F(DaemonOnSimulatedMac, ANewTargetStartsFromTheFansPresentLevel) {
    // macOS has sped the fans up for a hot Mac; taking them over must not first slow them to the minimum.
    mac.request({{"cmd", "setAmbient"}, {"celsius", 40}});
    mac.setWorkload(1.0);
    run(180);
    const auto before = mac.state()["fans"][0];
    const double level = (before["actual"].get<double>() - 1200) / (5779 - 1200);
    ASSERT_GT(level, 0.1);
    ASSERT_EQ(modes(), (std::vector<int>{0, 0}));

    ASSERT_EQ(call(link::setTargetTemperature, 60.0, std::int64_t(1), std::int64_t(0), 1.0), std::nullopt);
    EXPECT_EQ(daemon.controller()->state, FanController::State::driving);
    EXPECT_NEAR(daemon.controller()->output, level, 0.1);
    EXPECT_GT(mac.state()["fans"][0]["target"].get<double>(), 1200 + 0.5 * level * (5779 - 1200));
}

TEST_F(DaemonOnSimulatedMac, CorrectionsAreSlewedBoundedAndClearedWhenTheyNoLongerMatch) {
    holdCpuTarget(60);
    run(2);
    CoolingCorrection correction;
    correction.delta = 0.3;
    correction.authority = 0.25;
    correction.lifetime = 300;
    correction.reason = "planned boost";
    correction.source = 1;
    ASSERT_EQ(call(link::setCoolingCorrection, json::encode(correction)), std::nullopt);
    std::vector<double> applied;
    for (int i = 0; i < 10; ++i) {
        run(2);
        applied.push_back(daemon.lastTelemetry().appliedDelta);
    }
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(applied[std::size_t(i)], 0.03 * (i + 1), 1e-9);
    EXPECT_NEAR(applied[8], 0.25, 1e-9); // the authority bounds it
    EXPECT_NEAR(applied[9], 0.25, 1e-9);
    EXPECT_EQ(daemon.lastTelemetry().correctionReason, "planned boost");

    correction.source = 2; // planned for another source: clears the one held
    ASSERT_EQ(call(link::setCoolingCorrection, json::encode(correction)), std::nullopt);
    run(2);
    EXPECT_NEAR(daemon.lastTelemetry().appliedDelta, 0.22, 1e-9); // decays at the same pace
}

// The SMC going away while fans are held: the app hears the SMC's own error, and the hand-back records the
// fans as not confirmed (and keeps retrying them) rather than as restored.
TEST_F(DaemonOnSimulatedMac, WhenTheSMCGoesAwayMidHoldTheFansAreRecordedAsNotRestored) {
    holdCpuTarget(60);
    run(4);
    mac.fault("serviceAbsent");
    run(2); // the tick cannot read the source: it hands back
    const auto& record = daemon.handovers().back();
    EXPECT_EQ(record.reason, Reason::sourceUnreadable);
    EXPECT_FALSE(record.restored);
    EXPECT_EQ(record.outcomes, (std::vector<RestoreOutcome>{RestoreOutcome::unverified, RestoreOutcome::unverified}));
    EXPECT_EQ(daemon.recovery().unresolved.size(), 2u);

    const auto answer = call(link::setFan, 0, 3000.0);
    ASSERT_TRUE(answer);
    EXPECT_NE(*answer, "No such fan");
    EXPECT_NE(answer->find("SMC"), std::string::npos) << *answer;

    mac.fault("serviceAbsent", {}, false);
    run(32); // the recovery pass finds both fans back under the firmware
    EXPECT_TRUE(daemon.recovery().unresolved.empty());
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
}

TEST_F(DaemonOnSimulatedMac, HandoverLogKeepsTheNewestFifty) {
    for (int i = 0; i < 60; ++i) {
        call(link::setFan, 0, 2000.0 + i);
        call(link::setAllAuto);
    }
    const auto log = json::decode<std::vector<HandoverRecord>>(call(link::getHandoverLog));
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front().reason, Reason::requested); // helperStart and the first requests are gone
    EXPECT_EQ(log, daemon.handovers());
    EXPECT_EQ(json::decode<ControlTelemetry>(call(link::getControlTelemetry)), ControlTelemetry{});
}

TEST_F(DaemonOnSimulatedMac, EndsOnceEveryFanIsBackOrTheGraceRunsOut) {
    mac.fault("fanStuckManual", {{"fan", 1}});
    daemon.connectionOpened();
    call(link::setFan, 1, 3000.0);
    daemon.connectionEnded(); // hands back, but fan 2 stays manual
    EXPECT_EQ(reasonsSinceStart(), std::vector<Reason>{Reason::appDisconnected});
    EXPECT_FALSE(daemon.readyToEnd());
    run(HelperDaemon::recoveryGrace - 2);
    EXPECT_FALSE(daemon.readyToEnd());
    run(2);
    EXPECT_TRUE(daemon.readyToEnd()); // gives up waiting, bounded

    daemon.connectionOpened(); // a client that comes meanwhile keeps the daemon
    EXPECT_FALSE(daemon.readyToEnd());
    daemon.connectionEnded();
    EXPECT_FALSE(daemon.readyToEnd());
    mac.fault("fanStuckManual", {{"fan", 1}}, false);
    run(FanRecovery::retrySpacing);
    EXPECT_TRUE(daemon.recovery().unresolved.empty());
    EXPECT_TRUE(daemon.readyToEnd()); // every fan back: no need to wait out the grace
}

// The ending keeps handing back while macOS has not confirmed a fan, and only for its budget.
TEST_F(DaemonOnSimulatedMac, TheEndingKeepsTryingAFanThatStaysManualForItsBudget) {
    mac.fault("fanStuckManual", {{"fan", 1}});
    call(link::setFan, 1, 3000.0);
    const double start = clock;
    duringPause = [&] {
        if (clock >= start + 3) mac.fault("fanStuckManual", {{"fan", 1}}, false);
    };
    daemon.stop(10);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(daemon.recovery().unresolved.empty());
    EXPECT_LT(clock - start, 4.0) << "ends once every fan is back";

    call(link::setFan, 1, 3000.0);
    mac.fault("fanStuckManual", {{"fan", 1}});
    duringPause = nullptr;
    const double again = clock;
    daemon.stop(5);
    EXPECT_EQ(daemon.recovery().unresolved.size(), 1u);
    EXPECT_GE(clock - again, 4.5);
    EXPECT_LE(clock - again, 5.5);
}

// Fans an earlier run left unconfirmed go back at start even while the fan count does not read, and stay
// known to the recovery.
TEST_F(DaemonOnSimulatedMac, FansLeftManualByAnEarlierRunGoBackBeforeAnythingElse) {
    call(link::setFan, 1, 3000.0);
    mac.fault("readFails", {{"key", "FNum"}});
    HelperDaemon next{environment()};
    next.setUp({1});
    EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    EXPECT_EQ(next.recovery().unresolved.size(), 2u);
}

TEST_F(DaemonOnSimulatedMac, TheIdleCheckEndsOnlyADaemonHoldingNothing) {
    call(link::setFan, 0, 3000.0);
    daemon.checkIdle();
    EXPECT_FALSE(daemon.readyToEnd());
    call(link::setAllAuto);
    daemon.checkIdle();
    EXPECT_TRUE(daemon.readyToEnd());
}

TEST_F(DaemonOnSimulatedMac, WhileHoldingTheRangesAreNotReadAgainAndOtherKeysOncePerTick) {
    holdCpuTarget(60);
    run(2);
    const auto before = mac.request({{"cmd", "smcCalls"}});
    run(20); // ten ticks
    const auto after = mac.request({{"cmd", "smcCalls"}});
    const auto readsDuring = [&](const std::string& key) {
        return after["readsByKey"].value(key, std::uint64_t(0)) - before["readsByKey"].value(key, std::uint64_t(0));
    };
    // The reads of a tick share one exchange, and the fans' new targets another.
    const std::string self = std::to_string(::getpid());
    EXPECT_LE(after["exchangesByProcess"].value(self, std::uint64_t(0)) -
                  before["exchangesByProcess"].value(self, std::uint64_t(0)),
              10u * 2u);
    for (const char* key : {"FNum", "F0Mn", "F0Mx", "F1Mn", "F1Mx"}) EXPECT_EQ(readsDuring(key), 0u) << key;
    for (const auto& key : keysOf(TemperatureSource::cpu)) EXPECT_EQ(readsDuring(key), 10u) << key;
    EXPECT_EQ(readsDuring("F0Ac"), 10u);
    EXPECT_EQ(readsDuring("PSTR"), 10u);
    EXPECT_EQ(modes(), (std::vector<int>{1, 1}));
}

// A resting hold releases the fans every tick and makes sure the fan test key ("Ftst") is clear; with the key
// already clear, or on a Mac without one, that costs no exchange of its own: the tick's reads are its one
// exchange.
TEST_F(DaemonOnSimulatedMac, ARestingHoldCostsOneExchangeATick) {
    for (const bool fanTestKey : {true, false}) {
        SCOPED_TRACE(fanTestKey ? "with the fan test key" : "without it");
        mac.fault("noFanTest", nlohmann::json::object(), !fanTestKey);
        HelperDaemon helper{environment()};
        helper.setUp();
        setTemperature("cpu", 40);
        const auto perform = [&](const auto& method, const auto&... arguments) {
            return link::decodeReply(method, helper.perform(method.name, link::encodeArguments(method, arguments...)));
        };
        ASSERT_EQ(perform(link::setTargetTemperature, 90.0, std::int64_t(1), std::int64_t(0), 1.0), std::nullopt);
        clock += 2;
        helper.tick();
        ASSERT_EQ(perform(link::getControlState), std::int64_t(FanController::State::resting));
        const auto before = mac.exchangesOfThisProcess();
        for (int ticks = 0; ticks < 10; ++ticks) {
            clock += 2;
            perform(link::getControlState);
            helper.tick();
        }
        EXPECT_EQ(mac.exchangesOfThisProcess() - before, 10u);
        EXPECT_EQ(modes(), (std::vector<int>{0, 0}));
    }
}

// Passes every call through and counts the records that write a key.
class WriteCounting final : public SmcTransport {
public:
    explicit WriteCounting(SmcTransport& inner) : inner_(inner) {}
    SmcOpenResult open() override {
        SmcOpenResult result = inner_.open();
        if (result.connection) result.connection = std::make_unique<Connection>(std::move(result.connection), writes);
        return result;
    }
    int writes = 0;

private:
    class Connection final : public SmcConnection {
    public:
        Connection(std::unique_ptr<SmcConnection> inner, int& writes) : inner_(std::move(inner)), writes_(writes) {}
        std::int32_t call(std::uint32_t selector, const SmcRecord& request, SmcRecord& reply) override {
            count(request);
            return inner_->call(selector, request, reply);
        }
        void callMany(std::uint32_t selector, std::span<const SmcRecord> requests, std::span<SmcRecord> replies,
                      std::span<std::int32_t> results) override {
            for (const auto& request : requests) count(request);
            inner_->callMany(selector, requests, replies, results);
        }

    private:
        void count(const SmcRecord& request) {
            SMCParamStruct fields;
            std::memcpy(&fields, request.data(), sizeof(fields));
            writes_ += fields.data8 == SMCCommand::writeKey ? 1 : 0;
        }
        std::unique_ptr<SmcConnection> inner_;
        int& writes_;
    };
    SmcTransport& inner_;
};

// Far above its target the controller runs every fan at full speed once it has ramped up; from then on a tick
// finds the fans' targets already there and writes nothing.
TEST_F(DaemonOnSimulatedMac, ATargetTheFansAlreadyHaveIsNotWrittenAgain) {
    WriteCounting counting(mac.transport());
    HelperDaemon::Environment held = environment();
    held.smc = &counting;
    HelperDaemon helper{held};
    helper.setUp();
    const auto tick = [&] {
        setTemperature("cpu", 95);
        clock += 2;
        mac.step(2);
        helper.perform(link::getTargetTemperature.name, link::encodeArguments(link::getTargetTemperature));
        helper.tick();
    };
    setTemperature("cpu", 80);
    helper.perform(link::setTargetTemperature.name,
                   link::encodeArguments(link::setTargetTemperature, 60.0, std::int64_t(1), std::int64_t(0), 1.0));
    for (int ticks = 0; ticks < 60 && helper.lastTelemetry().applied != 1.0; ++ticks) tick();
    ASSERT_EQ(helper.lastTelemetry().applied, 1.0);
    const int before = counting.writes;
    for (int ticks = 0; ticks < 10; ++ticks) tick();
    EXPECT_EQ(counting.writes - before, 0);
    for (const auto& fan : mac.state()["fans"]) EXPECT_EQ(fan["target"], fan["max"]);
    EXPECT_EQ(modes(), (std::vector<int>{1, 1}));
}

TEST_F(DaemonOnSimulatedMac, AFanWhoseLimitsDoNotReadIsGivenBackOnceAndDrivenWhenTheyReadAgain) {
    mac.fault("readFails", {{"key", "F1Mx"}});
    setTemperature("cpu", 80);
    ASSERT_EQ(call(link::setTargetTemperature, 60.0, std::int64_t(1), std::int64_t(0), 1.0), std::nullopt);
    run(4);
    EXPECT_EQ(reasonsSinceStart(), std::vector<Reason>{Reason::fanUnavailable}); // once, not every tick
    EXPECT_EQ(modes(), (std::vector<int>{1, 0}));
    mac.fault("readFails", {{"key", "F1Mx"}}, false);
    run(2);
    EXPECT_EQ(modes(), (std::vector<int>{1, 1}));
}

TEST_F(DaemonOnSimulatedMac, HoldsAReachableTarget) {
    mac.setWorkload(1.0);
    ASSERT_EQ(call(link::setTargetTemperature, 70.0, std::int64_t(1), std::int64_t(0), 1.0), std::nullopt);
    run(15 * 60);
    std::vector<double> temperatures;
    for (int i = 0; i < 60; ++i) {
        run(2);
        SMC smc(mac.transport());
        temperatures.push_back(*TemperatureSensors::readSource(smc, keysOf(TemperatureSource::cpu)));
    }
    const double mean = std::accumulate(temperatures.begin(), temperatures.end(), 0.0) / double(temperatures.size());
    EXPECT_NEAR(mean, 70, 2.0);
    EXPECT_EQ(daemon.controller()->state, FanController::State::driving);
    EXPECT_TRUE(reasonsSinceStart().empty());
}

} // namespace
} // namespace aerlo
