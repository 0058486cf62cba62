// The app model end to end: a FanModel (no views) installs the real helper daemon in session mode (this very
// program, run with "--daemon", started on demand) and drives a real simulated Mac through it.

#include "Helper/HelperDaemon.h"
#include "Helper/HelperService.h"
#include "ModelFixture.h"
#include "Platform/AtomicFile.h"
#include "Platform/Calendar.h"
#include "Platform/Desktop/LogindActivity.h"
#include "Platform/HostInfo.h"
#include "Platform/UnixSocket.h"
#include "Support/EventWait.h"
#include "Support/RecordedActivities.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/SimulatedTime.h"
#include "Widgets/ActivityFiles.h"

#include <QCoro/QCoroTask>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <cstring>
#include <deque>
#include <fmt/format.h>
#include <fstream>
#include <numeric>
#include <regex>
#include <sys/socket.h>
#include <thread>

using namespace aerlo;
using Status = FanModel::HelperStatus;

namespace {

// The process listening on a Unix socket.
pid_t listenerOf(const std::filesystem::path& socket) {
    int error = 0;
    FileDescriptor probe = UnixSocket::connect(socket, error);
    ucred peer{};
    socklen_t length = sizeof peer;
    if (!probe || ::getsockopt(probe.get(), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return -1;
    return peer.pid;
}

// Where the test's daemon writes the profile it holds after each call.
std::filesystem::path daemonProfileFile() { return std::filesystem::path(std::getenv("AERLO_HOME")) / "daemon-profile.json"; }

std::optional<ThermalProfile> daemonProfile() {
    std::ifstream file(daemonProfileFile());
    if (!file) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        return json::decode<ThermalProfile>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

class FanModelEndToEndTest : public QObject {
    Q_OBJECT

    testing::TemporaryHome home;
    testing::ScopedEnvironment sessionMode{"AERLO_SERVICE_MODE", "session"};

    // Mode, target and actual speed of each fan, as the simulated Mac has them.
    static std::vector<nlohmann::json> fans(testing::SimulatedMac& mac) {
        const auto state = mac.state();
        return state["fans"].get<std::vector<nlohmann::json>>();
    }
    static std::vector<std::string> log(UserDefaults& defaults) {
        std::vector<std::string> lines;
        for (const auto& entry : ControlLog::load(defaults))
            lines.push_back(std::string(json::rawValue(entry.trigger)) + ": " + entry.change);
        return lines;
    }

private slots:
    void controlThroughTheRealHelper() {
        // A quarter of an hour of hard work, at once on the virtual clock; then time runs four times as fast
        // as for the daemon, whose controller steps every 2 s of real time.
        testing::SimulatedMac mac;
        mac.setWorkload(1.0);
        mac.step(900);
        testing::SimulatedTime time(mac, 4);

        testing::ModelFixture models;
        auto& model = models.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);

        // Installing registers this program as the daemon, which the client then starts on demand.
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);
        AERLO_TRY_COMPARE(log(models.defaults()).size(), std::size_t(1)); // the daemon's start
        const auto socket = model.helper().service().setup().socket;
        const pid_t firstDaemon = listenerOf(socket);
        QVERIFY(firstDaemon > 0);
        const auto fanList = model.fans();
        QCOMPARE(fanList.size(), std::size_t(2));

        model.setAllFans(1);
        AERLO_TRY_VERIFY(fans(mac)[0]["target"] == fanList[0].maximum &&
                         fans(mac)[1]["target"] == fanList[1].maximum && fans(mac)[0]["mode"] == 1);

        model.setFanSpeed(fanList[0], 3000);
        AERLO_TRY_COMPARE(fans(mac)[0]["target"].get<double>(), 3000.0);
        QCOMPARE(fans(mac)[1]["target"].get<double>(), fanList[1].maximum);

        // Temperature mode: the daemon brings the CPU down to the target and keeps it there.
        model.setTemperatureSource(TemperatureSource::cpu);
        model.holdTemperature(std::round(model.temperatures().at(TemperatureSource::cpu)) - 2);
        const double target = model.targetTemperature();
        AERLO_TRY_VERIFY(model.isHoldingTemperature());
        std::deque<double> recent;
        bool converged = false;
        for (int pass = 0; pass < 120 && !converged; ++pass) {
            QTest::qWait(1500);
            recent.push_back(model.temperatures().at(TemperatureSource::cpu));
            if (recent.size() > 8) recent.pop_front();
            const double mean = std::accumulate(recent.begin(), recent.end(), 0.0) / double(recent.size());
            converged = recent.size() == 8 && std::abs(mean - target) <= 1.0;
        }
        QVERIFY2(converged, "the CPU never settled at the target");
        QCOMPARE(model.holdState(), std::optional(FanController::State::driving));

        // The helper dies; the client starts it again, the model says the fans went back and re-applies the hold.
        ::kill(firstDaemon, SIGKILL);
        AERLO_TRY_COMPARE(log(models.defaults()).size(), std::size_t(6));
        AERLO_TRY_VERIFY(model.isHoldingTemperature());
        const pid_t secondDaemon = listenerOf(socket);
        QVERIFY(secondDaemon > 0 && secondDaemon != firstDaemon);

        model.returnToAuto();
        AERLO_TRY_VERIFY(fans(mac)[0]["mode"] == 0 && fans(mac)[1]["mode"] == 0);
        model.lastHandoverPoll = distantPast; // the next pass asks for the helper's log
        AERLO_TRY_COMPARE(log(models.defaults()).size(), std::size_t(8));

        const std::string held = "Temperature " + std::to_string(std::lround(target)) + " °C, cpu";
        const std::string handedBack = "Helper handed the fans to macOS: ";
        const std::vector<std::string> expected{
            "helper: " + handedBack + "helperStart, was off, app last in touch \\d+ s before, restored",
            "window: Max",
            "window: Fan 1 3000 RPM",
            "window: " + held,
            "helper: " + handedBack + "helperStart, was off, app last in touch \\d+ s before, restored",
            "resume: " + held,
            "window: Auto",
            // Driving, or resting when the re-applied hold finds the CPU already below its target.
            "helper: " + handedBack + "requested, was (driving|resting), app last in touch \\d+ s before, restored",
        };
        const auto lines = log(models.defaults());
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            QVERIFY2(std::regex_match(lines[i], std::regex(expected[i])), lines[i].c_str());
    }

    // The SMC comes late: the helper, started while it was away, takes it up, and the model follows at the
    // next refresh: the fans show, the reader's error goes, and Max drives the fans. The refreshes are the
    // test's own, so it counts them.
    void smcThatComesLate() {
        testing::TemporaryHome freshHome;
        testing::SimulatedMac mac;
        mac.fault("serviceAbsent");
        testing::ModelFixture models;
        auto& model = models.model();
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);
        QCoro::waitFor(model.refresh());
        QCOMPARE(model.errorMessage(), std::optional<std::string>("AppleSMC service not found"));
        QVERIFY(model.fans().empty());

        mac.fault("serviceAbsent", {}, false);
        QCoro::waitFor(model.refresh());
        QCOMPARE(model.fans().size(), std::size_t(2));
        QCOMPARE(model.errorMessage(), std::optional<std::string>());

        model.setAllFans(1);
        AERLO_TRY_VERIFY(fans(mac)[0]["mode"] == 1 && fans(mac)[1]["mode"] == 1);
        QCOMPARE(model.errorMessage(), std::optional<std::string>());
    }

    // The profile the daemon holds, a wake from the simulated Mac, and fans held at their top.
    void lifecycleWithTheRealHelper() {
        testing::TemporaryHome freshHome; // a helper not yet installed
        // A zone far from UTC, so the local day differs from the UTC day for half of every day.
        testing::ScopedEnvironment zone{"TZ", "Pacific/Kiritimati"};
        testing::SimulatedMac mac;
        // CPU and GPU at full load draw more than the standard profile's sustained 60 W.
        mac.setWorkload(1.0, 1.0);
        testing::SimulatedTime time(mac, 4);

        testing::ModelFixture models;
        models.systemActivity = std::make_shared<LogindActivity>(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("no-logind")),
            mac.controlSocket());
        auto& model = models.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);

        // The daemon holds the app's profile, with the power range the readings showed rather than the
        // standard figures.
        const auto standard = ThermalProfile::standard(model.machineDescription());
        std::string figures;
        const auto holdsTheObservedRange = [&] {
            const auto held = daemonProfile();
            if (!held || !model.overallEstimate() || !model.overallEstimate()->powerRange) return false;
            auto observed = *held;
            observed.idlePower = model.overallEstimate()->powerRange->low;
            observed.sustainedPower = model.overallEstimate()->powerRange->high;
            observed = observed.normalized();
            figures = fmt::format("held {} / {} W, observed {} / {} W", held->idlePower, held->sustainedPower,
                                  observed.idlePower, observed.sustainedPower);
            return std::abs(held->idlePower - observed.idlePower) < 0.5 &&
                   std::abs(held->sustainedPower - observed.sustainedPower) < 1 &&
                   held->sustainedPower != standard.sustainedPower;
        };
        AERLO_TRY_VERIFY2(holdsTheObservedRange(), figures.c_str());
        QCOMPARE(daemonProfile()->signature, ThermalProfile::machineSignature(model.machineDescription()));

        // Max: after 20 s at the top each fan's speed is today's top speed.
        model.setAllFans(1);
        AERLO_TRY_VERIFY_WITHIN(model.topSpeeds().fans.size() == 2, testing::eventWaitAfterMs(20'000));
        const Date today = Calendar::current().startOfDay(Date::now());
        const auto fanList = model.fans();
        for (const auto& fan : fanList) {
            const auto& days = model.topSpeeds().fans.at(fan.id);
            QCOMPARE(days.size(), std::size_t(1));
            QCOMPARE(days[0].day, today);
            QVERIFY(std::abs(days[0].rpm - fan.maximum) < 0.02 * fan.maximum);
        }
        QCOMPARE(TopSpeedHistory::load(models.defaults()), model.topSpeeds());

        // Sleep hands the fans back; the wake brings the saved Max back once.
        const auto restores = [&] {
            const auto lines = log(models.defaults());
            return std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("restore: "); });
        };
        const auto before = restores();
        mac.request({{"cmd", "sleep"}});
        AERLO_TRY_VERIFY(fans(mac)[0]["mode"] == 0);
        mac.request({{"cmd", "wake"}});
        AERLO_TRY_VERIFY(fans(mac)[0]["mode"] == 1 && fans(mac)[0]["target"] == fanList[0].maximum);
        AERLO_TRY_COMPARE(restores(), before + 1);
        QTest::qWait(5000);
        QCOMPARE(restores(), before + 1);
    }

    // A sleep during a hold with "Set to Auto on Sleep": the helper hands the fans back, nothing takes them again
    // while the Mac sleeps (for longer than the model's 30-s pace of resuming a dropped control), and the wake
    // brings the hold back.
    void aSleepDuringAHoldLeavesTheFansWithTheMacUntilTheWake() {
        testing::TemporaryHome freshHome;
        testing::SimulatedMac mac;
        mac.setWorkload(1.0);
        mac.step(900);
        testing::SimulatedTime time(mac, 4);

        testing::ModelFixture models;
        models.systemActivity = std::make_shared<LogindActivity>(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("no-logind-sleep")),
            mac.controlSocket());
        auto& model = models.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);
        QVERIFY(model.autoOnSleep());
        // The sensors are found off the refresh, so the first readings can come after the helper is ready.
        AERLO_TRY_VERIFY(model.temperatures().count(TemperatureSource::cpu) == 1);
        // The first pass with a ready helper restores the saved control once. The hold comes after it: else that
        // restore sends the hold a second time, which may reach the helper after its hand-back for the sleep,
        // and the only "restore:" line is then not the wake's.
        QSignalSpy passes(&model, &FanModel::passed);
        AERLO_TRY_VERIFY(passes.count() >= 2); // the second pass began with the helper ready
        model.setTemperatureSource(TemperatureSource::cpu);
        model.holdTemperature(std::round(model.temperatures().at(TemperatureSource::cpu)) - 2);
        AERLO_TRY_VERIFY(model.isHoldingTemperature() && fans(mac)[0]["mode"] == 1);
        model.lastControlChange = distantPast; // nothing of the user's change is still on its way

        mac.request({{"cmd", "sleep"}});
        AERLO_TRY_VERIFY(fans(mac)[0]["mode"] == 0 && fans(mac)[1]["mode"] == 0);
        const auto logText = [&] {
            std::string text;
            for (const auto& line : log(models.defaults())) text += "\n" + line;
            return text;
        };
        AERLO_TRY_VERIFY2(!model.isHoldingTemperature(), logText().c_str());
        for (int look = 0; look < 70; ++look) {
            QTest::qWait(500);
            for (const auto& fan : fans(mac)) QVERIFY2(fan["mode"] == 0, "a fan was taken during the sleep");
        }
        QVERIFY(!model.isHoldingTemperature());

        mac.request({{"cmd", "wake"}});
        AERLO_TRY_VERIFY(model.isHoldingTemperature());
        AERLO_TRY_VERIFY(fans(mac)[0]["mode"] == 1);
        const auto lines = log(models.defaults());
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("restore: Temperature "); }));
    }

    // A hot CPU under Temperature mode shows a cooling activity as a file in the app group; once the CPU has
    // cooled below the target the file goes, and the quit leaves none behind.
    void coolingActivityOnTheSimulatedMac() {
        testing::TemporaryHome freshHome;
        testing::SimulatedMac mac;
        mac.setWorkload(1.0);
        mac.step(900);
        testing::SimulatedTime time(mac, 4);

        testing::ModelFixture models;
        testing::RecordedActivities activities;
        const auto folder = activities.folder();
        models.activityBackend = activities.backend();
        models.systemVersion = HostInfo::operatingSystemVersionString();
        QCOMPARE(models.systemVersion, std::optional<std::string>("Version 27.3 (Build 27D50)"));
        auto& model = models.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);

        const auto shown = [&] { return ActivityFolderReader(folder).shown(Date::now()); };
        model.setTemperatureSource(TemperatureSource::cpu);
        AERLO_TRY_VERIFY(model.temperatures().count(TemperatureSource::cpu) > 0);
        model.holdTemperature(std::round(model.temperatures().at(TemperatureSource::cpu)) - 6);
        AERLO_TRY_COMPARE(shown().size(), std::size_t(1));
        const auto card = shown()[0];
        QCOMPARE(card.attributes.kind, AerloActivityAttributes::Kind::cooling);
        QCOMPARE(card.attributes.title, std::string("Cooling Down"));
        QVERIFY2(card.content.state.headline.find("° above ") != std::string::npos, card.content.state.headline.c_str());
        QVERIFY(card.content.state.cooling && card.content.state.cooling->position > 0.36);

        // The work stops: the CPU falls below the target and the episode's card goes.
        mac.setWorkload(0.02);
        AERLO_TRY_VERIFY_WITHIN(shown().empty(), testing::eventWaitAfterMs(60'000)); // the cooling itself
        QVERIFY(model.temperatures().at(TemperatureSource::cpu) < model.targetTemperature());

        // Kept on standby it comes back at once as "Temperature Mode", and the quit takes it away.
        model.setKeepsCoolingStandby(true);
        AERLO_TRY_COMPARE(shown().size(), std::size_t(1));
        QCOMPARE(shown()[0].attributes.title, std::string("Temperature Mode"));
        if (const char* series = std::getenv("AERLO_ACTIVITY_SERIES"))
            activities.save(std::filesystem::path(series) / "cooling-series.json", "cooling", 6);
        model.prepareForTermination();
        QVERIFY(shown().empty());
        QVERIFY(std::filesystem::is_empty(folder));
    }
};

int main(int argc, char** argv) {
    // The daemon the model installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0)
        return runHelperDaemon({.afterCall = [](const HelperDaemon& daemon) {
            if (daemon.thermalProfile()) writeFileAtomically(daemonProfileFile(), json::encode(*daemon.thermalProfile()));
        }});
    QCoreApplication app(argc, argv);
    FanModelEndToEndTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "FanModelEndToEndTest.moc"
