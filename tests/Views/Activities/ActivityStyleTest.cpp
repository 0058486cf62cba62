/*
 * Checks how an activity's colours, title symbols and title text are picked from its phase, its
 * optional standby flag and its kind. A small builder makes the content states; the cases pass
 * them to the style functions and compare the results with palette entries or literal strings. No
 * state is shared between the cases, so they can run in any order.
 */
#include "Views/Activities/ActivityStyle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aerlo::activityStyle {
namespace {

using Phase = ContentState::Phase;

// Without `standby` the state has no cooling part at all, which is a different input from a
// cooling part with standby false.
ContentState state(Phase phase, std::optional<bool> standby = std::nullopt) {
    ContentState s{.phase = phase, .headline = "h", .compact = ""};
    if (standby) s.cooling = AerloActivityAttributes::Cooling{.isStandby = *standby, .title = "Holding 70°"};
    return s;
}

TEST(ActivityStyle, TheTintFollowsThePhaseThenTheStandbyThenTheKind) {
    // The rows show the precedence: a finished activity is green although standby is set, and a
    // running calibration on standby takes the standby tint, not its own.
    const struct {
        ContentState state;
        Kind kind;
        Rgb tint;
        const char* symbol;
    } cases[] = {
        {state(Phase::finished, true), Kind::cooling, palette::green, "checkmark.circle.fill"},
        {state(Phase::failed), Kind::benchmark, palette::orange, "exclamationmark.triangle.fill"},
        {state(Phase::running, true), Kind::cooling, palette::standby, "thermometer.medium"},
        {state(Phase::running, true), Kind::calibration, palette::standby, "thermometer.medium"},
        {state(Phase::running, false), Kind::cooling, palette::heat[0], "snowflake"},
        {state(Phase::running), Kind::benchmark, palette::benchmark, "stopwatch.fill"},
        {state(Phase::running), Kind::calibration, palette::calibration, "waveform"},
        {state(Phase::running), Kind::healthCheck, palette::health, "stethoscope"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(activityTint(c.state, c.kind), c.tint) << c.symbol;
        EXPECT_EQ(titleSymbol(c.state, c.kind), c.symbol);
        EXPECT_EQ(titleColor(c.state, c.kind, true), c.tint); // unchanged on dark
    }
    EXPECT_EQ(kindTint(Kind::cooling), palette::heat[0]);
}

TEST(ActivityStyle, OnLightTheTitleIsADarkerShadeOfTheSameHue) {
    for (const Rgb colour : {palette::benchmark, palette::green, palette::health}) {
        const Rgb darker = mixPerceptual(colour, palette::black, 0.25);
        // The channel sum stands in for brightness: a colour summing to 1.6 must drop below 1.36
        // when a quarter of black is mixed in.
        const auto sum = [](Rgb c) { return c.red + c.green + c.blue; };
        EXPECT_LT(sum(darker), sum(colour) * 0.85);
        // The channels keep their order, so the hue holds.
        EXPECT_EQ(colour.red >= colour.green, darker.red >= darker.green);
        EXPECT_EQ(colour.green >= colour.blue, darker.green >= darker.blue);
    }
    // No mix gives the colour back, up to the rounding of the trip through OKLab.
    const Rgb same = mixPerceptual(palette::amber, palette::black, 0);
    EXPECT_NEAR(same.red, palette::amber.red, 1e-5);
    EXPECT_NEAR(same.green, palette::amber.green, 1e-5);
    EXPECT_NEAR(same.blue, palette::amber.blue, 1e-5);
}

TEST(ActivityStyle, SetupColoursAndTheTitleText) {
    EXPECT_EQ(setupTint('0'), palette::gray);
    EXPECT_EQ(setupTint('1'), palette::purple);
    EXPECT_EQ(setupTint('2'), palette::calibration);
    EXPECT_EQ(setupTint('3'), palette::benchmark);
    EXPECT_EQ(setupTint('x'), palette::benchmark);
    AerloActivityAttributes::Benchmark benchmark;
    // The index picks a character of this string, so index 1 reads '1' and gives purple.
    benchmark.setups = "0123";
    benchmark.index = 1;
    EXPECT_EQ(currentSetupTint(benchmark), palette::purple);
    benchmark.index = 4; // past the schedule: the corrections' orange
    EXPECT_EQ(currentSetupTint(benchmark), palette::benchmark);
    // A negative index must fall back like one past the end, never reach before the string.
    benchmark.index = -1;
    EXPECT_EQ(currentSetupTint(benchmark), palette::benchmark);

    const AerloActivityAttributes attributes{Kind::cooling, "Temperature Mode"};
    EXPECT_EQ(titleText(attributes, state(Phase::running, true)), "Holding 70°");
    EXPECT_EQ(titleText(attributes, state(Phase::running)), "Temperature Mode");
    // The finished state still carries the standby title, yet the phase wins and the general title
    // is shown.
    EXPECT_EQ(titleText(attributes, state(Phase::finished, true)), "Temperature Mode");
}

} // namespace
} // namespace aerlo::activityStyle
