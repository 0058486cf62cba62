#include "Noise/TakeAnalysis.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace aerlo;

namespace {

AudioWindow window(double level, float band = -60) {
    AudioWindow w;
    w.level = level;
    w.bands.assign(24, band);
    w.spectrum.assign(4, float(std::pow(10.0, level / 10)));
    return w;
}

std::vector<AudioWindow> steady(std::size_t count, double level = -50) {
    std::vector<AudioWindow> windows;
    for (std::size_t i = 0; i < count; ++i) windows.push_back(window(level + 0.1 * double(i % 3)));
    return windows;
}

NoiseCalibration::Point point(double fraction, double level, bool nearRoom) {
    NoiseCalibration::Point p;
    p.fraction = fraction;
    p.level = level;
    p.isNearRoom = nearRoom;
    return p;
}

} // namespace

TEST(TakeAnalysis, Statistics) {
    EXPECT_EQ(medianLevel({}), -200);
    EXPECT_EQ(medianLevel({3, 1, 2}), 2);
    EXPECT_EQ(medianLevel({4, 1, 3, 2}), 2.5);
    EXPECT_NEAR(standardError({-40.0, -40.5, -40.2}), 0.145, 0.0005);
    EXPECT_NEAR(standardError({-40.0, -41.0, -40.2}), 0.306, 0.0005);
    EXPECT_TRUE(std::isinf(standardError({-40})));
    EXPECT_NEAR(powerMean({-50, -44}), -46.04, 0.005);
    EXPECT_EQ(powerMean({}), -200);

    std::vector<double> levels21, levels10;
    for (int i = 20; i >= 0; --i) levels21.push_back(i);
    for (int i = 9; i >= 0; --i) levels10.push_back(i);
    EXPECT_EQ(quantileLevel(levels21, 0.1), 2);
    EXPECT_EQ(quantileLevel(levels10, 0.1), 0);
    EXPECT_EQ(quantileLevel({}, 0.1), -200);

    const std::vector<float> a{1, 2}, b{3, 4}, odd{9};
    EXPECT_EQ(averageSpectrum({&a, &b}), (std::vector<float>{2, 3}));
    EXPECT_EQ(averageSpectrum({&a, &odd}), (std::vector<float>{0.5f, 1})); // counted, not added
    EXPECT_TRUE(averageSpectrum({}).empty());
}

TEST(TakeAnalysis, ScreensOtherSounds) {
    EXPECT_FALSE(analyzeTake(steady(9)).take);
    EXPECT_TRUE(analyzeTake(steady(9)).tooLittleSound);
    ASSERT_TRUE(analyzeTake(steady(10)).take);

    struct Case {
        int loud;      // windows 5 dB above the rest
        int bandLoud;  // windows with three bands 7 dB above their median
        bool accepted;
    };
    const Case cases[] = {{6, 0, true}, {7, 0, false}, {0, 6, true}, {0, 7, false}, {3, 3, true}, {4, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loud << " loud, " << c.bandLoud << " with loud bands");
        auto windows = steady(20);
        for (int i = 0; i < c.loud; ++i) windows[std::size_t(2 * i)].level = -45;
        for (int i = 0; i < c.bandLoud; ++i)
            for (int k : {5, 9, 14}) windows[std::size_t(2 * i + 1)].bands[std::size_t(k)] = -53;
        const auto judged = analyzeTake(windows);
        EXPECT_EQ(judged.take.has_value(), c.accepted);
        EXPECT_FALSE(judged.tooLittleSound);
    }
    // Two raised bands are not another sound.
    auto windows = steady(20);
    for (std::size_t i = 0; i < 7; ++i) windows[i].bands[3] = windows[i].bands[4] = -53;
    EXPECT_TRUE(analyzeTake(windows).take);
}

// Windows with gaps (a busy machine's silence) are left out: a take with enough others stands as if they were
// never heard, one with too few is the machine's, not another sound's.
TEST(TakeAnalysis, LeavesOutWindowsWithGaps) {
    struct Case {
        int gapped;    // of 20 windows, each read 30 dB quieter
        bool accepted;
    };
    for (const auto& c : {Case{6, true}, Case{10, true}, Case{11, false}}) {
        auto windows = steady(20);
        for (int i = 0; i < c.gapped; ++i) {
            windows[std::size_t(2 * i % 20 + i / 10)].level = -80;
            windows[std::size_t(2 * i % 20 + i / 10)].hasGap = true;
        }
        const auto judged = analyzeTake(windows);
        EXPECT_EQ(judged.take.has_value(), c.accepted) << c.gapped;
        EXPECT_EQ(judged.tooLittleSound, !c.accepted) << c.gapped;
        if (judged.take) {
            EXPECT_NEAR(judged.take->level, -50, 1e-9);
        }
    }
    // The same quiet windows without gaps are sound the room made: too uneven to be one steady sound.
    auto windows = steady(20);
    for (std::size_t i = 0; i < 6; ++i) windows[2 * i].level = -80;
    const auto judged = analyzeTake(windows);
    EXPECT_FALSE(judged.take);
    EXPECT_FALSE(judged.tooLittleSound);
}

TEST(TakeAnalysis, SpreadAndLevel) {
    // Kept levels spanning 12 dB pass, 12.1 dB do not.
    for (const auto& [low, accepted] : {std::pair{-62.0, true}, std::pair{-62.1, false}}) {
        std::vector<AudioWindow> windows(20, window(-50));
        windows[0].level = low;
        EXPECT_EQ(analyzeTake(windows).take.has_value(), accepted) << low;
    }
    // The level is the 10th percentile of the kept windows, the spectrum their mean.
    std::vector<AudioWindow> windows;
    for (int i = 0; i < 21; ++i) windows.push_back(window(-50 + 0.1 * i));
    windows.push_back(window(-30)); // screened out
    const auto take = analyzeTake(windows).take;
    ASSERT_TRUE(take);
    EXPECT_NEAR(take->level, -49.8, 1e-9);
    double mean = 0;
    for (int i = 0; i < 21; ++i) mean += std::pow(10.0, (-50 + 0.1 * i) / 10) / 21;
    EXPECT_NEAR(take->spectrum[0], mean, mean * 1e-5);
}

TEST(TakeAnalysis, RoomCorrection) {
    const std::pair<double, double> table[] = {{-40, -40.458}, {-47, -50.021}, {-49, -52}, {-51, -53}, {-60, -53}};
    for (const auto& [raw, corrected] : table) EXPECT_NEAR(roomCorrected(raw, -50), corrected, 0.0005) << raw;
    EXPECT_EQ(roomCorrected(-47, std::nullopt), -47);
}

TEST(TakeAnalysis, NearRoomPointsNeverRiseAboveTheNextOne) {
    auto levels = [](const std::vector<NoiseCalibration::Point>& points) {
        std::vector<double> out;
        for (const auto& p : points) out.push_back(p.level);
        return out;
    };
    EXPECT_EQ(levels(capNearRoomLevels({point(0, 30, true), point(0.5, 31, true), point(1, 35, false)})),
              (std::vector<double>{30, 31, 35}));
    EXPECT_EQ(levels(capNearRoomLevels({point(1, 35, false), point(0, 33, true), point(0.5, 31, false)})),
              (std::vector<double>{31, 31, 35}));
    // A run of near-room points at the slow end follows the first point above it down.
    EXPECT_EQ(levels(capNearRoomLevels({point(0, 36, true), point(0.25, 37, true), point(0.5, 32, false),
                                        point(1, 40, false)})),
              (std::vector<double>{32, 32, 32, 40}));
    EXPECT_TRUE(capNearRoomLevels({}).empty());
}
