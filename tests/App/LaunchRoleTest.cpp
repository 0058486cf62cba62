/*
 * Checks how launch arguments map to a role: a table of argument lists runs through the list form
 * of launchRole, then one case goes through the argc/argv form.
 */
#include "App/LaunchRole.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(LaunchRole, TheCommandLineChoosesTheRole) {
    struct Case {
        std::vector<std::string_view> arguments;
        LaunchRole role;
    };
    // The daemon flag wins over a helper flag in either order, and unknown arguments are skipped.
    // Flags match whole and case-sensitively, so "--daemon=1" or a trailing space falls back to
    // app, as does an empty list.
    const Case cases[] = {
        {{"/opt/Aerlo/bin/Aerlo"}, LaunchRole::app},
        {{"Aerlo", "--daemon"}, LaunchRole::daemon},
        {{"Aerlo", "-psn_0_1234", "--verbose", "--daemon"}, LaunchRole::daemon},
        {{"Aerlo", "--uninstall-helper", "--daemon"}, LaunchRole::daemon},
        {{"Aerlo", "--daemon", "--uninstall-helper"}, LaunchRole::daemon},
        {{"Aerlo", "--uninstall-helper"}, LaunchRole::uninstallHelper},
        {{"Aerlo", "--install-helper"}, LaunchRole::installHelper},
        {{"Aerlo", "--install-helper", "--daemon"}, LaunchRole::daemon},
        {{"--daemon"}, LaunchRole::daemon}, // the program path counts too
        {{"Aerlo", "--daemon=1"}, LaunchRole::app},
        {{"Aerlo", "--DAEMON"}, LaunchRole::app},
        {{"Aerlo", "--uninstall-helper "}, LaunchRole::app},
        {{"Aerlo", "aerlo://open"}, LaunchRole::app},
        {{}, LaunchRole::app},
    };
    for (const auto& c : cases) {
        // Puts the row's arguments in the failure message; EXPECT_EQ doesn't stop the loop, so
        // several rows can fail in one run.
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
        EXPECT_EQ(launchRole(c.arguments), c.role);
    }
}

TEST(LaunchRole, ReadsArgvAsGiven) {
    // No null pointer closes this array, unlike main's argv, so only the count of 2 marks its end.
    const char* argv[] = {"Aerlo", "--uninstall-helper"};
    EXPECT_EQ(launchRole(2, argv), LaunchRole::uninstallHelper);
}

} // namespace
} // namespace aerlo
