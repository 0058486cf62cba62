/*
 * Checks how a series of noise calibrations and the fans' own top speeds become a health status,
 * and how finding() picks the cause to name. The helpers build checks with one level at every
 * speed, so an expected loudness change is a plain difference of two levels. compareChecks() looks
 * at the checks alone, while the FanHealthReport constructor also weighs the speeds of single
 * fans. The newest check decides which older ones it can be compared with, and trend, change and
 * status follow from those.
 */
#include "Health/FanHealthReport.h"
#include "Health/HealthFinding.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Status = FanHealthReport::Status;

constexpr double day = 86400;

// A check that measured the same level at every speed, so its health loudness is that level.
NoiseCalibration check(double dayIndex, double level, std::string microphone = "Built-in Microphone",
                       size_t pointCount = 7, double topRPM = 5000) {
    const std::vector<double> fractions{0, 0.25, 0.5, 0.625, 0.75, 0.875, 1};
    NoiseCalibration calibration;
    calibration.date = Date{dayIndex * day};
    calibration.microphone = std::move(microphone);
    calibration.fanCount = 1;
    calibration.isWeighted = true;
    // A lower pointCount stands for a run that stopped early: 4 points end at 0.625. In between,
    // the speed follows the fraction, so 0.75 gives 1000 + 4000 × 0.75 = 4000 RPM.
    for (size_t i = 0; i < pointCount; ++i) {
        NoiseCalibration::Point point;
        point.fraction = fractions[i];
        point.level = level;
        // Stopped at the bottom, as most fans are; the curve then runs over the fraction, which keeps the
        // levels at the knots exact.
        point.rpms = {fractions[i] == 0 ? 0 : fractions[i] == 1 ? topRPM : 1000 + 4000 * fractions[i]};
        calibration.points.push_back(point);
    }
    return calibration;
}

// The microphone check makes the run count as referenced; its accuracy can then raise the noise
// floor.
NoiseCalibration referenced(NoiseCalibration calibration, std::optional<double> accuracy) {
    MicrophoneCheck microphone;
    microphone.offset = -15;
    calibration.microphoneCheck = microphone;
    calibration.accuracy = accuracy;
    return calibration;
}

std::vector<CalibrationRecord> records(const std::vector<NoiseCalibration>& calibrations) {
    std::vector<CalibrationRecord> result;
    for (const auto& calibration : calibrations)
        result.push_back({Uuid::random(), CalibrationRecord::Purpose::healthCheck, calibration, false});
    return result;
}

FanTopSpeed topSpeed(int fan, std::optional<double> change) {
    FanTopSpeed speed;
    speed.fan = fan;
    speed.change = change;
    speed.since = Date{40 * day};
    return speed;
}

TEST(FanHealthReport, WithoutRecordsNothingIsKnown) {
    const FanHealthReport report({}, {});
    EXPECT_EQ(report, FanHealthReport{});
    EXPECT_EQ(report.status, Status::unknown);
    EXPECT_EQ(report.noiseFloor, 1);
    EXPECT_FALSE(report.firstCheck);
    EXPECT_FALSE(report.lastCheck);
    EXPECT_EQ(finding(report), HealthFinding::noCheck);
}

TEST(FanHealthReport, OnlyRunsLikeTheNewestAreCompared) {
    // The older check used another microphone and drops out. The newest is then its own baseline,
    // with a trend value of 0, and a single check gives no change to judge.
    const auto report = FanHealthReport::compareChecks(records({check(0, 30), check(50, 35, "USB Microphone")}));
    EXPECT_EQ(report.status, Status::unknown);
    EXPECT_EQ(report.comparableChecks, 1);
    EXPECT_EQ(report.firstCheck, Date{50 * day});
    EXPECT_EQ(report.lastCheck, Date{50 * day});
    EXPECT_EQ(report.trend, (std::vector<FanHealthReport::TrendPoint>{{Date{50 * day}, 0}}));
    EXPECT_FALSE(report.loudnessChange);
    EXPECT_EQ(finding(report), HealthFinding::oneCheck);
}

TEST(FanHealthReport, StatusFollowsTheNoiseFloor) {
    struct Case {
        bool isReferenced;
        std::optional<double> accuracy;
        double change;
        Status status;
    };
    // Watch begins at 1.5 times the noise floor and attention at 3 times, each limit included. The
    // floor is 1 dB without a reference and also for an accuracy of 0.4. An accuracy of 1.2 lifts
    // it to 1.2, which moves the limits to 1.8 and 3.6.
    const Case cases[] = {
        {false, std::nullopt, 1.4, Status::good},     {false, std::nullopt, 1.5, Status::watch},
        {false, std::nullopt, 2.99, Status::watch},   {false, std::nullopt, 3.0, Status::attention},
        {true, 0.4, 1.49, Status::good},              {true, 0.4, 1.5, Status::watch},
        {true, 0.4, 3.0, Status::attention},          {true, 1.2, 1.75, Status::good},
        {true, 1.2, 1.8, Status::watch},              {true, 1.2, 3.55, Status::watch},
        {true, 1.2, 3.6, Status::attention},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.accuracy.value_or(-1) << " " << c.change);
        auto first = check(0, 0), newest = check(100, c.change);
        if (c.isReferenced) {
            first = referenced(first, c.accuracy);
            newest = referenced(newest, c.accuracy);
        }
        // Handed over newest first, so the order has to come from the dates and not from the list.
        const auto report = FanHealthReport::compareChecks(records({newest, first}));
        EXPECT_EQ(report.isReferenced, c.isReferenced);
        EXPECT_NEAR(*report.loudnessChange, c.change, 1e-9);
        EXPECT_EQ(report.status, c.status);
        EXPECT_EQ(report.comparableChecks, 2);
    }
}

TEST(FanHealthReport, BaselineJoinsTheSecondCheckOnlyWhenItCameSoon) {
    // Ten days apart, the first two checks share the baseline: (30 + 32) / 2 = 31, so 30, 32 and
    // 33 read -1, 1 and 2. Forty days apart, the first is the baseline alone and they read 0, 2
    // and 3.
    const std::pair<double, std::vector<double>> cases[] = {{10, {-1, 1, 2}}, {40, {0, 2, 3}}};
    for (const auto& [secondDay, loudness] : cases) {
        const auto report = FanHealthReport::compareChecks(
            records({check(0, 30), check(secondDay, 32), check(secondDay + 10, 33)}));
        ASSERT_EQ(report.trend.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(report.trend[i].loudness, loudness[i], 1e-9) << secondDay;
        EXPECT_EQ(report.trend[1].date, Date{secondDay * day});
    }
}

TEST(FanHealthReport, AnAbortedNewestRunStillDecidesAndIsJudged) {
    // The short newest run sets the date of the last check but is not counted as comparable. Its
    // level of 45 must not reach the loudness change, which is 30.5 - 30.
    const auto report = FanHealthReport::compareChecks(
        records({check(0, 30), check(60, 30.5), check(90, 45, "Built-in Microphone", 4, 4400)}));
    EXPECT_EQ(report.comparableChecks, 2);
    EXPECT_EQ(report.lastCheck, Date{90 * day});
    EXPECT_NEAR(*report.loudnessChange, 0.5, 1e-9); // from the comparable checks only
    EXPECT_FALSE(report.topSpeedChange);             // its top point is at 0.75

    // 4400 / 5000 - 1 = -0.12. A loudness change of 0.5 is below the watch limit, so attention
    // comes from the top speed.
    const auto slowed = FanHealthReport::compareChecks(records({check(0, 30), check(60, 30.5, "Built-in Microphone", 7, 4400)}));
    EXPECT_NEAR(*slowed.topSpeedChange, -0.12, 1e-12);
    EXPECT_EQ(slowed.status, Status::attention);
    EXPECT_EQ(finding(slowed), HealthFinding::fansMuchSlower);
}

TEST(FanHealthReport, TopSpeedIsComparedOnlyAtTheTopOfTheRange) {
    // A speed measured at 0.95 of the range would pass for a slower fan if it were compared with
    // one measured at 1.
    auto low = check(0, 30);
    low.points.back().fraction = 0.95;
    EXPECT_FALSE(topSpeedRPM(low));
    EXPECT_EQ(topSpeedRPM(check(0, 30)), 5000);
    EXPECT_FALSE(topSpeedRPM(NoiseCalibration{}));
}

TEST(FanHealthReport, ANewWhineIsAToneTheFirstCheckDidNotHave) {
    // The newest tonality is 14 both times. At 11 the first check already had the tone; at 10.5 it
    // did not, and the whine is new.
    const std::pair<double, bool> cases[] = {{10.5, true}, {11, false}};
    for (const auto& [firstTonality, isNew] : cases) {
        auto first = check(0, 30), newest = check(100, 30);
        first.points[4].tonality = firstTonality; // 0.75
        newest.points[4].tonality = 14;
        // Points are paired by nearby fractions, so this one is still compared with the first
        // check's 0.75. Its RPM was set before the shift and stays 4000, the figure reported.
        newest.points[4].fraction = 0.79;         // near enough
        const auto report = FanHealthReport::compareChecks(records({first, newest}));
        EXPECT_EQ(report.newWhineRPM.has_value(), isNew) << firstTonality;
        if (isNew) {
            EXPECT_EQ(report.newWhineRPM, 4000);
            EXPECT_EQ(report.status, Status::watch);
        }
    }
}

TEST(FanHealthReport, AFanThatSlowedRaisesTheStatusAndIsNamed) {
    const auto checks = records({check(0, 30), check(100, 30)});
    struct Case {
        std::vector<FanTopSpeed> speeds;
        Status status;
        std::optional<int> weakFan;
    };
    // Both checks are alike, so the status follows from the fans' speeds. The fan with the largest
    // loss is named, -0.12 before -0.07, and on a tie the first in the list. A fan that sped up or
    // has no change is not named.
    const Case cases[] = {
        {{topSpeed(0, 0.05), topSpeed(1, -0.07)}, Status::watch, 1},
        {{topSpeed(0, -0.12), topSpeed(1, -0.07)}, Status::attention, 0},
        {{topSpeed(0, 0.05), topSpeed(1, std::nullopt)}, Status::good, std::nullopt},
        {{topSpeed(0, -0.07), topSpeed(1, -0.07)}, Status::watch, 0},
    };
    for (const auto& c : cases) {
        const FanHealthReport report(checks, c.speeds);
        EXPECT_EQ(report.status, c.status);
        EXPECT_EQ(report.fanTopSpeeds, c.speeds);
        EXPECT_EQ(report.weakFan.has_value(), c.weakFan.has_value());
        if (c.weakFan) {
            EXPECT_EQ(report.weakFan->fan, *c.weakFan);
        }
    }
    // Daily top speeds speak even without two comparable checks.
    EXPECT_EQ(FanHealthReport({}, {topSpeed(0, -0.06)}).status, Status::watch);
}

// The page's sentence names the most telling cause: a weak fan before a new whine before the fans' top speed.
TEST(FanHealthReport, FindingNamesTheCause) {
    FanHealthReport report;
    // With two comparable checks, finding() has to name a cause and cannot answer noCheck or
    // oneCheck.
    report.comparableChecks = 2;
    report.firstCheck = Date{0};
    struct Case {
        Status status;
        std::optional<FanTopSpeed> weakFan;
        std::optional<double> newWhineRPM;
        std::optional<double> topSpeedChange;
        HealthFinding finding;
    };
    // The status limits which cause fits. Under attention, a fan at -0.07 is passed over for the
    // top speed at -0.2, but at -0.12 the fan comes first. Under watch, a top speed change of
    // -0.04 is too small to name, so the finding is louder.
    const Case cases[] = {
        {Status::good, {}, {}, {}, HealthFinding::same},
        {Status::watch, topSpeed(1, -0.07), 2400, -0.06, HealthFinding::fanSlower},
        {Status::watch, {}, 2412.5, -0.06, HealthFinding::newWhine},
        {Status::watch, {}, {}, -0.06, HealthFinding::fansSlower},
        {Status::watch, {}, {}, -0.04, HealthFinding::louder},
        {Status::attention, topSpeed(0, -0.12), {}, -0.2, HealthFinding::fanMuchSlower},
        {Status::attention, topSpeed(0, -0.07), {}, -0.2, HealthFinding::fansMuchSlower},
        {Status::attention, {}, {}, {}, HealthFinding::clearlyLouder},
    };
    for (const auto& c : cases) {
        // The same report serves each case, so all four fields are overwritten; a cause left from
        // the case before would change the finding.
        report.status = c.status;
        report.weakFan = c.weakFan;
        report.newWhineRPM = c.newWhineRPM;
        report.topSpeedChange = c.topSpeedChange;
        EXPECT_EQ(finding(report), c.finding) << int(c.finding);
    }
}

} // namespace
} // namespace aerlo
