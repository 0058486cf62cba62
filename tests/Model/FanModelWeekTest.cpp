#include "Model/ControlLog.h"
#include "Model/FanModel.h"
#include "ModelFixture.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedWeek.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/UsageLearners.h"

#include <QCoro/QCoroTask>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>

using namespace aerlo;
using testing::SimulatedWeek;
using testing::WeekPass;

// The app's own model over simulated weeks of build loops, on the week's clocks. Every pass is the model's
// refresh: it asks which application is in front (the simulated Mac's workload names it, as the platform layer
// hears it), samples the Mac through the model's reader and learners over the week's process table, and runs
// the learning gate (on mains power; the desktop does not say how long the user has been away). The
// usage-pattern model has to train in the model itself.
class FanModelWeekTest : public QObject {
    Q_OBJECT

    struct Outcome {
        std::optional<PatternModel::Report> report;
        PatternLifecycle lifecycle = PatternLifecycle::collecting;
        int samples = 0;
        bool frontEntries = false;
        double trainedAt = 0; // days into the week
        bool logged = false;
        bool settled = false; // no training still under way at the end
    };

    static Outcome play(std::uint64_t seed) {
        testing::ScopedEnvironment zone{"TZ", "UTC"};
        testing::TemporaryHome home;
        SimulatedWeek week({.seed = seed, .buildLoops = true});
        std::atomic<double> uptime{0}, wall{0};
        WorkloadSetting setting;
        const auto now = [&] { return Date{wall.load()}; };
        const std::string chip =
            week.machine().control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}}).value("value", "");

        testing::ModelFixture models;
        models.uptime = [&] { return uptime.load(); };
        models.workloadSetting = [&] { return setting; };
        models.frontmostApplication = [&week]() -> std::optional<std::string> {
            const auto reply = week.machine().control({{"cmd", "frontmost"}});
            if (!reply.value("ok", false) || !reply.contains("name")) return std::nullopt;
            return reply["name"].get<std::string>();
        };
        models.reader = SensorReader::Services{
            .transport = &week.transport(),
            .chipFamily = [chip] { return detectChipFamily(chip); },
            .uptime = [&] { return uptime.load(); },
            .now = now,
            .usage = std::make_shared<UsageLearners>(UsageLearners::Services{&week.processes(), {}, now})};
        auto& model = models.model();

        Outcome outcome;
        week.play([&](const WeekPass& pass) {
            uptime = pass.uptime;
            wall = pass.now.secondsSinceReference;
            setting = pass.setting;
            QCoro::waitFor(model.refresh());
            const bool trained = model.patternReport() && model.patternLifecycle() != PatternLifecycle::training;
            if (trained) outcome.trainedAt = pass.now.secondsSince(SimulatedWeek::monday()) / 86400;
            return !trained;
        });
        // A training still under way finishes before the outcome is read.
        outcome.settled =
            QTest::qWaitFor([&] { return !model.isTrainingWorkloadModel(); }, aerlo::testing::eventWaitMs);
        outcome.report = model.patternReport();
        outcome.lifecycle = model.patternLifecycle();
        outcome.samples = model.workloadSampleCount();
        for (const auto& entry : model.workloads()) outcome.frontEntries |= entry.key.rfind("front:", 0) == 0;
        for (const auto& entry : ControlLog::load(models.defaults()))
            outcome.logged |= entry.change.rfind("Pattern Model trained", 0) == 0;
        return outcome;
    }

private slots:
    void thePatternModelTrainsInTheRunningModel() {
        for (const std::uint64_t seed : {1, 2, 3}) {
            const auto started = std::chrono::steady_clock::now();
            const Outcome o = play(seed);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("seed %llu: trained %.2f days in (%s), %d workload samples, %.0f s of real time\n",
                        static_cast<unsigned long long>(seed), o.trainedAt, std::string(json::rawValue(o.lifecycle)).c_str(),
                        o.samples, seconds);
            QVERIFY(o.settled);
            QVERIFY2(o.report.has_value(), "the pattern model never trained in the model");
            QVERIFY(o.lifecycle != PatternLifecycle::collecting && o.lifecycle != PatternLifecycle::training);
            QVERIFY2(o.frontEntries, "the front application reached the learners");
            QVERIFY(o.samples > 300);
            QVERIFY(o.logged);
            std::printf("  skill %.2f, precision %.2f, recall %.2f, lead %.0f s, qualifies %d\n", o.report->skill,
                        o.report->precision, o.report->recall, o.report->lead.value_or(-1), o.report->qualifies());
        }
    }
};

QTEST_GUILESS_MAIN(FanModelWeekTest)
#include "FanModelWeekTest.moc"
