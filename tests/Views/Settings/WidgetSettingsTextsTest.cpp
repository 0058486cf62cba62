/*
 * Checks the words and numbers behind the widget settings: button titles, the value a newly chosen
 * action starts with, the temperature stepper and the noise menu. Hold values are kept in Celsius
 * and confined to the range of the current source before they are shown in the user's unit. The
 * context carries the source, the unit and the widget's own target, which stands in when a slot
 * has no value. The noise menu is assembled from offered choices, an upper range and the slot's
 * own value, and these tests fix its order and its handling of duplicates.
 */
#include "Views/Settings/WidgetSettingsTexts.h"

#include <gtest/gtest.h>

using namespace aerlo;
using namespace aerlo::widgetSettingsTexts;
using Source = TemperatureSource;
using Unit = TemperatureUnit;

namespace {

// Leaving out the value gives a slot that has an action but nothing stored, which is how the rows
// below reach the fallbacks.
QuickAction slot(WidgetAction action, std::optional<double> value = std::nullopt) {
    return {.action = action, .value = value};
}

} // namespace

TEST(WidgetPreviewTitles, FollowTheActionValueSourceAndUnit) {
    const struct {
        QuickAction slot;
        Context context;
        std::string title;
    } cases[] = {
        {slot(WidgetAction::automatic), {}, "Auto"},
        {slot(WidgetAction::maximum), {}, "Max"},
        // No value: the widget's own target; outside the source's range: its nearest bound.
        {slot(WidgetAction::hold), {Source::overall, Unit::celsius, 52}, "Hold 52°"},
        {slot(WidgetAction::hold, 70), {Source::cpu, Unit::fahrenheit, 55}, "Hold 158°"},
        {slot(WidgetAction::hold, 70), {Source::overall, Unit::fahrenheit, 55}, "Hold 149°"},
        {slot(WidgetAction::hold, 20), {Source::battery, Unit::celsius, 55}, "Hold 30°"},
        {slot(WidgetAction::speed, 0.6), {}, "60%"},
        {slot(WidgetAction::speed), {}, "60%"},
        {slot(WidgetAction::noise), {}, "+3 dB"},
        {slot(WidgetAction::noise, 6.4), {}, "+6 dB"},
    };
    // The title is streamed into the message so that a failure tells which row it came from.
    for (const auto& c : cases) EXPECT_EQ(buttonTitle(c.slot, c.context).toStdString(), c.title) << c.title;
    // Slots are counted from 0 in code and from 1 in the text, so index 0 reads as "Button 1" and
    // index 2 as "Button 3".
    EXPECT_EQ(slotAccessibleName(0, std::nullopt, {}).toStdString(), "Button 1, empty");
    EXPECT_EQ(slotAccessibleName(2, slot(WidgetAction::maximum), {}).toStdString(), "Button 3, Max");
    EXPECT_EQ(panelTitle(1, true).toStdString(), "Button 2 · Empty");
    EXPECT_EQ(panelTitle(1, false).toStdString(), "Button 2");
}

TEST(WidgetSlotEditor, ANewChoiceStartsFromItsOwnValue) {
    // The target of 71 differs from the other defaults, so the hold check below can pass only if
    // the value comes from this context.
    const Context context{Source::cpu, Unit::celsius, 71};
    const std::vector<double> four{0, 3, 6, 9}, one{0};
    EXPECT_EQ(startingValue(WidgetAction::automatic, context, four), std::nullopt);
    EXPECT_EQ(startingValue(WidgetAction::maximum, context, four), std::nullopt);
    EXPECT_EQ(startingValue(WidgetAction::hold, context, std::nullopt), 71);
    EXPECT_EQ(startingValue(WidgetAction::speed, context, std::nullopt), 0.6);
    EXPECT_EQ(startingValue(WidgetAction::noise, context, four), 3);
    // The start is the second choice offered, here 4, and not a fixed 3. With a single choice or
    // no list at all it falls back to 3, as the next two checks show.
    EXPECT_EQ(startingValue(WidgetAction::noise, context, std::vector<double>{0, 4, 8}), 4);
    EXPECT_EQ(startingValue(WidgetAction::noise, context, one), 3);
    EXPECT_EQ(startingValue(WidgetAction::noise, context, std::nullopt), 3);
}

TEST(WidgetSlotEditor, TheTemperatureStepperRunsOverTheSourcesRangeInTheUsersUnit) {
    const struct {
        Source source;
        Unit unit;
        int from, to;
    } ranges[] = {
        {Source::overall, Unit::celsius, 30, 65},    {Source::cpu, Unit::celsius, 50, 90},
        {Source::overall, Unit::fahrenheit, 86, 149}, {Source::cpu, Unit::fahrenheit, 122, 194},
        {Source::gpu, Unit::fahrenheit, 113, 185},    {Source::battery, Unit::fahrenheit, 86, 113},
        {Source::ssd, Unit::fahrenheit, 95, 158},     {Source::memory, Unit::fahrenheit, 113, 185},
    };
    // The Fahrenheit bounds are the converted Celsius ones, for example 50 and 90 for the CPU
    // become 122 and 194.
    for (const auto& r : ranges) {
        const auto stepper = temperatureStepper(std::nullopt, {r.source, r.unit, 55});
        EXPECT_EQ(std::pair(stepper.from, stepper.to), std::pair(r.from, r.to)) << displayName(r.source);
    }
    // A value stored for another source shows clamped into this one's range.
    const auto clamped = temperatureStepper(40, {Source::cpu, Unit::celsius, 55});
    EXPECT_EQ(clamped.value, 50);
    EXPECT_EQ(clamped.text.toStdString(), "50 °C");
    // The stepper's value is in the shown unit, not in Celsius: 65 × 9 / 5 + 32 = 149.
    EXPECT_EQ(temperatureStepper(65, {Source::cpu, Unit::fahrenheit, 55}).value, 149);
    // The way back is not rounded to a whole degree: (150 − 32) × 5 / 9 is about 65.56, hence the
    // tolerance.
    EXPECT_NEAR(celsiusFromStep(150, Unit::fahrenheit), 65.56, 0.01);
    EXPECT_EQ(celsiusFromStep(61, Unit::celsius), 61);
}

TEST(WidgetSlotEditor, TheNoiseMenuListsTheChoicesTheRangeAndTheSlotsOwnValue) {
    const auto texts = [](const std::vector<NoiseOption>& options) {
        std::vector<std::string> list;
        for (const auto& option : options) list.push_back(option.text.toStdString());
        return list;
    };
    using List = std::vector<std::string>;
    // The upper range of 12.6 adds an entry for its whole part, 12. The slot's value of 3 is
    // already among the choices and adds nothing.
    EXPECT_EQ(texts(noiseOptions({0, 3, 6, 9}, 12.6, 3)), (List{"Quietest", "+3 dB", "+6 dB", "+9 dB", "+12 dB"}));
    // Fewer than two choices: the slot's 3 dB is added so the menu shows what is set.
    EXPECT_EQ(texts(noiseOptions({0}, 1.4, 3)), (List{"Quietest", "+1 dB", "+3 dB"}));
    // The range's whole part equal to a choice is listed once.
    EXPECT_EQ(texts(noiseOptions({0, 2, 4, 6}, 6.9, 6)), (List{"Quietest", "+2 dB", "+4 dB", "+6 dB"}));
    // The options stay in ascending order, so the 4 from the range comes last, after the 3 that is
    // both a choice and the slot's value.
    EXPECT_EQ(noiseOptions({0, 3}, 4, 3).back().value, 4);
}
