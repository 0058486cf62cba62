/*
 * Pins the exact English wording of the temperature mode settings: the footer under the mode, the
 * status title and subtitle, and the labels of the source options. The text functions are called
 * with plain values and their strings compared in full, so a changed word, separator or rounding
 * fails a row. Temperatures go in as degrees Celsius, and the unit passed along decides how they
 * are written. The footer and subtitle checks are tables, where a new case is one more row.
 */
#include "Views/Settings/TemperatureModeTexts.h"

#include <gtest/gtest.h>

using namespace aerlo;
namespace texts = temperatureModeTexts;

namespace {

constexpr auto C = TemperatureUnit::celsius;
constexpr auto F = TemperatureUnit::fahrenheit;
constexpr auto automatic = Responsiveness::automatic;
constexpr auto gradual = Responsiveness::gradual;
constexpr auto fast = Responsiveness::fast;

} // namespace

TEST(TemperatureModeFooter, NamesTheSourceItsTargetsInTheUsersUnitAndTheUsualResponsiveness) {
    // Starts with a space because it is appended straight after the full stop that ends the range
    // sentence. The gradual and fast rows spell out their own closing sentence instead.
    const std::string autoSentence = " Auto is gentle near the target and quick when the temperature is far from it.";
    const struct {
        TemperatureSource source;
        Responsiveness responsiveness;
        TemperatureUnit unit;
        std::string footer;
    } cases[] = {
        {TemperatureSource::cpu, automatic, F, "CPU uses the hottest processor core. Targets from 122 °F to 194 °F." + autoSentence},
        {TemperatureSource::cpu, automatic, C, "CPU uses the hottest processor core. Targets from 50 °C to 90 °C." + autoSentence},
        {TemperatureSource::overall, automatic, C,
         "Overall shows how warm your Mac is as a whole. Targets from 30 °C to 65 °C." + autoSentence},
        {TemperatureSource::overall, automatic, F,
         "Overall shows how warm your Mac is as a whole. Targets from 86 °F to 149 °F." + autoSentence},
        {TemperatureSource::gpu, gradual, C,
         "GPU uses the hottest GPU sensor. Targets from 45 °C to 85 °C. Gradual changes speed slowly and quietly; the "
         "temperature can drift for longer."},
        {TemperatureSource::battery, fast, F,
         "Battery uses the hottest Battery sensor. Targets from 86 °F to 113 °F. Fast holds the temperature tightly; "
         "fan speed changes are more noticeable."},
        {TemperatureSource::ssd, automatic, F, "SSD uses the hottest SSD sensor. Targets from 95 °F to 158 °F." + autoSentence},
        {TemperatureSource::memory, automatic, C,
         "Memory uses the hottest Memory sensor. Targets from 45 °C to 85 °C." + autoSentence},
    };
    // Expectations rather than assertions, so one wrong footer does not hide the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ(texts::footer(c.source, c.responsiveness, c.unit).toStdString(), c.footer);
}

TEST(TemperatureModeStatus, TitleAndSubtitleFollowTheHoldTheReadingAndTheFocusRule) {
    // The base case sits on the edge of the tolerance: a reading of 72 against a target of 70
    // differs by exactly 2.
    const texts::Status holding{.holding = true, .target = 70, .source = TemperatureSource::cpu, .reading = 72};
    EXPECT_EQ(texts::statusTitle(holding, C).toStdString(), "Holding 70 °C");
    // The stored target stays in Celsius and is converted for display: 70 × 9 / 5 + 32 = 158.
    EXPECT_EQ(texts::statusTitle(holding, F).toStdString(), "Holding 158 °F");
    // A target is set here too, yet the title leaves it out while nothing is being held.
    EXPECT_EQ(texts::statusTitle({.holding = false, .target = 70}, C).toStdString(), "Not Holding");

    // Works on a copy of the base status, so a change made for one row cannot leak into the next.
    // A row therefore names just what differs from a held 70 °C with a reading of 72.
    const auto with = [&](auto change) {
        texts::Status status = holding;
        change(status);
        return texts::statusSubtitle(status).toStdString();
    };
    // The subtitles are computed while this table is being built; the loop below merely compares
    // the finished pairs.
    const std::pair<std::string, std::string> cases[] = {
        // A difference of exactly 2 is still on target.
        {with([](auto&) {}), "CPU · On target · Auto"},
        {with([](auto& s) { s.reading = 68; }), "CPU · On target · Auto"},
        {with([](auto& s) { s.reading = 72.5; }), "CPU · Cooling down · Auto"},
        {with([](auto& s) { s.reading = 67.5; }), "CPU · Below target · Auto"},
        {with([](auto& s) { s.reading.reset(); }), "CPU · Auto"},
        {with([](auto& s) { s.holdStatusText = "Very hot, fans at full speed"; }),
         "CPU · Very hot, fans at full speed · Auto"},
        // An anticipated activity outranks the hold text, and shows even without a reading.
        {with([](auto& s) {
             s.holdStatusText = "Very hot, fans at full speed";
             s.anticipatedActivity = "Xcode";
         }),
         "CPU · Getting ready for Xcode · Auto"},
        {with([](auto& s) {
             s.reading.reset();
             s.anticipatedActivity = "Xcode";
         }),
         "CPU · Getting ready for Xcode · Auto"},
        {with([](auto& s) { s.responsiveness = gradual; }), "CPU · On target · Gradual"},
        {with([](auto& s) { s.focusResponsiveness = fast; }), "CPU · On target · Fast for Focus"},
        {with([](auto& s) { s.holding = false; }), "Temperature mode is selected, but macOS is controlling the fans."},
    };
    for (const auto& [subtitle, expected] : cases) EXPECT_EQ(subtitle, expected);
}

TEST(TemperatureModeSources, AnOptionShowsTheReadingOrSaysItIsUnavailable) {
    // Readings are rounded to whole degrees, not cut: 61.6 becomes 62.
    EXPECT_EQ(texts::sourceOption(TemperatureSource::cpu, 61.6, C).toStdString(), "CPU · 62 °C");
    EXPECT_EQ(texts::sourceOption(TemperatureSource::gpu, 50, F).toStdString(), "GPU · 122 °F");
    EXPECT_EQ(texts::sourceOption(TemperatureSource::battery, std::nullopt, C).toStdString(), "Battery · Unavailable");
}
