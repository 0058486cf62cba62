#include "Noise/SweepFractions.h"
#include "NoiseFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::point;

std::vector<NoiseCalibration::Point> evenlySpaced(const std::vector<double>& levels) {
    std::vector<NoiseCalibration::Point> points;
    for (size_t i = 0; i < levels.size(); ++i) points.push_back(point(double(i) / double(levels.size() - 1), levels[i]));
    return points;
}

TEST(SweepFractions, ThirteenTwelfthsEndingExactlyAtOne) {
    const auto sweep = SweepFractions::sweep();
    EXPECT_EQ(sweep.front(), 0);
    EXPECT_EQ(sweep[6], 0.5);
    EXPECT_EQ(sweep.back(), 1);
}

TEST(SweepFractions, RefinementLooksWhereTheCurveLooksWrong) {
    std::vector<double> smooth;
    for (int i = 0; i < 13; ++i) smooth.push_back(30 + 2 * i);
    EXPECT_TRUE(SweepFractions::refinement(evenlySpaced(smooth), 4).empty());

    // Standing 1.5 dB above both neighbours: both midpoints around it.
    EXPECT_EQ(SweepFractions::refinement({point(0, 30), point(0.5, 31.5), point(1, 30)}, 4),
              (std::vector<double>{0.25, 0.75}));
    // Exactly 1 dB above the louder neighbour does not stand out.
    EXPECT_TRUE(SweepFractions::refinement({point(0, 30), point(0.5, 31), point(1, 30)}, 4).empty());
    // A near-room point is never questioned, though it may be a neighbour.
    auto nearRoom = point(0.5, 31.5);
    nearRoom.isNearRoom = true;
    EXPECT_TRUE(SweepFractions::refinement({point(0, 30), nearRoom, point(1, 30)}, 4).empty());
    // A jump far above the typical step asks for the midpoint before it, rounded to three decimals.
    EXPECT_EQ(SweepFractions::refinement(evenlySpaced({30, 31, 32, 40, 41, 42}), 4), (std::vector<double>{0.5}));
    // Unsorted input and the count limit.
    EXPECT_EQ(SweepFractions::refinement({point(1, 30), point(0.5, 40), point(0, 30)}, 1), (std::vector<double>{0.25}));
}

TEST(SweepFractions, RefinementNeverRepeatsAMeasuredFraction) {
    // The speed at 0.5 was measured twice and the second reading jumps: the midpoint is 0.5 itself.
    EXPECT_TRUE(SweepFractions::refinement({point(0, 30), point(0.25, 30.5), point(0.5, 31), point(0.5, 45),
                                            point(0.75, 45.5), point(1, 46)},
                                           4)
                    .empty());
}

TEST(SweepFractions, VerificationChecksTheLargestSteps) {
    EXPECT_THAT(SweepFractions::verification({point(0, 30), point(0.2, 30.2), point(0.4, 31.2), point(0.6, 33.2),
                                            point(0.8, 33.7)},
                                           3),
                ::testing::Pointwise(::testing::DoubleNear(1e-12), std::vector<double>{0.3, 0.5, 0.7}));
    EXPECT_TRUE(SweepFractions::verification({point(0, 30)}, 3).empty());
    EXPECT_TRUE(SweepFractions::verification({point(0, 30), point(1, 30.25)}, 3).empty());
}

} // namespace
} // namespace aerlo
