#include "Support/ScopedEnvironment.h"
#include "Views/Health/HealthTexts.h"
#include "Health/HealthFinding.h"

#include <gtest/gtest.h>
#include <set>

namespace aerlo {
namespace {

using Status = FanHealthReport::Status;
using testing::ScopedEnvironment;

class HealthTexts : public ::testing::Test {
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    ScopedEnvironment zone{"TZ", "UTC"};
};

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
    for (const auto& c : cases) EXPECT_EQ(healthTexts::statusLook(c.status), c.look) << str(c.look.title);

    FanHealthReport report;
    EXPECT_EQ(healthTexts::statusSubtitle(report, std::nullopt), healthTexts::summary(report));
    EXPECT_EQ(str(healthTexts::statusSubtitle(report, "Your fans sound as they did.")), "Your fans sound as they did.");
}

// Without a catalogue the page says word for word what the report's own English summary says, for every finding
// and its arguments (month, fan number, whine speed).
TEST_F(HealthTexts, SummaryWordsEveryFinding) {
    const auto topSpeed = [](int fan, double change) {
        FanTopSpeed speed;
        speed.fan = fan;
        speed.change = change;
        speed.since = Date{40 * 86400.0};
        return speed;
    };
    std::set<HealthFinding> seen;
    FanHealthReport report;
    report.firstCheck = Date{0};
    for (auto status : {Status::unknown, Status::good, Status::watch, Status::attention})
        for (int checks : {0, 1, 2})
            for (const auto& weak : {std::optional<FanTopSpeed>{}, std::optional(topSpeed(1, -0.07)),
                                     std::optional(topSpeed(0, -0.12))})
                for (auto whine : {std::optional<double>{}, std::optional(2412.5)})
                    for (auto change : {std::optional<double>{}, std::optional(-0.06), std::optional(-0.2)}) {
                        report.status = status;
                        report.comparableChecks = checks;
                        report.weakFan = weak;
                        report.newWhineRPM = whine;
                        report.topSpeedChange = change;
                        seen.insert(finding(report));
                        EXPECT_EQ(str(healthTexts::summary(report)), report.summary()) << int(finding(report));
                    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(HealthTexts, ChangesAndSpeedsAreSignedAndRoundedAsShown) {
    EXPECT_EQ(str(healthTexts::loudnessChange(1.44)), "+1.4 dB");
    EXPECT_EQ(str(healthTexts::loudnessChange(-0.6)), "-0.6 dB");
    EXPECT_EQ(str(healthTexts::loudnessChange(0)), "+0.0 dB");
    EXPECT_EQ(str(healthTexts::loudnessChange(-0.03)), "+0.0 dB"); // no "-0.0"
    EXPECT_EQ(str(healthTexts::whineSpeed(2139.5)), "2140 RPM");
    EXPECT_EQ(str(healthTexts::whineSpeed(12400.2)), "12400 RPM"); // never grouped
}

TEST_F(HealthTexts, TopSpeedRowsByEntryAndChange) {
    const Date march = Date::fromUnix(1741824000); // 2025-03-13
    auto entry = [&](std::optional<double> change) {
        return FanTopSpeed{.fan = 0, .baseline = 5999.5, .latest = 5819.5, .change = change, .since = march};
    };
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
    EXPECT_EQ(str(healthTexts::recordCount(1)), "1 record");
    EXPECT_EQ(str(healthTexts::recordCount(2)), "2 records");
}

TEST_F(HealthTexts, ChartRangeCoversThreeDecibelsAndTheBandInWholeTicks) {
    using Trend = std::vector<FanHealthReport::TrendPoint>;
    auto trend = [](std::initializer_list<double> loudness) {
        Trend points;
        for (double value : loudness) points.push_back({Date{double(points.size()) * 86400}, value});
        return points;
    };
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
        healthTexts::ChartRange range;
        double step;
    } ticks[] = {{{-3, 3}, 1}, {{-3, 5}, 1}, {{-8, 4}, 2}, {{-3, 6}, 3}, {{-3, 31}, 17}, {{-3, 37}, 5}};
    for (const auto& t : ticks) EXPECT_EQ(healthTexts::tickStep(t.range), t.step) << t.range.upper;
    EXPECT_EQ(str(healthTexts::tickLabel(2)), "+2 dB");
    EXPECT_EQ(str(healthTexts::tickLabel(-3)), "-3 dB");
    EXPECT_EQ(str(healthTexts::tickLabel(0)), "+0 dB");
    EXPECT_EQ(str(healthTexts::tickLabel(2.7)), "+2 dB");
}

} // namespace
} // namespace aerlo
