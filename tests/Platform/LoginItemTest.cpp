#include "Platform/LoginItem.h"

#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace aerlo {
namespace {

TEST(XdgAutostartLoginItem, RegistersAndUnregistersItsEntry) {
    testing::TemporaryDirectory home;
    XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop",
                               {"/opt/Aerlo $HOME/bin \"x\"", "AERLO_HOME=C:\\a b"});
    EXPECT_FALSE(item.isEnabled());

    item.registerItem();
    EXPECT_TRUE(item.isEnabled());
    auto text = readFile(item.entry());
    ASSERT_TRUE(text);
    // Each argument quoted, its reserved characters escaped, and every backslash doubled for the file's own
    // string escaping.
    EXPECT_NE(text->find("Exec=\"/opt/Aerlo \\\\$HOME/bin \\\\\"x\\\\\"\" \"AERLO_HOME=C:\\\\\\\\a b\"\n"),
              std::string::npos)
        << *text;

    item.unregisterItem();
    EXPECT_FALSE(item.isEnabled());
    item.unregisterItem(); // already gone: nothing to do
}

TEST(XdgAutostartLoginItem, ReportsAFolderItCannotWrite) {
    testing::TemporaryDirectory home;
    writeFileAtomically(home / "autostart", "a file where the folder should be");
    XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop", std::vector<std::string>{"/opt/Aerlo"});
    EXPECT_THROW(item.registerItem(), std::runtime_error);
    EXPECT_FALSE(item.isEnabled());
}

TEST(XdgAutostartLoginItem, StartsThroughTheLauncherThatStartedTheApp) {
    testing::TemporaryDirectory folder;
    const auto launcher = folder / "launch";
    writeFileAtomically(launcher, "#!/bin/sh\n");
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    const auto notExecutable = folder / "notes.txt";
    writeFileAtomically(notExecutable, "text");
    const std::string program = "/build/bin/Aerlo";

    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        std::vector<std::string> command;
    };
    const std::vector<Case> cases{
        {"no launcher: the program alone", {{"AERLO_HOME", "/data"}}, {program}},
        {"a relative launcher", {{"AERLO_LAUNCHER", "scripts/launch"}}, {program}},
        {"a launcher that is not there", {{"AERLO_LAUNCHER", (folder / "gone").string()}}, {program}},
        {"a launcher that cannot run", {{"AERLO_LAUNCHER", notExecutable.string()}}, {program}},
        {"the launcher on this build's folder",
         {{"AERLO_LAUNCHER", launcher.string()}},
         {"env", "AERLO_BIN_DIR=/build/bin", launcher.string()}},
        {"with the data folder and machine chosen",
         {{"AERLO_LAUNCHER", launcher.string()},
          {"AERLO_HOME", "/data"},
          {"AERLO_MACHINE", "m.json"},
          {"AERLO_SMC_SOCKET", "/s"}},
         {"env", "AERLO_BIN_DIR=/build/bin", "AERLO_HOME=/data", "AERLO_MACHINE=m.json", launcher.string()}},
    };
    for (const auto& c : cases) {
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(autostartCommand(program, environment), c.command) << c.what;
    }
}

} // namespace
} // namespace aerlo
