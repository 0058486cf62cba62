#include "Platform/UserDefaults.h"
#include "Sensing/SensorReader.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ReaderOnWeek.h"
#include "Support/SimulatedWeek.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/UsageLearners.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::SimulatedWeek;
using testing::ReaderOnWeek;
using testing::WeekPass;

// One weekday build as the learners met it: what they forecast when they named it, the power of the minute
// before (what "no change" predicts) and the mean power of the minute after.
struct Build {
    int day = 0;
    std::optional<WorkloadForecast> forecast;
    double before = 0;
    double after = 0;
    double start = 0; // uptime at which the learners named it
    int readings = 0;
};

class SimulatedWeekTest : public ::testing::Test {
protected:
    testing::ScopedEnvironment zone{"TZ", "UTC"};
    testing::TemporaryDirectory folder;
    SimulatedWeek week;
};

TEST_F(SimulatedWeekTest, ThePredictorForecastsTheMorningBuildBetterThanNoChange) {
    UsageLearners learners({&week.processes(), folder.path(), [] { return SimulatedWeek::monday(); }});
    std::vector<Build> builds;
    std::deque<std::pair<double, double>> lastMinute;
    int days = 0;
    week.play([&](const WeekPass& pass) {
        const auto report = learners.observe(testing::passOf(pass));
        days = report.workloadDays;

        const bool named = learners.activity() == "busy:clang";
        if (pass.task == "build" && named && (builds.empty() || builds.back().day != pass.day)) {
            Build build{pass.day, report.forecast, 0, 0, pass.uptime, 0};
            for (const auto& [time, watts] : lastMinute)
                if (time < pass.taskStart) build.before += watts / double(lastMinute.size());
            builds.push_back(build);
        }
        if (!builds.empty() && builds.back().day == pass.day && pass.uptime - builds.back().start < 60 && pass.power) {
            Build& build = builds.back();
            build.after += (*pass.power - build.after) / ++build.readings;
        }
        if (pass.power) lastMinute.emplace_back(pass.uptime, *pass.power);
        while (!lastMinute.empty() && lastMinute.front().first < pass.uptime - 60) lastMinute.pop_front();
        return true;
    });

    ASSERT_EQ(builds.size(), 5u);
    EXPECT_EQ(days, 7);
    EXPECT_GT(learners.recorder().samples.size(), 100u);
    EXPECT_FALSE(builds[0].forecast.has_value()) << "nothing learned on the first day";
    double forecastMiss = 0, stayMiss = 0;
    for (std::size_t i = 2; i < builds.size(); ++i) {
        const Build& build = builds[i];
        ASSERT_TRUE(build.forecast.has_value()) << "day " << build.day;
        EXPECT_EQ(build.forecast->activity, "clang");
        forecastMiss += std::abs(build.forecast->power - build.after);
        stayMiss += std::abs(build.before - build.after);
        std::printf("day %d: forecast %.1f W at %.2f, before %.1f W, after %.1f W\n", build.day,
                    build.forecast->power, build.forecast->confidence, build.before, build.after);
    }
    std::printf("mean miss on Wednesday to Friday: forecast %.2f W, no change %.2f W (skill %.2f)\n",
                forecastMiss / 3, stayMiss / 3, 1 - forecastMiss / stayMiss);
    EXPECT_LT(forecastMiss, 0.25 * stayMiss);

    // Every weekday build is noted as a surge, and nothing else is.
    const auto& notes = learners.surges().notes;
    ASSERT_EQ(notes.size(), 5u);
    for (const auto& note : notes) {
        EXPECT_EQ(note.startProcesses.front().name, "clang");
        EXPECT_GT(note.minutes.front(), 25);
        EXPECT_LT(note.before, 10);
        EXPECT_FALSE(note.censored.has_value());
    }
}

// A build the learners foresee, as the diagnostic report keeps it: what was forecast when the build was named
// and the mean power of the minute that followed, as the simulated Mac reported it.
TEST_F(SimulatedWeekTest, TheDiagnosticReportLogsAForecastBuildWithThePowerThatFollowed) {
    ReaderOnWeek on(week, folder.path());
    std::optional<std::string> activity;
    std::optional<WorkloadForecast> forecast;
    double named = 0, sum = 0;
    int readings = 0;
    week.play([&](const WeekPass& pass) {
        on.latest = pass;
        const auto snapshot = on.reader.snapshot(pass.frontmost, pass.setting, false).get();
        const bool changed = on.learners->activity() != activity;
        activity = on.learners->activity();
        if (!forecast && changed && activity == "busy:clang" && snapshot.forecast) {
            forecast = snapshot.forecast;
            named = pass.uptime;
        } else if (forecast && pass.power) {
            sum += *pass.power;
            ++readings;
        }
        return !forecast || pass.uptime - named < 60;
    });
    ASSERT_TRUE(forecast) << "no build was forecast";

    const auto text = on.reader.diagnosticReport(true, {}).get();
    ASSERT_TRUE(text);
    const auto report = json::decode<SensorReport>(*text);
    ASSERT_TRUE(report.learning);
    const auto& logged = report.learning->recentForecasts;
    const auto build = std::find_if(logged.begin(), logged.end(), [](const auto& f) { return f.activity == "busy:clang"; });
    ASSERT_NE(build, logged.end());
    EXPECT_EQ(build->by, "averages");
    EXPECT_NEAR(build->predictedWatts, forecast->power, 0.05);
    ASSERT_TRUE(build->actualWatts);
    EXPECT_NEAR(*build->actualWatts, sum / readings, 0.5);
    EXPECT_GT(*build->actualWatts, 20) << "a build's power, not the idle Mac's";

    // A usage reset forgets the activities the log names.
    on.reader.resetUsage();
    const auto afterReset = json::decode<SensorReport>(*on.reader.diagnosticReport(true, {}).get());
    ASSERT_TRUE(afterReset.learning);
    EXPECT_TRUE(afterReset.learning->recentForecasts.empty());
}

// The pass of the real reader over the simulated Mac in process, with the learners behind its seam: the
// activity table and the samples grow, and a learned build is forecast in the snapshot.
TEST_F(SimulatedWeekTest, TheReaderRunsTheLearnersInItsPass) {
    ReaderOnWeek on(week, folder.path());
    WeekPass& latest = on.latest;
    SensorReader& reader = on.reader;
    UserDefaults& defaults = on.defaults;

    SensorReader::Snapshot snapshot;
    std::optional<WorkloadForecast> buildForecast;
    week.play([&](const WeekPass& pass) {
        latest = pass;
        snapshot = reader.snapshot(pass.frontmost, pass.setting, false).get();
        // Until Wednesday's build is forecast.
        if (pass.day == 2 && pass.task == "build") buildForecast = snapshot.forecast;
        return !buildForecast;
    });
    ASSERT_TRUE(buildForecast.has_value());
    EXPECT_EQ(buildForecast->activity, "clang");
    EXPECT_GT(buildForecast->power, 25);
    EXPECT_GT(snapshot.workloadSamples, 50);
    EXPECT_EQ(snapshot.workloadDays, 3);
    const auto build = std::find_if(snapshot.workloads.begin(), snapshot.workloads.end(),
                                    [](const auto& entry) { return entry.key == "busy:clang"; });
    ASSERT_NE(build, snapshot.workloads.end());
    EXPECT_EQ(build->all.count, 2) << "Monday's and Tuesday's builds";
    EXPECT_EQ(snapshot.workloads.front().key, "front:Mail") << "most recently seen first";

    EXPECT_EQ(snapshot.surgeNotes, 2) << "Monday's and Tuesday's builds";
    EXPECT_EQ(snapshot.surgeTotal, 2);
    EXPECT_EQ(snapshot.surgeDays, 2);

    reader.saveLearning(true);
    EXPECT_TRUE(std::filesystem::exists(folder / "Workloads/samples.json"));
    EXPECT_EQ(SurgeRecorder::read(folder / "Workloads", latest.now).size(), 2u);
    EXPECT_EQ(defaults.integer("surgeNotesTotal"), 2);
    EXPECT_EQ(WorkloadRecorder::read(folder / "Workloads", latest.now).size(), std::size_t(snapshot.workloadSamples));

    // A usage reset: the learners keep counting their notes on, but the total starts again from none.
    reader.resetUsage();
    snapshot = reader.snapshot(latest.frontmost, latest.setting, false).get();
    EXPECT_EQ(snapshot.surgeTotal, 0);
    EXPECT_EQ(snapshot.surgeNotes, 0);
    reader.saveLearning(true);
    EXPECT_EQ(defaults.integer("surgeNotesTotal"), 0);
}

// The surge notes of a week played through the learners.
std::vector<SurgeNote> surgesOf(SimulatedWeek& week, const std::filesystem::path& folder) {
    UsageLearners learners({&week.processes(), folder, [] { return SimulatedWeek::monday(); }});
    week.play([&](const WeekPass& pass) {
        learners.observe(testing::passOf(pass));
        return true;
    });
    return learners.surgeNotes();
}

// The daily build and short test runs after it: what runs tells how long the jump lasts, and the trained
// model beats its best baseline by more than the tenth it must. Random bursts tell nothing, and the model
// does not qualify.
TEST_F(SimulatedWeekTest, TheSurgeModelLearnsARoutineAndNotRandomBursts) {
    const struct { const char* name; SimulatedWeek::Options options; bool qualifies; } weeks[] = {
        {"routine", {.testRuns = 20}, true}, {"random bursts", {.randomBursts = true}, false}};
    for (const auto& w : weeks) {
        SimulatedWeek played(w.options);
        const auto notes = surgesOf(played, folder / w.name);
        const auto builds = std::count_if(notes.begin(), notes.end(), [](const SurgeNote& note) {
            return !note.startProcesses.empty() && note.startProcesses.front().name == "clang";
        });
        if (w.qualifies) {
            EXPECT_EQ(builds, 5) << "every weekday build is noted";
        }
        const SurgeModel model = SurgeModel::train(notes, folder / w.name, std::nullopt, SimulatedWeek::monday());
        const SurgeModel::Report& r = model.report;
        std::printf("%s: %zu notes, champion %s, model %.2f W, best baseline %.2f W (stay %.2f, back %.2f, usual "
                    "%.2f), skill %.2f, confidence %.2f\n",
                    w.name, notes.size(), r.champion->c_str(), r.modelError, r.baselineError(), r.stayError,
                    r.backError, *r.usualError, 1 - r.modelError / r.baselineError(), r.confidence());
        EXPECT_EQ(r.confidence() > 0, w.qualifies) << w.name;
        EXPECT_EQ(SurgeModel::load(folder / w.name)->report, r);
    }
}

// Two weeks of the routine through the real reader over the simulated Mac: after the first, the surge model is
// trained on the reader's notes and installed; in the second every jump is forecast in the pass, and the live
// check against what the simulated Mac then drew beats expecting the power to stay.
TEST_F(SimulatedWeekTest, TheReaderForecastsTheSecondWeeksJumpsWithTheTrainedModel) {
    SimulatedWeek twoWeeks({.days = 14, .cadence = 3, .testRuns = 20}); // passes 3 s apart, to play it faster
    ReaderOnWeek on(twoWeeks, folder.path());
    WeekPass& latest = on.latest;
    SensorReader& reader = on.reader;

    std::optional<SurgeModel::Report> trained;
    int surgePasses = 0, forecastMatches = 0;
    twoWeeks.play([&](const WeekPass& pass) {
        latest = pass;
        if (pass.day == 7 && !trained) {
            auto model = std::make_shared<const SurgeModel>(
                SurgeModel::train(reader.surgeNotes().get(), folder / "Workloads", std::nullopt, pass.now));
            trained = model->report;
            reader.setSurgeModel(model);
        }
        const auto snapshot = reader.snapshot(pass.frontmost, pass.setting, false).get();
        if (snapshot.surge) {
            ++surgePasses;
            forecastMatches += snapshot.forecast && snapshot.forecast->power == snapshot.surge->mean15;
        }
        return true;
    });
    ASSERT_TRUE(trained.has_value());
    EXPECT_GT(trained->confidence(), 0);
    EXPECT_GT(surgePasses, 100 * 6) << "about a minute of each of 100 jumps at the least";
    EXPECT_EQ(forecastMatches, surgePasses) << "the surge forecast is the power forecast while it stands";

    const auto live = SurgeModel::liveScore(reader.surgeNotes().get(), trained->trained);
    ASSERT_TRUE(live.has_value());
    std::printf("second week, live: %d jumps, model %.2f W, staying %.2f W (skill %.2f)\n", live->count,
                live->modelError, live->stayError, 1 - live->modelError / live->stayError);
    EXPECT_GT(live->count, 100);
    EXPECT_LT(live->modelError, 0.5 * live->stayError);
}

} // namespace
} // namespace aerlo
