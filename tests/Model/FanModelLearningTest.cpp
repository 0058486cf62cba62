#include "AdaptiveCooling/ThermalTraces.h"
#include "Model/SettingsKeys.h"
#include "ModelFixture.h"
#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Support/EventWait.h"
#include "Support/MatureCoolingModel.h"
#include "Support/SurgeNotes.h"
#include "Workloads/SurgeRecorder.h"
#include "Workloads/WorkloadModel.h"
#include "Workloads/WorkloadRecorder.h"

#include <QtTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

using namespace aerlo;
using aerlo::testing::ModelFixture;

class FanModelLearningTest : public QObject {
    Q_OBJECT

    std::unique_ptr<aerlo::testing::TemporaryHome> home;
    std::unique_ptr<ModelFixture> f;
    double clock = 1000; // the model's uptime, s
    std::optional<double> idle;
    bool pluggedIn = true;

    void waitForRun(FanModel& model) {
        QVERIFY(
            QTest::qWaitFor([&] { return !model.isTrainingWorkloadModel(); }, aerlo::testing::eventWaitMs));
    }

    // Every file under Application Support, relative to it.
    // The files under Application Support. The placeholders the tests write do not read as learning files, so
    // loading sets them aside in their folder: a set-aside copy counts under its file's name.
    static std::set<std::string> learningFiles() {
        std::set<std::string> files;
        const auto root = Paths::applicationSupport();
        if (!std::filesystem::exists(root)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = std::filesystem::relative(entry.path(), root).string();
            files.insert(name.substr(0, name.find(".corrupt-")));
        }
        return files;
    }
    std::set<std::string> keys() const {
        std::set<std::string> names;
        std::ifstream stored(f->defaults().file());
        const auto dictionary = json::Json::parse(stored);
        for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) names.insert(entry.key());
        return names;
    }

    // Three hours and a half of traces in `sessions` runs.
    static void writeTraces(int sessions = 1) {
        std::vector<ThermalSample> samples;
        const auto start = std::uint32_t(Date::now().secondsSinceReference) - 13000;
        for (int i = 0; i < 1260; ++i) {
            ThermalSample sample;
            sample.seconds = start + 10 * i;
            sample.session = std::uint32_t(1 + i * sessions / 1260);
            const double watts = 10 + 20 * ((i / 60) % 2);
            sample.temps[1] = ThermalSample::hundredths(45 + watts * 0.6 + (i % 7) * 0.1);
            sample.watts = ThermalSample::hundredths(watts);
            sample.fanLevel = ThermalSample::fanLevelCode(0.3);
            samples.push_back(sample);
        }
        auto traces = ThermalTraces::restore(samples);
        QVERIFY(traces.save());
    }
    static void writeSurgeNotes(FanModel& model) {
        const Date start = Date::now().addingSeconds(-10 * 86400.0);
        const auto notes = aerlo::testing::surgeNotes(150, start, 86400.0 * 6 / 150, [](int i) { return 30.0 + i % 7; });
        QVERIFY(SurgeRecorder::save(WorkloadModel::directory(), notes));
        model.reader().loadLearning({});
        model.setSurgeNoteCount(150);
        model.setSurgeNoteDays(6);
        model.setSurgeNoteTotal(150);
    }

private slots:
    void init() {
        home = std::make_unique<aerlo::testing::TemporaryHome>();
        f = std::make_unique<ModelFixture>();
        clock = 1000;
        idle.reset();
        pluggedIn = true;
        f->uptime = [this] { return clock; };
        f->idleSeconds = [this] { return idle; };
        f->workloadSetting = [this] { return WorkloadSetting{.pluggedIn = pluggedIn}; };
    }
    void cleanup() {
        f.reset();
        home.reset();
    }

    // Unforced, a run starts only after 300 s without input (or when the desktop does not say), on AC power and
    // at a nominal or fair thermal state; each check, passed or not, holds the next one back 60 s.
    void theGateWaitsForAnIdleCalmMacOnPower() {
        auto& model = f->model();
        model.setWorkloadSampleCount(1);
        const struct { std::optional<double> idle; bool plugged; ThermalState thermal; bool runs; } cases[] = {
            {std::nullopt, true, ThermalState::nominal, true}, {299, true, ThermalState::nominal, false},
            {300, true, ThermalState::nominal, true},          {3600, false, ThermalState::nominal, false},
            {3600, true, ThermalState::fair, true},            {3600, true, ThermalState::serious, false},
            {3600, true, ThermalState::critical, false},
        };
        for (const auto& c : cases) {
            clock += 60;
            idle = c.idle;
            pluggedIn = c.plugged;
            f->thermalState = c.thermal;
            model.considerTraining(false);
            QCOMPARE(model.isTrainingWorkloadModel(), c.runs);
            waitForRun(model);
        }

        // The battery check above spent the spacing: plugging in at once changes nothing for 60 s.
        clock += 60;
        pluggedIn = false;
        f->thermalState = ThermalState::nominal;
        model.considerTraining(false);
        pluggedIn = true;
        clock += 59;
        model.considerTraining(false);
        QVERIFY(!model.isTrainingWorkloadModel());
        clock += 1;
        model.considerTraining(false);
        QVERIFY(model.isTrainingWorkloadModel());
        waitForRun(model);

        // Asked for, it runs whatever the gate says, and does not spend the spacing.
        pluggedIn = false;
        model.considerTraining(true);
        QVERIFY(model.isTrainingWorkloadModel());
        waitForRun(model);
    }

    // A pattern training the examples cannot carry (here two days of one activity: no onsets, two sessions) is
    // neither made nor recorded, asked for or not: the first training stays due for when the data can carry one.
    void aPatternTrainingBelowTheTrainersMinimumIsNotSpent() {
        auto& model = f->model();
        std::vector<WorkloadSample> samples;
        const Date start = Date::now().addingSeconds(-2 * 86400.0);
        for (int i = 0; i < 40; ++i) {
            WorkloadSample sample;
            sample.features.activity = "app:Mail";
            sample.features.hour = 9;
            sample.features.weekday = 2;
            sample.features.pluggedIn = 1;
            sample.features.recentPower = sample.features.sustainedPower = 8;
            sample.next = 8;
            sample.date = start.addingSeconds((i / 20) * 86400.0 + (i % 20) * 180.0);
            samples.push_back(sample);
        }
        QVERIFY(WorkloadRecorder::save(WorkloadModel::directory(), samples));
        model.reader().loadLearning({});
        model.setWorkloadSampleCount(int(samples.size()));
        for (const bool force : {false, true}) {
            clock += 60;
            model.considerTraining(force);
            QVERIFY(model.isTrainingWorkloadModel());
            waitForRun(model);
            QCOMPARE(model.reader().patternTraining().get().reason, std::optional<std::string>("first"));
            QCOMPARE(model.patternLifecycle(), PatternLifecycle::collecting);
        }
    }

    // A surge training that fails (here: notes counted but none to train on) is not tried again every minute:
    // 10 min, then 20 min, doubling; asking for it still tries at once.
    void aFailedSurgeTrainingBacksOff() {
        auto& model = f->model();
        model.setSurgeNoteCount(150);
        model.setSurgeNoteDays(6);
        model.setSurgeNoteTotal(150);
        const auto attempts = [&](double advance) {
            clock += advance;
            model.trainingCheck.open();
            model.considerTraining(false);
            const bool ran = model.isTrainingWorkloadModel();
            waitForRun(model);
            return ran;
        };
        QVERIFY(attempts(0));
        QVERIFY(!attempts(60));
        QVERIFY(!attempts(539));
        QVERIFY(attempts(1));     // 600 s after the failure
        QVERIFY(!attempts(1199));
        QVERIFY(attempts(1));     // 1200 s after the second
        QCOMPARE(model.surgeFailures, 3);

        writeSurgeNotes(model);
        model.considerTraining(true);
        waitForRun(model);
        QVERIFY(model.surgeModelReport().has_value());
        QCOMPARE(model.surgeFailures, 0);
        QVERIFY(!model.surgeRetryWaiting());
    }

    // Each reset removes its own folder and keys and nothing else; the usage reset drops the workload model's
    // report at once.
    void eachResetRemovesExactlyItsFoldersAndKeys() {
        const std::set<std::string> thermalFiles = {"Thermal/manifest.json", "Thermal/traces.bin"};
        const std::set<std::string> usageFiles = {"Workloads/samples.json", "Workloads/surges.json",
                                                  "Workloads/pattern.json", "Workloads/surge-report.json"};
        const std::set<std::string> thermalKeys = {settingsKey::plusEvidence, settingsKey::holdPerformance};
        const std::set<std::string> usageKeys = {settingsKey::workloads, "surgeNotesTotal"};
        for (const bool thermal : {true, false}) {
            f->reset();
            std::filesystem::create_directories(Paths::thermalFolder());
            std::filesystem::create_directories(Paths::workloadsFolder());
            for (const auto& file : thermalFiles) writeFileAtomically(Paths::applicationSupport() / file, "{}");
            for (const auto& file : usageFiles) writeFileAtomically(Paths::applicationSupport() / file, "{}");
            for (const auto& key : thermalKeys) f->defaults().set(key, json::Json::object());
            for (const auto& key : usageKeys) f->defaults().set(key, json::Json::array());
            f->defaults().set(settingsKey::controlMode, "auto");
            auto profile = ThermalProfile::standard({});
            profile.cooling = {aerlo::testing::matureCoolingModel(TemperatureSource::cpu, {40, 30, 5})};
            ThermalProfile::save(f->defaults(), profile);

            auto& model = f->model();
            model.setWorkloadModelReport(WorkloadModel::Report{.trained = Date::now(), .samples = 400});
            const auto before = keys();
            if (thermal) model.resetThermalLearning();
            else model.resetUsageLearning();
            QCOMPARE(model.workloadModelReport().has_value(), thermal); // at once, not at the next snapshot
            model.reader().traces().get(); // the reader's part has run

            QCOMPARE(learningFiles(), thermal ? usageFiles : thermalFiles);
            const auto after = keys();
            std::set<std::string> removed;
            std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                                std::inserter(removed, removed.end()));
            QCOMPARE(removed, thermal ? thermalKeys : usageKeys);
            QVERIFY(std::includes(before.begin(), before.end(), after.begin(), after.end()));
            const auto stored = ThermalProfile::load(f->defaults());
            QVERIFY(stored.has_value());
            QCOMPARE(stored->cooling.has_value(), !thermal);
        }
    }

    // An evaluation lets the correction cycle plan at once, replays the planner with the held source's new plant
    // into the evidence and ties the evidence, saved, to that plant; the replay outlives the change from the
    // plant the evidence held before.
    void anEvaluationReplaysThePlannerIntoTheEvidence() {
        writeTraces(6);
        f->defaults().set(settingsKey::temperatureSource, 1);
        auto& model = f->model();
        auto earlier = PlusEvidence::initial();
        earlier.context = "1:an earlier plant";
        model.setPlusEvidence(earlier);
        model.setTraceCount(1260);
        model.plusCycle.lastPlanAt = Date::now();
        QCoro::waitFor(model.evaluateThermal());
        const auto channel = model.thermalManifest()->channel(TemperatureSource::cpu);
        QVERIFY(channel && channel->plant);
        QCOMPARE(model.plusCycle.lastPlanAt, distantPast);
        QVERIFY(model.plusEvidence().replay.has_value());
        QCOMPARE(model.plusEvidence().context, PlusPlanner::plantFingerprint(1, *channel->plant));
        QCOMPARE(PlusEvidence::load(f->defaults()), model.plusEvidence());
    }

    // A reset at any moment of a training or evaluation leaves nothing of what it erased: no manifest, no
    // surge model, in memory or on disk.
    void aResetDuringARunDropsItsResult() {
        auto& model = f->model();
        for (const int delay : {0, 10, 50, 150, 400, 1000, 2500}) {
            writeTraces();
            model.setTraceCount(1260);
            writeSurgeNotes(model);
            model.considerTraining(true);
            QVERIFY(model.isTrainingWorkloadModel());
            QTest::qWait(delay);
            model.resetThermalLearning();
            model.resetUsageLearning();
            waitForRun(model);
            model.reader().traces().get();
            QVERIFY2(learningFiles().empty(), std::to_string(delay).c_str());
            QVERIFY(!model.thermalManifest().has_value());
            QVERIFY(!model.surgeModelReport().has_value());
        }
        // Left alone, the same run keeps both.
        writeTraces();
        model.setTraceCount(1260);
        writeSurgeNotes(model);
        model.considerTraining(true);
        waitForRun(model);
        QVERIFY(model.thermalManifest().has_value());
        QVERIFY(std::filesystem::exists(Paths::thermalFolder() / "manifest.json"));
        QVERIFY(model.surgeModelReport().has_value());
        QCOMPARE(SurgeModel::loadReport(WorkloadModel::directory()), model.surgeModelReport());
    }
};

QTEST_GUILESS_MAIN(FanModelLearningTest)
#include "FanModelLearningTest.moc"
