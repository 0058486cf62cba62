/*
 * Pure functions that map a page number, and whether the helper is ready, to what the buttons show
 * and do. They keep no state: the caller holds the page, passes it in and applies the Move that
 * comes back. A press that is not available returns a Move that stays on the same page, so callers
 * need no check of their own.
 */
#include "Views/Onboarding/OnboardingFlow.h"

namespace aerlo::onboarding {

MainButton mainButton(int page) {
    if (page == 0) return MainButton::getStarted;
    return page + 1 == pageCount ? MainButton::startUsing : MainButton::continueOn;
}

bool mainButtonEnabled(int page, bool helperReady) { return page != helperPage || helperReady; }

bool showsBack(int page) { return page >= 1; }

bool showsContinueWithoutSharing(int page) { return page == sharingPage; }

Move pressMain(int page, bool helperReady) {
    if (!mainButtonEnabled(page, helperReady)) return {page, std::nullopt, false};
    Move move{page, std::nullopt, false};
    // Going on from page 3 gives {4, true, false}; page 4, the last, gives {4, nullopt, true} and
    // keeps its page number.
    if (page == sharingPage) move.sharing = true;
    if (page + 1 >= pageCount) move.finishes = true;
    else move.page = page + 1;
    return move;
}

Move pressBack(int page) { return {page >= 1 ? page - 1 : page, std::nullopt, false}; }

Move pressContinueWithoutSharing(int page) {
    if (!showsContinueWithoutSharing(page)) return {page, std::nullopt, false};
    return {page + 1, false, false};
}

Placement placementOf(bool showsMenuBarIcon, bool showsDockIcon) {
    if (showsMenuBarIcon && !showsDockIcon) return Placement::menuBar;
    if (!showsMenuBarIcon && showsDockIcon) return Placement::dock;
    return Placement::both;
}

std::array<IconSetting, 2> placementSettings(Placement placement) {
    using Icon = IconSetting::Icon;
    switch (placement) {
    case Placement::menuBar: return {{{Icon::menuBar, true}, {Icon::dock, false}}};
    case Placement::dock: return {{{Icon::dock, true}, {Icon::menuBar, false}}};
    case Placement::both: break;
    }
    return {{{Icon::menuBar, true}, {Icon::dock, true}}};
}

} // namespace aerlo::onboarding
