/*
 * Checks the Focus page's texts: the status row for each kind of access, the titles of the speed
 * limits and the footers. Every expectation calls a text function with plain values, so no
 * monitor, model or window is involved.
 */
#include "Views/Settings/FocusTexts.h"

#include <gtest/gtest.h>

using namespace aerlo;
using Access = FocusMonitor::Access;

TEST(FocusStatusRow, SaysWhatAerloMaySeeAndWhetherTheRuleAppliesNow) {
    const struct {
        Access access;
        bool focused;
        bool ruleActive;
        std::string subtitle;
        std::optional<std::string> value;
    } cases[] = {
        {Access::notDetermined, false, false, "Allow Aerlo to see when a Focus is on.", std::nullopt},
        {Access::denied, false, false,
         "This desktop's notification service doesn't report Do Not Disturb, so Aerlo can't see when a Focus is on.",
         "Not Available"},
        {Access::allowed, false, false, "No Focus is on right now.", "Off"},
        {Access::allowed, true, false, "A Focus is on.", "On"},
        {Access::allowed, true, true, "A Focus is on, so the settings below apply now.", "On"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(focusTexts::statusSubtitle(c.access, c.focused, c.ruleActive).toStdString(), c.subtitle);
        const auto value = focusTexts::statusValue(c.access, c.focused);
        // Converted inside the optional, so a missing value stays distinct from an empty one. The
        // subtitle is printed to tell which row failed.
        EXPECT_EQ(value ? std::optional(value->toStdString()) : std::nullopt, c.value) << c.subtitle;
    }
}

TEST(FocusLimits, SpeedTitlesAndTheNoiseFooterFollowTheValues) {
    EXPECT_EQ(focusTexts::speedLimitTitle(1).toStdString(), "No Limit");
    // A fraction above full speed reads as No Limit, as 1 does, instead of as 120%.
    EXPECT_EQ(focusTexts::speedLimitTitle(1.2).toStdString(), "No Limit");
    EXPECT_EQ(focusTexts::speedLimitTitle(0.8).toStdString(), "80%");
    EXPECT_EQ(focusTexts::speedLimitTitle(0.4).toStdString(), "40%");
    EXPECT_EQ(focusTexts::noiseFooter(false).toStdString(), "Calibrate Noise mode to choose a limit for Focus.");
    EXPECT_EQ(focusTexts::rulesFooter().toStdString(),
              "The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the "
              "system run the fans, and the limit is lifted if the CPU gets very hot.");
}
