/*
 * Runs UsageLearners over a made-up process table and checks how it names the current activity,
 * takes notes on it, learns from them and forecasts power. The fixture's pass() gives the
 * processes 1.5 s of work and then hands over the readings in one observe() call, whose report
 * shows what has been learned. Samples and the surge model go through a temporary folder, so a
 * second UsageLearners on the same folder stands for the program after a relaunch.
 */
#include "Workloads/UsageLearners.h"

#include "Support/FixtureProcesses.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/SurgeModelFiles.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::FixtureProcesses;

const WorkloadSetting morning{WorkloadSetting::TimeOfDay::morning, false, true, true};

class UsageLearnersTest : public ::testing::Test {
protected:
    UsageLearnersTest() {
        table.add(10, "/Applications/Mail.app/Contents/MacOS/Mail");
        table.add(11, "/usr/bin/clang");
        table.add(12, "/usr/bin/ld");
    }

    // One pass 1.5 s after the last, with the processes run for that time.
    UsageLearning::Report pass(double watts, double clangCores, double ldCores = 0.2) {
        table.run(10, 0.1, 1.5);
        table.run(11, clangCores, 1.5);
        table.run(12, ldCores, 1.5);
        uptime += 1.5;
        UsageLearning::Pass p;
        p.readings.power = watts;
        p.readings.uptime = uptime;
        p.readings.now = start.addingSeconds(uptime);
        p.frontmost = "Mail";
        p.setting = morning;
        return learners.observe(p);
    }

    testing::ScopedEnvironment zone{"TZ", "UTC"};
    testing::TemporaryDirectory folder;
    FixtureProcesses table;
    const Date start = Date::fromUnix(1704272400); // Wednesday 2024-01-03 09:00 UTC
    Date clock = start;
    // Built from a pointer to the table and a lambda that reads clock, so both must be declared
    // above it. pass() puts its own time into the readings and leaves clock at start; a test moves
    // clock by hand.
    UsageLearners learners{{&table, folder.path(), [this] { return clock; }}};
    double uptime = 0;
};

TEST_F(UsageLearnersTest, NamesTheActivityEveryThreeSecondsAndNotesItsChanges) {
    for (int i = 0; i < 59; ++i) pass(6, 0);
    EXPECT_EQ(learners.activity(), "front:Mail");
    ASSERT_EQ(learners.recorder().pending.size(), 1u) << "one note once 50 s of power were there";

    pass(6, 8, 0.7); // sampled: clang starts
    EXPECT_EQ(learners.activity(), "front:Mail") << "the sampler runs every other pass";
    pass(30, 8, 0.7);
    EXPECT_EQ(learners.activity(), "busy:clang");
    ASSERT_EQ(learners.recorder().pending.size(), 2u) << "the change forces a note";
    const WorkloadFeatures& noted = learners.recorder().pending.back().features;
    EXPECT_EQ(noted.activity, "busy:clang");
    EXPECT_EQ(noted.second, "ld");
    EXPECT_EQ(noted.hour, 9);
    EXPECT_EQ(noted.weekday, 4);
    EXPECT_EQ(noted.pluggedIn, 1);
    EXPECT_EQ(noted.display, 1);
    // This is clang's share alone; with ld and Mail the total would be 8.8.
    EXPECT_NEAR(noted.cores, 8, 1e-9);
    EXPECT_EQ(noted.sinceStart, 0);
    // A minute at 1.5 s spacing, counting both ends, holds 41 readings: forty at 6 W and the
    // newest at 30 W, about 6.6 W on average.
    EXPECT_NEAR(noted.recentPower, (40 * 6 + 30) / 41.0, 1e-9);
    EXPECT_EQ(noted.tableForecast, noted.recentPower) << "nothing learned about clang yet";

    UsageLearning::Report report;
    // Ninety more seconds are enough for both pending notes to finish and count as samples.
    for (int i = 0; i < 60; ++i) report = pass(30, 8);
    EXPECT_EQ(report.workloadSamples, 2);
    EXPECT_EQ(report.workloadDays, 1);
    ASSERT_FALSE(report.workloads.empty());
    EXPECT_EQ(report.workloads.front().key, "busy:clang");
    EXPECT_EQ(report.forecast, std::nullopt) << "one run is not enough to forecast";
}

TEST_F(UsageLearnersTest, SavesLoadsAndResetsItsFiles) {
    for (int i = 0; i < 120; ++i) pass(6, 0);
    ASSERT_GT(learners.addedSamples(), 0);
    ASSERT_TRUE(learners.saveSamples());
    const auto samples = learners.recorder().samples;

    // The relaunched learners judge what lies ahead by this clock, so it has to catch up with the
    // passes first.
    clock = start.addingSeconds(uptime);
    const WorkloadPredictor::Entry past{"front:Mail", {}, {}, clock};
    const WorkloadPredictor::Entry ahead{"front:Later", {}, {}, clock.addingSeconds(3600)};
    const WorkloadPredictor::Entry farAhead{"front:Someday", {}, {}, clock.addingSeconds(40 * 86400.0)};
    UsageLearners relaunched({&table, folder.path(), [this] { return clock; }});
    EXPECT_EQ(relaunched.load({past, ahead, farAhead}), 0);
    EXPECT_EQ(relaunched.recorder().samples, samples);
    // Samples read from the folder do not count as added.
    EXPECT_EQ(relaunched.addedSamples(), 0);
    EXPECT_EQ(relaunched.predictor().entries.size(), 2u)
        << "an entry seen an hour ahead (a clock set back since) is kept, one 40 days ahead dropped";
    EXPECT_FALSE(relaunched.predictor().entries.count("front:Someday"));

    relaunched.reset();
    EXPECT_TRUE(relaunched.recorder().samples.empty());
    EXPECT_TRUE(relaunched.predictor().entries.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "samples.json"));
}

// A stored model that forecasts the usual 50 W after every jump; it beats its best baseline (10 W) unless
// its own error is 9 W or more.
SurgeModel usualSurges(double modelError) {
    SurgeModel model;
    model.parameters.champion = "usual";
    model.parameters.globalMean = 50;
    // An arbitrary mark that comes back as the clue's predictedBy, showing which model made the
    // prediction.
    model.report.trained = Date{7};
    model.report.notes = 150;
    model.report.modelError = modelError;
    model.report.stayError = model.report.backError = 10;
    model.report.averagePower = 40;
    return model;
}

TEST_F(UsageLearnersTest, AJumpIsForecastByTheSurgeModelWhileItLasts) {
    for (const double modelError : {3.0, 9.5}) {
        surgeModelFiles::replace(folder.path(), usualSurges(modelError));
        UsageLearners relaunched({&table, folder.path(), [this] { return clock; }});
        relaunched.load({});
        ASSERT_NE(relaunched.surgeModel(), nullptr);
        // The model takes the way through the folder, but the fixture's own learners go on using
        // it, so their surge history runs through both rounds.
        learners.setSurgeModel(relaunched.surgeModel());
        const bool shown = modelError < 9;

        for (int i = 0; i < 100; ++i) pass(6, 0);
        UsageLearning::Report report;
        // Sixteen passes are 24 s: enough to detect the jump and reach its 20 s checkpoint, but
        // not the one at 45 s.
        for (int i = 0; i < 16; ++i) report = pass(40, 8); // 20 s after the jump was seen
        ASSERT_EQ(learners.surges().pending.size(), 1u);
        const auto& clue = learners.surges().pending.front().clue;
        ASSERT_TRUE(clue.has_value());
        // An error of 9.5 W only keeps the forecast out of the report; the prediction is still
        // stored, so it can be compared with what happened.
        EXPECT_EQ(clue->predicted15, 50) << "the live prediction is kept either way";
        EXPECT_EQ(clue->predictedBy, Date{7});
        EXPECT_EQ(report.surge.has_value(), shown) << modelError;
        if (shown) {
            EXPECT_EQ(report.forecast, (WorkloadForecast{50, usualSurges(3).report.confidence(), "clang"}));
            EXPECT_EQ(report.surge->checkpoint, 20);
        }
        for (int i = 0; i < 40; ++i) report = pass(6, 0);
        EXPECT_FALSE(report.surge.has_value()) << "the jump ended";
        EXPECT_NE(report.forecast.has_value() ? report.forecast->power : 0, 50);
        // With the passes before, this makes over 1100 s since the jump began, so its note is
        // finished and the next round again finds exactly one pending.
        for (int i = 0; i < 700; ++i) pass(6, 0);
    }
    EXPECT_EQ(learners.surgeNotes().size(), 2u);
    // This note comes from the round whose forecast was not shown.
    EXPECT_EQ(learners.surgeNotes().back().predicted15, 50);
}

} // namespace
} // namespace aerlo
