#pragma once

#include <string_view>
#include <vector>

namespace aerlo {

// What one start of the Aerlo executable does, chosen from the command line before anything else exists.
enum class LaunchRole { daemon, uninstallHelper, installHelper, app };

// "--daemon" anywhere (the program path included, whole and case-sensitive) runs the helper daemon and wins over
// "--uninstall-helper", which wins over "--install-helper" (the system helper's set-up, run as root through
// pkexec); any other argument is left to the app.
LaunchRole launchRole(const std::vector<std::string_view>& arguments);
LaunchRole launchRole(int argc, const char* const* argv);

} // namespace aerlo
