#pragma once

#include <array>
#include <optional>

namespace aerlo::onboarding {

// The first run's five pages and how its buttons move between them: welcome, modes, helper, sharing, preferences.
inline constexpr int pageCount = 5;
inline constexpr int helperPage = 2;
inline constexpr int sharingPage = 3;

enum class MainButton { getStarted, continueOn, startUsing };

MainButton mainButton(int page);
// Only the helper page holds the flow back, until the helper is ready.
bool mainButtonEnabled(int page, bool helperReady);
bool showsBack(int page);
bool showsContinueWithoutSharing(int page);

// What a button does: the page to show next, the sharing choice to store first (none: leave it), and whether
// the flow ends instead.
struct Move {
    int page = 0;
    std::optional<bool> sharing;
    bool finishes = false;
    bool operator==(const Move&) const = default;
};
// The main button: on the sharing page both sharing options go on; on the last page the flow ends. Nothing
// happens while the button is disabled.
Move pressMain(int page, bool helperReady);
Move pressBack(int page);
// Both sharing options off, then on to the next page.
Move pressContinueWithoutSharing(int page);

// Where the app shows itself: the preferences page's picker over the model's two icon settings.
enum class Placement { both, menuBar, dock };
// Both off (which the model never keeps) reads as both.
Placement placementOf(bool showsMenuBarIcon, bool showsDockIcon);
// The icon settings a choice writes, in order: the one that must be on first, so both are never off.
struct IconSetting {
    enum class Icon { menuBar, dock } icon;
    bool on;
    bool operator==(const IconSetting&) const = default;
};
std::array<IconSetting, 2> placementSettings(Placement placement);

} // namespace aerlo::onboarding
