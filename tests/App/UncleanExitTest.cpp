// The real app killed with SIGKILL on the simulated Mac: its next start counts one unclean exit, and a clean
// end afterwards is not counted again.

#include "App/AppLaunch.h"
#include "Model/SettingsKeys.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/StopChild.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace aerlo {
namespace {

// Waits for `condition`, reading the settings file afresh each time, as another process wrote it.
bool eventually(const std::function<bool(const UserDefaults&)>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + testing::eventWait;
    for (;;) {
        if (condition(UserDefaults(Paths::defaultsFile()))) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

std::int64_t uncleanExits(const UserDefaults& defaults) {
    const auto usage = defaults.value(settingsKey::sharingUsage);
    if (!usage || !usage->contains("events")) return 0;
    return (*usage)["events"].value("uncleanExit", std::int64_t(0));
}

pid_t startApp() {
    return testing::startTiedChild({(testing::SimulatedMac::binDirectory() / "Aerlo").string()}, environ);
}

TEST(UncleanExit, AKilledAppIsCountedOnceAtItsNextStart) {
    testing::TemporaryHome home;
    testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    testing::ScopedEnvironment sessionBus("DBUS_SESSION_BUS_ADDRESS", bus.address().toStdString());
    testing::ScopedEnvironment platform("QT_QPA_PLATFORM", "offscreen");
    testing::SimulatedMac mac({.virtualClock = false});
    {
        UserDefaults defaults(Paths::defaultsFile());
        defaults.set(appLaunch::hasCompletedOnboardingKey, true);
    }

    pid_t app = startApp();
    ASSERT_GT(app, 0);
    ASSERT_TRUE(eventually([](const UserDefaults& d) { return d.boolean(settingsKey::sharingRunning) == true; }));
    ::kill(app, SIGKILL);
    ::waitpid(app, nullptr, 0);
    EXPECT_EQ(uncleanExits(UserDefaults(Paths::defaultsFile())), 0);

    app = startApp();
    ASSERT_GT(app, 0);
    EXPECT_TRUE(eventually([](const UserDefaults& d) { return uncleanExits(d) == 1; }));
    // SIGTERM is the ordinary quit: the marker is cleared, so the start after it counts nothing.
    testing::stopChild(app, 15);
    const UserDefaults after(Paths::defaultsFile());
    EXPECT_EQ(after.boolean(settingsKey::sharingRunning), std::optional(false));
    EXPECT_EQ(uncleanExits(after), 1);
}

} // namespace
} // namespace aerlo
