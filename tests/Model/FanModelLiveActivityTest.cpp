// The model's choice of live activity over a scripted afternoon: a calibration, cooling, the kept-on standby and
// two Thermal Benchmarks (one stopped, one interrupted), as the calls reaching the activity backend.
#include "BenchmarkBench.h"
#include "Support/FakeActivityBackend.h"

#include <QRegularExpression>
#include <QTest>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

using Calls = std::vector<std::string>;

// A finished calibration 18 dB from its quietest to its loudest speed.
NoiseCalibration calibrationResult() {
    NoiseCalibration calibration;
    calibration.fanCount = 2;
    for (const auto& [fraction, level] : {std::pair{0.0, 20.0}, {0.5, 30.0}, {1.0, 38.0}})
        calibration.points.push_back({.fraction = fraction, .rpms = {2000, 2000}, .level = level});
    return calibration;
}

} // namespace

class FanModelLiveActivityTest : public QObject {
    Q_OBJECT

private slots:
    void anAfternoonOfWorkShowsOneActivityAtATimeUnderItsId() {
        auto backend = std::make_shared<FakeActivityBackend>();
        Bench b([&](ModelFixture& models) {
            models.activityBackend = backend;
            models.systemVersion = "Version 27.3 (Build 27D50)";
            models.activityChain = [](std::function<void()> step) { step(); };
        });
        auto& m = b.model();
        auto& centre = m.liveActivities();
        backend->take();

        // A calibration runs, then finishes: its final card stays.
        auto& calibrator = m.calibrator();
        calibrator.setStartedAt(Date{757382400.25});
        calibrator.setPhase({CalibrationPhase::running});
        m.setIsCalibrating(true);
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"request calibration Noise Calibration"});
        QCOMPARE(centre.currentID(), std::optional<std::string>("calibration-757382400.25"));
        calibrator.setResult(calibrationResult());
        calibrator.setPhase({CalibrationPhase::finished});
        m.refreshLiveActivity();
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"end A1 final finished Noise curve ready after 300"});
        QCOMPARE(backend->contents["A1"].state.value, std::optional<std::string>("+18 dB"));

        // The sheet closes while the CPU is above the held 70 °C: the card goes, cooling begins.
        calibrator.reset();
        m.setIsCalibrating(false);
        m.setTemperatures({{TemperatureSource::cpu, 72}});
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), (Calls{"end A1 now", "request cooling Cooling Down"}));
        const QRegularExpression coolingID("^cooling-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$");
        QVERIFY(coolingID.match(QString::fromStdString(centre.currentID().value_or(""))).hasMatch());
        QCOMPARE(backend->contents["A2"].state.headline, std::string("2° above 70°"));
        m.setTemperatures({{TemperatureSource::cpu, 69.6}}); // still shows 70
        m.refreshLiveActivity();
        QVERIFY(backend->take().empty());
        m.setTemperatures({{TemperatureSource::cpu, 69.4}});
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"end A2 now"});

        // Keep on Standby, with Temperature mode the saved control: one card holds on.
        m.saved.holdsTemperature = true;
        m.setKeepsCoolingStandby(true);
        QCOMPARE(backend->take(), Calls{"request cooling Temperature Mode"});
        QCOMPARE(backend->contents["A3"].state.headline, std::string("Holding 70°"));
        const auto standbyID = centre.currentID();

        // A benchmark replaces it and, stopped by the user, leaves no card; the standby comes back under its id.
        m.startBenchmark(BenchmarkVerdict::Kind::quick);
        QVERIFY(m.benchmark());
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), (Calls{"end A3 now", "request benchmark Thermal Benchmark"}));
        QVERIFY(centre.currentID()->starts_with("benchmark-"));
        m.stopBenchmark();
        b.step(69);
        QVERIFY(!m.benchmark());
        QCOMPARE(backend->take(), Calls{"end A4 now"});
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"request cooling Temperature Mode"});
        QCOMPARE(centre.currentID(), standbyID);

        // Another, cut short by the battery, leaves its failure card.
        m.startBenchmark(BenchmarkVerdict::Kind::quick);
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), (Calls{"end A5 now", "request benchmark Thermal Benchmark"}));
        b.pluggedIn = false;
        b.step(69);
        QCOMPARE(backend->take(), Calls{"end A6 final failed Benchmark interrupted after 300"});
        QCOMPARE(backend->contents["A6"].state.note, std::optional<std::string>("on battery"));

        // The next start ends whatever the run left; the quit ends everything.
        backend->existing = {"A7-left"};
        m.prepareForTermination();
        QCOMPARE(backend->take(), Calls{"end A7-left now"});
    }

    // A fan-health check runs under its own kind and title with the health picture, and finishes with the
    // check's words; the calibration after it is a calibration again.
    void aHealthCheckShowsAsItsOwnActivity() {
        auto backend = std::make_shared<FakeActivityBackend>();
        Bench b([&](ModelFixture& models) {
            models.activityBackend = backend;
            models.systemVersion = "Version 27.3 (Build 27D50)";
            models.activityChain = [](std::function<void()> step) { step(); };
        });
        auto& m = b.model();
        backend->take();
        auto& calibrator = m.calibrator();
        m.calibrationPurpose = CalibrationRecord::Purpose::healthCheck;
        calibrator.setStartedAt(Date{757382400.5});
        calibrator.setPhase({CalibrationPhase::running});
        m.setIsCalibrating(true);
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"request healthCheck Fan Health Check"});
        QVERIFY(backend->contents["A1"].state.health.has_value());
        QVERIFY(!backend->contents["A1"].state.noise.has_value());
        calibrator.setResult(calibrationResult());
        calibrator.setPhase({CalibrationPhase::finished});
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"end A1 final finished Check finished after 300"});

        calibrator.reset();
        m.refreshLiveActivity();
        backend->take();
        m.calibrationPurpose = CalibrationRecord::Purpose::calibration;
        calibrator.setStartedAt(Date{757386000.5});
        calibrator.setPhase({CalibrationPhase::running});
        m.refreshLiveActivity();
        QCOMPARE(backend->take(), Calls{"request calibration Noise Calibration"});
        QVERIFY(!backend->contents["A2"].state.health.has_value());
    }

    void belowTheSystemVersionNothingReachesTheBackend() {
        auto backend = std::make_shared<FakeActivityBackend>();
        Bench b([&](ModelFixture& models) {
            models.activityBackend = backend;
            models.systemVersion = "Version 26.1 (Build 25B78)";
            models.activityChain = [](std::function<void()> step) { step(); };
        });
        auto& m = b.model();
        m.calibrator().setStartedAt(Date{757382400.25});
        m.calibrator().setPhase({CalibrationPhase::running});
        m.refreshLiveActivity();
        m.setTemperatures({{TemperatureSource::cpu, 80}});
        m.calibrator().setPhase({CalibrationPhase::idle});
        m.refreshLiveActivity();
        backend->existing = {"left"};
        m.prepareForTermination();
        QVERIFY(backend->take().empty());
        QVERIFY(m.coolingEpisode.id); // the records are kept all the same
    }
};

QTEST_GUILESS_MAIN(FanModelLiveActivityTest)
#include "FanModelLiveActivityTest.moc"
