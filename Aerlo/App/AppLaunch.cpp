#include "App/AppLaunch.h"

#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace aerlo::appLaunch {

bool showsOnboarding(const UserDefaults& defaults) {
    if (!defaults.boolean(hasCompletedOnboardingKey).value_or(false)) return true;
    return std::getenv(showOnboardingVariable) != nullptr;
}

std::string_view scheme(std::string_view url) {
    // A scheme is a letter followed by letters, digits, "+", "-" or ".", ended by a colon.
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    const auto candidate = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(candidate.front()))) return {};
    const bool valid = std::all_of(candidate.begin(), candidate.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    return valid ? candidate : std::string_view{};
}

bool isAppUrl(std::string_view url) { return scheme(url) == urlScheme; }

std::vector<std::string> urlArguments(const std::vector<std::string_view>& arguments) {
    std::vector<std::string> urls;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (!scheme(arguments[i]).empty()) urls.emplace_back(arguments[i]);
    return urls;
}

} // namespace aerlo::appLaunch
