/*
 * Checks how a Curve turns measured points into a level for a given fan fraction. Points at nearly
 * the same fraction merge into one knot, kept in fractions and ys; xs then holds either the
 * logarithms of the speeds or the fractions themselves, and level() interpolates between knots.
 * The tests read these members as well as level(), so storing the knots differently breaks them
 * even when the curve keeps its shape.
 */
#include "Noise/Curve.h"
#include "NoiseFixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::point;

TEST(Curve, WithoutPointsEveryFractionIsSilent) {
    const Curve curve({});
    for (double x : {-1.0, 0.0, 0.5, 1.0}) EXPECT_EQ(curve.level(x), 0);
}

TEST(Curve, PointsAgreeingToFourDecimalsMergeIntoOneKnotByEnergy) {
    // Both fractions round to 0.5. The energies average to (10^4 + 10^4.6) / 2 ≈ 24905, which is
    // 43.963 dB, where a plain mean of the levels would give 43.
    const Curve curve({point(0.5, 40, std::nullopt, {3000}), point(0.50004, 46, std::nullopt, {3100})});
    ASSERT_EQ(curve.fractions.size(), 1u);
    EXPECT_EQ(curve.fractions[0], 0.5);
    EXPECT_NEAR(curve.ys[0], 43.963, 0.001);
    for (double x : {0.0, 0.5, 1.0}) EXPECT_NEAR(curve.level(x), 43.963, 0.001);
}

TEST(Curve, TonalPenaltyIsFoldedInOnce) {
    const auto merged = NoiseCalibration::mergedPoint({point(0.3, 40, 14)});
    EXPECT_DOUBLE_EQ(merged.level, 42);
    // Tonality 14 costs 2 dB, which the merged level already holds (40 + 2). It has to be cleared,
    // or taking the effective level again would give 44.
    EXPECT_EQ(merged.tonality, 0.0);
    EXPECT_DOUBLE_EQ(Curve({point(0.3, 40, 14)}).level(0.3), 42);
}

TEST(Curve, FlatBeyondTheMeasuredEndsAndThroughEveryKnot) {
    const std::vector<NoiseCalibration::Point> points{point(0.2, 30, std::nullopt, {1500}),
                                                      point(0.5, 36, std::nullopt, {3000}),
                                                      point(0.8, 45, std::nullopt, {4500})};
    const Curve curve(points);
    EXPECT_TRUE(curve.usesLogRPM);
    EXPECT_EQ(curve.level(0), 30);
    EXPECT_EQ(curve.level(0.1), 30);
    EXPECT_EQ(curve.level(0.95), 45);
    for (const auto& p : points) EXPECT_NEAR(curve.level(p.fraction), p.level, 1e-9);
}

TEST(Curve, InterpolatesOverTheFractionUnlessSpeedsRiseFromOneHundredRPM) {
    struct Case {
        std::vector<double> rpms;
        bool usesLogRPM;
    };
    const Case cases[] = {
        {{1000, 2000, 3000}, true},
        {{0, 2000, 3000}, false},    // fans stopped at the bottom
        {{1000, 3000, 3000}, false}, // speed not rising
        {{99, 2000, 3000}, false},
    };
    for (const auto& c : cases) {
        std::vector<NoiseCalibration::Point> points;
        for (size_t i = 0; i < c.rpms.size(); ++i) points.push_back(point(0.5 * double(i), 30 + double(i), {}, {c.rpms[i]}));
        const Curve curve(points);
        EXPECT_EQ(curve.usesLogRPM, c.usesLogRPM) << c.rpms[0] << " " << c.rpms[1];
        // Only the first case expects logarithms, and these are the logarithms of its speeds (3 is
        // that of 1000). Another case that expects them needs the same speeds or a list of its
        // own.
        const std::vector<double> logRPMs{3, std::log10(2000.0), std::log10(3000.0)};
        EXPECT_EQ(curve.xs, c.usesLogRPM ? logRPMs : curve.fractions);
    }
}

// A shape-preserving curve never overshoots: on rising data it never falls, plateaus stay flat and a peak
// knot is the local maximum.
TEST(Curve, StaysMonotoneBetweenKnots) {
    const Curve rising({point(0, 30, {}, {1000}), point(0.25, 31, {}, {1800}), point(0.5, 40, {}, {2600}),
                        point(0.75, 40.5, {}, {3400}), point(1, 52, {}, {4200})});
    double previous = rising.level(0);
    // Steps much finer than the knots catch a dip inside a segment; the tolerance only forgives
    // rounding.
    for (int i = 1; i <= 400; ++i) {
        const double level = rising.level(i / 400.0);
        EXPECT_GE(level, previous - 1e-12) << i;
        previous = level;
    }

    const Curve plateau({point(0, 30), point(0.4, 35), point(0.6, 35), point(1, 40)});
    for (double x = 0.4; x <= 0.6; x += 0.01) EXPECT_NEAR(plateau.level(x), 35, 1e-9) << x;

    const Curve peak({point(0, 30), point(0.5, 40), point(1, 35)});
    // The secants on either side are 20 and -10. Where their signs differ the slope must be zero,
    // or the curve would rise past 40 next to the knot.
    EXPECT_EQ(peak.slopes[1], 0);
    for (double x = 0; x <= 1; x += 0.01) EXPECT_LE(peak.level(x), 40 + 1e-9) << x;
}

TEST(Curve, MonotoneSlopesFollowTheirEndRules) {
    EXPECT_TRUE(Curve::monotoneSlopes({}, {}).empty());
    EXPECT_EQ(Curve::monotoneSlopes({1}, {5}), std::vector<double>{0});
    // Two knots leave a single secant, (5 - 1) / (2 - 0) = 2, which both ends take, so the curve
    // is a straight line.
    EXPECT_EQ(Curve::monotoneSlopes({0, 2}, {1, 5}), (std::vector<double>{2, 2}));
    // Even steps: secants 1 and 3; interior weighted harmonic mean 1.5; ends (3·1 − 3)/2 = 0 → 0 and
    // (3·3 − 1)/2 = 4, which is within 3 × 3.
    EXPECT_EQ(Curve::monotoneSlopes({0, 1, 2}, {0, 1, 4}), (std::vector<double>{0, 1.5, 4}));
    // A turn: the interior knot is flat and the first end slope, 7, is limited to three times its secant.
    EXPECT_EQ(Curve::monotoneSlopes({0, 1, 2}, {0, 1, -10}), (std::vector<double>{3, 0, -17}));
}

} // namespace
} // namespace aerlo
