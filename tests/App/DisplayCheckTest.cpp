/*
 * Checks when a start counts as having a display and what is said when it has none. A table drives
 * DisplayCheck through two injected functions, one looking up variables and one telling whether a
 * socket answers, so those cases depend on neither the real environment nor real sockets. A second
 * test runs the built program and compares its output with the check's own sentence.
 */
#include "App/DisplayCheck.h"
#include "Platform/Subprocess.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace aerlo {
namespace {

struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    // The socket paths that answer. The check has to derive exactly these: ":1.0" must lead to X1,
    // as a lookup of X1.0 would find nothing and fail the case.
    std::set<std::string> answering;
    bool hasDisplay;
};

TEST(DisplayCheck, FindsADisplayOrSaysThereIsNone) {
    const Case cases[] = {
        {"nothing set", {}, {}, false},
        {"empty variables", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        {"X display answering", {{"DISPLAY", ":0"}}, {"/tmp/.X11-unix/X0"}, true},
        {"X screen of a display", {{"DISPLAY", ":1.0"}}, {"/tmp/.X11-unix/X1"}, true},
        {"X display gone", {{"DISPLAY", ":99"}}, {}, false},
        {"unix: form", {{"DISPLAY", "unix:2"}}, {"/tmp/.X11-unix/X2"}, true},
        {"remote X display, left to the toolkit", {{"DISPLAY", "localhost:10.0"}}, {}, true},
        {"Wayland answering", {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
         {"/run/user/1/wayland-0"}, true},
        {"Wayland gone, X answering", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         {"/tmp/.X11-unix/X0"}, true},
        {"Wayland by absolute path", {{"WAYLAND_DISPLAY", "/tmp/w"}}, {"/tmp/w"}, true},
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"xcb asked for, none there", {{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
    };
    for (const auto& c : cases) {
        const DisplayCheck check{
            [&](const char* name) -> std::optional<std::string> {
                const auto found = c.environment.find(name);
                // An absent name gives nullopt, so the check can tell unset from set but empty.
                return found == c.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
            },
            [&](const std::string& socket) { return c.answering.contains(socket); },
        };
        const auto problem = check.problem();
        EXPECT_EQ(!problem.has_value(), c.hasDisplay) << c.name;
        if (problem) {
            EXPECT_EQ(problem->find('\n'), std::string::npos) << "one line: " << c.name;
        }
    }
}

TEST(DisplayCheck, TheAppWithoutADisplaySaysSoInOneLineAndEndsWithOne) {
    // The overrides must hold both while the program runs and while system() is asked below, since
    // the two texts are compared.
    testing::ScopedEnvironment platform("QT_QPA_PLATFORM", "");
    testing::ScopedEnvironment x("DISPLAY", "");
    testing::ScopedEnvironment wayland("WAYLAND_DISPLAY", "");
    const auto program = std::filesystem::path(std::getenv("AERLO_BIN_DIR")) / "Aerlo";
    const auto result = Subprocess::run({program.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.output, *DisplayCheck::system().problem() + "\n");
}

} // namespace
} // namespace aerlo
