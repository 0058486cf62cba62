#pragma once

#include "Model/SettingsNavigation.h"
#include "Platform/SettingsKey.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

class UserDefaults;

namespace appLaunch {

inline const SettingsKey hasCompletedOnboardingKey{"hasCompletedOnboarding"};
inline constexpr const char* showOnboardingVariable = "AERLO_SHOW_ONBOARDING";
// The scheme of "aerlo://open", which the widget opens.
inline constexpr std::string_view urlScheme = "aerlo";

// Onboarding shows until it has been completed, and whenever AERLO_SHOW_ONBOARDING is in the environment,
// whatever its value (the empty one too).
bool showsOnboarding(const UserDefaults& defaults);

// The scheme of a URL ("aerlo" for "aerlo://open"), as written; empty when the text has none.
std::string_view scheme(std::string_view url);
// Only the scheme "aerlo", exactly as written, reaches the app; host and path do not matter.
bool isAppUrl(std::string_view url);
// The arguments after the program that carry a URL: what a desktop passes when it opens one with the app. Only
// the first `maximumUrlArguments` count: a start is one click, and each address opens a window.
inline constexpr std::size_t maximumUrlArguments = 16;
std::vector<std::string> urlArguments(const std::vector<std::string_view>& arguments);
// How many URL arguments `urlArguments` left out.
std::size_t urlArgumentsLeftOut(const std::vector<std::string_view>& arguments);
// "--background": the session bus starts the app for a call (a widget button's), which it answers without
// opening a window.
inline constexpr std::string_view backgroundOption = "--background";
bool startsInBackground(const std::vector<std::string_view>& arguments);

// The longest address the app opens: a settings address naming every page once is far shorter.
inline constexpr std::size_t maximumUrlLength = 1024;
// The most pages a settings address names: as many as there are, since no path the window reaches shows a
// page twice.
inline constexpr std::size_t maximumPageDepth = rawValues(SettingsDestination{}).size();
// An address of the app's scheme within those bounds, which the app opens; any other is refused (a longer one
// would hold the window while its pages are read and shown).
bool opensUrl(std::string_view url);

// Where "aerlo://settings[/<tab>[/<page>…]]" opens the Settings window: the tab and pages by their names,
// none of them for "aerlo://settings" alone (the window as last shown).
struct SettingsAddress {
    std::optional<SettingsTab> tab;
    std::vector<SettingsDestination> path;
    bool operator==(const SettingsAddress&) const = default;
};
// None for an address of another scheme or host, one the app does not open, or one naming a tab or page the app
// does not have.
std::optional<SettingsAddress> settingsAddress(std::string_view url);

} // namespace appLaunch
} // namespace aerlo
