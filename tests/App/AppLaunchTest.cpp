/*
 * Checks the free functions in appLaunch that decide how a start of the app behaves: whether
 * onboarding shows, which arguments and addresses reach the app, and which settings page an
 * address names. Most cases are tables of an input and its expected answer, so a new rule usually
 * means a new row. Argument lists carry the program first, as a process receives them, and the
 * functions under test leave that entry out. Only the onboarding test touches outside state, a
 * settings file in a temporary folder and one environment variable.
 */
#include "Platform/UserDefaults.h"
#include "App/AppLaunch.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(AppLaunch, OnboardingShowsUntilCompletedOrWhenTheVariableIsSet) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    // Held for the whole test, because a variable inherited from the shell would make the
    // EXPECT_FALSE lines below fail.
    auto unasked = testing::ScopedEnvironment::unset(appLaunch::showOnboardingVariable);

    EXPECT_TRUE(appLaunch::showsOnboarding(defaults)); // first launch
    defaults.set(appLaunch::hasCompletedOnboardingKey, false);
    EXPECT_TRUE(appLaunch::showsOnboarding(defaults));
    defaults.set(appLaunch::hasCompletedOnboardingKey, true);
    EXPECT_FALSE(appLaunch::showsOnboarding(defaults));
    {
        // The variable's presence counts, not its value: both an empty text and "0" bring
        // onboarding back although it is recorded as completed.
        testing::ScopedEnvironment empty(appLaunch::showOnboardingVariable, "");
        EXPECT_TRUE(appLaunch::showsOnboarding(defaults));
    }
    {
        testing::ScopedEnvironment zero(appLaunch::showOnboardingVariable, "0");
        EXPECT_TRUE(appLaunch::showsOnboarding(defaults));
    }
    // Both inner scopes have ended, so the variable is unset again and the stored true decides.
    EXPECT_FALSE(appLaunch::showsOnboarding(defaults));
}

TEST(AppLaunch, OnlyTheAppSchemeAsWrittenReachesTheApp) {
    struct Case {
        const char* url;
        bool handled;
    };
    const Case cases[] = {
        {"aerlo://open", true},
        {"aerlo://settings/health?x=1", true},
        {"aerlo:", true},
        {"aerlo:open", true},
        {"AERLO://open", false},
        {"Aerlo://open", false},
        {"https://www.mellorin.com/aerlo", false},
        {"aerlo-beta://open", false},
        {"xaerlo://open", false},
        {"//aerlo/open", false},
        {"aerlo", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(appLaunch::isAppUrl(c.url), c.handled) << c.url;
}

TEST(AppLaunch, UrlArgumentsAreThoseWithAScheme) {
    // The first entry is skipped even though it looks like an address. ":colon" has nothing before
    // its colon and "1x:y" starts with a digit, so neither has a valid scheme.
    const std::vector<std::string_view> arguments{"aerlo://program-path-is-skipped", "--verbose", "aerlo://open",
                                                  "/home/user/file.txt", "https://example.org", ":colon", "1x:y"};
    EXPECT_EQ(appLaunch::urlArguments(arguments),
              (std::vector<std::string>{"aerlo://open", "https://example.org"}));
    // Only addresses beyond the bound count as left out; "--verbose" and the file path do not.
    EXPECT_EQ(appLaunch::urlArgumentsLeftOut(arguments), 0u);
}

// A start given thousands of addresses forwards a bounded number and says how many it left out.
TEST(AppLaunch, UrlArgumentsAreBoundedInNumber) {
    // The views in `arguments` point into these strings, so all are filled in before the views are
    // taken and none changes afterwards.
    std::vector<std::string> texts(20000);
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = "aerlo://open?" + std::to_string(i);
    std::vector<std::string_view> arguments{"Aerlo"};
    arguments.insert(arguments.end(), texts.begin(), texts.end());
    const auto urls = appLaunch::urlArguments(arguments);
    ASSERT_EQ(urls.size(), appLaunch::maximumUrlArguments);
    EXPECT_EQ(urls.front(), "aerlo://open?0");
    EXPECT_EQ(appLaunch::urlArgumentsLeftOut(arguments), 20000 - appLaunch::maximumUrlArguments);
    // An empty list, without even a program name, must give zero rather than wrap below it.
    EXPECT_EQ(appLaunch::urlArgumentsLeftOut({}), 0u);
}

// The bus's start: the option after the program, wherever it stands; the program's own name does not count.
TEST(AppLaunch, TheBackgroundOptionFollowsTheProgram) {
    using Arguments = std::vector<std::string_view>;
    EXPECT_TRUE(appLaunch::startsInBackground(Arguments{"/usr/bin/Aerlo", "--background"}));
    EXPECT_TRUE(appLaunch::startsInBackground(Arguments{"Aerlo", "aerlo://open", "--background"}));
    EXPECT_FALSE(appLaunch::startsInBackground(Arguments{"--background"}));
    EXPECT_FALSE(appLaunch::startsInBackground(Arguments{"Aerlo", "--background=1"}));
    EXPECT_FALSE(appLaunch::startsInBackground(Arguments{"Aerlo"}));
}

TEST(AppLaunch, SettingsAddressesNameATabAndItsPages) {
    using Address = appLaunch::SettingsAddress;
    // Address{} is the settings window with no tab named. Pages keep their order and the query is
    // dropped, but one unknown or differently cased name refuses the whole address.
    const std::vector<std::pair<std::string, std::optional<Address>>> cases{
        {"aerlo://settings", Address{}},
        {"aerlo://settings/", Address{}},
        {"aerlo://settings/about", Address{SettingsTab::about, {}}},
        {"aerlo://settings/about/diagnose", Address{SettingsTab::about, {SettingsDestination::diagnose}}},
        {"aerlo://settings/fanControl/temperatureMode/noise?from=widget",
         Address{SettingsTab::fanControl, {SettingsDestination::temperatureMode, SettingsDestination::noise}}},
        {"aerlo://settings/About", std::nullopt},
        {"aerlo://settings/about/nowhere", std::nullopt},
        {"aerlo://open", std::nullopt},
        {"aerlo:settings/about", std::nullopt},
        {"https://settings/about", std::nullopt},
    };
    for (const auto& [url, address] : cases) EXPECT_EQ(appLaunch::settingsAddress(url), address) << url;
}

// An address longer or deeper than any the app opens is refused whole, not opened as the main window; one
// naming every page once still opens.
TEST(AppLaunch, AddressesAreBoundedInLengthAndDepth) {
    const auto repeated = [](const std::string& part, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i) text += part;
        return text;
    };
    // Built from the enum's own names, so a page added later joins this address, which must still
    // fit both bounds.
    std::string everyPage = "aerlo://settings/liveActivity";
    for (const auto& [page, name] : rawValues(SettingsDestination{})) everyPage += std::string("/") + name;
    // Holds exactly maximumPageDepth pages and ends in a slash, so appending "noise" makes one
    // page too many.
    const std::string deep = "aerlo://settings/fanControl/" + repeated("temperatureMode/", appLaunch::maximumPageDepth);
    struct Case {
        std::string url;
        bool opens;
        bool settings;
    };
    const std::vector<Case> cases{
        {everyPage, true, true},
        {deep, true, true},
        {deep + "noise", false, false},
        {"aerlo://settings/fanControl/" + repeated("temperatureMode/", 20'000), false, false},
        {"aerlo://settings/fanControl/" + repeated("temperatureMode/", 100'000), false, false},
        {"aerlo://open?" + repeated("x", appLaunch::maximumUrlLength - 13), true, false},
        {"aerlo://open?" + repeated("x", appLaunch::maximumUrlLength - 12), false, false},
        {"aerlo://settings/about" + repeated("/", 2'000), false, false},
    };
    for (const auto& c : cases) {
        // The longest address runs past 1.6 million bytes, so a failure prints its first 80 and
        // the size.
        SCOPED_TRACE(c.url.substr(0, 80) + "… (" + std::to_string(c.url.size()) + " bytes)");
        EXPECT_EQ(appLaunch::opensUrl(c.url), c.opens);
        EXPECT_EQ(appLaunch::settingsAddress(c.url).has_value(), c.settings);
    }
}

} // namespace
} // namespace aerlo
