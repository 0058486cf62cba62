/*
 * Drives a FanModel connected to the fixture's helper and checks its workload features from switch
 * to stored result: which setting is in force, what reaches the helper, what is named, what
 * survives a save, and when training runs. Each test starts from a new fixture, so calls, settings
 * and reports do not carry over between tests. Within a test the order matters, because later
 * steps build on the forecast, switch or report left by earlier ones. Asynchronous work is waited
 * for before its outcome is compared.
 */
#include "HelperFixture.h"
#include "Model/SettingsKeys.h"
#include "Support/EventWait.h"
#include "Support/SurgeNotes.h"
#include "Workloads/SurgeRecorder.h"
#include "Workloads/WorkloadModel.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::HelperFixture;
using Switch = FanModel::FeatureSwitch;

class FanModelWorkloadsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;

    // The (power, confidence) pairs the helper received as forecasts.
    std::vector<std::pair<double, double>> forecastsSent() const {
        // Reads everything received since the fixture was built, so expected lists are cumulative
        // and in sending order. Other methods are filtered out.
        std::vector<std::pair<double, double>> sent;
        for (const auto& call : f->daemon->received())
            if (call.method == link::setPowerForecast.name)
                sent.emplace_back(call.args[0].get<double>(), call.args[1].get<double>());
        return sent;
    }

private slots:
    void init() { f = std::make_unique<HelperFixture>(); }
    // Destroys the old fixture before the next init. Assignment alone would build the new one
    // while the old one was still alive.
    void cleanup() { f.reset(); }

    void aBenchmarkSetupDecidesBothSwitches() {
        // The first character decides learned cooling and the second anticipation, so "01" gives
        // false and true even though the stored value is true. Without a setup, the stored value
        // passes through unchanged.
        const struct { std::optional<std::string> setup; bool stored, cooling, anticipation; } cases[] = {
            {"01", true, false, true}, {"10", false, true, false}, {"00", true, false, false},
            {"11", false, true, true}, {"", true, false, false},  {std::nullopt, true, true, true},
            {std::nullopt, false, false, false},
        };
        for (const auto& c : cases) {
            QCOMPARE(FanModel::featureInForce(Switch::usesLearnedCooling, c.stored, c.setup), c.cooling);
            QCOMPARE(FanModel::featureInForce(Switch::anticipatesWorkloads, c.stored, c.setup), c.anticipation);
        }
        auto& model = f->model();
        model.setAnticipatesWorkloads(false);
        model.benchmarkSetup = "11";
        QVERIFY(model.effectiveFeatureSetting(Switch::anticipatesWorkloads));
        // Removing the setup must reveal the stored false again, which shows that the override did
        // not overwrite the user's setting.
        model.benchmarkSetup.reset();
        QVERIFY(!model.effectiveFeatureSetting(Switch::anticipatesWorkloads));
    }

    // Zeros once at the first pass; the forecast while a target is held and anticipation is in force; zeros
    // once again when either ends.
    void forecastsReachTheHelperWhileATargetIsHeld() {
        auto& model = f->readyModel();
        // The ready model has already made its first pass, hence the single pair of zeros. Sending
        // again with nothing changed must add no call.
        QCOMPARE(forecastsSent(), (std::vector<std::pair<double, double>>{{0, 0}}));
        QCoro::waitFor(model.sendPowerForecast());
        QCOMPARE(forecastsSent().size(), std::size_t(1));

        const WorkloadForecast build{30, 0.6, "clang"};
        model.setWorkloadForecast(build);
        QCoro::waitFor(model.sendPowerForecast());
        QCOMPARE(forecastsSent().size(), std::size_t(1)); // no target held

        model.setIsHoldingTemperature(true);
        QCoro::waitFor(model.sendPowerForecast());
        // A small change is held back, and the comparison is with the last pair sent, not the last
        // one set. 31.5 is 1.5 above the sent 30 and stays unsent; 32 is only 0.5 above 31.5 but 2
        // above 30, so it goes out.
        model.setWorkloadForecast(WorkloadForecast{31.5, 0.65, "clang"});
        QCoro::waitFor(model.sendPowerForecast());
        model.setWorkloadForecast(WorkloadForecast{32, 0.65, "clang"});
        QCoro::waitFor(model.sendPowerForecast());
        QCOMPARE(forecastsSent(), (std::vector<std::pair<double, double>>{{0, 0}, {30, 0.6}, {32, 0.65}}));

        // Switching anticipation off sends zeros, then the setup "01" overrides the stored switch
        // and the full forecast goes out again.
        model.setAnticipatesWorkloads(false);
        QCoro::waitFor(model.sendPowerForecast());
        model.benchmarkSetup = "01";
        QCoro::waitFor(model.sendPowerForecast());
        model.benchmarkSetup.reset();
        model.setIsHoldingTemperature(false);
        // With the switch back on, the released target is the sole reason for the last zeros. The
        // second send shows they are not repeated.
        model.setAnticipatesWorkloads(true);
        QCoro::waitFor(model.sendPowerForecast());
        QCoro::waitFor(model.sendPowerForecast());
        QCOMPARE(forecastsSent(), (std::vector<std::pair<double, double>>{
                                      {0, 0}, {30, 0.6}, {32, 0.65}, {0, 0}, {32, 0.65}, {0, 0}}));
    }

    void theAnticipatedActivityNeedsAClearRise() {
        auto& model = f->model();
        model.setIsHoldingTemperature(true);
        // Sets the forecast and the present power, then tells whether an activity is named;
        // nullopt stands for no present power.
        const auto named = [&](double power, double confidence, std::optional<double> now) {
            model.setWorkloadForecast(WorkloadForecast{power, confidence, "clang"});
            OverallEstimate estimate;
            estimate.power = now;
            model.setOverallEstimate(estimate);
            return model.anticipatedActivity().has_value();
        };
        // The rise must exceed 5: from 14 to 20 is 6 and is named, from 15 it is exactly 5 and is
        // not. Confidence 0.3 is enough, while 0.29 fails despite a rise of 10. Without a present
        // power the forecast itself must exceed 5.
        QVERIFY(named(20, 0.3, 14));
        QVERIFY(!named(20, 0.3, 15));
        QVERIFY(!named(20, 0.29, 10));
        QVERIFY(!named(5, 0.5, std::nullopt));
        QVERIFY(named(5.1, 0.5, std::nullopt));
        QCOMPARE(model.anticipatedActivity(), std::optional<std::string>("clang"));

        model.setAnticipatesWorkloads(false);
        model.benchmarkSetup = "11";
        QVERIFY(!named(30, 0.9, 10)); // the user's own switch decides what is named
        model.setAnticipatesWorkloads(true);
        model.setIsHoldingTemperature(false);
        QVERIFY(!named(30, 0.9, 10));
    }

    // The learned activities are stored every 300 s, or at once when forced; an entry that no longer decodes
    // or is dated ahead is dropped at the next launch without costing the rest.
    void theActivitiesAreSavedAndReadBack() {
        auto& model = f->model();
        const WorkloadPredictor::Entry build{"busy:clang", {30, 1, 3, 20}, {{"1p", {30, 1, 3, 20}}}, Date::now()};
        model.setWorkloads({build});
        model.saveLearning(false);
        QVERIFY(!f->models.defaults().contains(settingsKey::workloads));
        model.saveLearning(true);
        QCOMPARE(model.loadWorkloads(), std::vector<WorkloadPredictor::Entry>{build});

        // Only the first copy stays valid: the second lacks a field and the third is dated an hour
        // ahead.
        auto stored = json::toJson(std::vector<WorkloadPredictor::Entry>{build, build, build});
        stored[1]["all"].erase("power");
        stored[2]["lastSeen"] = Date::now().addingSeconds(3600).secondsSinceReference;
        f->models.defaults().set(settingsKey::workloads, stored);
        QCOMPARE(model.loadWorkloads(), std::vector<WorkloadPredictor::Entry>{build});

        f->models.defaults().set(settingsKey::workloads, "garbage");
        QVERIFY(model.loadWorkloads().empty());
        bool setAside = false;
        // An unreadable value is set aside next to the settings file. Only the start of its name
        // is checked, and one match is enough.
        for (const auto& entry : std::filesystem::directory_iterator(f->models.defaults().file().parent_path()))
            setAside |= entry.path().filename().string().starts_with("workloads.corrupt-");
        QVERIFY(setAside);
    }

    // The gate trains the surge model once 100 notes over 5 days exist, then again only after 20 new notes (or
    // when live scores beat staying put) and 20 hours; the trained model's report replaces the stored one.
    void theSurgeModelIsTrainedWhenTheGateSaysSo() {
        auto& model = f->model();
        // Spaces 150 notes 3456 s apart from ten days ago, so the last one still lies about four
        // days in the past.
        const Date start = Date::now().addingSeconds(-10 * 86400.0);
        const auto notes = aerlo::testing::surgeNotes(150, start, 86400.0 * 6 / 150, [](int i) { return 30.0 + i % 7; });
        QVERIFY(SurgeRecorder::save(WorkloadModel::directory(), notes));
        model.reader().loadLearning({});
        // Sets the gate's figures directly, so they can differ from the notes on disk. A refusal
        // leaves the training flag down and returns whatever report was already there; a timeout
        // returns nullopt. The wait depends on the flag being up by the time considerTraining
        // returns.
        const auto check = [&](int count, int days, int total) {
            model.setSurgeNoteCount(count);
            model.setSurgeNoteDays(days);
            model.setSurgeNoteTotal(total);
            model.trainingCheck.open();
            model.considerTraining(false);
            const bool ended = QTest::qWaitFor([&] { return !model.isTrainingWorkloadModel(); },
                                               aerlo::testing::eventWaitMs);
            return ended ? model.surgeModelReport() : std::nullopt;
        };
        // There are enough notes, but four days are too few.
        QVERIFY(!check(150, 4, 150).has_value());
        const auto first = check(150, 6, 150);
        QVERIFY(first.has_value());
        QCOMPARE(first->totalAtTraining, std::optional<int>(150));
        QCOMPARE(SurgeModel::loadReport(WorkloadModel::directory()), first);
        QCOMPARE(f->models.relaunched()->surgeModelReport(), first);

        // The live check scores the jumps this model forecast, at most every 600 s.
        auto forecast = notes;
        // Ties each note to the model by its training date.
        for (auto& note : forecast) note.predictedBy = first->trained, note.predicted15 = 33;
        QVERIFY(SurgeRecorder::save(WorkloadModel::directory(), forecast));
        model.reader().loadLearning({});
        QCoro::waitFor(model.checkSurgeLive());
        QVERIFY(model.surgeLive().has_value());
        QCOMPARE(model.surgeLive()->count, 150);
        // Clearing the score makes a second run visible: it stays empty because the check came too
        // soon.
        model.setSurgeLive(std::nullopt);
        QCoro::waitFor(model.checkSurgeLive());
        QVERIFY(!model.surgeLive().has_value());

        auto older = *first;
        // 80000 s is a little over 22 hours, so the 20-hour wait is over and only the note count
        // decides.
        older.trained = Date::now().addingSeconds(-80000);
        // Without a stored total, notes plus censored serve as the starting point: 140 + 10 = 150.
        // A total of 169 is therefore one short, and 170 trains.
        older.totalAtTraining.reset();
        older.notes = 140;
        older.censored = 10;
        model.setSurgeModelReport(older);
        QCOMPARE(check(150, 6, 169), std::optional(older)); // 19 new notes
        QVERIFY(check(150, 6, 170)->trained > older.trained);

        older.modelError = older.baselineError(); // it did not qualify
        // Puts the old report back, since the training just done would restart the 20-hour wait.
        // The total of 150 means no new notes, so only the live score can open the gate.
        model.setSurgeModelReport(older);
        model.setSurgeLive(FanModel::SurgeLive{20, 4, 5});
        QVERIFY(model.surgeImproving());
        QVERIFY(check(150, 6, 150)->trained > older.trained);
    }
};

// Supplies an application object without a GUI, whose event loop the waits need. The moc include
// below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(FanModelWorkloadsTest)
#include "FanModelWorkloadsTest.moc"
