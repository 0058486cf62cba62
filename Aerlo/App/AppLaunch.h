#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

class UserDefaults;

namespace appLaunch {

inline constexpr const char* hasCompletedOnboardingKey = "hasCompletedOnboarding";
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
// The arguments after the program that carry a URL: what a desktop passes when it opens one with the app.
std::vector<std::string> urlArguments(const std::vector<std::string_view>& arguments);

} // namespace appLaunch
} // namespace aerlo
