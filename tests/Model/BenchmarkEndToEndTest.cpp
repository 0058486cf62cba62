// One quick Thermal Benchmark of the app model on the simulated Mac through the real helper daemon (this program
// with "--daemon", in session mode), from its start to the stored verdict. The model's clock runs with the
// simulated Mac's, twenty times as fast as real time, and the benchmark's load is the simulated Mac's workload
// (as in host mode, where it follows this machine's processors), so the run takes minutes. Its live activity
// follows the steps in the app group's files and keeps the final card; the quit takes it away.

#include "Helper/HelperService.h"
#include "ModelFixture.h"
#include "Platform/BenchmarkLoad.h"
#include "Platform/HostInfo.h"
#include "Platform/SimulatorControl.h"
#include "Support/EventWait.h"
#include "Support/RecordedActivities.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/SimulatedTime.h"
#include "Support/TemporaryDirectory.h"
#include "Widgets/LiveActivityCenter.h"

#include <QtTest>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>

using namespace aerlo;
using Status = FanModel::HelperStatus;
using Phase = AerloActivityAttributes::ContentState::Phase;

namespace {

constexpr double speed = 20;
// Below the peaks of the bursts (the simulated Mac idles near 30 °C), so the hold acts and the bars say something.
constexpr double target = 50;

// The simulated Mac's workload follows the demand, as it follows this machine's processors in host mode.
class SimulatedMacLoad final : public BenchmarkLoad {
public:
    explicit SimulatedMacLoad(const std::filesystem::path& socket) : control_(socket, 5.0) {}
    void setDemand(double cpuShare, bool gpu) override { send(cpuShare, gpu ? 1 : 0); }
    void startGPU() override {}
    bool hasGPUThread() const override { return true; }
    void halt() override { send(idle, 0); }

    static constexpr double idle = 0.05;

private:
    void send(double cpu, double gpu) {
        std::lock_guard lock(mutex_);
        control_.request({{"cmd", "setWorkload"}, {"workload", {{"kind", "constant"}, {"cpu", cpu}, {"gpu", gpu}}}});
    }
    std::mutex mutex_;
    SimulatorControl control_;
};

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > milliseconds) return false;
        QTest::qWait(100);
    }
    return true;
}

} // namespace

class BenchmarkEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void quickBenchmarkShowsItsStepsAndItsResult() {
        testing::TemporaryHome home;
        testing::ScopedEnvironment sessionMode("AERLO_SERVICE_MODE", "session");
        testing::SimulatedMac mac;
        mac.setWorkload(SimulatedMacLoad::idle);
        testing::SimulatedTime time(mac, speed);
        testing::RecordedActivities activities;

        testing::ModelFixture models;
        models.activityBackend = activities.backend();
        models.systemVersion = HostInfo::operatingSystemVersionString();
        models.uptime = [&time] { return 1000 + time.seconds(); };
        models.benchmarkLoad = [socket = mac.controlSocket()] { return std::make_unique<SimulatedMacLoad>(socket); };
        auto& model = models.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);
        model.setTemperatureSource(TemperatureSource::cpu);
        model.holdTemperature(target);
        AERLO_TRY_VERIFY(model.canStartBenchmark());

        model.startBenchmark(BenchmarkVerdict::Kind::quick);
        QVERIFY(model.benchmark());
        const auto steps = model.benchmark()->schedule().size();
        QElapsedTimer clock;
        clock.start();
        std::int64_t lastIndex = -1;
        while (model.benchmark() && clock.elapsed() < 15 * 60 * 1000) {
            QTest::qWait(1000);
            if (const auto& runner = model.benchmark(); runner && std::int64_t(runner->index()) != lastIndex) {
                lastIndex = std::int64_t(runner->index());
                std::printf("%5.0f s (%5.0f s simulated): step %lld of %zu, CPU %.1f °C\n", double(clock.elapsed()) / 1000,
                            time.seconds(), static_cast<long long>(lastIndex + 1), steps,
                            model.currentTemperature().value_or(NAN));
                std::fflush(stdout);
            }
        }
        QVERIFY2(!model.benchmark(), "the benchmark did not end");
        QVERIFY2(model.benchmarkVerdict(), model.benchmarkStatus().value_or("no verdict").c_str());

        // The card went through every step as the widget host read it, to the final card with both bars.
        const auto finalCard = [&] {
            const auto series = activities.series();
            return !series.empty() && series.back().dismissAt;
        };
        QVERIFY2(waitFor(finalCard, testing::eventWaitMs), "no final card");
        const auto series = activities.series();
        std::printf("the benchmark's live activity, %zu states:\n%s", series.size(), activities.summary().c_str());
        if (const char* folder = std::getenv("AERLO_ACTIVITY_SERIES"))
            activities.save(std::filesystem::path(folder) / "benchmark-series.json", "benchmark", 8);

        std::set<int> indices;
        for (std::size_t i = 0; i < series.size(); ++i) {
            const auto& [id, attributes, content, started, dismissAt] = series[i];
            QCOMPARE(id, series[0].id);
            QCOMPARE(attributes.kind, AerloActivityAttributes::Kind::benchmark);
            const auto& state = content.state;
            QVERIFY(state.benchmark);
            const auto& detail = *state.benchmark;
            QCOMPARE(detail.setups.size(), steps);
            QCOMPARE(detail.target, model.targetTemperature());
            // Between the room and the benchmark's own limit above the target.
            for (double reading : detail.trace)
                QVERIFY2(reading >= 20 && reading <= target + 15, std::to_string(reading).c_str());
            const bool last = i + 1 == series.size();
            QCOMPARE(state.phase, last ? Phase::finished : Phase::running);
            if (last) break;
            QVERIFY(!detail.bars);
            indices.insert(detail.index);
            if (i == 0) continue;
            const auto& before = series[i - 1].content.state;
            QVERIFY2(state.progress >= before.progress, ("progress went back at state " + std::to_string(i)).c_str());
            QVERIFY(detail.index >= before.benchmark->index);
        }
        QVERIFY2(indices.size() == steps, "a card for every step");
        const auto& finished = series.back().content.state;
        QCOMPARE(finished.headline, std::string("Benchmark finished"));
        QVERIFY(finished.benchmark->bars && finished.benchmark->bars->size() == 2);
        QVERIFY2(finished.benchmark->bars->front().value > 0, "the load took the simulated Mac over the target");
        QVERIFY(series.back().dismissAt->secondsSince(Date::now()) > 250);

        QElapsedTimer quit;
        quit.start();
        model.prepareForTermination();
        // The quit waits for the activities no longer than its own bound; several times that leaves room for
        // the saves of a busy machine and still catches a wait on the endings without one.
        QVERIFY2(quit.elapsed() < 5 * LiveActivityCenter::quitWait * 1000,
                 qPrintable(QString::number(quit.elapsed())));
        QVERIFY(activities.shown().empty());
        QVERIFY(std::filesystem::is_empty(activities.folder()));
    }
};

int main(int argc, char** argv) {
    // The daemon the model installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    QCoreApplication app(argc, argv);
    BenchmarkEndToEndTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "BenchmarkEndToEndTest.moc"
