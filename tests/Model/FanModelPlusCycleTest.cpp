// The correction cycle in the model: the model's state reaches the cycle, the reader's traces and the helper's
// telemetry are awaited, the plan comes back from its own thread, and the records go to the helper in order.
#include "AdaptiveCooling/ThermalTraces.h"
#include "HelperFixture.h"
#include "Model/SettingsKeys.h"
#include "Support/TrustedPlant.h"

#include <QTest>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

// Ten minutes of the CPU at 60 °C under 40 W, the last 10 s at 85 W, fans at 0.3.
void writeTraces() {
    std::vector<ThermalSample> samples;
    const auto start = std::uint32_t(Date::now().secondsSinceReference) - 600;
    for (int i = 0; i < 60; ++i) {
        ThermalSample sample;
        sample.seconds = start + 10 * i;
        sample.session = 1;
        sample.temps[1] = ThermalSample::hundredths(60);
        sample.watts = ThermalSample::hundredths(i == 59 ? 85 : 40);
        sample.fanLevel = ThermalSample::fanLevelCode(0.3);
        samples.push_back(sample);
    }
    QVERIFY(ThermalTraces::restore(samples).save());
}

// A ready model holding 70 °C on the CPU at 60 °C with an active plant and evidence at level 1, in an assisted
// period, 85 W coming: the planner wants the fans faster.
struct Holding {
    HelperFixture f;

    Holding() {
        writeTraces();
        f.daemon->answer(std::string(link::getTargetTemperature.name), 70.0);
        f.daemon->answer(std::string(link::getControlTelemetry.name),
                         json::encode(ControlTelemetry{.reference = 0.3, .reactiveFloor = 0.25, .applied = 0.3}));
        f.models.defaults().set(settingsKey::temperatureSource, 1);
        f.models.defaults().set(settingsKey::anticipatesWorkloads, true);
        auto& m = f.readyModel();
        QCoro::waitFor(m.refresh()); // the reader's traces read
        m.plusCycle = PlusCycle([] { return true; });
        m.setIsHoldingTemperature(true);
        m.setTargetTemperature(70);
        m.setTemperatures({{TemperatureSource::cpu, 60}});
        m.setOverallEstimate(OverallEstimate{.power = 85});
        ThermalManifest manifest;
        manifest.channels.push_back({.source = 1, .state = ThermalManifest::State::active, .plant = cpuPlant});
        m.setThermalManifest(manifest);
        m.setPlusEvidence(trustedEvidence(1));
        f.clearLog();
    }
    FanModel& model() { return f.model(); }

    std::vector<CoolingCorrection> corrections() const {
        std::vector<CoolingCorrection> sent;
        for (const auto& call : f.daemon->received())
            if (call.method == link::setCoolingCorrection.name)
                sent.push_back(*CoolingCorrection::fromData(call.args[0].get<std::string>()));
        return sent;
    }
};

} // namespace

class FanModelPlusCycleTest : public QObject {
    Q_OBJECT

private slots:
    void aPlanGoesToTheHelperAndTheLogThenTheEndOfTheHoldClearsIt() {
        Holding h;
        auto& model = h.model();
        QCOMPARE(model.plusReadiness(), PlusReadiness::correcting);
        QCoro::waitFor(model.runPlusCycle());

        QVERIFY(model.lastPlan());
        const auto sent = h.corrections();
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].delta > 0);
        QCOMPARE(sent[0].lifetime, 90.0);
        QCOMPARE(sent[0].authority, 0.1);
        QCOMPARE(sent[0].source, std::optional(1));
        QCOMPARE(sent[0].target, std::optional(70.0));
        QCOMPARE(model.plusCycle.sentCorrection, sent[0]);
        const auto log = h.f.log();
        QCOMPARE(log.size(), std::size_t(1));
        QVERIFY2(log[0].starts_with("plus: Reduvovuviv Uzez+ correction +") && !log[0].starts_with("plus: Reduvovuviv Uzez+ correction +0%") &&
                     log[0].find("% (authority 10%, benefit ") != std::string::npos,
                 log[0].c_str());
        QCOMPARE(model.plusEvidence().timings.size(), std::size_t(1));

        // Within 45 s nothing is planned again.
        QCoro::waitFor(model.runPlusCycle());
        QCOMPARE(h.corrections().size(), std::size_t(1));

        model.setIsHoldingTemperature(false);
        QCoro::waitFor(model.runPlusCycle());
        QCOMPARE(h.corrections().size(), std::size_t(2));
        QCOMPARE(h.corrections().back(), PlusCycle::stopRecord());
        QCOMPARE(model.plusCycle.sentCorrection, std::nullopt);
        QCoro::waitFor(model.runPlusCycle());
        QCOMPARE(h.corrections().size(), std::size_t(2));
    }

    void theRefreshRunsTheCycleAndTheResetsLetItPlanAtOnce() {
        Holding h;
        auto& model = h.model();
        // Whatever the simulated Mac reads now, the first plan sends its record.
        QCoro::waitFor(model.refresh());
        QCOMPARE(h.corrections().size(), std::size_t(1));
        QCOMPARE(model.plusEvidence().timings.size(), std::size_t(1));

        model.setPlusPreference(PlusPreference::precise);
        QCoro::waitFor(model.runPlusCycle());
        QCOMPARE(model.plusEvidence().timings.size(), std::size_t(2));

        model.resetThermalLearning();
        QCOMPARE(model.lastPlan(), std::nullopt);
        QCOMPARE(model.plusReadiness(), PlusReadiness::collecting);
    }
};

QTEST_GUILESS_MAIN(FanModelPlusCycleTest)
#include "FanModelPlusCycleTest.moc"
