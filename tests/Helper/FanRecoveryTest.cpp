/*
 * Checks how fans are put back under automatic control and how those that don't confirm it are
 * followed up. A scripted fake counts writes and plays back mode readings, so a test can tell
 * another attempt from a mere check. One restore, the message built from outcomes and the timed
 * retries are tested in turn.
 */
#include "Helper/FanRecovery.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>

namespace aerlo {
namespace {

using R = RestoreOutcome;

// Fans whose mode reads back a scripted sequence (the last value repeats).
struct ScriptedFans : FanModeIO {
    // A fan that is read needs at least one scripted value, since front() on an empty deque is
    // undefined. Its number is the single digit in the key: "F0Md" gives 0.
    std::map<int, std::deque<std::optional<double>>> reads;
    std::map<int, int> writes;

    std::string fanModeKey(int fan) override { return "F" + std::to_string(fan) + "Md"; }
    void write(const std::string& key, double) override { ++writes[key[1] - '0']; }
    std::optional<double> readNumber(const std::string& key) override {
        auto& script = reads[key[1] - '0'];
        auto value = script.front();
        if (script.size() > 1) script.pop_front();
        return value;
    }
};

// A mode of zero counts as restored. With reads 1 then 0, the first check fails, a second write
// follows and the next read settles it: two writes, one pause.
TEST(FanRecovery, RestoreTriesThreeTimesAndTellsWhatTheLastReadSaw) {
    struct Case {
        std::deque<std::optional<double>> reads;
        RestoreOutcome outcome;
        int writes;
    } cases[] = {
        {{0.0}, R::restored, 1},
        {{-0.0}, R::restored, 1},
        {{1.0, 0.0}, R::restored, 2},
        {{1.0}, R::failed, 3},
        {{1.0, 1.0, std::nullopt}, R::unverified, 3},
        {{std::nullopt, std::nullopt, 1.0}, R::failed, 3},
    };
    for (const auto& c : cases) {
        ScriptedFans fans;
        fans.reads[0] = c.reads;
        std::vector<double> pauses;
        const auto outcomes = restoreAutomatic(fans, {0}, 3, [&](double s) { pauses.push_back(s); });
        EXPECT_EQ(outcomes, std::vector<R>{c.outcome});
        EXPECT_EQ(fans.writes[0], c.writes);
        EXPECT_EQ(pauses, std::vector<double>(std::size_t(c.writes - 1), 0.05)); // 50 ms before each retry
    }
}

TEST(FanRecovery, MessageNamesFansFromOne) {
    EXPECT_EQ(FanRecovery::message({R::failed, R::restored, R::unverified}),
              "macOS hasn't confirmed control of every fan (fan 1 still manual; fan 3 couldn't be checked). "
              "Aerlo keeps trying.");
    EXPECT_EQ(FanRecovery::message({R::failed, R::failed}),
              "macOS hasn't confirmed control of every fan (fan 1, 2 still manual). Aerlo keeps trying.");
    // The second argument gives the index behind each outcome, so this single outcome belongs to
    // index 1, shown as fan 2.
    EXPECT_EQ(FanRecovery::message({R::unverified}, std::vector<int>{1}),
              "macOS hasn't confirmed control of every fan (fan 2 couldn't be checked). Aerlo keeps trying.");
    EXPECT_EQ(FanRecovery::message({R::restored, R::restored}), std::nullopt);
    EXPECT_EQ(FanRecovery::message({}), std::nullopt);
}

TEST(FanRecovery, RetriesAFanAtMostEveryThirtySeconds) {
    ScriptedFans fans;
    fans.reads[0] = {1.0};
    fans.reads[1] = {1.0};
    FanRecovery recovery;
    // Index 2 is restored and not kept. At 129.9 only 29.9 seconds have passed since 100, so
    // nothing is tried; at 130 a retry is due, and its failure moves the time to 130.
    recovery.record({R::failed, R::unverified, R::restored}, {0, 1, 2}, 100);
    EXPECT_EQ(recovery.unresolved, (std::map<int, double>{{0, 100}, {1, 100}}));

    const auto noPause = [](double) {};
    EXPECT_TRUE(recovery.retry(fans, 102, noPause).fans.empty());
    EXPECT_TRUE(recovery.retry(fans, 129.9, noPause).fans.empty());
    EXPECT_EQ(fans.writes[0], 0);

    fans.reads[1] = {0.0}; // fan 2 came back by itself: dropped without another attempt
    const auto retried = recovery.retry(fans, 130, noPause);
    EXPECT_EQ(retried.fans, std::vector<int>{0});
    EXPECT_EQ(retried.outcomes, std::vector<R>{R::failed});
    EXPECT_EQ(recovery.unresolved, (std::map<int, double>{{0, 130}}));
    EXPECT_EQ(fans.writes[1], 0);

    recovery.forget(0);
    EXPECT_TRUE(recovery.unresolved.empty());
}

} // namespace
} // namespace aerlo
