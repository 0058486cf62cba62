/*
 * Checks a login item kept as a desktop entry file: registering writes the entry, unregistering
 * removes it, and the enabled state is asked for in between. Escaping is tested as a round trip,
 * where the item turns a list of arguments into an Exec line and execArguments, a reader written
 * for these tests, must turn that line back into the same list. Arguments the entry cannot hold
 * and a folder that cannot be written must both throw and leave the item disabled. The last test
 * covers the choice of the command itself, from a program path and an environment lookup. Each
 * test works in its own temporary directory, so they share no state.
 */
#include "Platform/LoginItem.h"

#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace aerlo {
namespace {

TEST(XdgAutostartLoginItem, RegistersAndUnregistersItsEntry) {
    testing::TemporaryDirectory home;
    XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop",
                               {"/opt/Aerlo $HOME/bin \"x\"", "AERLO_HOME=C:\\a b"});
    EXPECT_FALSE(item.isEnabled());

    // The test creates no autostart folder itself, so registering has to cope with its absence.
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

// The Exec line's arguments as a desktop reads them: the string escapes first (\s, \n, \t, \r, \\), then "%%"
// for '%', then each double-quoted argument with its backslash escapes. None for a line it could not read.
std::optional<std::vector<std::string>> execArguments(const std::string& value) {
    // The string escapes are undone over the whole value before any quote is looked at, because
    // the two layers overlap. A dollar sign stands in the file as \\$, becomes \$ here, and only
    // the second pass makes it $.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            unescaped += value[i];
            continue;
        }
        // A backslash in last place has nothing to escape, so the value is refused before the next
        // character is read.
        if (++i == value.size()) return std::nullopt;
        const std::map<char, char> escapes{{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
        const auto found = escapes.find(value[i]);
        if (found == escapes.end()) return std::nullopt;
        unescaped += found->second;
    }
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        if (unescaped[i] == ' ') continue;
        // Stricter than a desktop needs to be: a bare word is refused, so the test also proves
        // that every argument was quoted.
        if (unescaped[i] != '"') return std::nullopt;
        std::string argument;
        for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
            // Of a doubled percent sign the first is stepped over and the second appended below,
            // so 100%% reads as 100%. A single one, as in %f, would be a field code and refuses
            // the line.
            if (unescaped[i] == '%' && ++i < unescaped.size() && unescaped[i] != '%') return std::nullopt;
            // Stepping past the backslash here keeps an escaped quote from ending the argument,
            // since the loop condition never sees it. Only the four characters listed may follow a
            // backslash.
            if (unescaped[i] == '\\' && ++i < unescaped.size() &&
                std::string_view("\"`$\\").find(unescaped[i]) == std::string_view::npos)
                return std::nullopt;
            if (i < unescaped.size()) argument += unescaped[i];
        }
        if (i == unescaped.size()) return std::nullopt;
        arguments.push_back(argument);
    }
    return arguments;
}

// Whatever an argument holds, the entry keeps it on its one Exec line and a desktop reads it back as written;
// an argument no entry can hold is refused and nothing is written.
TEST(XdgAutostartLoginItem, EveryValueIsEscapedOrRefused) {
    testing::TemporaryDirectory home;
    struct Case {
        const char* what;
        std::string value;
        bool written;
    };
    // The zero-byte value passes its length, 3, because a string built from the literal alone
    // would stop after the a.
    const std::vector<Case> cases{
        {"a newline that would start another key", "mac15-6\nExec=/bin/touch /tmp/owned\nHidden=true", true},
        {"a carriage return and a tab", "a\rb\tc", true},
        {"backslashes and quotes", "C:\\x \\n \"q\" `c` $V", true},
        {"percent signs, a field code among them", "100% %f %%", true},
        {"a bracketed section name", "x\n[Desktop Action y]", true},
        {"non-ASCII text", "Mac de Zoë", true},
        {"another control character", std::string("a\x01b"), false},
        {"a zero byte", std::string("a\0b", 3), false},
        {"bytes that are not UTF-8", "a\xff\xfe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The value sits between two plain arguments, so one that broke out of its quotes would
        // also upset its neighbours.
        const std::vector<std::string> command{"env", "AERLO_MACHINE=" + c.value, "/opt/Aerlo/launch"};
        XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop", command);
        if (!c.written) {
            EXPECT_THROW(item.registerItem(), std::runtime_error);
            EXPECT_FALSE(item.isEnabled());
            continue;
        }
        item.registerItem();
        const auto text = readFile(item.entry());
        ASSERT_TRUE(text);
        std::vector<std::string> lines;
        // The pieces leave out their newline, and the one that ends the file adds no empty piece,
        // as start then equals the size.
        for (std::size_t start = 0, end; start < text->size(); start = end + 1) {
            end = text->find('\n', start);
            lines.push_back(text->substr(start, end - start));
        }
        // A raw newline in a value would raise this count: the first case holds two and would give
        // seven lines. The check must stop the test, as the lines are indexed next.
        ASSERT_EQ(lines.size(), 5u) << *text;
        EXPECT_EQ(lines[2], "Name=Aerlo");
        ASSERT_TRUE(lines[3].starts_with("Exec="));
        EXPECT_EQ(lines[4], "X-GNOME-Autostart-enabled=true");
        // An unreadable line gives an empty optional, which never equals the command, so it fails
        // here too.
        EXPECT_EQ(execArguments(lines[3].substr(5)), command) << lines[3];
        // Every case uses the same path, so the entry has to go before the next one; otherwise a
        // refused value would find the item still enabled.
        item.unregisterItem();
    }
}

TEST(XdgAutostartLoginItem, ReportsAFolderItCannotWrite) {
    testing::TemporaryDirectory home;
    // A regular file takes the folder's name, so no entry can be created beneath it.
    writeFileAtomically(home / "autostart", "a file where the folder should be");
    XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop", std::vector<std::string>{"/opt/Aerlo"});
    EXPECT_THROW(item.registerItem(), std::runtime_error);
    EXPECT_FALSE(item.isEnabled());
}

TEST(XdgAutostartLoginItem, StartsThroughTheLauncherThatStartedTheApp) {
    testing::TemporaryDirectory folder;
    const auto launcher = folder / "launch";
    writeFileAtomically(launcher, "#!/bin/sh\n");
    // The launcher needs its execute permission to be accepted; the notes file below exists as
    // well but is left without it.
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    const auto notExecutable = folder / "notes.txt";
    writeFileAtomically(notExecutable, "text");
    const std::string program = "/build/bin/Aerlo";

    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        std::vector<std::string> command;
    };
    // The first four cases each lack one condition and fall back to the program alone. With a
    // usable launcher, the program's folder is passed as AERLO_BIN_DIR, and of the other variables
    // set only AERLO_HOME and AERLO_MACHINE are carried over, not AERLO_SMC_SOCKET.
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
        // Answers as getenv does, with null for an unset name. The pointer refers into the case's
        // own map, which outlives the call.
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(autostartCommand(program, environment), c.command) << c.what;
    }
}

} // namespace
} // namespace aerlo
