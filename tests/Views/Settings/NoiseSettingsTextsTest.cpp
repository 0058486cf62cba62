/*
 * Checks the texts of the Noise settings: the summary, the accuracy, the Improve subtitle and the
 * two footers. Each test starts from the same two-fan calibration and changes single fields, so a
 * changed sentence can be traced to one field. The fixture pins the locale and the time zone, on
 * which the written date depends.
 */
#include "Views/Settings/NoiseSettingsTexts.h"

#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace aerlo;
using aerlo::testing::ScopedEnvironment;

namespace {

const std::string microphone = "Built-in Microphone";

// Thirteen speeds from 0 to 1 in twelfths, with levels rising from -60 to -48 dB. Accuracy, room
// level and drift are left unset, so a test sets just what it is about.
NoiseCalibration calibration() {
    NoiseCalibration calibration;
    calibration.date = Date::fromUnix(1740798000); // 2025-03-01 03:00 UTC
    calibration.microphone = microphone;
    calibration.fanCount = 2;
    calibration.isWeighted = true;
    for (int i = 0; i < 13; ++i) calibration.points.push_back({i / 12.0, {1200, 1300}, -60.0 + i});
    return calibration;
}

// At 03:00 UTC the date is still Feb 28 in zones more than three hours west, so the zone must be
// fixed for "Mar 1" to hold. GoogleTest builds a new fixture for each test, so both settings last
// for one test.
class NoiseSettingsTexts : public ::testing::Test {
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    ScopedEnvironment zone{"TZ", "UTC"};
};

TEST_F(NoiseSettingsTexts, SummaryCountsSpeedsOrCombinedCalibrations) {
    auto measured = calibration();
    EXPECT_EQ(noiseSettingsTexts::summary(measured).toStdString(), "Mar 1, 2025 · 13 speeds · Built-in Microphone");
    // A count of 1 is a single calibration, so the speeds are still what is counted.
    measured.combinedCount = 1;
    EXPECT_EQ(noiseSettingsTexts::summary(measured).toStdString(), "Mar 1, 2025 · 13 speeds · Built-in Microphone");
    measured.combinedCount = 3;
    EXPECT_EQ(noiseSettingsTexts::summary(measured).toStdString(),
              "Mar 1, 2025 · 3 calibrations combined · Built-in Microphone");
}

TEST_F(NoiseSettingsTexts, AccuracyAndImproveFollowTheCalibration) {
    auto measured = calibration();
    EXPECT_EQ(noiseSettingsTexts::accuracy(measured).toStdString(), "Not checked");
    measured.accuracy = 0.84;
    EXPECT_EQ(noiseSettingsTexts::accuracy(measured).toStdString(), "±0.8 dB");
    EXPECT_EQ(noiseSettingsTexts::improveSubtitle(measured, microphone).toStdString(),
              "Measures again and combines it with earlier calibrations for a more accurate curve.");
    EXPECT_EQ(noiseSettingsTexts::improveSubtitle(measured, "USB Microphone").toStdString(),
              "Uses a different microphone, so it starts a new curve. Recalibrate instead.");
}

TEST_F(NoiseSettingsTexts, StatusFooterSaysTheFirstThingThatMatters) {
    // Applies one change to a fresh copy of the calibration, so a row differs from the untouched
    // one in that field alone.
    const auto with = [](auto change) {
        auto measured = calibration();
        change(measured);
        return std::optional(measured);
    };
    const auto nothing = [](NoiseCalibration&) {};
    const struct {
        std::optional<NoiseCalibration> calibration;
        bool helperReady;
        std::string microphone;
        std::size_t fans;
        std::string footer;
    } cases[] = {
        {std::nullopt, true, microphone, 2, ""},
        {std::nullopt, false, microphone, 2, "Install the helper in Fan Control before calibrating."},
        // Another microphone and another fan count: the microphone wins.
        {calibration(), true, "USB Microphone", 1,
         "This was measured with Built-in Microphone, but the current microphone is USB Microphone. Recalibrate if "
         "the setup changed."},
        {calibration(), false, microphone, 1,
         "The number of fans has changed since calibrating. Recalibrate to use Noise mode."},
        {with([](NoiseCalibration& c) { c.roomDrift = 2; }), true, microphone, 2, ""},
        {with([](NoiseCalibration& c) { c.roomDrift = 2.6; }), true, microphone, 2,
         "The room got 3 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more "
         "accurate."},
        {with([](NoiseCalibration& c) { c.isWeighted.reset(); }), true, microphone, 2,
         "This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more "
         "accurate limits."},
        {with(nothing), true, microphone, 2, ""},
    };
    // The order of precedence shows in the rows with two causes: the microphone comes before the
    // fan count, and the fan count before the missing helper. A drift of 2 dB is still accepted,
    // while 2.6 is reported and rounded to 3.
    for (const auto& c : cases)
        EXPECT_EQ(noiseSettingsTexts::statusFooter(c.calibration, c.helperReady, c.microphone, c.fans).toStdString(),
                  c.footer);
}

TEST_F(NoiseSettingsTexts, ChartFooterAddsTheSentencesThatApply) {
    auto measured = calibration();
    const std::string first = "Levels are A-weighted and relative to your microphone, shown as dB above the quietest "
                              "speed.";
    EXPECT_EQ(noiseSettingsTexts::chartFooter(measured).toStdString(), first);
    measured.room = -70;
    // A tonality of 10 adds nothing; the 14 on the next line is what brings in the sentence about
    // the triangle.
    measured.points[3].tonality = 10; // no penalty yet
    measured.points[5].tonality = 14;
    EXPECT_EQ(noiseSettingsTexts::chartFooter(measured).toStdString(),
              first + " Room noise is removed. Speeds marked with a triangle have a noticeable whine and count as a "
                      "little louder.");
    measured.points[0].isNearRoom = true;
    // Looks for the run of sentences, to show that the one about faded points goes between the
    // other two.
    EXPECT_NE(noiseSettingsTexts::chartFooter(measured).toStdString().find(
                  "Room noise is removed. Faded points were close to the room's own noise, so they're estimates. "
                  "Speeds marked"),
              std::string::npos);
}

} // namespace
