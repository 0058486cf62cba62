/*
 * Checks how repeated noise calibrations are merged into one curve. Runs that match the newest are
 * weighted by age, accuracy and drift, shifted to its level, and averaged at the union of their
 * measured fractions, which also yields a combined accuracy. Most cases use equal dates and no
 * accuracy, so the base weights cancel and the expected averages can be checked by hand. Helpers
 * for fan speeds are tested on their own at the end.
 */
#include "Noise/CalibrationHistory.h"
#include "NoiseFixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::point;
using testing::run;

constexpr double year = 365;

TEST(CalibrationHistory, WeightHalvesEveryHundredEightyDaysAndDropsWithDrift) {
    const auto newest = run(year, {{0, 30}});
    const double sameDay = CalibrationHistory::weight(newest, newest);
    // 1 / (2.25 + 0.25) = 0.4: the squared accuracy plus a constant that stops a very accurate run
    // from gaining unlimited weight.
    EXPECT_NEAR(sameDay, 1 / (1.5 * 1.5 + 0.25), 1e-12); // no accuracy counts as 1.5 dB

    auto older = run(0, {{0, 30}});
    // 365 days are 2.03 half-lives of 180 days, and 0.5 to that power is 0.2452.
    EXPECT_NEAR(CalibrationHistory::weight(older, newest) / sameDay, 0.2452, 0.0001);
    older.roomDrift = 4;
    EXPECT_NEAR(CalibrationHistory::weight(older, newest) / sameDay, 0.2452 * 0.3, 0.0001);
    older.roomDrift = 3; // only drift above 3 dB counts
    // A negative drift lowers the weight too, here by half, while a room drift of exactly 3 dB
    // costs nothing.
    older.microphoneDrift = -2;
    EXPECT_NEAR(CalibrationHistory::weight(older, newest) / sameDay, 0.2452 * 0.5, 0.0001);

    auto accurate = newest;
    accurate.accuracy = 0.5;
    // 1 / (0.5² + 0.25) = 2, five times the weight of the run without an accuracy.
    EXPECT_NEAR(CalibrationHistory::weight(accurate, newest), 2, 1e-12);
    // The age would be -365 days and is held at zero, or the weight would grow about fourfold.
    // Drift stored in the reference does not count against the run being weighed.
    EXPECT_EQ(CalibrationHistory::weight(newest, older), sameDay); // a run newer than the reference is not favoured
}

TEST(CalibrationHistory, NewestComesBackUnchangedWithoutAnotherCompatibleRun) {
    EXPECT_FALSE(CalibrationHistory::combine({}));
    const auto newest = run(10, {{0, 30}, {1, 40}});
    EXPECT_EQ(CalibrationHistory::combine({newest}), newest);
    EXPECT_EQ(CalibrationHistory::combine({newest, run(1, {{0, 20}}, "USB Microphone")}), newest);
    auto unweighted = run(1, {{0, 20}});
    // A run that does not say whether it is weighted cannot be matched with one that does.
    unweighted.isWeighted.reset();
    EXPECT_EQ(CalibrationHistory::combine({unweighted, newest}), newest);
    EXPECT_EQ(CalibrationHistory::combine({run(1, {}), newest}), newest); // a run without points never counts
}

// Pins the shift between runs through their microphone checks.
NoiseCalibration withOffset(NoiseCalibration calibration, double offset) {
    // Takes the calibration by value, so the caller's run keeps its own check.
    MicrophoneCheck check;
    check.offset = offset;
    calibration.microphoneCheck = check;
    return calibration;
}

TEST(CalibrationHistory, SameDayRunsAverageAfterShiftingToTheNewest) {
    std::vector<std::pair<double, double>> levels;
    for (int i = 0; i <= 10; ++i) levels.emplace_back(i / 10.0, 30 + i);
    const auto older = run(100, levels);
    // The older run was built before this loop, so only the newest gets the raised levels: 2 dB
    // throughout and 4 dB at 0.5. i / 10.0 is exactly 0.5 at i = 5, which makes the comparison
    // reliable.
    for (auto& [fraction, level] : levels) level += fraction == 0.5 ? 4 : 2;
    const auto newest = run(100, levels);

    // Of equal dates the last given is the newest. Most of the grid differs by 2 dB, so that is the shift.
    const auto combined = *CalibrationHistory::combine({older, newest});
    EXPECT_EQ(combined.combinedCount, 2);
    EXPECT_EQ(combined.date, newest.date);
    ASSERT_EQ(combined.points.size(), 11u);
    // The older run is moved up 2 dB, so 37 and 39 average to 38. A mean shift would be 24 / 11 =
    // 2.18 dB and miss this value.
    EXPECT_NEAR(combined.points[5].level, ((35 + 2) + (35 + 4)) / 2.0, 1e-9);
    EXPECT_NEAR(combined.points[2].level, 32 + 2, 1e-9);
    EXPECT_EQ(combined.points[5].tonality, 0.0);
    EXPECT_EQ(combined.points[5].isNearRoom, false);
    EXPECT_FALSE(combined.points[5].passDifference);
    EXPECT_EQ(combined.points[5].rpms, std::vector<double>{3000});
}

TEST(CalibrationHistory, MicrophoneOffsetsShiftRunsInsteadOfTheCurves) {
    const auto older = withOffset(run(100, {{0, 30}, {0.5, 36}, {1, 42}}), -15);
    const auto newest = withOffset(run(100, {{0, 30}, {0.5, 38}, {1, 42}}), -17);
    const auto combined = *CalibrationHistory::combine({older, newest});
    // The shift is the newest offset minus the older one, -17 + 15 = -2 dB, giving (34 + 38) / 2 =
    // 36. The measured levels alone differ by 0, +2 and 0 dB and could not lead to -2.
    EXPECT_NEAR(combined.points[1].level, ((36 - 2) + 38) / 2.0, 1e-9);
    EXPECT_NEAR(combined.points[0].level, ((30 - 2) + 30) / 2.0, 1e-9);
}

TEST(CalibrationHistory, ARunOnlyInterpolatedAtAFractionCountsThreeTenthsAndLendsNoTones) {
    auto older = withOffset(run(100, {{0, 30}, {0.5, 36}, {1, 42}}), -15);
    older.points[1].tonality = 20;
    older.points[1].isNearRoom = true;
    // Equal offsets make the shift zero, so only the weights decide the result.
    auto newest = withOffset(run(100, {{0, 30}, {0.53, 36}, {1, 42}}), -15);
    newest.points[1].tonality = 12;
    const auto combined = *CalibrationHistory::combine({older, newest});
    ASSERT_EQ(combined.points.size(), 4u);

    const auto& atOlder = combined.points[1]; // 0.5: the newest run's point is 0.03 away
    EXPECT_EQ(atOlder.fraction, 0.5);
    // An average that let the newest run in would fall below 20, since it has no tone of its own
    // at 0.5.
    EXPECT_NEAR(*atOlder.tonality, 20, 1e-9);
    EXPECT_EQ(atOlder.isNearRoom, true); // 1 / 1.3 of the weight is near the room

    const auto& atNewest = combined.points[2];
    EXPECT_EQ(atNewest.fraction, 0.53);
    EXPECT_NEAR(*atNewest.tonality, 12, 1e-9);
    // The older run is near the room but merely interpolated here, so it holds 0.3 / 1.3 = 23 % of
    // the weight, too little to set the flag.
    EXPECT_EQ(atNewest.isNearRoom, false);
    // The older level at 0.53 is taken from Curve itself, so the expectation does not assume
    // straight lines between points.
    const Curve olderRaw({testing::point(0, 30, {}, {1000}), testing::point(0.5, 36, {}, {3000}),
                          testing::point(1, 42, {}, {5000})});
    EXPECT_NEAR(atNewest.level, (0.3 * olderRaw.level(0.53) + 36) / 1.3, 1e-9);
}

TEST(CalibrationHistory, FractionsCloserThanFiveThousandthsBecomeOnePoint) {
    // Gaps of 0.004 and 0.006 lie on either side of the limit: the first merges into the point at
    // 0.5, the second adds a fourth point.
    const std::pair<double, size_t> cases[] = {{0.504, 3}, {0.506, 4}};
    for (const auto& [second, count] : cases) {
        // Newest first: runs are taken in date order whatever order they come in.
        const auto combined = *CalibrationHistory::combine({run(2, {{0, 30}, {second, 35}, {1, 40}}),
                                                            run(1, {{0, 30}, {0.5, 35}, {1, 40}})});
        EXPECT_EQ(combined.points.size(), count) << second;
        EXPECT_EQ(combined.points[1].fraction, 0.5);
    }
}

TEST(CalibrationHistory, AccuracyFollowsResidualsAndReportsButNeverBeatsThreeTenths) {
    const auto a = run(1, {{0, 30}, {0.5, 35}, {1, 40}});
    const auto b = run(2, {{0, 30}, {0.5, 35}, {1, 40}});
    // Identical runs leave no residuals, so the result rests on the lower bound alone.
    EXPECT_EQ(CalibrationHistory::combine({a, b})->accuracy, 0.3);

    auto reportedA = a, reportedB = b;
    reportedA.accuracy = 1;
    reportedB.accuracy = 1;
    // Two equally weighted runs of 1 dB each improve on one by the square root of two, to 0.71 dB.
    EXPECT_NEAR(*CalibrationHistory::combine({reportedA, reportedB})->accuracy, 1 / std::sqrt(2.0), 1e-12);

    // Residuals of ±1 dB around the combined curve at the middle point.
    const auto low = withOffset(run(1, {{0, 30}, {0.5, 34}, {1, 40}}), -15);
    const auto high = withOffset(run(1, {{0, 30}, {0.5, 36}, {1, 40}}), -15);
    const auto combined = *CalibrationHistory::combine({low, high});
    EXPECT_NEAR(combined.points[1].level, 35, 1e-9);
    // Two runs at three points give six residuals, of which two are ±1 dB: the root mean square is
    // 0.577, and dividing by √2 gives 0.41 dB, above the lower bound.
    EXPECT_NEAR(*combined.accuracy, std::sqrt(2.0 / 6) / std::sqrt(2.0), 1e-9);
}

TEST(CalibrationHistory, RPMsInterpolateBetweenPointsWithEveryFan) {
    // The points are out of order on purpose, and the one at 0.25 lacks a second fan. Asked for
    // two fans, it is passed over and the speeds come from halfway between 0 and 0.5.
    const std::vector<NoiseCalibration::Point> points{point(0.5, 0, {}, {3000, 3100}), point(0, 0, {}, {1000, 1100}),
                                                      point(0.25, 0, {}, {9999}), point(1, 0, {}, {5000, 5100})};
    EXPECT_EQ(CalibrationHistory::interpolatedRPMs(points, 2, 0.25), (std::vector<double>{2000, 2100}));
    // Fractions outside the measured range take the nearest end point instead of extrapolating.
    EXPECT_EQ(CalibrationHistory::interpolatedRPMs(points, 2, -1), (std::vector<double>{1000, 1100}));
    EXPECT_EQ(CalibrationHistory::interpolatedRPMs(points, 2, 1), (std::vector<double>{5000, 5100}));
    // No point has three fans, so the result is a zero for each fan asked for.
    EXPECT_EQ(CalibrationHistory::interpolatedRPMs(points, 3, 0.5), (std::vector<double>{0, 0, 0}));
    // Blending stops at the shorter list, so the third value is dropped.
    EXPECT_EQ(CalibrationHistory::blend({0, 10, 20}, {10, 20}, 0.5), (std::vector<double>{5, 15}));
}

} // namespace
} // namespace aerlo
