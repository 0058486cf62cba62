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
        {Access::denied, false, false, "Allow Aerlo under Privacy & Security › Focus in System Settings.", "Not Allowed"},
        {Access::allowed, false, false, "No Focus is on right now.", "Off"},
        {Access::allowed, true, false, "A Focus is on.", "On"},
        {Access::allowed, true, true, "A Focus is on, so the settings below apply now.", "On"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(focusTexts::statusSubtitle(c.access, c.focused, c.ruleActive).toStdString(), c.subtitle);
        const auto value = focusTexts::statusValue(c.access, c.focused);
        EXPECT_EQ(value ? std::optional(value->toStdString()) : std::nullopt, c.value) << c.subtitle;
    }
}

TEST(FocusLimits, SpeedTitlesAndTheNoiseFooterFollowTheValues) {
    EXPECT_EQ(focusTexts::speedLimitTitle(1).toStdString(), "No Limit");
    EXPECT_EQ(focusTexts::speedLimitTitle(1.2).toStdString(), "No Limit");
    EXPECT_EQ(focusTexts::speedLimitTitle(0.8).toStdString(), "80%");
    EXPECT_EQ(focusTexts::speedLimitTitle(0.4).toStdString(), "40%");
    EXPECT_EQ(focusTexts::noiseFooter(false).toStdString(), "Calibrate Noise mode to choose a limit for Focus.");
    EXPECT_EQ(focusTexts::rulesFooter().toStdString(),
              "macOS tells Aerlo whether a Focus is on, not which one. Auto still lets macOS run the fans, and the "
              "limit is lifted if the CPU gets very hot.");
}
