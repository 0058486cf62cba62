// The hold tally on the model's passes: which tally a pass goes to, the evidence's periods, the benchmark
// pause, storing at most once a minute on the monotonic clock, loading, termination and the resets.

#include "ModelFixture.h"
#include "Model/SettingsKeys.h"
#include "Support/MatureCoolingModel.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::ModelFixture;

namespace {

// A model on a clock of its own, holding 70 °C on the CPU at `reading` with two fans at a quarter of their
// range; the hold's first pass is done.
struct Holding {
    explicit Holding(double reading) {
        fixture.uptime = [this] { return now; };
        hold(model(), reading);
        model().tallyHoldPerformance();
    }
    FanModel& model() { return fixture.model(); }
    // The next pass, `seconds` later.
    void pass(double seconds) {
        now += seconds;
        model().tallyHoldPerformance();
    }
    static void hold(FanModel& model, double reading);

    ModelFixture fixture;
    double now = 1000;
};

void Holding::hold(FanModel& model, double reading) {
    model.setFans({{.id = 0, .actual = 2000, .minimum = 1000, .maximum = 5000},
                   {.id = 1, .actual = 3000, .minimum = 2000, .maximum = 6000}});
    model.setTemperatureSource(TemperatureSource::cpu);
    model.setTemperatures({{TemperatureSource::cpu, reading}});
    model.setTargetTemperature(70);
    model.setIsHoldingTemperature(true);
}

} // namespace

class FanModelHoldTallyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void passesGoToTheStandardOrAdaptiveTally() {
        Holding h(72);
        auto& model = h.model();
        QCOMPARE(model.holdPerformance(), HoldPerformance{}); // the first pass of a hold only starts it
        h.pass(1.5);
        const auto& standard = model.holdPerformance().standard;
        QCOMPARE(standard.minutes, 0.025);
        QCOMPARE(standard.overMinutes, 0.025);
        QCOMPARE(standard.fanMinutes, 0.25 * 0.025);

        // Learned cooling switched on, but the CPU has no usable model: still standard.
        model.setUsesLearnedCooling(true);
        model.setCoolingModels({CoolingModel(TemperatureSource::cpu),
                                testing::matureCoolingModel(TemperatureSource::gpu, {40, 20, -10})});
        QCOMPARE(model.learnedCoolingStatus(TemperatureSource::cpu).usable, false);
        QCOMPARE(model.learnedCoolingStatus(TemperatureSource::battery), FanModel::LearnedCoolingStatus{});
        h.pass(1.5);
        QCOMPARE(model.holdPerformance().standard.minutes, 0.05);

        model.setCoolingModels({testing::matureCoolingModel(TemperatureSource::cpu, {40, 20, -10})});
        QVERIFY(model.learnedCoolingStatus(TemperatureSource::cpu).usable);
        h.pass(1.5);
        QCOMPARE(model.holdPerformance().adaptive.minutes, 0.025);

        // Ending the hold forgets the last pass: the next hold starts afresh.
        model.setIsHoldingTemperature(false);
        h.pass(0);
        model.setIsHoldingTemperature(true);
        h.pass(1.5);
        QCOMPARE(model.holdPerformance().adaptive.minutes, 0.025);
    }

    void correctionsInForceTallyOnlyTheEvidence() {
        Holding h(69);
        auto& model = h.model();
        auto evidence = PlusEvidence::initial();
        evidence.level = 1;
        model.setPlusEvidence(evidence);
        model.plusCycle.sentCorrection = CoolingCorrection{.delta = 0.1, .authority = 0.1};
        model.plusCycle.lastAppliedDelta = 0.1;
        model.plusCycle.block = PlusCycle::Block{.start = Date::now().addingSeconds(-60), .assisted = true};
        h.pass(6);
        QCOMPARE(model.plusEvidence().assisted.minutes, 0.0); // the period's first two minutes are left out

        model.plusCycle.block->start = Date::now().addingSeconds(-180);
        h.pass(6);
        QCOMPARE(model.holdPerformance(), HoldPerformance{});
        QCOMPARE(model.plusEvidence().assisted.minutes, 0.1);
        QCOMPARE(model.plusEvidence().minutesAtLevel, 0.1);
        QCOMPARE(model.plusEvidence().assistedExposure, std::optional(0.1));

        // A period that starts ahead of the wall clock (set back) still tallies.
        model.plusCycle.block = PlusCycle::Block{.start = Date::now().addingSeconds(3600), .assisted = false};
        h.pass(6);
        QCOMPARE(model.plusEvidence().unassisted.minutes, 0.1);

        // While a Thermal Benchmark runs nothing is tallied.
        model.benchmarkSetup = "11";
        const auto before = model.plusEvidence();
        h.pass(6);
        QCOMPARE(model.plusEvidence(), before);
    }

    void tallyIsStoredOnceAMinuteAndAtTermination() {
        Holding h(72);
        auto& model = h.model();
        auto& defaults = h.fixture.defaults();
        for (int pass = 0; pass < 40; ++pass) h.pass(1.5); // a minute
        QCOMPARE(HoldPerformance::load(defaults).standard.minutes, 0.025); // stored at the first tallied pass
        h.pass(1.5);
        QVERIFY(HoldPerformance::load(defaults).standard.minutes > 1);

        h.pass(1.5);
        auto evidence = model.plusEvidence();
        evidence.checks = 7;
        model.setPlusEvidence(evidence);
        model.prepareForTermination();
        auto next = h.fixture.relaunched();
        QCOMPARE(next->holdPerformance().standard.minutes, model.holdPerformance().standard.minutes);
        QCOMPARE(next->plusEvidence().checks, 7);

        next->resetHoldPerformance();
        next->resetPlusEvidence();
        QCOMPARE(next->holdPerformance(), HoldPerformance{});
        QCOMPARE(next->plusEvidence(), PlusEvidence::initial());
        QVERIFY(!defaults.contains("holdPerformance"));
        QVERIFY(!defaults.contains("plusEvidence"));
    }

    // An uninstall deleted the settings; the app that stays (its folder could not go to the Trash) writes none of
    // them back as it ends.
    void anUninstalledModelWritesNothingAsItEnds() {
        Holding h(72);
        auto& model = h.model();
        auto& defaults = h.fixture.defaults();
        for (int pass = 0; pass < 42; ++pass) h.pass(1.5);
        QVERIFY(defaults.contains("holdPerformance"));
        model.isUninstalling = true;
        defaults.removeAll();
        model.prepareForTermination();
        for (const char* key : {"holdPerformance", "plusEvidence", settingsKey::sharingRunning.name().c_str()})
            QVERIFY2(!defaults.contains(key), key);
    }
};

QTEST_GUILESS_MAIN(FanModelHoldTallyTest)
#include "FanModelHoldTallyTest.moc"
