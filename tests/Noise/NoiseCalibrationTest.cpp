/*
 * Checks the figures derived from a calibration's points, when two calibrations may be compared,
 * and how one is kept in UserDefaults. Saving encodes the calibration as JSON under a single key
 * and loading decodes it again. The store tests insist that a failed load or save leaves the
 * stored entry as it was.
 */
#include "Noise/NoiseCalibration.h"
#include "NoiseFixtures.h"
#include "Platform/UserDefaults.h"
#include "Support/TemporaryDirectory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::point;
using testing::TemporaryDirectory;

// Each decibel of tonality above 10 costs half a decibel, up to 3: 14 gives (14 - 10) / 2 = 2,
// while 20 would give 5 and is held at 3. No tonality means no penalty.
TEST(NoiseCalibration, TonalPenaltyCostsUpToThreeDecibels) {
    const std::pair<std::optional<double>, double> cases[] = {
        {std::nullopt, 0}, {8, 0}, {10, 0}, {12, 1}, {14, 2}, {16, 3}, {20, 3}};
    for (const auto& [tonality, penalty] : cases) {
        const auto p = point(0.5, 40, tonality);
        EXPECT_DOUBLE_EQ(p.tonalPenalty(), penalty) << tonality.value_or(-1);
        EXPECT_DOUBLE_EQ(p.effectiveLevel(), 40 + penalty);
    }
}

TEST(NoiseCalibration, QuietestRangeAndLimitChoicesUseEffectiveLevels) {
    struct Case {
        std::vector<NoiseCalibration::Point> points;
        double quietest;
        double range;
        std::vector<double> choices;
    };
    // In the third case the middle point counts as 30 + 1 = 31 dB, so the range is 33 - 31 = 2;
    // raw levels would give 30 and 3. A calibration without points yields zeros and no choices.
    const Case cases[] = {
        {{}, 0, 0, {}},
        {{point(0, 30), point(1, 37.3)}, 30, 7.3, {0, 2, 4, 5}},
        {{point(0, 31), point(0.5, 30, 12), point(1, 33)}, 31, 2, {0, 1}}, // 30 dB + 1 dB penalty
        {{point(0.5, 40), point(1, 40)}, 40, 0, {}},
    };
    for (const auto& c : cases) {
        NoiseCalibration calibration;
        calibration.points = c.points;
        EXPECT_NEAR(calibration.quietest(), c.quietest, 1e-12);
        EXPECT_NEAR(calibration.range(), c.range, 1e-12);
        EXPECT_EQ(calibration.limitChoices(), c.choices);
    }
}

TEST(NoiseCalibration, AbsentWeightingComparesAsUnweighted) {
    NoiseCalibration older = testing::run(0, {{0, 30}});
    older.isWeighted.reset();
    NoiseCalibration newer = older;
    newer.isWeighted = false;
    EXPECT_TRUE(older.isComparableTo(newer));
    newer.isWeighted = true;
    EXPECT_FALSE(older.isComparableTo(newer));
    newer = older;
    newer.microphone = "USB Microphone";
    EXPECT_FALSE(older.isComparableTo(newer));
}

class NoiseCalibrationStore : public ::testing::Test {
protected:
    // The folder is declared first because the defaults file lies inside it: members are built in
    // this order and destroyed in reverse, so the folder outlasts the defaults that use it.
    TemporaryDirectory folder;
    UserDefaults defaults{folder / "defaults.json"};
};

TEST_F(NoiseCalibrationStore, SavedCalibrationLoadsEqualAndLeavesAbsentFieldsOut) {
    NoiseCalibration calibration = testing::run(10, {{0, 30}, {0.5, 35}, {1, 42}});
    calibration.points[1].tonality = 12;
    calibration.microphoneCheck = MicrophoneCheck::make(-75, {-60, -50, -40}, "Mic", 0.5, std::nullopt, Date{5});
    NoiseCalibration::save(calibration, defaults);

    const auto stored = *defaults.value("noiseCalibration");
    EXPECT_FALSE(stored.contains("room"));
    EXPECT_FALSE(stored.contains("combinedCount"));
    EXPECT_FALSE(stored["points"][0].contains("tonality"));
    EXPECT_FALSE(stored["microphoneCheck"].contains("inputVolumeDecibels"));
    EXPECT_EQ(NoiseCalibration::load(defaults), calibration);

    // Saving no calibration removes the key, so a later load finds nothing instead of an empty
    // record.
    NoiseCalibration::save(std::nullopt, defaults);
    EXPECT_FALSE(defaults.contains("noiseCalibration"));
}

TEST_F(NoiseCalibrationStore, UnreadableDataLoadsAsNoneAndStaysStored) {
    const json::Json valid = json::toJson(testing::run(0, {{0, 30}}));
    json::Json withoutPoints = valid;
    withoutPoints.erase("points");
    json::Json textForNumber = valid;
    textForNumber["points"][0]["level"] = "loud";
    json::Json legacy = valid; // written before weighting and drift were recorded
    legacy.erase("isWeighted");

    for (const auto& unreadable : {withoutPoints, textForNumber, json::Json("garbage")}) {
        defaults.set("noiseCalibration", unreadable);
        EXPECT_FALSE(NoiseCalibration::load(defaults));
        // Loading must not erase or rewrite what it cannot decode; the entry stays exactly as it
        // was set.
        EXPECT_EQ(defaults.value("noiseCalibration"), unreadable);
    }
    defaults.set("noiseCalibration", legacy);
    const auto loaded = NoiseCalibration::load(defaults);
    ASSERT_TRUE(loaded);
    // This tests that the optional is empty, not that it holds false: a missing key must stay
    // distinguishable from a recorded "unweighted", even though both compare alike.
    EXPECT_FALSE(loaded->isWeighted);
    EXPECT_FALSE(loaded->microphoneDrift);
}

TEST_F(NoiseCalibrationStore, CalibrationThatCannotBeEncodedKeepsTheStoredOne) {
    const auto stored = testing::run(0, {{0, 30}});
    NoiseCalibration::save(stored, defaults);
    auto broken = stored;
    // JSON has no way to write NaN as a number, so this calibration cannot be stored and the save
    // must leave the earlier entry in place.
    broken.points[0].level = std::nan("");
    NoiseCalibration::save(broken, defaults);
    EXPECT_EQ(NoiseCalibration::load(defaults), stored);
}

} // namespace
} // namespace aerlo
