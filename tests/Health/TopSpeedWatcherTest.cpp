/*
 * Checks when a fan running at its top speed is worth noting: its target must be at its maximum
 * and its speed steady for twenty seconds, after which it is noted once a minute. The tests feed
 * readings with made-up uptimes, one per second, so no real time passes. The watcher keeps its
 * waits between calls, so each independent scenario starts with a new one.
 */
#include "Health/TopSpeedWatcher.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

// The member order matters, since the tests fill it by position. With the defaults, {0, rpm} is a
// fan whose target is its maximum.
struct FanReading {
    int id = 0;
    double actual = 0;
    double minimum = 1200;
    double maximum = 5000;
    double target = 5000;
};

// Drives one fan once a second from `start` for `seconds`, its speed alternating around 4900 RPM by
// `wander` (a fraction); returns the uptimes of the observations.
std::vector<double> hold(TopSpeedWatcher& watcher, double start, int seconds, double wander) {
    std::vector<double> noted;
    for (int i = 0; i < seconds; ++i) {
        const double rpm = 4900 * (1 + (i % 2 == 0 ? wander / 2 : -wander / 2));
        const std::vector<FanReading> fans{{0, rpm}};
        if (!watcher.observe(fans, start + i).empty()) noted.push_back(start + i);
    }
    return noted;
}

TEST(TopSpeedWatcher, SteadyTopSpeedIsNotedAfterTwentySecondsThenOncePerMinute) {
    TopSpeedWatcher watcher;
    // 100 + 20 = 120, then every 60 s; the run ends at 249, before 300 would be due.
    EXPECT_EQ(hold(watcher, 100, 150, 0.015), (std::vector<double>{120, 180, 240}));

    TopSpeedWatcher wandering;
    // A spread of 3 % swings between 4826.5 and 4973.5 RPM, too much to count as steady.
    EXPECT_TRUE(hold(wandering, 100, 150, 0.03).empty());
}

TEST(TopSpeedWatcher, ObservationCarriesTheMeanOfTheLastEightSeconds) {
    TopSpeedWatcher watcher;
    std::vector<TopSpeedWatcher::Observation> seen;
    for (int t = 0; t <= 20; ++t) {
        const std::vector<FanReading> fans{{1, t < 12 ? 4000.0 : 4900.0 + t}}; // the old readings drop out
        for (const auto& observation : watcher.observe(fans, t)) seen.push_back(observation);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 1);
    // The window at 20 s holds the nine readings 4912 to 4920.
    EXPECT_DOUBLE_EQ(seen[0].second, 4900 + 16); // mean of 12…20
}

TEST(TopSpeedWatcher, LeavingTheTopRestartsTheWait) {
    TopSpeedWatcher watcher;
    EXPECT_TRUE(hold(watcher, 0, 15, 0).empty());
    // A target 1.5 RPM below the maximum already counts as leaving the top.
    const std::vector<FanReading> lowered{{0, 4900, 1200, 5000, 4998.5}};
    EXPECT_TRUE(watcher.observe(lowered, 15).empty());
    EXPECT_FALSE(watcher.since.contains(0));
    // The wait starts anew at 16, so the note comes at 16 + 20 = 36.
    EXPECT_EQ(hold(watcher, 16, 25, 0), std::vector<double>{36});

    // A fan at its minimum is not at its top, whatever its target.
    TopSpeedWatcher stopped;
    for (int t = 0; t < 30; ++t) EXPECT_TRUE(stopped.observe(std::vector<FanReading>{{0, 1200}}, t).empty());
}

TEST(TopSpeedWatcher, FansAreWatchedEachOnTheirOwn) {
    TopSpeedWatcher watcher;
    std::vector<TopSpeedWatcher::Observation> seen;
    for (int t = 0; t <= 30; ++t) {
        // Fan 1 reaches its top at 10 s and is noted at 30 s, after fan 0 at 20 s.
        const std::vector<FanReading> fans{{0, 4900}, {1, t >= 10 ? 5100.0 : 3000.0, 1200, 5200, t >= 10 ? 5200.0 : 3000.0}};
        for (const auto& observation : watcher.observe(fans, t)) seen.push_back(observation);
    }
    EXPECT_EQ(seen, (std::vector<TopSpeedWatcher::Observation>{{0, 4900}, {1, 5100}}));
}

} // namespace
} // namespace aerlo
