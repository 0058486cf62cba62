#include "Support/ReaderOnWeek.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedWeek.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/UsageLearners.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::SimulatedWeek;
using testing::WeekPass;

class PatternWeekTest : public ::testing::Test {
protected:
    testing::ScopedEnvironment zone{"TZ", "UTC"};
    testing::TemporaryDirectory folder;
    Date now = SimulatedWeek::monday();

    // Plays the week through the learners and trains the pattern model on what they kept.
    std::optional<PatternModel> playAndTrain(SimulatedWeek::Options options) {
        SimulatedWeek week(options);
        UsageLearners learners({&week.processes(), folder.path(), [&] { return now; }});
        week.play([&](const WeekPass& pass) {
            now = pass.now;
            learners.observe(testing::passOf(pass));
            return true;
        });
        const auto training = learners.patternTraining();
        EXPECT_EQ(training.reason, "first");
        const auto examples = PatternModel::makeExamples(training.samples, training.notes, now);
        int onsets = 0;
        for (const auto& e : examples) onsets += e.onset;
        std::printf("%zu samples, %zu surge notes, %zu examples, %d onsets\n", training.samples.size(),
                    training.notes.size(), examples.size(), onsets);
        try {
            return PatternModel::train(examples, std::nullopt, nullptr, now);
        } catch (const PatternModel::NotEnough&) {
            return std::nullopt;
        }
    }
};

void print(const PatternModel::Report& r) {
    std::printf("skill %.3f (low %.3f) vs %s, precision %.2f, recall %.2f, false positives %.3f, calibration %.3f, "
                "lead %.0f s, threshold %.2f, worst context %.2f over %d, qualifies %d\n",
                r.skill, r.skillLow, r.baseline.c_str(), r.precision, r.recall, r.falsePositiveRate,
                r.calibrationError, r.lead.value_or(-1), r.threshold, r.worstContextSkill.value_or(0), r.contexts,
                r.qualifies());
}

// Five draws of each week, so no figure rests on one run of the script.
constexpr std::uint64_t seeds[] = {1, 2, 3, 4, 5};

// The daily build and the test runs after it, each after 12 to 20 minutes of editing: on every draw the model
// is better than its best baseline, well calibrated and sparing with false alarms, but its alerts fall mostly
// on moments when a run has just begun, so the median warning is seconds, below the minute the gate asks, and
// the model stays out of use. (Precision above one half and a bootstrap low end above zero held on two draws
// of five only.)
TEST_F(PatternWeekTest, AWeekWithARoutineIsCalibratedButWarnsTooLate) {
    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        const auto model = playAndTrain({.seed = seed, .testRuns = 20});
        ASSERT_TRUE(model);
        const auto& r = model->report;
        print(r);
        EXPECT_GE(r.skill, 0.1);
        EXPECT_LE(r.falsePositiveRate, 0.1);
        EXPECT_LE(r.calibrationError, 0.1);
        EXPECT_GE(r.distinctOnsets.value_or(0), 30);
        EXPECT_LT(r.lead.value_or(0), 60);
        EXPECT_FALSE(r.qualifies());
    }
}

// Mornings of editing and building in turns: the model foresees every build on every draw. The warning it
// gives is the median of two groups of onsets, those seen from the editor minutes ahead and those seen as a
// build begins; on one draw of five the second group is the larger and the median lead is seconds.
TEST_F(PatternWeekTest, WeeksOfBuildLoopsGiveModelsThatQualify) {
    int qualifying = 0;
    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        const auto model = playAndTrain({.seed = seed, .buildLoops = true});
        ASSERT_TRUE(model);
        const auto& r = model->report;
        print(r);
        EXPECT_GE(r.skill, 0.9);
        EXPECT_GT(r.skillLow, 0.9);
        EXPECT_GE(r.precision, 0.9);
        EXPECT_GE(r.recall, 0.9);
        EXPECT_LE(r.falsePositiveRate, 0.1);
        EXPECT_LE(r.calibrationError, 0.1);
        EXPECT_GE(r.distinctOnsets.value_or(0), 30);
        qualifying += r.qualifies();
    }
    EXPECT_GE(qualifying, 4);
}

TEST_F(PatternWeekTest, WeeksOfRandomBurstsDoNot) {
    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        const auto model = playAndTrain({.seed = seed, .randomBursts = true});
        if (model) print(model->report);
        EXPECT_FALSE(model && model->report.qualifies());
    }
}

// The reader over the simulated Mac: four days of build loops, the model trained and handed back, and the rest
// of the week, in which the model's predictions are logged and resolved against the builds that followed.
TEST_F(PatternWeekTest, TheReaderLogsAndResolvesTheModelsPredictions) {
    SimulatedWeek week({.buildLoops = true});
    testing::ReaderOnWeek on(week, folder.path());
    WeekPass& latest = on.latest;
    SensorReader& reader = on.reader;
    const auto& learners = on.learners;
    reader.setPatternAllowed(true);

    SensorReader::Snapshot snapshot;
    bool trained = false;
    week.play([&](const WeekPass& pass) {
        latest = pass;
        if (pass.day == 4 && !trained) {
            trained = true;
            auto training = reader.patternTraining().get();
            EXPECT_EQ(training.reason, "first");
            reader.markPatternTraining();
            EXPECT_EQ(reader.snapshot(pass.frontmost, pass.setting, false).get().patternLifecycle,
                      PatternLifecycle::training);
            const auto examples = PatternModel::makeExamples(training.samples, training.notes, pass.now);
            reader.installPatternModel(PatternModel::train(examples, std::nullopt, nullptr, pass.now), training.samples);
            EXPECT_FALSE(reader.patternTraining().get().reason) << "just trained";
            EXPECT_TRUE(std::filesystem::exists(folder / "Workloads/pattern.json"));
        }
        snapshot = reader.snapshot(pass.frontmost, pass.setting, false).get();
        return true;
    });
    ASSERT_TRUE(trained);
    ASSERT_TRUE(snapshot.patternReport);
    EXPECT_EQ(snapshot.patternLifecycle, snapshot.patternReport->qualifies() ? PatternLifecycle::validating
                                                                              : PatternLifecycle::observeOnly);
    EXPECT_EQ(snapshot.patternFailures, 0);

    const auto& log = learners->pattern().log;
    int resolved = 0, onsets = 0, alerted = 0, hits = 0;
    for (const auto& p : log) {
        resolved += p.resolved.value_or(false);
        onsets += p.onset.value_or(false);
        alerted += p.alert && p.resolved;
        hits += p.alert && p.onset.value_or(false);
    }
    ASSERT_TRUE(snapshot.patternLive);
    std::printf("rest of the week: %zu predictions, %d resolved, %d onsets, %d alerts of which %d came true; live Brier "
                "%.4f vs baseline %.4f over %d\n",
                log.size(), resolved, onsets, alerted, hits, snapshot.patternLive->model,
                snapshot.patternLive->baseline, snapshot.patternLive->count);
    EXPECT_GT(resolved, 200);
    EXPECT_GT(onsets, 30);
    EXPECT_GT(hits, alerted / 2) << "most alerts come true";
    EXPECT_LT(snapshot.patternLive->model, snapshot.patternLive->baseline);

    reader.saveLearning(true);
    const auto stored = PatternState::load(folder / "Workloads", latest.now);
    EXPECT_EQ(stored.log.size(), log.size());
    EXPECT_EQ(stored.model, learners->pattern().model);
}

} // namespace
} // namespace aerlo
