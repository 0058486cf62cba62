/*
 * Turns the command line into one role by testing the options in a fixed order, whatever order
 * they were typed in.
 */
#include "App/LaunchRole.h"

#include <algorithm>

namespace aerlo {

LaunchRole launchRole(const std::vector<std::string_view>& arguments) {
    const auto given = [&](std::string_view option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    // For "--install-helper --daemon" this test answers first, so the role is daemon.
    if (given("--daemon")) return LaunchRole::daemon;
    if (given("--uninstall-helper")) return LaunchRole::uninstallHelper;
    if (given("--install-helper")) return LaunchRole::installHelper;
    return LaunchRole::app;
}

LaunchRole launchRole(int argc, const char* const* argv) {
    return launchRole(std::vector<std::string_view>(argv, argv + argc));
}

} // namespace aerlo
