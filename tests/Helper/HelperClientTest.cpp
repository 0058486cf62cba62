/*
 * Tests the client side of the helper connection against a fake daemon that listens on a real
 * socket and records the calls and connection events it sees. A call returns a pending result, and
 * get() waits for the reply or for a fallback when the helper is absent, silent or cut off. The
 * tests follow a call from its encoded arguments to its decoded reply, then through dropped, dead
 * and timed-out connections. The last part replaces the commands behind installing and removing
 * the service, so no system setting is touched. Most tests count connections or check their open
 * and close order, because reconnecting at the wrong moment is itself a failure.
 */
#include "Helper/HelperClient.h"
#include "Helper/FakeHelperDaemon.h"
#include "Support/BoundedWaits.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <limits>

namespace aerlo {
namespace {
namespace fs = std::filesystem;
using testing::FakeHelperDaemon;
using Text = HelperClient::Text;
using json::Json;

const std::string unavailable = "Helper unavailable: ";

// Waits for the result and turns it into JSON, so that calls with different result types fit in
// one table. An empty optional becomes null.
template <class T> Json outcome(const Pending<T>& pending) { return json::toJson(pending.get()); }

// A session-mode client whose daemon socket lives in a temporary folder. Nothing is registered, so nothing
// is ever started, and no test here unregisters: that would signal whoever listens, this very process.
struct ClientFixture {
    // The folder must be declared before the socket path, which is built from it when the members
    // are initialized.
    testing::TemporaryDirectory folder;
    fs::path socket = folder / "helper.sock";

    ServiceManager::Setup setup() const {
        ServiceManager::Setup s;
        s.mode = ServiceMode::session;
        s.label = "com.example.fan.helper";
        s.program = folder / "Aerlo";
        s.socket = socket;
        s.registrationFile = folder / "registration.json";
        s.daemonLog = folder / "helper.log";
        // The return type is spelled out because a body that only throws would otherwise be
        // deduced as returning void.
        s.start = [](const std::vector<std::string>&, const fs::path&) -> int {
            throw std::logic_error("nothing is registered");
        };
        return s;
    }
};

// The fixture is a separate base so that plain tests can use the same setup without a daemon. The
// leading colons matter: inside aerlo, a bare testing means the project's own helper namespace,
// not GoogleTest's.
struct ClientWithDaemon : ClientFixture, ::testing::Test {
    // Order matters here: the base provides the socket path, the daemon then listens on it, and
    // the client comes last. Destruction runs the other way, so the client goes away while its
    // daemon and folder still exist.
    FakeHelperDaemon daemon{socket};
    HelperClient client{setup()};
};

// One round trip: what to call, the method name and arguments that must reach the daemon, the
// reply it gives, and what the caller must get back. Reply and expected value are separate fields
// because the client may decode or replace a reply.
struct MethodCase {
    std::string name;
    std::function<Json(HelperClient&)> run;
    std::string method;
    Json args;
    Json reply;
    Json expected;
};

TEST_F(ClientWithDaemon, EveryMethodSendsItsArgumentsAndReturnsTheReply) {
    // Sent as one string of encoded JSON, so the expected argument list in the last case holds a
    // single string and not an object.
    const CoolingCorrection correction{0.1, 30, false, 0.2, "warm start", 1, 70};
    const MethodCase cases[] = {
        {"version", [](HelperClient& c) { return outcome(c.version(5)); }, "getVersionWithReply:", Json::array(), 24,
         24},
        {"setFan", [](HelperClient& c) { return outcome(c.setFan(1, 2500.5)); }, "setFan:rpm:reply:", {1, 2500.5},
         nullptr, nullptr},
        {"setFan refused", [](HelperClient& c) { return outcome(c.setFan(7, 2000)); }, "setFan:rpm:reply:",
         {7, 2000.0}, "No such fan", "No such fan"},
        {"setAuto", [](HelperClient& c) { return outcome(c.setAuto(0)); }, "setAuto:reply:", {0}, nullptr, nullptr},
        {"setAllAuto", [](HelperClient& c) { return outcome(c.setAllAuto()); }, "setAllAutoWithReply:",
         Json::array(), nullptr, nullptr},
        {"setTargetTemperature",
         [](HelperClient& c) {
             // Enumerations travel as numbers: cpu is sent as 1 and fast as 2, which makes the
             // argument list 70.5, 1, 2, 0.8.
             return outcome(c.setTargetTemperature(70.5, TemperatureSource::cpu, Responsiveness::fast, 0.8));
         },
         "setTargetTemperature:source:responsiveness:speedLimit:reply:", {70.5, 1, 2, 0.8}, nullptr, nullptr},
        {"non-finite target travels as null",
         [](HelperClient& c) {
             // JSON has no way to write NaN, so null takes its place. The call is still sent, and
             // the refusal comes from the daemon's reply, not from a check in the client.
             return outcome(c.setTargetTemperature(std::numeric_limits<double>::quiet_NaN(),
                                                   TemperatureSource::overall, Responsiveness::automatic, 1));
         },
         "setTargetTemperature:source:responsiveness:speedLimit:reply:", {nullptr, 0, 0, 1.0}, "Invalid temperature",
         "Invalid temperature"},
        {"targetTemperature", [](HelperClient& c) { return outcome(c.targetTemperature()); },
         "getTargetTemperatureWithReply:", Json::array(), 68.5, 68.5},
        {"controlState", [](HelperClient& c) { return outcome(c.controlState()); }, "getControlStateWithReply:",
         Json::array(), 3, 3},
        {"forecast", [](HelperClient& c) { return outcome(c.sendPowerForecast(WorkloadForecast{45, 0.7, "busy:x"})); },
         "setPowerForecast:confidence:reply:", {45.0, 0.7}, nullptr, nullptr},
        {"no forecast sends zeros", [](HelperClient& c) { return outcome(c.sendPowerForecast(std::nullopt)); },
         "setPowerForecast:confidence:reply:", {0.0, 0.0}, nullptr, nullptr},
        {"setReleasesFansOnSleep", [](HelperClient& c) { return outcome(c.setReleasesFansOnSleep(false)); },
         "setReleasesFansOnSleep:reply:", {false}, nullptr, nullptr},
        {"setCoolingCorrection", [&](HelperClient& c) { return outcome(c.setCoolingCorrection(correction)); },
         "setCoolingCorrection:reply:", {json::encode(correction)}, "Invalid correction", "Invalid correction"},
    };
    // All cases share one client and one daemon, so the list of received calls keeps growing and
    // each case looks only at the newest entry. A null reply to a setter means success, while a
    // string is handed to the caller as the error text.
    for (const auto& c : cases) {
        daemon.answer(c.method, c.reply);
        const auto before = daemon.received().size();
        EXPECT_EQ(c.run(client), c.expected) << c.name;
        const auto received = daemon.received();
        // Has to be an ASSERT: without a new entry, back() below would show the previous case's
        // call, or be undefined on an empty list.
        ASSERT_EQ(received.size(), before + 1) << c.name;
        EXPECT_EQ(received.back().method, c.method) << c.name;
        EXPECT_EQ(received.back().args, c.args) << c.name;
    }
    EXPECT_EQ(client.connectionCount(), 1) << "every call used the one connection";
    EXPECT_FALSE(client.didTimeOut());
}

TEST_F(ClientWithDaemon, RecordsComeBackDecodedOrAsTheirEmptyValue) {
    HandoverRecord record{Date{60}, HandoverReason::sleep, 1, 3.5, std::nullopt, {0.4}, true,
                          std::vector{RestoreOutcome::restored}};
    daemon.answer("getHandoverLogWithReply:", json::encode(std::vector{record}));
    EXPECT_EQ(client.handoverLog().get(), std::vector{record});
    // The two raw strings join into one well-formed array with a single record. Only the spelling
    // of its reason is unknown, so the empty result comes from decoding and not from broken JSON.
    daemon.answer("getHandoverLogWithReply:", R"([{"date":60,"reason":"Sleep","priorState":1,"leaseAge":0,)"
                                              R"("actual":[],"restored":true}])");
    EXPECT_TRUE(client.handoverLog().get().empty()) << "one unknown reason makes the whole list unreadable";
    daemon.answer("getHandoverLogWithReply:", "");
    EXPECT_TRUE(client.handoverLog().get().empty()) << "the daemon could not encode its log";

    ControlTelemetry telemetry{0.5, 0.4, 0.55, 0.05, std::string("warm start")};
    daemon.answer("getControlTelemetryWithReply:", json::encode(telemetry));
    EXPECT_EQ(client.controlTelemetry().get(), telemetry);
    daemon.answer("getControlTelemetryWithReply:", "");
    EXPECT_EQ(client.controlTelemetry().get(), std::nullopt);
    daemon.answer("getControlTelemetryWithReply:", 12);
    EXPECT_EQ(client.controlTelemetry().get(), std::nullopt) << "a reply of the wrong type is no telemetry";
}

// The result is empty both when nothing was sent and when the daemon accepted the profile. Only
// the daemon's list of received calls tells the two apart, so it is checked after each step.
TEST_F(ClientWithDaemon, TheRememberedProfileGoesOutAsJsonAndOnlyWhenThereIsOne) {
    EXPECT_EQ(client.setThermalProfile().get(), std::nullopt);
    ThermalProfile broken;
    // Infinity can't be written as a JSON number, which makes this profile impossible to encode.
    broken.idlePower = std::numeric_limits<double>::infinity();
    client.rememberProfile(broken);
    EXPECT_EQ(client.setThermalProfile().get(), std::nullopt);
    EXPECT_TRUE(daemon.received().empty()) << "no profile, or one that cannot be encoded, sends nothing";

    ThermalProfile profile;
    profile.model = "Mac15,3";
    profile.idlePower = 6;
    client.rememberProfile(profile);
    EXPECT_EQ(client.setThermalProfile().get(), std::nullopt);
    ASSERT_EQ(daemon.received().size(), 1u);
    EXPECT_EQ(daemon.received()[0].method, "setThermalProfile:reply:");
    // The argument is a string that itself contains JSON. Decoding it before comparing keeps the
    // test independent of key order and number formatting.
    EXPECT_EQ(json::decode<ThermalProfile>(daemon.received()[0].args[0].get<std::string>()), profile);
}

TEST_F(ClientWithDaemon, HoldingATargetSendsTheProfileFirstAndStopsWhenItIsRefused) {
    const auto hold = [&] { return client.holdTarget(65, TemperatureSource::gpu, Responsiveness::gradual, 0.9).get(); };
    EXPECT_EQ(hold(), std::nullopt);
    EXPECT_EQ(daemon.methods(), std::vector<std::string>{"setTargetTemperature:source:responsiveness:speedLimit:reply:"})
        << "without a profile only the target goes";

    ThermalProfile profile;
    profile.model = "Mac14,6";
    client.rememberProfile(profile);
    EXPECT_EQ(hold(), std::nullopt);
    EXPECT_EQ(hold(), std::nullopt);
    const auto methods = daemon.methods();
    // Skips the first entry, the target sent before there was a profile. The two later holds must
    // then give two pairs, each with the profile ahead of its target.
    EXPECT_EQ(std::vector(methods.begin() + 1, methods.end()),
              (std::vector<std::string>{"setThermalProfile:reply:",
                                        "setTargetTemperature:source:responsiveness:speedLimit:reply:",
                                        "setThermalProfile:reply:",
                                        "setTargetTemperature:source:responsiveness:speedLimit:reply:"}))
        << "the profile is sent again before every target";

    daemon.answer("setThermalProfile:reply:", "Invalid thermal profile");
    EXPECT_EQ(hold(), "Invalid thermal profile");
    // Had the target still gone out after the refusal, it would be the last method here instead of
    // the profile.
    EXPECT_EQ(daemon.methods().back(), "setThermalProfile:reply:");
}

TEST(HelperClientWithoutDaemon, EveryCallFallsBackAtOnceWithTheUnavailableText) {
    ClientFixture fixture;
    HelperClient client{fixture.setup()};
    const std::string notRunning = unavailable + "The helper is not running.";
    const std::pair<std::string, std::function<Json()>> cases[] = {
        {"version", [&] { return outcome(client.version(15)); }},
        {"setFan", [&] { return outcome(client.setFan(0, 3000)); }},
        {"setAuto", [&] { return outcome(client.setAuto(0)); }},
        {"setAllAuto", [&] { return outcome(client.setAllAuto()); }},
        {"setTargetTemperature",
         [&] { return outcome(client.setTargetTemperature(70, TemperatureSource::cpu, Responsiveness::automatic, 1)); }},
        {"targetTemperature", [&] { return outcome(client.targetTemperature()); }},
        {"controlState", [&] { return outcome(client.controlState()); }},
        {"sendPowerForecast", [&] { return outcome(client.sendPowerForecast(std::nullopt)); }},
        {"setReleasesFansOnSleep", [&] { return outcome(client.setReleasesFansOnSleep(true)); }},
        {"setCoolingCorrection", [&] { return outcome(client.setCoolingCorrection(CoolingCorrection{})); }},
        {"requestHandoverLog", [&] { return outcome(client.requestHandoverLog()); }},
        {"handoverLog", [&] { return outcome(client.handoverLog()); }},
        {"controlTelemetry", [&] { return outcome(client.controlTelemetry()); }},
    };
    // Lists the calls whose fallback is a value of their own, such as -1 for the control state. A
    // name missing from this map is expected to return the unavailable text, so a new call with
    // another fallback needs an entry.
    const std::map<std::string, Json> expected = {
        {"version", nullptr}, {"targetTemperature", 0.0}, {"controlState", -1}, {"requestHandoverLog", ""},
        {"handoverLog", Json::array()}, {"controlTelemetry", nullptr},
    };
    for (const auto& [name, run] : cases) {
        const auto found = expected.find(name);
        EXPECT_EQ(run(), found != expected.end() ? found->second : Json(notRunning)) << name;
    }
    // An absent helper must not look like a silent one: the flag stays clear, and no connection is
    // counted since none was made.
    EXPECT_FALSE(client.didTimeOut()) << "no call waited for its timeout";
    EXPECT_EQ(client.connectionCount(), 0);
}

// The interrupted call reports its error and is not retried, while the client stays usable: the
// next call opens connection 2 by itself.
TEST_F(ClientWithDaemon, ADroppedConnectionEndsTheCallAndTheNextCallReconnects) {
    daemon.drop("setFan:rpm:reply:");
    EXPECT_EQ(client.setFan(0, 2000).get(), unavailable + "The connection to the helper was interrupted.");
    EXPECT_FALSE(client.didTimeOut());
    daemon.answer("getVersionWithReply:", 24);
    EXPECT_EQ(client.version(5).get(), 24);
    EXPECT_EQ(client.connectionCount(), 2);
}

TEST_F(ClientWithDaemon, ACallThatReachedTheDaemonIsNeverSentTwice) {
    // The daemon ends each connection the moment the call arrives, often before the client has finished
    // sending it: the call still went out, so it must not be repeated on a fresh connection.
    daemon.drop("setFan:rpm:reply:");
    // Whether the client finishes sending before the connection closes is a race, so many rounds
    // give both orders a chance to occur. A repeated call would push the received count above 50.
    constexpr int calls = 50;
    for (int i = 0; i < calls; ++i)
        EXPECT_EQ(client.setFan(0, 2000).get(), unavailable + "The connection to the helper was interrupted.");
    EXPECT_EQ(daemon.received().size(), std::size_t(calls));
    EXPECT_EQ(client.connectionCount(), calls);
}

TEST_F(ClientWithDaemon, ACallThatCannotBeSentGoesOnceMoreOnAFreshConnection) {
    daemon.answer("getControlStateWithReply:", 2);
    EXPECT_EQ(client.controlState().get(), 2);
    // The old connection still looks open to the client, but nothing it sends arrives any more, as when its
    // daemon has just been killed: the send fails at once, and the call reaches a fresh connection.
    daemon.deafen();
    // The failed send never reached the daemon, so repeating it can't carry out a command twice.
    // That leaves two received calls in total, one on each connection.
    EXPECT_EQ(client.controlState().get(), 2);
    EXPECT_EQ(client.connectionCount(), 2);
    EXPECT_EQ(daemon.received().size(), 2u);
}

TEST_F(ClientWithDaemon, ASilentHelperGivesTheFallbackAtTheTimeoutAndTheNextCallReconnects) {
    daemon.hold("getVersionWithReply:");
    // The held call gets no reply, so it ends after 0.2 seconds with the empty fallback and sets
    // the flag. The flag is cleared again once a later call is answered.
    EXPECT_EQ(client.version(0.2).get(), std::nullopt);
    EXPECT_TRUE(client.didTimeOut());

    daemon.releaseHeld({});
    daemon.answer("getVersionWithReply:", 24);
    EXPECT_EQ(client.version(5).get(), 24);
    EXPECT_FALSE(client.didTimeOut());
    EXPECT_EQ(client.connectionCount(), 2);
    // The timed-out connection is closed only once its successor has answered, so the daemon never counts
    // zero clients in between and never takes that for the app quitting.
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.events().size() == 3; });
    EXPECT_EQ(daemon.events(), (std::vector<std::string>{"open 1", "open 2", "close 1"}));
}

TEST_F(ClientWithDaemon, AReplyAfterTheTimeoutIsDroppedAndChangesNothing) {
    daemon.hold("getVersionWithReply:");
    auto late = client.version(0.2);
    // Counts how often the continuation runs. It is atomic because the continuation runs on
    // another thread, and the promise is set only on the first run since setting it twice would
    // throw.
    std::atomic<int> outcomes = 0;
    std::promise<void> firstOutcome;
    late.then([&](std::optional<std::int64_t>) {
        if (++outcomes == 1) firstOutcome.set_value();
    });
    auto waiting = client.version(60);
    // Both calls must be held before replies are released, because the replies are matched to them
    // in order: 24 for the late call, the text for the waiting one.
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.received().size() == 2; });
    EXPECT_EQ(late.get(), std::nullopt);
    EXPECT_TRUE(client.didTimeOut());
    // The continuation runs on the timer's thread just after the outcome is delivered.
    ASSERT_TRUE(testing::arrives(firstOutcome.get_future())) << "the timed-out call's continuation never ran";

    // The late reply comes first on the connection, then an unreadable one for the other call, which ends
    // through its error path and leaves the timeout flag alone.
    daemon.releaseHeld({24, "not a number"});
    // This wait also orders the checks below. The late reply precedes this one on the same
    // connection, so once this call has ended the late reply has been dealt with and can't change
    // the results afterwards.
    EXPECT_EQ(waiting.get(), std::nullopt);
    EXPECT_EQ(late.get(), std::nullopt);
    EXPECT_EQ(outcomes, 1);
    EXPECT_TRUE(client.didTimeOut()) << "a reply after the timeout leaves the flag set";
}

// The first timed-out connection stays open, and the second is closed as soon as it times out too.
// Connection 3 then gets an answer, and only then is connection 1 closed: open 1, open 2, close 2,
// open 3, close 1.
TEST_F(ClientWithDaemon, OnlyOneTimedOutConnectionIsKeptOpen) {
    daemon.hold("getVersionWithReply:");
    EXPECT_EQ(client.version(0.2).get(), std::nullopt);
    EXPECT_EQ(client.version(0.2).get(), std::nullopt);
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.events().size() == 3; });
    EXPECT_EQ(daemon.events(), (std::vector<std::string>{"open 1", "open 2", "close 2"}));

    daemon.answer("getTargetTemperatureWithReply:", 70);
    EXPECT_EQ(client.targetTemperature().get(), 70);
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.events().size() == 5; });
    EXPECT_EQ(daemon.events().back(), "close 1");
    EXPECT_EQ(client.connectionCount(), 3);
}

TEST_F(ClientWithDaemon, DroppingTheConnectionClosesItAndEndsWaitingCalls) {
    daemon.hold("getControlStateWithReply:");
    auto waiting = client.controlState();
    // Without this wait the connection could be dropped before the call had gone out, and the test
    // would no longer cover a call that is waiting for its reply.
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.received().size() == 1; });
    client.dropConnection();
    EXPECT_EQ(waiting.get(), -1);
    EXPECT_FALSE(client.didTimeOut());
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.events().size() == 2; });
    EXPECT_EQ(daemon.events().back(), "close 1");
}

TEST(HelperClientOnDemand, ARegisteredDaemonIsStartedWhenNobodyAnswers) {
    ClientFixture fixture;
    auto setup = fixture.setup();
    // Puts an executable file at the program path. It is not run here, because the start function
    // below creates a fake daemon in this process instead.
    std::ofstream(setup.program) << "#!/bin/sh\n";
    fs::permissions(setup.program, fs::perms::owner_all);
    // The daemon and the list are declared before the client because the start function refers to
    // them. The client is destroyed first and can't call into variables that are already gone.
    std::unique_ptr<FakeHelperDaemon> daemon;
    std::vector<std::vector<std::string>> started;
    setup.start = [&](const std::vector<std::string>& arguments, const fs::path&) {
        started.push_back(arguments);
        daemon = std::make_unique<FakeHelperDaemon>(fixture.socket);
        // The answer is set before the function returns, so it is ready when the client goes on to
        // connect after the start.
        daemon->answer("getVersionWithReply:", 24);
        return 0;
    };
    HelperClient client{setup};
    // Nobody listens on the socket yet, so the call falls back. The same call after registering
    // starts the daemon, then connects and gets 24.
    EXPECT_EQ(client.version(5).get(), std::nullopt) << "not registered: nothing starts";
    EXPECT_TRUE(started.empty());

    client.service().registerService();
    EXPECT_EQ(client.version(15).get(), 24);
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{setup.program.string(), "--daemon"}}));
    EXPECT_EQ(client.version(5).get(), 24);
    EXPECT_EQ(started.size(), 1u) << "a running daemon is not started again";
}

// Installing and removing, over a system-mode service whose commands the test answers.
struct Installation : ClientFixture, ::testing::Test {
    std::vector<std::vector<std::string>> commands;
    // Plays the service's enabled state between commands. Tests also set it directly when the
    // state must differ from what the last command would have left.
    std::string state = "disabled";
    std::map<std::string, Subprocess::Result> pkexec; // by systemctl verb
    std::unique_ptr<HelperClient> client;

    void SetUp() override {
        auto s = setup();
        s.mode = ServiceMode::system;
        // Answers every command in place of the system. Anything not run through pkexec is treated
        // as a question about the state, answered with its name and exit status 0 only when
        // enabled.
        s.run = [this](const std::vector<std::string>& arguments) {
            commands.push_back(arguments);
            if (arguments[0] != "pkexec") return Subprocess::Result{true, state == "enabled" ? 0 : 1, state + "\n", {}};
            // Registering runs the installer ("--install-helper"), which enables the socket.
            const std::string verb = arguments[2] == ServiceManager::installArgument ? "enable" : arguments[2];
            // A verb without a scripted result succeeds, so a test only has to describe its
            // failures.
            auto answer = pkexec.count(verb) ? pkexec[verb] : Subprocess::Result{true, 0, {}, {}};
            // Only a successful command changes the state. A scripted failure of "disable"
            // therefore leaves the service enabled, as a refused removal would.
            if (answer.exitStatus == 0) state = verb == "enable" ? "enabled" : "disabled";
            return answer;
        };
        client = std::make_unique<HelperClient>(s);
    }
    // Reduces the recorded commands to the privileged verbs, in order. State queries are left out,
    // so tests don't depend on how often the client asks.
    std::vector<std::string> privileged() const {
        std::vector<std::string> verbs;
        for (const auto& command : commands)
            if (command[0] == "pkexec")
                verbs.push_back(command[2] == ServiceManager::installArgument ? "enable" : command[2]);
        return verbs;
    }
};

TEST_F(Installation, InstallRegistersAndReinstallUnregistersFirst) {
    using Kind = HelperClient::InstallOutcome::Kind;
    EXPECT_EQ(client->install().get().kind, Kind::registered);
    EXPECT_EQ(privileged(), std::vector<std::string>{"enable"});
    // The first install left the state enabled, so the second one begins by unregistering. That
    // step fails with status 1, yet "enable" still follows and decides the outcome.
    pkexec["disable"] = Subprocess::Result{true, 1, "Failed to disable unit\n", {}};
    EXPECT_EQ(client->install().get().kind, Kind::registered) << "a failed unregistering does not stop it";
    EXPECT_EQ(privileged(), (std::vector<std::string>{"enable", "disable", "enable"}));
}

TEST_F(Installation, ARefusedPromptNeedsApprovalAndOtherFailuresCarryTheText) {
    using Outcome = HelperClient::InstallOutcome;
    // pkexec exits with 126 when the authorization dialog is dismissed. That is reported as
    // missing approval, while status 1 is a failure that carries the command's output without its
    // trailing newline.
    pkexec["enable"] = Subprocess::Result{true, 126, {}, {}};
    EXPECT_EQ(client->install().get(), Outcome{Outcome::Kind::needsApproval});
    pkexec["enable"] = Subprocess::Result{true, 1, "Unit com.example.fan.helper.socket not found.\n", {}};
    EXPECT_EQ(client->install().get(),
              (Outcome{Outcome::Kind::failed, "Unit com.example.fan.helper.socket not found."}));
}

TEST_F(Installation, UninstallReportsAFailureOnlyWhileTheDaemonStaysEnabled) {
    EXPECT_EQ(client->uninstall().get(), std::nullopt);
    // The failed "disable" keeps this state, so the error is reported. Further down the state is
    // set to disabled by hand, and a failing command then no longer counts as an error.
    state = "enabled";
    pkexec["disable"] = Subprocess::Result{true, 127, {}, {}};
    EXPECT_EQ(client->uninstall().get(), "Authorization to remove the helper was refused.");
    pkexec["disable"] = Subprocess::Result{true, 1, "Failed to disable unit\n", {}};
    state = "disabled";
    EXPECT_EQ(client->uninstall().get(), std::nullopt) << "the daemon is gone, whatever the error said";
}

TEST_F(ClientWithDaemon, InstallingClearsTheTimeoutFlagAndDropsTheConnection) {
    daemon.hold("getVersionWithReply:");
    EXPECT_EQ(client.version(0.2).get(), std::nullopt);
    ASSERT_TRUE(client.didTimeOut());
    daemon.releaseHeld({});
    std::ofstream(folder / "Aerlo") << "#!/bin/sh\n";
    fs::permissions(folder / "Aerlo", fs::perms::owner_all);
    auto installing = client.install();
    // Checked before waiting for the result: the flag has to be cleared by the time install()
    // returns, not only when the installation has finished.
    EXPECT_FALSE(client.didTimeOut());
    EXPECT_EQ(installing.get().kind, HelperClient::InstallOutcome::Kind::registered);
    daemon.waitUntil([](const FakeHelperDaemon& d) { return d.events().size() == 2; });
    EXPECT_EQ(daemon.events().back(), "close 1") << "the kept timed-out connection is closed too";
}

} // namespace
} // namespace aerlo
