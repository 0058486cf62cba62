// The hold tally on the model's passes: which tally a pass goes to, the evidence's periods, the benchmark
// pause, storing at most once a minute on the monotonic clock, loading, termination and the resets.

#include "ModelFixture.h"
#include "Support/MatureCoolingModel.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::ModelFixture;

namespace {

// Two fans at a quarter of their range, holding 70 °C on the CPU at `reading`.
void hold(FanModel& model, double reading) {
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
        ModelFixture f;
        double now = 1000;
        f.uptime = [&now] { return now; };
        auto& model = f.model();
        hold(model, 72);
        model.tallyHoldPerformance();
        QCOMPARE(model.holdPerformance(), HoldPerformance{}); // the first pass of a hold only starts it
        now += 1.5;
        model.tallyHoldPerformance();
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
        now += 1.5;
        model.tallyHoldPerformance();
        QCOMPARE(model.holdPerformance().standard.minutes, 0.05);

        model.setCoolingModels({testing::matureCoolingModel(TemperatureSource::cpu, {40, 20, -10})});
        QVERIFY(model.learnedCoolingStatus(TemperatureSource::cpu).usable);
        now += 1.5;
        model.tallyHoldPerformance();
        QCOMPARE(model.holdPerformance().adaptive.minutes, 0.025);

        // Ending the hold forgets the last pass: the next hold starts afresh.
        model.setIsHoldingTemperature(false);
        model.tallyHoldPerformance();
        model.setIsHoldingTemperature(true);
        now += 1.5;
        model.tallyHoldPerformance();
        QCOMPARE(model.holdPerformance().adaptive.minutes, 0.025);
    }

    void correctionsInForceTallyOnlyTheEvidence() {
        ModelFixture f;
        double now = 1000;
        f.uptime = [&now] { return now; };
        auto& model = f.model();
        auto evidence = PlusEvidence::initial();
        evidence.level = 1;
        model.setPlusEvidence(evidence);
        hold(model, 69);
        model.sentCorrection = CoolingCorrection{.delta = 0.1, .authority = 0.1};
        model.lastAppliedDelta = 0.1;
        model.block = FanModel::TrialBlock{.start = Date::now().addingSeconds(-60), .assisted = true};
        model.tallyHoldPerformance();
        now += 6;
        model.tallyHoldPerformance();
        QCOMPARE(model.plusEvidence().assisted.minutes, 0.0); // the period's first two minutes are left out

        model.block->start = Date::now().addingSeconds(-180);
        now += 6;
        model.tallyHoldPerformance();
        QCOMPARE(model.holdPerformance(), HoldPerformance{});
        QCOMPARE(model.plusEvidence().assisted.minutes, 0.1);
        QCOMPARE(model.plusEvidence().minutesAtLevel, 0.1);
        QCOMPARE(model.plusEvidence().assistedExposure, std::optional(0.1));

        // A period that starts ahead of the wall clock (set back) still tallies.
        model.block = FanModel::TrialBlock{.start = Date::now().addingSeconds(3600), .assisted = false};
        now += 6;
        model.tallyHoldPerformance();
        QCOMPARE(model.plusEvidence().unassisted.minutes, 0.1);

        // While a Thermal Benchmark runs nothing is tallied.
        model.benchmarkSetup = "11";
        const auto before = model.plusEvidence();
        now += 6;
        model.tallyHoldPerformance();
        QCOMPARE(model.plusEvidence(), before);
    }

    void tallyIsStoredOnceAMinuteAndAtTermination() {
        ModelFixture f;
        double now = 1000;
        f.uptime = [&now] { return now; };
        auto& model = f.model();
        hold(model, 72);
        model.tallyHoldPerformance();
        for (int pass = 0; pass < 40; ++pass) { // a minute at 1.5 s
            now += 1.5;
            model.tallyHoldPerformance();
        }
        const auto first = HoldPerformance::load(f.defaults());
        QCOMPARE(first.standard.minutes, 0.025); // stored at the first tallied pass
        now += 1.5;
        model.tallyHoldPerformance();
        QVERIFY(HoldPerformance::load(f.defaults()).standard.minutes > 1);

        now += 1.5;
        model.tallyHoldPerformance();
        auto evidence = model.plusEvidence();
        evidence.checks = 7;
        model.setPlusEvidence(evidence);
        model.prepareForTermination();
        auto next = f.relaunched();
        QCOMPARE(next->holdPerformance().standard.minutes, model.holdPerformance().standard.minutes);
        QCOMPARE(next->plusEvidence().checks, 7);

        next->resetHoldPerformance();
        next->resetPlusEvidence();
        QCOMPARE(next->holdPerformance(), HoldPerformance{});
        QCOMPARE(next->plusEvidence(), PlusEvidence::initial());
        QVERIFY(!f.defaults().contains("holdPerformance"));
        QVERIFY(!f.defaults().contains("plusEvidence"));
    }
};

QTEST_GUILESS_MAIN(FanModelHoldTallyTest)
#include "FanModelHoldTallyTest.moc"
