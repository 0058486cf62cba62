/*
 * Checks how WorkloadPredictor turns a stream of power readings into a typical power for an
 * activity, and how much confidence its forecasts get. Readings enter through observe(), mostly by
 * way of feed(), which moves wall clock and uptime together one second at a time. A new activity
 * opens a window of a minute; when that closes, its average updates the activity's overall figures
 * and those for the setting. expectedPower() and forecast() then choose between the two.
 */
#include "Workloads/WorkloadPredictor.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Entry = WorkloadPredictor::Entry;
using Stats = Entry::Stats;
using T = WorkloadSetting::TimeOfDay;

const WorkloadSetting morning{T::morning, false, true, false};
const WorkloadSetting evening{T::evening, false, false, false};

Date at(double seconds) { return Date{700000000 + seconds}; }

// Feeds `watts` every second from `from` to `to` (inclusive) under `key`.
void feed(WorkloadPredictor& p, const std::optional<std::string>& key, double watts, double from, double to,
          const WorkloadSetting& setting = morning) {
    for (double t = from; t <= to; t += 1) p.observe(key, setting, watts, at(t), t);
}

Stats stats(double power, double error, int count, std::optional<double> stay) { return {power, error, count, stay}; }

TEST(WorkloadPredictorStats, UpdateSmoothsWithAFloorOnTheRate) {
    Stats s;
    EXPECT_EQ(s.update(std::nullopt, std::nullopt, 30), 30);
    EXPECT_EQ(s, stats(30, 0, 1, std::nullopt)) << "the first run sets the power and leaves the error";
    // The rate is one over the new count. Power goes from 30 halfway to 40; the miss of 20 against
    // the predicted 20 moves the error from 0 to 10; the stay error, the distance from the 10 W
    // before, has no earlier value and starts at 30.
    s.update(20.0, 10.0, 40); // rate 1/2
    EXPECT_EQ(s, stats(35, 10, 2, 30));
    s.update(std::nullopt, 5.0, 35); // rate 1/3; the miss is against the power when nothing was predicted
    EXPECT_DOUBLE_EQ(s.error, 10 + (0 - 10) / 3.0);
    EXPECT_DOUBLE_EQ(*s.stayError, 30 + (30 - 30) / 3.0);
    Stats late = stats(10, 0, 9, std::nullopt);
    // The tenth run would have a rate of 1/10 and give 12 W; with the floor it is 10 + 20 / 4 =
    // 15.
    late.update(std::nullopt, std::nullopt, 30);
    EXPECT_DOUBLE_EQ(late.power, 15) << "the rate never drops below 0.25";
}

TEST(WorkloadPredictorStats, Confidence) {
    // Confidence is a product of three factors: the runs out of five, 1 - 1.5 * error / power, and
    // the gain over predicting no change. In the last case 0.4 * 0.625 * 1 gives 0.25.
    const struct { Stats stats; double expected; const char* why; } cases[] = {
        {stats(30, 0, 1, 20), 0, "below two observations"},
        {stats(30, 1, 5, std::nullopt), 0, "no stay error: no gain"},
        {stats(30, 1, 5, 3), 1 - 1.5 / 30, "stay 3, error 1: gain (3-1)/4 doubled and capped at 1"},
        {stats(30, 1, 5, 1.5), (1 - 1.5 / 30) * 2 * 0.5 / 4, "stay 1.5 below the 4 W floor"},
        {stats(30, 2, 5, 2), 0, "no better than predicting no change"},
        {stats(4, 2, 2, 20), 0.4 * (1 - 1.5 * 2 / 8) * 1, "power floor of 8 W; two of five runs"},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.stats.confidence(), c.expected, 1e-12) << c.why;
}

TEST(WorkloadPredictor, KeysAndNames) {
    using Busiest = std::optional<std::pair<std::string, double>>;
    EXPECT_EQ(WorkloadPredictor::activityKey(Busiest{{"clang", 1.5}}, "Mail"), "busy:clang");
    EXPECT_EQ(WorkloadPredictor::activityKey(Busiest{{"clang", 1.49}}, "Mail"), "front:Mail");
    EXPECT_EQ(WorkloadPredictor::activityKey(Busiest{{"clang", 1.49}}, std::nullopt), std::nullopt);
    // Only the first colon separates the kind from the name, so a name may contain colons.
    EXPECT_EQ(WorkloadPredictor::activityName("busy:a:b"), "a:b");
    EXPECT_EQ(WorkloadPredictor::activityName("plain"), "");
}

TEST(WorkloadPredictor, ShortActivitiesTeachNothingAndWindowsOutliveTheirActivity) {
    WorkloadPredictor p;
    feed(p, "front:Short", 10, 0, 14);
    feed(p, "front:Long", 20, 15, 39); // Short lasted 15 s: its window is dropped
    // Long's window runs from 15 to 75 s, both included: 25 readings at 20 W and 36 at 50 W, about
    // 37.7 W. The readings go on to 80 s so that the window closes.
    feed(p, "front:Other", 50, 40, 80); // Long lasted 25 s: its window goes on
    EXPECT_FALSE(p.entries.contains("front:Short"));
    ASSERT_TRUE(p.entries.contains("front:Long"));
    const Stats& learned = p.entries.at("front:Long").all;
    EXPECT_DOUBLE_EQ(learned.power, (25 * 20.0 + 36 * 50.0) / 61) << "every reading of the minute after its start";
    EXPECT_EQ(learned.count, 1);
    EXPECT_DOUBLE_EQ(*learned.stayError, learned.power - 10) << "Short's readings are what came before";
}

TEST(WorkloadPredictor, LearnsPerSettingAndForecastsWithFade) {
    WorkloadPredictor p;
    double t = 0;
    // Three builds from idle: 5 W before, 35 W after.
    for (int run = 0; run < 3; ++run) {
        feed(p, "front:Idle", 5, t, t + 99);
        feed(p, "busy:clang", 35, t + 100, t + 200);
        t += 300;
    }
    const Entry& entry = p.entries.at("busy:clang");
    EXPECT_EQ(entry.all.count, 3);
    EXPECT_EQ(entry.settings.at("1p").count, 3);
    EXPECT_DOUBLE_EQ(*entry.all.stayError, 30);
    EXPECT_EQ(p.expectedPower(morning, "busy:clang"), 35);
    EXPECT_EQ(p.expectedPower(morning, "busy:unknown"), std::nullopt);

    // Three runs without error give 3/5 = 0.6. The cases fit a fade in a straight line from 120 s
    // to 360 s after the start: at 240 s half is left, at 300 s a quarter. At 360 s there is no
    // forecast at all, and until then the power itself does not fade.
    const double full = entry.settings.at("1p").confidence();
    const struct { double after; std::optional<double> confidence; } cases[] = {
        {100, full}, {240, full / 2}, {300, full / 4}, {360, std::nullopt}};
    for (const auto& c : cases) {
        const auto f = p.forecast(morning, "busy:clang", 1000, 1000 + c.after);
        ASSERT_EQ(f.has_value(), c.confidence.has_value()) << c.after;
        if (f) {
            EXPECT_NEAR(f->confidence, *c.confidence, 1e-12) << c.after;
            EXPECT_EQ(f->power, 35);
            EXPECT_EQ(f->activity, "clang");
        }
    }
}

TEST(WorkloadPredictor, PrefersASettingWithTwoRunsAndComparableConfidence) {
    // The overall figures of five runs have confidence 0.95. Two runs in the setting give 0.4 *
    // 0.925 = 0.37, too little beside that, but enough beside two overall runs at 0.38. What
    // counts is the ratio, not the confidence itself.
    const struct { Stats all, setting; double expected; const char* why; } cases[] = {
        {stats(30, 1, 5, 20), stats(20, 1, 1, 20), 30, "one run in the setting is never chosen"},
        {stats(30, 1, 5, 20), stats(20, 1, 2, 20), 30, "two runs at 0.39 of the overall confidence"},
        {stats(30, 1, 5, 20), stats(20, 1, 5, 20), 20, "five runs at 0.97 of it"},
        {stats(30, 1, 2, 20), stats(20, 1, 2, 20), 20, "two runs each, at 0.97"},
    };
    for (const auto& c : cases) {
        WorkloadPredictor p;
        // The evening setting is looked up under "3b", as morning is under "1p".
        p.entries["busy:x"] = {"busy:x", c.all, {{"3b", c.setting}}, at(0)};
        EXPECT_EQ(p.expectedPower(evening, "busy:x"), c.expected) << c.why;
    }
}

TEST(WorkloadPredictor, IgnoresImpossibleReadings) {
    WorkloadPredictor p;
    feed(p, "front:A", 10, 0, 5);
    const auto before = p.recent;
    for (double watts : {600.0, -1.0, std::nan(""), double(INFINITY)}) p.observe("front:A", morning, watts, at(6), 6);
    p.observe("front:A", morning, std::nullopt, at(6), 6);
    EXPECT_EQ(p.recent.size(), before.size());
    // Still the six readings from 0 to 5 s; a refused one must not weigh on the window's average.
    EXPECT_EQ(p.windows.front().samples, 6);
}

TEST(WorkloadPredictor, KeepsTheEightyMostRecentlySeen) {
    WorkloadPredictor p;
    for (int i = 0; i < 80; ++i) p.entries["front:" + std::to_string(i)] = {"front:" + std::to_string(i), {}, {}, at(i)};
    // The window opened at 100 s closes with the reading at 160 s, and only then does the new
    // entry exist. It is the 81st, so the one seen longest ago has to go.
    feed(p, "front:new", 10, 100, 160);
    EXPECT_EQ(p.entries.size(), 80u);
    EXPECT_FALSE(p.entries.contains("front:0"));
    EXPECT_TRUE(p.entries.contains("front:new"));
    EXPECT_EQ(p.entriesByLastSeen().front().key, "front:new");
}

TEST(WorkloadPredictor, ReturningToAnOpenWindowRestartsOnlyTheActivity) {
    WorkloadPredictor p;
    feed(p, "front:A", 10, 0, 29);
    feed(p, "front:B", 10, 30, 54);
    // A's window from 0 s is open until 60 s, so coming back at 55 s does not open a second one.
    // Only the current activity gets a new start.
    feed(p, "front:A", 10, 55, 56);
    EXPECT_EQ(p.windows.size(), 2u);
    EXPECT_EQ(p.current->since, 55);
    EXPECT_EQ(p.windows.front().start, 0);
    // Without a key there is no current activity, and so nothing to forecast.
    p.observe(std::nullopt, morning, 10, at(57), 57);
    EXPECT_FALSE(p.current.has_value());
    EXPECT_EQ(p.forecast(morning, 57), std::nullopt);
}

} // namespace
} // namespace aerlo
