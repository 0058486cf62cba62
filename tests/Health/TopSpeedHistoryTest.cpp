/*
 * Checks how the history of each fan's highest daily speed is recorded, summarised and stored.
 * Recording turns a moment into a local calendar day and keeps the highest speed of that day, so
 * these tests set TZ before they ask for the current calendar. Summaries are made from histories
 * filled in by hand, which keeps calendars out of the arithmetic. The storage tests share a
 * fixture with a temporary folder and go through save and load, including values that cannot be
 * read back.
 */
#include "Health/TopSpeedHistory.h"
#include "Platform/AtomicFile.h"
#include "Platform/UserDefaults.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;
using testing::TemporaryDirectory;

// Seconds in a day without a clock change. Multiplied by a whole number it gives a midnight in
// UTC, which is why tests that use day numbers with a calendar set TZ to UTC.
constexpr double day = 86400;

// 2025-03-10 00:00 in Berlin (UTC+1).
const Date berlinMidnight = Date::fromUnix(1741561200);

// Fills the days directly instead of through record, so no calendar, order or speed check applies
// and entries stay in the order given. Day 3 becomes Date 259200. An empty list leaves the fan
// without an entry at all.
TopSpeedHistory historyOf(const std::vector<std::pair<double, double>>& dayRPMs, int fan = 0) {
    TopSpeedHistory history;
    for (const auto& [dayIndex, rpm] : dayRPMs) history.fans[fan].push_back({Date{dayIndex * day}, rpm});
    return history;
}

TEST(TopSpeedHistory, DaysFollowTheLocalCalendarAcrossMidnight) {
    ScopedEnvironment zone("TZ", "Europe/Berlin");
    // The calendar is taken once, after TZ is set; the UTC half further down has to ask for a new
    // one.
    const auto calendar = Calendar::current();
    TopSpeedHistory history;
    EXPECT_TRUE(history.record(0, 4800, berlinMidnight.addingSeconds(-60), calendar)); // 23:59 the day before
    EXPECT_TRUE(history.record(0, 4700, berlinMidnight.addingSeconds(60), calendar));  // 00:01, a new day
    // 4750 beats the 4700 already held for this day, so the entry is raised in place. The 4740
    // that follows is lower, so record returns false and changes nothing.
    EXPECT_TRUE(history.record(0, 4750, berlinMidnight.addingSeconds(23 * 3600), calendar));
    EXPECT_FALSE(history.record(0, 4740, berlinMidnight.addingSeconds(22 * 3600), calendar));
    ASSERT_EQ(history.fans[0].size(), 2u);
    EXPECT_EQ(history.fans[0][0].day, berlinMidnight.addingSeconds(-day));
    EXPECT_EQ(history.fans[0][1].day, berlinMidnight);
    EXPECT_EQ(history.fans[0][1].rpm, 4750);

    // The same moments in UTC all fall on one day.
    ScopedEnvironment utc("TZ", "UTC");
    // Berlin's midnight is 23:00 UTC, so these two moments are 22:59 and 23:01 of the same UTC
    // day. The second, slower one adds no entry.
    TopSpeedHistory inUTC;
    inUTC.record(0, 4800, berlinMidnight.addingSeconds(-60), Calendar::current());
    inUTC.record(0, 4700, berlinMidnight.addingSeconds(60), Calendar::current());
    EXPECT_EQ(inUTC.fans[0].size(), 1u);
}

TEST(TopSpeedHistory, DaysStartWhereTheClockChangeLeavesThem) {
    ScopedEnvironment zone("TZ", "Europe/Berlin");
    TopSpeedHistory history;
    // 2025-03-30 is 23 hours long; the next day starts 23 h after its midnight.
    const Date march30 = Date::fromUnix(1743289200);
    // 22.5 h after midnight is still the short day, 23.5 h is half an hour into the next. Counting
    // days as 86400 s would put both into one entry.
    history.record(0, 4800, march30.addingSeconds(22.5 * 3600), Calendar::current());
    history.record(0, 4800, march30.addingSeconds(23.5 * 3600), Calendar::current());
    ASSERT_EQ(history.fans[0].size(), 2u);
    EXPECT_EQ(history.fans[0][1].day, march30.addingSeconds(23 * 3600));
}

TEST(TopSpeedHistory, IgnoresSpeedsWithoutMeaningAndDaysOutOfOrder) {
    ScopedEnvironment zone("TZ", "UTC");
    const auto calendar = Calendar::current();
    TopSpeedHistory history;
    // A refused speed must not even create the fan's entry, which the check for an empty map after
    // the loop would show.
    for (double rpm : {0.0, -5.0, std::nan(""), double(INFINITY)}) EXPECT_FALSE(history.record(0, rpm, Date{10 * day}, calendar));
    EXPECT_TRUE(history.fans.empty());
    EXPECT_TRUE(history.record(0, 4000, Date{10 * day}, calendar));
    EXPECT_TRUE(history.record(0, 4000, Date{12 * day}, calendar));
    // Day 11 has no entry and lies before the newest day, 12, so adding it would break the
    // ascending order of the days.
    EXPECT_FALSE(history.record(0, 4500, Date{11 * day}, calendar)); // after a clock change
    EXPECT_TRUE(history.record(0, 4500, Date{10 * day + 5}, calendar)); // a day it has is still raised
    EXPECT_EQ(history.fans[0].size(), 2u);
}

TEST(TopSpeedHistory, KeepsTheNewestHundredEightyDaysPerFan) {
    ScopedEnvironment zone("TZ", "UTC");
    TopSpeedHistory history;
    // Days 0 to 180 are one more than is kept, so day 0 drops out and day 1 becomes the front. The
    // last speed is 4000 + 180 = 4180.
    for (int i = 0; i < 181; ++i) history.record(0, 4000 + i, Date{i * day}, Calendar::current());
    // The limit counts per fan: day 0 is still accepted for fan 1, whose own history is empty.
    history.record(1, 4000, Date{0}, Calendar::current());
    ASSERT_EQ(history.fans[0].size(), 180u);
    EXPECT_EQ(history.fans[0].front().day, Date{day});
    EXPECT_EQ(history.fans[0].back().rpm, 4180);
    EXPECT_EQ(history.fans[1].size(), 1u);
}

TEST(TopSpeedHistory, ChangeNeedsSixDaysAndTwoWeeksBetweenEarlyAndLateDays) {
    // The baseline is the median of the first five days and the latest speed the median of the
    // last three, with fewer days taken as they are. For late speeds 4700, 4750 and 4800 the
    // latest is 4750, and the change is 4750 / 5000 − 1 = −0.05. With eight days the sixth is the
    // first late one, so its distance from the fifth decides whether a change is given.
    struct Case {
        std::vector<std::pair<double, double>> days;
        double baseline;
        double latest;
        std::optional<double> change;
    };
    const Case cases[] = {
        {{{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {4, 5000}}, 5000, 5000, std::nullopt},
        // Six or seven days: the last three overlap the first five.
        {{{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {4, 5000}, {30, 4000}}, 5000, 5000, std::nullopt},
        {{{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {4, 5000}, {24, 4700}, {25, 4750}, {26, 4800}}, 5000, 4750,
         -0.05},
        // The sixth day exactly 14 days after the fifth: enough.
        {{{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {4, 5000}, {18, 4700}, {25, 4750}, {26, 4800}}, 5000, 4750,
         -0.05},
        // The sixth day only 13 days after the fifth.
        {{{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {4, 5000}, {17, 4700}, {25, 4750}, {26, 4800}}, 5000, 4750,
         std::nullopt},
        {{{0, 4000}, {1, 4100}}, 4050, 4050, std::nullopt},
        {{{0, 4000}}, 4000, 4000, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto speed = FanTopSpeed::make(0, historyOf(c.days));
        ASSERT_TRUE(speed);
        EXPECT_EQ(speed->baseline, c.baseline) << c.days.size();
        EXPECT_EQ(speed->latest, c.latest) << c.days.size();
        ASSERT_EQ(speed->change.has_value(), c.change.has_value()) << c.days.size();
        if (c.change) {
            // Compared with a tolerance because −0.05 has no exact binary form and the division
            // rounds.
            EXPECT_NEAR(*speed->change, *c.change, 1e-12);
        }
        EXPECT_EQ(speed->days, int(c.days.size()));
        EXPECT_EQ(speed->since, Date{c.days.front().first * day});
        EXPECT_EQ(speed->lastSeen, Date{c.days.back().first * day});
    }
}

TEST(TopSpeedHistory, TopSpeedsComeInFanOrderAndSkipFansWithoutDays) {
    // Fan 2 goes in before fan 0, so the expected order comes from the index, not from the order
    // of insertion. Fan 1 is present without days and fan 7 is absent; both must give no summary.
    TopSpeedHistory history = historyOf({{0, 4000}}, 2);
    history.fans[0] = {{Date{0}, 5000}};
    history.fans[1] = {};
    const auto speeds = history.topSpeeds();
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_EQ(speeds[0].fan, 0);
    EXPECT_EQ(speeds[1].fan, 2);
    EXPECT_FALSE(FanTopSpeed::make(1, history));
    EXPECT_FALSE(FanTopSpeed::make(7, history));
}

TEST(TopSpeedHistory, Median) {
    // No values give 0 instead of failing. The input need not be sorted, and an even count takes
    // the mean of the middle two, here (2 + 3) / 2.
    EXPECT_EQ(TopSpeedHistory::median({}), 0);
    EXPECT_EQ(TopSpeedHistory::median({3, 1, 2}), 2);
    EXPECT_EQ(TopSpeedHistory::median({4, 1, 3, 2}), 2.5);
}

// Gives each test its own defaults file. The folder must be declared before the defaults, because
// members are initialised in that order and the file's path is built from it.
class TopSpeedHistoryStore : public ::testing::Test {
protected:
    TemporaryDirectory folder;
    UserDefaults defaults{folder / "defaults.json"};
};

TEST_F(TopSpeedHistoryStore, StoredWithFanIndexesAsMemberNames) {
    TopSpeedHistory history = historyOf({{1, 4800}, {2, 4900}}, 0);
    history.fans[1] = {{Date{day}, 5100}};
    TopSpeedHistory::save(history, defaults);
    const auto stored = *defaults.value("topSpeedHistory");
    // JSON member names are strings, so fan 0 is stored under "0". Days are stored as seconds, so
    // day 2 is 172800.
    EXPECT_EQ(stored, json::Json::parse(R"({"fans": {"0": [{"day": 86400.0, "rpm": 4800.0},
                                                          {"day": 172800.0, "rpm": 4900.0}],
                                                   "1": [{"day": 86400.0, "rpm": 5100.0}]}})"));
    EXPECT_EQ(TopSpeedHistory::load(defaults), history);
}

TEST_F(TopSpeedHistoryStore, UnreadableHistoryLoadsEmptyAndIsKeptAsideBeforeItIsReplaced) {
    // "left" is no fan index, and one such name makes the whole history unreadable.
    const json::Json unreadable = json::Json::parse(R"({"fans": {"left": [{"day": 0, "rpm": 4800}]}})");
    defaults.set("topSpeedHistory", unreadable);
    EXPECT_EQ(TopSpeedHistory::load(defaults), TopSpeedHistory{});
    // An entry without its speed, an object without fans and a value that is no object.
    for (const char* broken : {R"({"fans": {"0": [{"day": 0}]}})", R"({})", R"("text")"}) {
        defaults.set("topSpeedHistory", json::Json::parse(broken));
        EXPECT_EQ(TopSpeedHistory::load(defaults), TopSpeedHistory{}) << broken;
    }

    // Loading kept each unreadable value aside; the save below must keep the last one aside exactly once.
    const auto asideCopies = [&] {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("topSpeedHistory.corrupt-")) copies.push_back(entry);
        return copies;
    };
    // Clears the copies left by the loads above, so that the count below covers only what happens
    // from the save on.
    for (const auto& copy : asideCopies()) std::filesystem::remove(copy);
    // No load comes between this and the save, so the copy has to be made by save itself.
    defaults.set("topSpeedHistory", unreadable);
    const auto fresh = historyOf({{3, 4700}});
    TopSpeedHistory::save(fresh, defaults);
    EXPECT_EQ(TopSpeedHistory::load(defaults), fresh);
    const auto copies = asideCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(json::parse(*readFile(copies[0])), unreadable);

    auto broken = fresh;
    // JSON has no number for infinity. A history that cannot be written must leave the stored one
    // as it was.
    broken.fans[0][0].rpm = INFINITY;
    TopSpeedHistory::save(broken, defaults);
    EXPECT_EQ(TopSpeedHistory::load(defaults), fresh);
}

} // namespace
} // namespace aerlo
