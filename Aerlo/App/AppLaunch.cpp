/*
 * Decides from the saved defaults, the environment and the command line how a start goes, and
 * which addresses are opened. `scheme` is the base: it picks URLs out of the arguments and,
 * through `isAppUrl`, guards the address functions. `settingsAddress` splits an address with
 * `settingsParts`, applies the bounds of `opensUrl`, then turns the names into a tab and pages.
 */
#include "App/AppLaunch.h"

#include "Platform/JsonCoding.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace aerlo::appLaunch {

bool showsOnboarding(const UserDefaults& defaults) {
    // A key with no stored value counts as not completed, so a first start shows onboarding.
    if (!defaults.boolean(hasCompletedOnboardingKey).value_or(false)) return true;
    return std::getenv(showOnboardingVariable) != nullptr;
}

std::string_view scheme(std::string_view url) {
    // A scheme is a letter followed by letters, digits, "+", "-" or ".", ended by a colon.
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    const auto candidate = url.substr(0, colon);
    // The cast matters for bytes above 127: `isalpha` is undefined for a negative `char`.
    if (!std::isalpha(static_cast<unsigned char>(candidate.front()))) return {};
    const bool valid = std::all_of(candidate.begin(), candidate.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    return valid ? candidate : std::string_view{};
}

bool isAppUrl(std::string_view url) { return scheme(url) == urlScheme; }

std::vector<std::string> urlArguments(const std::vector<std::string_view>& arguments) {
    std::vector<std::string> urls;
    for (std::size_t i = 1; i < arguments.size() && urls.size() < maximumUrlArguments; ++i)
        if (!scheme(arguments[i]).empty()) urls.emplace_back(arguments[i]);
    return urls;
}

std::size_t urlArgumentsLeftOut(const std::vector<std::string_view>& arguments) {
    // The offset is 0 for an empty list, so the start never passes the end.
    const auto withScheme = std::count_if(arguments.begin() + std::min<std::ptrdiff_t>(1, std::ssize(arguments)),
                                          arguments.end(), [](auto argument) { return !scheme(argument).empty(); });
    // Taking off the smaller of the two keeps the unsigned result from wrapping: 20 URLs give 20 -
    // 16 = 4, and 3 give 3 - 3 = 0.
    return std::size_t(withScheme) - std::min<std::size_t>(std::size_t(withScheme), maximumUrlArguments);
}

bool startsInBackground(const std::vector<std::string_view>& arguments) {
    return arguments.size() > 1 && std::find(arguments.begin() + 1, arguments.end(), backgroundOption) != arguments.end();
}

namespace {

// The parts of "aerlo://settings/…", "settings" first; none for another address.
std::optional<std::vector<std::string_view>> settingsParts(std::string_view url) {
    if (!isAppUrl(url)) return std::nullopt;
    auto rest = url.substr(urlScheme.size() + 1);
    if (!rest.starts_with("//")) return std::nullopt;
    rest.remove_prefix(2);
    rest = rest.substr(0, rest.find_first_of("?#"));

    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        if (const auto part = rest.substr(0, slash); !part.empty()) parts.push_back(part);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (parts.empty() || parts.front() != "settings") return std::nullopt;
    return parts;
}

} // namespace

bool opensUrl(std::string_view url) {
    if (!isAppUrl(url) || url.size() > maximumUrlLength) return false;
    const auto parts = settingsParts(url);
    return !parts || parts->size() <= 2 + maximumPageDepth;
}

std::optional<SettingsAddress> settingsAddress(std::string_view url) {
    const auto parts = settingsParts(url);
    if (!parts || !opensUrl(url)) return std::nullopt;

    SettingsAddress address;
    if (parts->size() > 1) {
        address.tab = json::fromRawValue<SettingsTab>((*parts)[1]);
        if (!address.tab) return std::nullopt;
    }
    for (std::size_t i = 2; i < parts->size(); ++i) {
        const auto page = json::fromRawValue<SettingsDestination>((*parts)[i]);
        // One unknown page refuses the whole address, even if the pages before it were found.
        if (!page) return std::nullopt;
        address.path.push_back(*page);
    }
    return address;
}

} // namespace aerlo::appLaunch
