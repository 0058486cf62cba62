/*
 * Checks the rules of the five-page welcome flow as plain functions: which buttons a page has,
 * where each press leads, and how the icon placement turns into settings. A second part checks how
 * the presenter translates helper and permission states into what a page shows. No presenter or
 * model is created, since all the functions called are free or static and work from their
 * arguments alone. The tests therefore share no state and can run in any order. There are two
 * namespace blocks because the flow functions live in aerlo::onboarding and the presenter in
 * aerlo.
 */
#include "Views/Onboarding/OnboardingFlow.h"
#include "Views/Onboarding/OnboardingPresenter.h"

#include <gtest/gtest.h>

namespace aerlo::onboarding {
namespace {

// Pages count from 0 to 4. Only the first has no way back, and only page 3 offers to go on without
// sharing.
TEST(OnboardingFlow, ButtonsOfEachPage) {
    struct Case {
        int page;
        MainButton main;
        bool back;
        bool withoutSharing;
    };
    const Case cases[] = {
        {0, MainButton::getStarted, false, false}, {1, MainButton::continueOn, true, false},
        {2, MainButton::continueOn, true, false},  {3, MainButton::continueOn, true, true},
        {4, MainButton::startUsing, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mainButton(c.page), c.main) << c.page;
        EXPECT_EQ(showsBack(c.page), c.back) << c.page;
        EXPECT_EQ(showsContinueWithoutSharing(c.page), c.withoutSharing) << c.page;
    }
}

// A Move holds the page to show, an optional sharing choice and whether the flow is finished. An
// empty choice means sharing is left as it is, which differs from false, which turns it off. The
// second argument of pressMain says whether the helper is ready, and it matters only on page 2. A
// press that is not allowed returns the same page with nothing else set.
TEST(OnboardingFlow, WhereEachButtonLeads) {
    struct Case {
        const char* what;
        Move move;
        Move expected;
    };
    const Case cases[] = {
        {"welcome", pressMain(0, false), {1, std::nullopt, false}},
        {"modes", pressMain(1, false), {2, std::nullopt, false}},
        {"helper not ready: nothing", pressMain(2, false), {2, std::nullopt, false}},
        {"helper ready", pressMain(2, true), {3, std::nullopt, false}},
        {"sharing: both on, then on", pressMain(3, true), {4, true, false}},
        {"sharing shares whatever the helper", pressMain(3, false), {4, true, false}},
        {"last page finishes", pressMain(4, true), {4, std::nullopt, true}},
        {"back from the helper page", pressBack(2), {1, std::nullopt, false}},
        {"back from the last page", pressBack(4), {3, std::nullopt, false}},
        {"no back from the welcome page", pressBack(0), {0, std::nullopt, false}},
        {"without sharing: both off, then on", pressContinueWithoutSharing(3), {4, false, false}},
        {"without sharing only on its page", pressContinueWithoutSharing(2), {2, std::nullopt, false}},
    };
    // Whole moves are compared, so a page change that also wrote a sharing choice by mistake would
    // fail.
    for (const auto& c : cases) EXPECT_EQ(c.move, c.expected) << c.what;
    EXPECT_TRUE(mainButtonEnabled(2, true));
    EXPECT_FALSE(mainButtonEnabled(2, false));
    EXPECT_TRUE(mainButtonEnabled(4, false)) << "only the helper page waits for the helper";
}

// A request with both icons off is read as both on, because the app would otherwise have no icon
// left to reach it by.
TEST(OnboardingFlow, PlacementNeverLeavesBothIconsOff) {
    EXPECT_EQ(placementOf(true, true), Placement::both);
    EXPECT_EQ(placementOf(true, false), Placement::menuBar);
    EXPECT_EQ(placementOf(false, true), Placement::dock);
    EXPECT_EQ(placementOf(false, false), Placement::both);
    // Played from every starting pair: the icon that must be on goes on before the other goes off.
    for (const auto placement : {Placement::both, Placement::menuBar, Placement::dock}) {
        for (const bool menuBar : {false, true}) {
            for (const bool dock : {false, true}) {
                // This start already breaks the rule before any setting is applied, so three start
                // pairs remain for each of the three placements.
                if (!menuBar && !dock) continue;
                bool shownMenuBar = menuBar;
                bool shownDock = dock;
                // The settings depend only on the target and not on the start, so one list has to
                // work from every pair. Going from dock alone to menu bar alone, the menu bar must
                // go on first; the other way round there would be a moment with neither icon.
                for (const auto& setting : placementSettings(placement)) {
                    (setting.icon == IconSetting::Icon::menuBar ? shownMenuBar : shownDock) = setting.on;
                    EXPECT_TRUE(shownMenuBar || shownDock);
                }
                // The end state must match the target from every start, so a list that left out an
                // icon needing a change would fail here.
                EXPECT_EQ(placementOf(shownMenuBar, shownDock), placement);
            }
        }
    }
}

} // namespace
} // namespace aerlo::onboarding

namespace aerlo {
namespace {

// An outdated helper looks the same as a missing one, and checking and installing differ from them
// only in being busy. While approval is pending the switch already shows on although isOn is still
// false; only ready sets both. The ring column is read from isHighlighted and belongs to the
// approval state alone.
TEST(OnboardingPresenter, HelperPageInEachHelperState) {
    using Status = FanModel::HelperStatus;
    struct Case {
        Status status;
        const char* headline;
        const char* button;
        bool busy, isOn, switchOn, ring, dimmed;
    };
    const Case cases[] = {
        {Status::checking, "Allow Aerlo\nto control your fans.", "Install Helper", true, false, false, false, true},
        {Status::notInstalled, "Allow Aerlo\nto control your fans.", "Install Helper", false, false, false, false, true},
        {Status::outdated, "Allow Aerlo\nto control your fans.", "Install Helper", false, false, false, false, true},
        {Status::installing, "Allow Aerlo\nto control your fans.", "Install Helper", true, false, false, false, true},
        {Status::needsApproval, "Allow Aerlo\nto control your fans.", "Ask Again", false, false, true, true, false},
        {Status::ready, "All set.\nAerlo can run your fans.", "", false, true, true, false, false},
    };
    for (const auto& c : cases) {
        const auto look = OnboardingPresenter::helperLook(c.status);
        // Printed as a number on failure, in the order of the enum's values.
        const auto name = int(c.status);
        EXPECT_EQ(look["headline"].toString().toStdString(), c.headline) << name;
        EXPECT_EQ(look["button"].toString().toStdString(), c.button) << name;
        EXPECT_EQ(look["busy"].toBool(), c.busy) << name;
        EXPECT_EQ(look["isOn"].toBool(), c.isOn) << name;
        EXPECT_EQ(look["switchOn"].toBool(), c.switchOn) << name;
        EXPECT_EQ(look["isHighlighted"].toBool(), c.ring) << name;
        EXPECT_EQ(look["isDimmed"].toBool(), c.dimmed) << name;
        // Only the presence of a caption is checked, so its wording can change without touching
        // this table.
        EXPECT_FALSE(look["caption"].toString().isEmpty()) << name;
    }
}

// An empty optional means no answer is known yet and counts as not asked. Of the in-between
// notification states, provisional counts as allowed but ephemeral as not asked. The microphone
// has no status enum, so its three states come from an optional bool.
TEST(OnboardingPresenter, PermissionStatesFromTheirSources) {
    using State = OnboardingPresenter::PermissionState;
    EXPECT_EQ(OnboardingPresenter::notificationState(std::nullopt), State::notAsked);
    EXPECT_EQ(OnboardingPresenter::notificationState(NotificationPermission::notDetermined), State::notAsked);
    EXPECT_EQ(OnboardingPresenter::notificationState(NotificationPermission::ephemeral), State::notAsked);
    EXPECT_EQ(OnboardingPresenter::notificationState(NotificationPermission::denied), State::refused);
    EXPECT_EQ(OnboardingPresenter::notificationState(NotificationPermission::authorized), State::allowed);
    EXPECT_EQ(OnboardingPresenter::notificationState(NotificationPermission::provisional), State::allowed);
    EXPECT_EQ(OnboardingPresenter::focusState(FocusMonitor::Access::notDetermined), State::notAsked);
    EXPECT_EQ(OnboardingPresenter::focusState(FocusMonitor::Access::allowed), State::allowed);
    EXPECT_EQ(OnboardingPresenter::focusState(FocusMonitor::Access::denied), State::refused);
    EXPECT_EQ(OnboardingPresenter::microphoneState(std::nullopt), State::notAsked);
    EXPECT_EQ(OnboardingPresenter::microphoneState(true), State::allowed);
    EXPECT_EQ(OnboardingPresenter::microphoneState(false), State::refused);
}

} // namespace
} // namespace aerlo
