/*
 * Pins down how workload samples and surge notes become training examples: the numbers describing
 * a moment, the moments that qualify, the jumps that count as onsets, and the grouping into
 * sessions and episodes. Two small builders make samples and notes at offsets in seconds from one
 * fixed start, so the limits can be tested from both sides. makeExamples() takes samples, notes
 * and the present time; its results carry the features, session and, where a jump follows, the
 * onset. The feature vector is also what contextKey() reads, so the positions tested here matter
 * to both.
 */
#include "Workloads/PatternModel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

const Date start = Date::fromUnix(1704067200.0); // Monday 2024-01-01 00:00 UTC
// A day on, so that the moments tested against it are well past the 1320 s age limit and other
// rules decide.
const Date farLater = start.addingSeconds(86400);

// `at` is the moment and not the sample's date: sample(1000) is dated 1060 s after the start. The
// default 5 W stays below the 20 W at which an earlier jump excludes a moment.
WorkloadSample sample(double at, std::string activity = "front:Code", double recentPower = 5, double hour = 10) {
    WorkloadSample s;
    s.features.activity = std::move(activity);
    s.features.second = "none";
    s.features.hour = hour;
    s.features.weekday = 2;
    s.features.recentPower = recentPower;
    s.date = start.addingSeconds(at + 60); // the moment is the sample's date − 60 s
    return s;
}

// By default the jump is long enough to be an onset (300 s against a minimum of 90) and rises from
// 8 W.
SurgeNote note(double at, double lasted = 300, std::vector<double> early = {40, 42, 44, 46, 48, 50}) {
    SurgeNote n;
    n.date = start.addingSeconds(at);
    n.lasted = lasted;
    n.before = 8;
    n.early = std::move(early);
    return n;
}

TEST(PatternFeaturesTest, EachValueOfTheMoment) {
    WorkloadFeatures f;
    f.activity = "busy:clang";
    f.second = "Safari";
    f.hour = 6;
    f.weekday = 7;
    f.pluggedIn = 1;
    f.display = 0;
    f.recentPower = 30;
    f.sustainedPower = 12;
    f.cores = 7.5;
    f.sinceStart = 59.9;
    const Date t = start.addingSeconds(10000);
    // One jump exactly an hour before counts; one at the moment itself counts in neither jump feature.
    const auto v = PatternModel::featureVector(f, t, {t, t.addingSeconds(-3600), t.addingSeconds(-4000)});
    ASSERT_EQ(v.size(), 13u);
    // The hour is stored as a point on a circle, so 23:00 lies next to midnight: hour 6 is a
    // quarter turn, with sine 1 and cosine 0. The tolerance is for the cosine, which rounding
    // keeps from being exactly zero.
    EXPECT_NEAR(v[0], 1, 1e-12);
    EXPECT_NEAR(v[1], 0, 1e-12);
    EXPECT_EQ(v[2], 1);
    EXPECT_EQ(v[3], 1);
    EXPECT_EQ(v[4], 0);
    // Powers and durations go in as the logarithm of one plus the value, so zero gives zero: 30 W
    // becomes ln 31.
    EXPECT_DOUBLE_EQ(v[5], std::log(31.0));
    EXPECT_DOUBLE_EQ(v[6], std::log(13.0));
    EXPECT_EQ(v[7], 7.5);
    EXPECT_DOUBLE_EQ(v[8], std::log(60.9));
    EXPECT_EQ(v[9], 1) << "59.9 s after the start has just started";
    EXPECT_EQ(v[10], 1);
    // The nearest earlier jump is 3600 s back; the one at the moment itself would have given ln 1.
    EXPECT_DOUBLE_EQ(v[11], std::log(3601.0));
    EXPECT_EQ(v[12], 1);

    f.sinceStart = 60;
    f.second = "none";
    const auto later = PatternModel::featureVector(f, t, {t});
    EXPECT_EQ(later[9], 0) << "60 s after the start has not";
    EXPECT_EQ(later[10], 0);
    // With no earlier jump a whole day, 86,400 s, stands in for the distance.
    EXPECT_EQ(later[11], std::log(86401.0)) << "no earlier jump";
    EXPECT_EQ(later[12], 0);

    // Weekdays run from 1 for Sunday to 7 for Saturday, so both ends of the range are weekend.
    for (const auto& [weekday, weekend] : std::vector<std::pair<double, double>>{{1, 1}, {2, 0}, {6, 0}, {7, 1}}) {
        f.weekday = weekday;
        EXPECT_EQ(PatternModel::featureVector(f, t, {})[2], weekend) << "weekday " << weekday;
    }
}

TEST(PatternFeaturesTest, ContextKeys) {
    WorkloadFeatures saturday;
    saturday.hour = 14;
    saturday.weekday = 7;
    saturday.second = "none";
    const Date t = start;
    const auto v = PatternModel::featureVector(saturday, t, {t.addingSeconds(-600)});
    // Four-hour blocks, with "w" added at the weekend: hour 14 falls in block 3.
    EXPECT_EQ(PatternModel::contextKey("time", "front:Code", v), "3w");
    EXPECT_EQ(PatternModel::contextKey("app", "front:Code", v), "front:Code");
    EXPECT_EQ(PatternModel::contextKey("recent", "front:Code", v), "recent");
    EXPECT_EQ(PatternModel::contextKey("frequency", "front:Code", v), "all");

    WorkloadFeatures weekday = saturday;
    // contextKey() gets the vector, which holds the hour as sine and cosine. Hour 4 must therefore
    // not come back as 3.999 and land in block 0.
    for (const auto& [hour, key] : std::vector<std::pair<double, std::string>>{{0, "0"}, {3, "0"}, {4, "1"}, {23, "5"}}) {
        weekday.hour = hour;
        weekday.weekday = 3;
        EXPECT_EQ(PatternModel::contextKey("time", "", PatternModel::featureVector(weekday, t, {})), key) << hour;
    }
    EXPECT_EQ(PatternModel::contextKey("recent", "", PatternModel::featureVector(weekday, t, {})), "quiet");
}

TEST(PatternExamplesTest, MomentsOldEnoughAndNotInsideAJump) {
    // Moments 1320 s before now give examples; 1319 s does not. A jump 899 s before the moment excludes it at
    // 20 W of recent power, not at 19.9 W; one 900 s before never does.
    const Date now = start.addingSeconds(20000);
    // A jump of 30 s is too short to be an onset, yet it still excludes moments that follow it.
    const std::vector<SurgeNote> notes{note(1000, 30)};
    const std::vector<WorkloadSample> samples{
        sample(20000 - 1320), sample(20000 - 1319),                        // the cut-off
        sample(1899, "a", 20), sample(1899.5, "b", 19.9), sample(1900, "c", 50), // after the jump
    };
    const auto examples = PatternModel::makeExamples(samples, notes, now);
    std::vector<std::string> kept;
    // The cast cuts 1899.5 down to 1899, so "b@1899" is the low-power moment and not the excluded
    // one at 1899.
    for (const auto& e : examples) kept.push_back(e.activity + "@" + std::to_string(int(e.date.secondsSince(start))));
    // The oldest moment comes first although the samples were passed in another order.
    EXPECT_EQ(kept, (std::vector<std::string>{"b@1899", "c@1900", "front:Code@18680"}));
}

TEST(PatternExamplesTest, OnsetsAreSustainedJumpsWithinTheHorizon) {
    struct Case {
        double jump;
        double lasted;
        std::vector<double> early;
        bool onset;
        // Compared only when `onset` is true; the zeros in the other rows are fillers.
        double power;
    };
    // The moment is at 1000 s, so 1300 is the last jump time within the 300 s horizon. Power is
    // the fifth early reading, or the last one when there are fewer, or the power before the jump
    // when there are none.
    const std::vector<Case> cases{
        {1300, 300, {40, 42, 44, 46, 48, 50}, true, 48}, // 300 s after the moment; the fifth reading (20 s)
        {1000, 300, {40}, false, 0},                     // at the moment itself
        {1300.5, 300, {40}, false, 0},                   // past the horizon
        {1100, 89, {40}, false, 0},                      // not sustained
        {1100, 90, {}, true, 8},                         // sustained; no early readings: the power before
        {1100, 90, {30, 31, 32}, true, 32},              // three readings: the third
    };
    for (const Case& c : cases) {
        const auto examples = PatternModel::makeExamples({sample(1000)}, {note(c.jump, c.lasted, c.early)},
                                                         farLater);
        ASSERT_EQ(examples.size(), 1u);
        const auto& e = examples[0];
        EXPECT_EQ(e.onset, c.onset) << c.jump << " " << c.lasted;
        if (c.onset) {
            EXPECT_EQ(e.lead, c.jump - 1000);
            EXPECT_EQ(e.power, c.power);
            EXPECT_EQ(e.onsetDate, start.addingSeconds(c.jump));
        } else {
            EXPECT_FALSE(e.lead || e.power || e.onsetDate);
        }
    }
    // A jump too short to be an onset still counts among the moment's recent jumps.
    const auto after = PatternModel::makeExamples({sample(2000)}, {note(1100, 89)}, farLater);
    EXPECT_EQ(after[0].features[10], 1);
}

TEST(PatternExamplesTest, SessionsBreakOnAGapOrANewActivity) {
    // 1000 to 1900 is a gap of 900 s and stays in session 0; 1900 to 2801 is 901 s and opens
    // session 1; the change to Mail opens session 2 after just 99 s.
    const auto examples = PatternModel::makeExamples(
        {sample(1000), sample(1900), sample(2801), sample(2900, "front:Mail"), sample(3000, "front:Mail")}, {},
        farLater);
    std::vector<int> sessions;
    for (const auto& e : examples) sessions.push_back(e.session);
    EXPECT_EQ(sessions, (std::vector<int>{0, 0, 1, 2, 2}));
}

TEST(PatternExamplesTest, SkippedMomentsLeaveTheSessionAlone) {
    // The middle moment is inside a jump and skipped; the gap is measured from the first.
    const auto examples = PatternModel::makeExamples({sample(1000), sample(1500, "front:Code", 40), sample(1800)},
                                                     {note(1400, 30)}, farLater);
    // The 1500 s moment goes because it has 40 W and follows the jump by 100 s. From 1000 to 1800
    // is 800 s, under the 900 s limit, so the session goes on.
    ASSERT_EQ(examples.size(), 2u);
    EXPECT_EQ(examples[1].session, 0);
}

TEST(PatternExamplesTest, MeaningfulEpisodesAndTheMix) {
    // The limit applies between neighbours and not to the whole run, which lasts 1800 s here.
    // Hours 10 and 11 share the block from 9 to 12.
    EXPECT_EQ(PatternModel::countMeaningful({sample(0), sample(900), sample(1800, "front:Code", 5, 11)}), 1)
        << "one activity in one three-hour block, at most 900 s apart";
    EXPECT_EQ(PatternModel::countMeaningful({sample(0), sample(901)}), 2);
    // Returning to an earlier activity starts a new episode, even after two minutes.
    EXPECT_EQ(PatternModel::countMeaningful({sample(0), sample(60, "front:Mail"), sample(120)}), 3);
    // The block changes at 12, so 60 s of the same activity across it count as two.
    EXPECT_EQ(PatternModel::countMeaningful({sample(0, "a", 5, 11.9), sample(60, "a", 5, 12)}), 2);
    EXPECT_EQ(PatternModel::countMeaningful({}), 0);

    // Shares go by number of samples wherever they stand in the list: three of four are Code,
    // giving 0.75.
    const auto mix = PatternModel::activityMix({sample(0), sample(1), sample(2, "front:Mail"), sample(3)});
    EXPECT_EQ(mix, (std::map<std::string, double>{{"front:Code", 0.75}, {"front:Mail", 0.25}}));
    EXPECT_TRUE(PatternModel::activityMix({}).empty());
}

} // namespace
} // namespace aerlo
