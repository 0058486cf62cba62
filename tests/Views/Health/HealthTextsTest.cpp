/*
 * Checks the wording, tints and rounding of the Fan Health page as plain functions, without a
 * model or a page. Most tests run a table of inputs through one function and compare the exact
 * text or value that comes back. Times are passed in as arguments, so the results do not hang on
 * the clock, and the fixture sets the language and the time zone before each test. Many table rows
 * sit right on a limit or one small step past it, so changing a threshold, a rounding rule or the
 * order of the conditions shows up as a single failing row.
 */
#include "Support/ScopedEnvironment.h"
#include "Views/Health/HealthTexts.h"
#include "Health/HealthFinding.h"

#include <gtest/gtest.h>
#include <set>

namespace aerlo {
namespace {

using Status = FanHealthReport::Status;
using testing::ScopedEnvironment;

// Google Test creates a new fixture for each test, so both settings are in place before the test
// body runs.
class HealthTexts : public ::testing::Test {
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    // Month names depend on the zone: Date{0} is the first instant of January 2001 in UTC, but a
    // zone to the west would still be in December 2000.
    ScopedEnvironment zone{"TZ", "UTC"};
};

// Gives UTF-8 text that compares with the literals and prints readably when an expectation fails.
std::string str(const QString& text) { return text.toStdString(); }

TEST_F(HealthTexts, StatusRowFollowsTheStatusAndPrefersTheNarration) {
    const struct {
        Status status;
        healthTexts::Look look;
    } cases[] = {
        {Status::unknown, {"heart", "gray", "Not Enough Data"}},
        {Status::good, {"heart.fill", "green", "Healthy"}},
        {Status::watch, {"exclamationmark.triangle.fill", "orange", "Worth Watching"}},
        {Status::attention, {"wrench.and.screwdriver.fill", "red", "Needs Attention"}},
    };
    // Symbol, tint and title are compared as one value; the title in the message tells which row
    // failed.
    for (const auto& c : cases) EXPECT_EQ(healthTexts::statusLook(c.status), c.look) << str(c.look.title);

    FanHealthReport report;
    // Without a narration the subtitle falls back to the summary worded from the report.
    EXPECT_EQ(healthTexts::statusSubtitle(report, std::nullopt), healthTexts::summary(report));
    EXPECT_EQ(str(healthTexts::statusSubtitle(report, "Your fans sound as they did.")), "Your fans sound as they did.");
}

// Without a catalogue the page says each finding in the source's words, with its arguments (the first check's
// month, the weak fan's number and month, the whine's speed).
TEST_F(HealthTexts, SummaryWordsEveryFinding) {
    // Sets only what the sentences use. The baseline and latest speeds keep their defaults, since
    // the summary gives the fan's number and month but no speed.
    const auto topSpeed = [](int fan, double change) {
        FanTopSpeed speed;
        speed.fan = fan;
        speed.change = change;
        speed.since = Date{40 * 86400.0}; // February 2001
        return speed;
    };
    struct Case {
        Status status;
        int checks;
        std::optional<FanTopSpeed> weakFan;
        std::optional<double> newWhineRPM;
        std::optional<double> topSpeedChange;
        const char* text;
    };
    // The rows show which finding wins. Under watch, a weak fan comes before a whine, a whine
    // before the overall top speed, and louder fans are what remains: -0.06 still counts as a
    // lower top speed, -0.04 does not. Under attention, a fan at -0.12 is named, while one at
    // -0.07 gives way to the sentence about all fans, whose change is -0.2. The whine at 2412.5 is
    // rounded up to 2413.
    const Case cases[] = {
        {Status::unknown, 0, {}, {}, {},
         "Check your fans once to start tracking their health. Aerlo listens to them at every speed, like "
         "calibrating noise."},
        {Status::unknown, 1, {}, {}, {},
         "One check so far. Check again in a few months, and Aerlo will compare how your fans sound."},
        {Status::good, 2, {}, {}, {}, "Your fans sound the same as in January 2001. Nothing to do."},
        {Status::watch, 2, topSpeed(1, -0.07), 2400, -0.06,
         "Fan 2 reaches a slightly lower top speed than in February 2001. Keep an eye on it."},
        {Status::watch, 2, {}, 2412.5, -0.06,
         "A new whine appeared around 2413 RPM. Keep an eye on it and check again in a few weeks."},
        {Status::watch, 2, {}, {}, -0.06,
         "Your fans reach a slightly lower top speed than in January 2001. Check again in a few weeks."},
        {Status::watch, 2, {}, {}, -0.04,
         "Your fans are a little louder than in January 2001. Dust may be building up. Check again in a few weeks."},
        {Status::attention, 2, topSpeed(0, -0.12), {}, -0.2,
         "Fan 1 no longer reaches its usual top speed. Consider having it looked at."},
        {Status::attention, 2, topSpeed(0, -0.07), {}, -0.2,
         "Your fans no longer reach their top speed. Consider having them looked at."},
        {Status::attention, 2, {}, {}, {},
         "Your fans are clearly louder than in January 2001. Cleaning the vents or having the fans serviced may help."},
    };
    std::set<HealthFinding> seen;
    FanHealthReport report;
    // The sentences that compare with the first check take "January 2001" from this date.
    report.firstCheck = Date{0};
    // One report serves all the rows, so each row has to overwrite the five fields it varies;
    // otherwise a weak fan or whine would carry over into the next.
    for (const auto& c : cases) {
        report.status = c.status;
        report.comparableChecks = c.checks;
        report.weakFan = c.weakFan;
        report.newWhineRPM = c.newWhineRPM;
        report.topSpeedChange = c.topSpeedChange;
        seen.insert(finding(report));
        EXPECT_EQ(str(healthTexts::summary(report)), c.text);
    }
    // Ten rows must give ten different findings. Two rows that reached the same one would shrink
    // the set, even if their texts matched.
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(HealthTexts, ChangesAndSpeedsAreSignedAndRoundedAsShown) {
    EXPECT_EQ(str(healthTexts::loudnessChange(1.44)), "+1.4 dB");
    EXPECT_EQ(str(healthTexts::loudnessChange(-0.6)), "-0.6 dB");
    EXPECT_EQ(str(healthTexts::loudnessChange(0)), "+0.0 dB");
    EXPECT_EQ(str(healthTexts::loudnessChange(-0.03)), "+0.0 dB"); // no "-0.0"
    // A half rounds up: 2139.5 becomes 2140.
    EXPECT_EQ(str(healthTexts::whineSpeed(2139.5)), "2140 RPM");
    EXPECT_EQ(str(healthTexts::whineSpeed(12400.2)), "12400 RPM"); // never grouped
}

TEST_F(HealthTexts, TopSpeedRowsByEntryAndChange) {
    const Date march = Date::fromUnix(1741824000); // 2025-03-13
    // The speeds stay fixed while the change varies, though they would themselves give about -3%.
    // Tint and percentage therefore come from the change alone, and the speeds only appear in the
    // subtitle, rounded to 5,820 and 6,000.
    auto entry = [&](std::optional<double> change) {
        return FanTopSpeed{.fan = 0, .baseline = 5999.5, .latest = 5819.5, .change = change, .since = march};
    };
    // The tint is chosen before rounding: -0.05 is orange and -0.049 green, yet both read "-5%".
    // Red already includes -0.10. A change of -0.004 rounds to zero and is shown with a plus. A
    // missing entry and an entry without a change are both gray, but only the latter can name a
    // speed.
    const struct {
        std::optional<FanTopSpeed> entry;
        healthTexts::TopSpeedRow row;
    } cases[] = {
        {std::nullopt, {"gray", "Not seen at full speed yet. Aerlo notes it whenever this fan runs at Max.", ""}},
        {entry(std::nullopt),
         {"gray", "5,820 RPM at full speed. Aerlo compares once it has a few more weeks.", "Learning"}},
        {entry(-0.10), {"red", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "-10%"}},
        {entry(-0.062), {"orange", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "-6%"}},
        {entry(-0.05), {"orange", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "-5%"}},
        {entry(-0.049), {"green", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "-5%"}},
        {entry(0.018), {"green", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "+2%"}},
        {entry(0), {"green", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "+0%"}},
        {entry(-0.004), {"green", "5,820 RPM at full speed, 6,000 RPM in March 2025.", "+0%"}},
    };
    for (const auto& c : cases) {
        const auto row = healthTexts::topSpeedRow(c.entry);
        EXPECT_EQ(row.tint, c.row.tint) << str(c.row.value);
        EXPECT_EQ(str(row.subtitle), str(c.row.subtitle));
        EXPECT_EQ(str(row.value), str(c.row.value));
    }
}

TEST_F(HealthTexts, CheckAdviceByHelperLastCheckAndRecords) {
    const Date now = Date::fromUnix(1765584000);   // 2025-12-13 00:00 UTC
    const Date lastCheck = now.addingSeconds(-7'776'000); // exactly 90 days before
    const Date record = Date::fromUnix(1760000000);  // 2025-10-09
    // A helper that is not ready wins over any dates. A last check is used in preference to the
    // newer record, and the record stands in when there is none; then the advice is to check again
    // although October 9 is only about 65 days back. Exactly 90 days after a last check is still
    // soon enough, and one second more changes the advice.
    const struct {
        bool ready;
        std::optional<Date> lastCheck;
        std::optional<Date> newestRecord;
        Date now;
        std::string advice;
    } cases[] = {
        {false, lastCheck, record, now, "Install the helper in Fan Control first."},
        {true, std::nullopt, std::nullopt, now, "Listens to your fans and saves a record to compare with later."},
        {true, std::nullopt, record, now, "Last checked Oct 9, 2025. It's a good time to check again."},
        {true, lastCheck, record, now, "Last checked Sep 14, 2025. Checking every few months is plenty."},
        {true, lastCheck, record, now.addingSeconds(1), "Last checked Sep 14, 2025. It's a good time to check again."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(healthTexts::checkAdvice(c.ready, c.lastCheck, c.newestRecord, c.now)), c.advice);

    EXPECT_EQ(str(healthTexts::recordCount(0)), "None yet");
    // Only a count of one takes the singular, and zero has words of its own.
    EXPECT_EQ(str(healthTexts::recordCount(1)), "1 record");
    EXPECT_EQ(str(healthTexts::recordCount(2)), "2 records");
}

TEST_F(HealthTexts, ChartRangeCoversThreeDecibelsAndTheBandInWholeTicks) {
    using Trend = std::vector<FanHealthReport::TrendPoint>;
    auto trend = [](std::initializer_list<double> loudness) {
        Trend points;
        // The size before the push serves as the day number, so the points are dated day 0, 1, 2
        // and so on, in rising order.
        for (double value : loudness) points.push_back({Date{double(points.size()) * 86400}, value});
        return points;
    };
    // The range reaches at least from -3 to 3 and widens to whole decibels: 4.2 gives 5 and -7.3
    // gives -8, each on its own side only. A floor of 3.5 widens both sides to 4. A value of
    // exactly 3 stays on the bound and adds no further decibel.
    const struct {
        Trend trend;
        double floor;
        healthTexts::ChartRange range;
    } cases[] = {
        {trend({0, 1.2, -2.9}), 1.5, {-3, 3}},
        {trend({0, 4.2}), 1.5, {-3, 5}},
        {trend({0, 0.5}), 3.5, {-4, 4}},
        {trend({0, -7.3}), 1, {-8, 3}},
        {trend({0, 3}), 1, {-3, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(healthTexts::chartRange(c.trend, c.floor), c.range) << c.range.upper;

    // Ticks on whole decibels, from the lower bound up.
    const struct {
        // Each step divides the span evenly, so the ticks end exactly on the upper bound, with at
        // most eight intervals in these rows. A span of 8 keeps step 1, a span of 9 goes to 3, 34
        // has to go to 17, and 40 takes 5.
        healthTexts::ChartRange range;
        double step;
    } ticks[] = {{{-3, 3}, 1}, {{-3, 5}, 1}, {{-8, 4}, 2}, {{-3, 6}, 3}, {{-3, 31}, 17}, {{-3, 37}, 5}};
    for (const auto& t : ticks) EXPECT_EQ(healthTexts::tickStep(t.range), t.step) << t.range.upper;
    EXPECT_EQ(str(healthTexts::tickLabel(2)), "+2 dB");
    EXPECT_EQ(str(healthTexts::tickLabel(-3)), "-3 dB");
    EXPECT_EQ(str(healthTexts::tickLabel(0)), "+0 dB");
    // The fraction is dropped, not rounded, or this would read "+3 dB".
    EXPECT_EQ(str(healthTexts::tickLabel(2.7)), "+2 dB");
}

} // namespace
} // namespace aerlo
