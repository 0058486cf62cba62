/*
 * Checks the command that unregisters the helper, first as a function and then as the built
 * program. The direct tests pass in a callback that returns, throws or stalls, and compare the
 * returned status and the text written to a stream. The program tests set up a registration path
 * under a temporary home, run the executable as a subprocess, and judge it by exit status, output
 * and, after a success, the file being gone.
 */
#include "App/HelperUninstallCommand.h"
#include "Platform/Paths.h"
#include "Platform/ServiceManager.h"
#include "Platform/Subprocess.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>

namespace aerlo {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(HelperUninstallCommand, ReportsTheOutcomeInOneLineAndItsStatus) {
    struct Case {
        std::function<void()> unregister;
        std::string output;
        int status;
    };
    // Both exception types must end the same way: the fixed prefix, the exception's own message, a
    // newline and status 1.
    const Case cases[] = {
        {[] {}, "Helper unregistered.\n", 0},
        {[] { throw ServiceError("Authorization to remove the helper was refused."); },
         "Could not unregister the helper: Authorization to remove the helper was refused.\n", 1},
        {[] { throw std::runtime_error("disk on fire"); }, "Could not unregister the helper: disk on fire\n", 1},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(runHelperUninstallCommand(c.unregister, out), c.status);
        EXPECT_EQ(out.str(), c.output);
    }
}

TEST(HelperUninstallCommand, GivesUpOnAnUnregistrationThatNeverAnswers) {
    // The unregistration waits until the test lets it go, long after the command has given up.
    auto gate = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    // The callback holds its own shared references to the gate and this flag, so both outlive the
    // test body if the callback is still waking when the test returns.
    auto released = std::make_shared<bool>(false);
    std::ostringstream out;
    const int status = runHelperUninstallCommand(
        [gate, released] {
            std::unique_lock lock(gate->first);
            // The predicate is checked before sleeping, so a release that comes before the wait is
            // not missed.
            gate->second.wait_for(lock, testing::eventWait, [&] { return *released; });
        },
        out, 10ms);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), "Could not unregister the helper: the system did not answer in time.\n");
    {
        std::lock_guard lock(gate->first);
        *released = true;
    }
    gate->second.notify_all();
}

// The executable itself, in session mode on a temporary home: the command makes no window (there is no
// display here) and prints exactly its line.
class UninstallHelperProgram : public ::testing::Test {
protected:
    testing::TemporaryHome home;
    testing::ScopedEnvironment mode{"AERLO_SERVICE_MODE", "session"};
    // Must stay below the home and the mode: members are initialised in declaration order, so the
    // path is worked out with both already in place.
    fs::path registration = Paths::applicationSupport() / "com.mellorin.aerlo.helper.json";

    Subprocess::Result run() {
        const fs::path program = fs::path(std::getenv("AERLO_BIN_DIR")) / "Aerlo";
        return Subprocess::run({program.string(), "--uninstall-helper"});
    }
};

TEST_F(UninstallHelperProgram, UnregistersTheSessionDaemon) {
    fs::create_directories(registration.parent_path());
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the program starts.
    std::ofstream(registration) << R"({"program":"/bin/true","arguments":["--daemon"]})";

    const auto result = run();
    ASSERT_TRUE(result.launched) << result.launchError;
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "Helper unregistered.\n");
    EXPECT_FALSE(fs::exists(registration));
}

TEST_F(UninstallHelperProgram, ReportsARegistrationItCannotRemove) {
    // A folder in the registration's place, with something in it, cannot be removed as a file.
    fs::create_directories(registration / "kept");

    const auto result = run();
    ASSERT_TRUE(result.launched) << result.launchError;
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(result.output.starts_with("Could not unregister the helper: Could not remove the helper registration: "))
        << result.output;
    EXPECT_TRUE(result.output.ends_with("\n"));
    // Together with the ending check, a count of one proves that the message holds no inner line
    // break.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1);
}

} // namespace
} // namespace aerlo
