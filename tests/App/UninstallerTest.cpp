#include "App/Uninstaller.h"
#include "Helper/HelperProtocol.h"
#include "Helper/HelperService.h"
#include "Helper/ManualFansMarker.h"
#include "Platform/Paths.h"
#include "Platform/ServiceManager.h"
#include "Platform/SettingsKey.h"
#include "Platform/SettingsSetAside.h"
#include "Platform/UnixSocket.h"
#include "Platform/UserDefaults.h"
#include "Support/MemoryLoginItem.h"
#include "Support/PrivateBus.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <csignal>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aerlo {
namespace {
namespace fs = std::filesystem;

// Makes the missing parent folders first, so a test can name a nested path alone. A file that
// exists already is cut down to the single letter, so this is not for files whose contents matter.
void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Compares the names only and never asks the disk, so links are not followed. A folder counts as
// within itself, as its relative path is "."; /a/b in /a gives "b" and holds, while /ab in /a
// gives "../ab" and does not.
bool isWithin(const fs::path& path, const fs::path& folder) {
    const auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Sorted, so that a test does not depend on the order in which a folder lists its entries. The
// expected lists therefore have to be written in byte order too.
std::vector<std::string> names(const std::vector<fs::path>& paths, const fs::path& root) {
    std::vector<std::string> result;
    for (const auto& path : paths) result.push_back(path.lexically_relative(root).string());
    std::sort(result.begin(), result.end());
    return result;
}

TEST(UninstallerDataItems, TakesExactlyTheEntriesNamedAfterTheApp) {
    testing::TemporaryDirectory root;
    const auto data = root / "data";
    const auto config = root / "config";
    // In byte order, as names() returns them: the upper-case Q in data comes before the lower-case
    // c. Folders are named by themselves, without their contents, since the listing gives the
    // topmost entry only.
    const std::vector<std::string> deleted{
        "cache/com.mellorin.aerlo-runtime",
        "config/com.mellorin.aerlo.json",
        "config/com.mellorin.aerlo.json.corrupt-1700000000",
        "config/com.mellorin.aerlo.json.untrimmed-1700000000",
        "config/com.mellorin.aerlo.widget.json.untrimmed-1700000000-2",
        "data/QHT90315RW.com.mellorin.aerlo",
        "data/com.mellorin.aerlo",
        "data/com.mellorin.aerlo.binarycookies_tmp_8812",
        "data/com.mellorin.aerlo.plist",
        "data/com.mellorin.aerlo.widget",
    };
    // Each of these is one step away from a name that goes, so matching by prefix, by substring or
    // without regard to case would take at least one of them and fail the comparison.
    const std::vector<std::string> kept{
        "config/Com.Mellorin.Aerlo.json",         // another letter case
        "config/com.mellorin.aerlo.jsonx",        // the name followed by something else
        "data/com.mellorin.aerlo.helper",         // the identifier with another suffix
        "data/com.mellorin.aerlo-backup",
        "data/my.com.mellorin.aerlo",             // merely containing it
        "data/com.mellorin.aerlo.binarycookies_x",
        "data/com.mellorin/aerlo",
        "config/autostart/com.mellorin.aerlo.desktop", // not a direct entry of a searched folder
    };
    // The app's folders with their contents, the rest plain files.
    touch(data / "com.mellorin.aerlo/Thermal/manifest.json");
    touch(data / "QHT90315RW.com.mellorin.aerlo/thermal-widget.json");
    touch(root / "cache/com.mellorin.aerlo-runtime/aerlo-helper.sock.lock");
    // The folders made above exist by now and are left alone, as touch() cannot write to a path
    // that is a folder.
    for (const auto& name : deleted)
        if (!fs::exists(root / name)) touch(root / name);
    for (const auto& name : kept) touch(root / name);

    // The last folder is never created: a searched folder that is missing adds nothing and does
    // not fail the listing.
    auto items = Uninstaller::dataItems({data, config, root / "cache", root / "state-missing"});
    EXPECT_EQ(names(items, root.path()), deleted);
}

// The keys whose set-aside copies are expected on the list below. The launcher test also uses
// slotsKey to have a real copy made.
const SettingsKey slotsKey{"widgetSlots"};
const SettingsKey calibrationKey{"noiseCalibration"};

// The settings folder is shared with other programs: only copies of the app's own keys' values go.
TEST(UninstallerDataItems, TakesTheSetAsideCopiesOfTheAppsOwnValues) {
    testing::TemporaryDirectory config;
    // The form that goes is the key, ".corrupt-", digits, an optional second number such as "-2",
    // and ".json" at the end.
    const std::vector<std::string> deleted{
        "noiseCalibration.corrupt-1700000000.json",
        "widgetSlots.corrupt-1700000000-2.json",
        "widgetSlots.corrupt-1700000000.json",
    };
    // After the foreign key, each name breaks one part of that form: no digits, a letter among the
    // digits, something after ".json", no ".json", no ".corrupt-" part, and no key at all.
    const std::vector<std::string> kept{
        "someoneElsesKey.corrupt-1700000000.json", // a key the app does not declare
        "widgetSlots.corrupt-.json",
        "widgetSlots.corrupt-17000x.json",
        "widgetSlots.corrupt-1700000000.json.bak",
        "widgetSlots.corrupt-1700000000",
        "widgetSlots.json",
        ".corrupt-1700000000.json",
    };
    for (const auto& name : deleted) touch(config / name);
    for (const auto& name : kept) touch(config / name);
    EXPECT_EQ(names(Uninstaller::setAsideSettingsValues(config.path()), config.path()), deleted);
    EXPECT_TRUE(Uninstaller::setAsideSettingsValues(config / "missing").empty());
}

// Does not use names(), which would sort the order away. Folder b is passed first and has to come
// out first, so the result follows the arguments and not the alphabet.
TEST(UninstallerDataItems, ListsFolderAfterFolder) {
    testing::TemporaryDirectory root;
    touch(root / "b/com.mellorin.aerlo.json");
    touch(root / "a/com.mellorin.aerlo.json");
    const auto items = Uninstaller::dataItems({root / "b", root / "a"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], root / "b/com.mellorin.aerlo.json");
    EXPECT_EQ(items[1], root / "a/com.mellorin.aerlo.json");
}

// Goes through every level and leaves out folders, along with links that lead to folders. The
// iterator throws when the folder is missing, so a caller has to check that first.
std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

// What scripts/launch, the app, its widget and its helper put is all on the uninstaller's list, wherever the
// runtime folder is (XDG_RUNTIME_DIR, AERLO_HOME's, or the cache home's when the system keeps none). The launcher
// runs a stand-in app beside the real simulated Mac, on a session bus whose data home is neither HOME's nor the
// desktop's: the activation file goes where that bus reads it, and the list finds it by asking the bus.
TEST(UninstallerDataItems, ReachEverythingTheLauncherTheAppTheWidgetAndTheHelperPut) {
    // Both variables have to be set by whatever starts the tests, as a path cannot be made from a
    // null pointer.
    const fs::path build = std::getenv("AERLO_BIN_DIR");
    const fs::path source = std::getenv("AERLO_SOURCE_DIR");
    enum class Runtime { xdg, aerloHome, cache };
    for (const Runtime where : {Runtime::xdg, Runtime::aerloHome, Runtime::cache}) {
        SCOPED_TRACE(where == Runtime::xdg ? "XDG_RUNTIME_DIR" : where == Runtime::aerloHome ? "AERLO_HOME" : "cache");
        // Passed over with a plain continue, because GTEST_SKIP would return from the whole test
        // and mark it skipped although the two cases before this one did run.
        if (where == Runtime::cache && fs::exists("/run/user/" + std::to_string(::geteuid()))) {
            std::printf("the system keeps a runtime folder for this user: the cache home's is not reached\n");
            continue;
        }
        testing::TemporaryDirectory root;
        const fs::path busData = root / "bus-data", desktopData = root / "desktop-data";
        touch(root / "stand-in/bin/Aerlo");
        fs::permissions(root / "stand-in/bin/Aerlo", fs::perms::owner_all);
        // Rewritten after it was made executable: opening an existing file for writing keeps its
        // mode. The script ends at once, so the launch below does not stay open waiting for an
        // app.
        std::ofstream(root / "stand-in/bin/Aerlo") << "#!/bin/sh\nexit 0\n";
        // The launcher is pointed at this bin folder, so the real simulated Mac and the share
        // folder have to be found from there as they are in the build.
        fs::create_symlink(build / "aerlo-simmac", root / "stand-in/bin/aerlo-simmac");
        fs::create_directory_symlink(build / "../share", root / "stand-in/share");
        fs::create_directories(root / "run");
        // The XDG base directory specification wants a runtime folder that only its user can
        // enter, mode 0700.
        fs::permissions(root / "run", fs::perms::owner_all);
        // The folder expected in each case. With AERLO_HOME the test sets XDG_RUNTIME_DIR as well,
        // so that case also shows which of the two wins.
        const fs::path runtime = where == Runtime::xdg         ? root / "run"
                                 : where == Runtime::aerloHome ? root / "aerlo/run"
                                                               : root / "cache/com.mellorin.aerlo-runtime";

        // Held in an optional so that the bus can be started inside the inner block, under another
        // environment, and still live until the end of this pass.
        std::optional<testing::PrivateBus> bus;
        {
            // A process keeps the environment it was started with, so the bus goes on using this
            // data home after the block ends, while the launcher and the test get desktopData.
            testing::ScopedEnvironment busOwn("XDG_DATA_HOME", busData.string());
            bus.emplace();
        }
        ASSERT_FALSE(bus->address().isEmpty()) << "dbus-daemon did not start";
        // These stay in force until the end of the pass, because the launcher inherits them and
        // the Paths calls in this process have to come to the same folders.
        testing::ScopedEnvironment home("HOME", (root / "home").string());
        testing::ScopedEnvironment data("XDG_DATA_HOME", desktopData.string());
        testing::ScopedEnvironment config("XDG_CONFIG_HOME", (root / "config").string());
        testing::ScopedEnvironment cache("XDG_CACHE_HOME", (root / "cache").string());
        testing::ScopedEnvironment state("XDG_STATE_HOME", (root / "state").string());
        auto runtimeFolder = where == Runtime::cache ? testing::ScopedEnvironment::unset("XDG_RUNTIME_DIR")
                                                     : testing::ScopedEnvironment("XDG_RUNTIME_DIR", (root / "run").string());
        auto aerlo = where == Runtime::aerloHome ? testing::ScopedEnvironment("AERLO_HOME", (root / "aerlo").string())
                                                 : testing::ScopedEnvironment::unset("AERLO_HOME");
        // The launcher runs without it, so its socket and the locks beside it are in the runtime folder.
        auto smcSocket = testing::ScopedEnvironment::unset("AERLO_SMC_SOCKET");
        // Checks the setup before anything is written: with another runtime folder, the walk at
        // the end would look in the wrong place.
        ASSERT_EQ(Paths::runtimeDirectory(), runtime);
        // The log goes to root itself, which is not among the folders walked below, so it is not
        // mistaken for something the app left. The single quotes hold as long as no path contains
        // one.
        const std::string command = "cd '" + root.path().string() + "' && env -u AERLO_SMC_SOCKET DBUS_SESSION_BUS_ADDRESS='" +
                                    bus->address().toStdString() + "' AERLO_BIN_DIR='" +
                                    (root / "stand-in/bin").string() + "' '" + (source / "scripts/launch").string() +
                                    "' >launch.log 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Shows that the launcher really wrote to both data homes. Had it put nothing there, the
        // comparison below would have less to find and could pass for that reason.
        ASSERT_TRUE(fs::exists(busData / "dbus-1/services/com.mellorin.aerlo.service"));
        ASSERT_TRUE(fs::exists(desktopData / "applications/com.mellorin.aerlo.widget.desktop"));

        // The app's, the widget's and the helper's own files, written where they write them.
        UserDefaults(Paths::defaultsFile()).set("controlMode", "noise");
        UserDefaults(Paths::defaultsFile("com.mellorin.aerlo.widget")).set("family", "large");
        touch(Paths::thermalFolder() / "manifest.json");
        touch(Paths::appGroupContainer() / "thermal-widget.json");
        touch(Paths::defaultsFile("com.mellorin.aerlo.widget").string() + ".corrupt-1700000000");
        UserDefaults settings(Paths::defaultsFile());
        settings.set(slotsKey, 3); // not the list it should be
        // The copy is named after the key and does not carry the app's identifier, so the path is
        // kept here and compared on its own when the files are sorted into ours and others'.
        const auto setAside = setAsideSettingsValue(settings, slotsKey);
        ASSERT_TRUE(setAside);
        touch(Paths::cacheHome() / "com.mellorin.aerlo.widget/qmlcache/x");
        // Another program's entry in the same folder as the widget's, which must not be listed.
        touch(desktopData / "applications/org.example.other.desktop");
        // The paths of the helper's log, lock and marker come from this setup. They are in the
        // runtime folder in session mode, as the assertions after them confirm.
        const auto helper = ServiceManager::installedSetup(helperPlistName());
        ASSERT_EQ(helper.mode, ServiceMode::session);
        touch(helper.daemonLog);
        touch(helperSocketLock(helper.socket));
        leaveManualFansMarker(manualFansMarkerPath(helper.socket), {{0, 1.0}});
        ASSERT_TRUE(fs::exists(runtime / "com.mellorin.aerlo.helper.log"));
        ASSERT_TRUE(fs::exists(runtime / "aerlo-helper.sock.lock"));
        ASSERT_TRUE(fs::exists(runtime / "aerlo-helper.manual-fans.json"));

        // Qt hands back the existing connection when a name is used again, so each pass takes its
        // own, "uninstaller 0" to "uninstaller 2". A shared name could lead to the bus of an
        // earlier pass.
        const QString connection = QStringLiteral("uninstaller %1").arg(int(where)); // a name is kept per bus
        auto items = Uninstaller::dataItems(Uninstaller::searchFolders(bus->connect(connection)));
        QDBusConnection::disconnectFromBus(connection);
        // Four listings together have to cover everything: the data items, the helper's runtime
        // files, the launcher's, and the set-aside values.
        for (const auto& file : Uninstaller::helperRuntimeFiles(helper)) items.push_back(file);
        for (const auto& file : Uninstaller::launcherRuntimeFiles()) items.push_back(file);
        for (const auto& file : Uninstaller::setAsideSettingsValues(Paths::defaultsFile().parent_path()))
            items.push_back(file);
        // An entry covers itself and all that is below it, as removing a folder takes its contents
        // along.
        const auto listed = [&](const fs::path& file) {
            return std::any_of(items.begin(), items.end(), [&](const fs::path& item) { return isWithin(file, item); });
        };
        for (const auto& folder : {busData, desktopData, root / "config", root / "cache", root / "aerlo"}) {
            // Which of these folders exist depends on the case, and filesUnder() throws on one
            // that does not.
            if (!fs::exists(folder)) continue;
            for (const auto& file : filesUnder(folder)) {
                // The desktop database's cache is the desktop's, rebuilt from what stays.
                if (file.filename() == "mimeinfo.cache") continue;
                // Taken relative to the folder, so that nothing in the temporary folder's own path
                // can count. Then applications/com.mellorin.aerlo.widget.desktop is ours by its
                // last part, and applications/org.example.other.desktop is not.
                const auto within = file.lexically_relative(folder);
                const bool ours = file == *setAside || std::any_of(within.begin(), within.end(), [](const fs::path& part) {
                    return part.string().find("com.mellorin.aerlo") != std::string::npos;
                });
                if (isWithin(file, runtime)) continue; // checked below
                // Compared for equality, so it fails both for a file of ours that is not listed
                // and for a file of others that is.
                EXPECT_EQ(listed(file), ours) << file;
            }
        }
        // The runtime folder is the test's own: whatever is left in it once the launcher ended is ours, empty
        // folders too.
        for (const auto& entry : fs::recursive_directory_iterator(runtime)) EXPECT_TRUE(listed(entry.path())) << entry;
    }
}

// Runs `command` through the shell in a session of its own, so its whole process group can be stopped; its number.
pid_t startInSessionOfItsOwn(const std::string& command) {
    // After setsid the child's number is also that of its process group, so a signal to the
    // negative number reaches the shell and what it started. If the exec fails, _exit ends the
    // child without running the test program's exit handlers; 127 is the shell's own code for a
    // command it cannot run.
    const pid_t child = testing::forkTied();
    if (child == 0) {
        ::setsid();
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Whether `condition` holds within 30 s, asked every tenth of a second.
bool eventually(const std::function<bool()>& condition) {
    // 300 looks with 0.1 s between them make the 30 s, plus the time the condition itself takes.
    // It is asked once more after the last sleep, so a change during that sleep still counts.
    for (int look = 0; look < 300; ++look) {
        if (condition()) return true;
        ::usleep(100'000);
    }
    return condition();
}

// A file that does not exist reads as empty text, which lets a caller count the lines of a log
// before anything has written it.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Looks at the entry itself and not at what a link points to; 0 when there is none. Two equal
// numbers mean the entry was not replaced by another while the first was still there.
ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// An uninstall beside a launcher session that runs, then a new launch on the same home: the uninstall leaves the
// locks of the running launcher, so the new launch joins that session and leaves its room as it was, rather than
// taking its sockets for its own. The launches run a stand-in app beside the real simulated Mac.
TEST(UninstallerBesideALauncher, TheNextLaunchJoinsTheRunningSessionAndLeavesItsRoom) {
    const fs::path build = std::getenv("AERLO_BIN_DIR");
    const fs::path source = std::getenv("AERLO_SOURCE_DIR");
    testing::TemporaryDirectory root;
    const fs::path starts = root / "Aerlo.starts";
    touch(root / "bin/Aerlo");
    // Each start adds one line to the starts file, which is how the test counts them. The sleep
    // runs in the background because bash puts off a trap until a foreground command ends, whereas
    // wait is interrupted at once; the trap also ends the sleep, so none is left behind.
    std::ofstream(root / "bin/Aerlo") << "#!/bin/bash\necho $$ >>'" << starts.string()
                                      << "'\ntrap 'kill $nap 2>/dev/null; exit 0' TERM INT\n"
                                         "while :; do sleep 60 & nap=$!; wait $nap; done\n";
    fs::permissions(root / "bin/Aerlo", fs::perms::owner_all);
    fs::create_symlink(build / "aerlo-simmac", root / "bin/aerlo-simmac");
    const fs::path home = root / "home";
    // The launches run without it, so the locks are beside the socket in AERLO_HOME's runtime folder.
    testing::ScopedEnvironment aerloHome("AERLO_HOME", home.string());
    auto smcSocket = testing::ScopedEnvironment::unset("AERLO_SMC_SOCKET");
    const fs::path room = home / "run/aerlo-audio";
    const auto launch = [&](const std::string& name) {
        // Starts from an empty environment with only the variables named here, so the session bus
        // and XDG folders of whoever runs the tests do not reach the launcher. The shell fills in
        // PATH before env clears it.
        return startInSessionOfItsOwn("env -i PATH=\"$PATH\" HOME='" + root.path().string() + "' AERLO_HOME='" +
                                      home.string() + "' AERLO_BIN_DIR='" + (root / "bin").string() + "' '" +
                                      (source / "scripts/launch").string() + "' >'" + (root / name).string() +
                                      ".log' 2>&1");
    };
    const auto aerloStarts = [&] {
        const std::string text = readText(starts);
        return std::count(text.begin(), text.end(), '\n');
    };
    std::vector<pid_t> launches{launch("first")};
    const auto stopLaunches = [&] {
        // A negative number signals the whole group, so the launcher's children are stopped with
        // it.
        for (const pid_t group : launches) ::kill(-group, SIGTERM);
        // The second launch may have been reaped already by the look below. waitpid then gives -1,
        // which is not 0 either and ends the wait.
        for (const pid_t group : launches)
            eventually([group] { return ::waitpid(group, nullptr, WNOHANG) != 0; });
    };
    // Waits for both the app and the audio socket, as the uninstall is meant to meet a session
    // that is fully up and the socket's inode is read next.
    ASSERT_TRUE(eventually([&] { return aerloStarts() == 1 && fs::is_socket(room / "native"); }))
        << readText(root / "first.log");
    const ino_t roomSocket = inodeOf(room / "native");
    // With no locks there, the run below would have nothing to spare and the test would prove
    // nothing.
    for (const auto& lock : Uninstaller::launcherRuntimeFiles()) ASSERT_TRUE(fs::exists(lock)) << lock;

    UserDefaults defaults(root / "settings.json");
    testing::MemoryLoginItem loginItem;
    // The callbacks answer at once, there are no data folders or files to clear, and the Trash
    // refuses, which leaves the launcher's locks as the part under test. The settings are in a
    // file outside the launcher's home.
    Uninstaller::run({
        .setStage = [](const UninstallStage&) {},
        .setUninstalling = [](bool) {},
        .uninstallHelper = [](auto done) { done(std::nullopt); },
        .loginItem = loginItem,
        .removeNotifications = [](std::function<void()> done) { done(); },
        .releaseInstanceLock = [] {},
        .defaults = defaults,
        .folders = {},
        .files = {},
        .launcherLocks = Uninstaller::launcherRuntimeFiles(),
        .program = root / "bin/Aerlo",
        .home = home,
        .moveToTrash = [](const fs::path&) { return false; },
        .exit = [] {},
    });

    launches.push_back(launch("second"));
    // Also stops looking when the second launch has ended, so a launcher that fails does not cost
    // the full 30 s. The next line tells which of the two it was.
    eventually([&] { return aerloStarts() == 2 || ::waitpid(launches[1], nullptr, WNOHANG) != 0; });
    const bool secondStarted = aerloStarts() == 2;
    const ino_t roomSocketAfter = inodeOf(room / "native");
    const std::string secondLog = readText(root / "second.log");
    // Everything to be judged was read before this, since stopping the session may take its socket
    // away. The expectations come after it, so a failing one leaves no launcher running.
    stopLaunches();
    EXPECT_TRUE(secondStarted) << secondLog;
    // The words the launcher prints when it joins a running session; a change of that message in
    // scripts/launch has to be made here too.
    EXPECT_NE(secondLog.find("already serves"), std::string::npos) << secondLog;
    EXPECT_EQ(roomSocketAfter, roomSocket) << "the running session's audio socket was replaced or removed:\n"
                                           << secondLog;
}

TEST(UninstallerInstallRoot, MovesOnlyTheAppsOwnFolderInTheHomeFolder) {
    testing::TemporaryDirectory root;
    const auto home = root / "home";
    touch(home / "Applications/Aerlo/bin/Aerlo");
    touch(home / "opt/aerlo-1.2/Aerlo");
    touch(home / ".local/bin/Aerlo");
    touch(home / "src/aerlo/build/dev/bin/Aerlo");
    // CMake writes this file at the top of a build folder. The refusal expected below names the
    // folder that holds it, not the bin folder.
    touch(home / "src/aerlo/build/dev/CMakeCache.txt");
    touch(root / "usr/bin/Aerlo");

    // With the program in a bin folder, the folder above bin is the one to move. In the next check
    // the program is directly in its folder, and that folder is the answer.
    EXPECT_EQ(std::get<fs::path>(Uninstaller::installRoot(home / "Applications/Aerlo/bin/Aerlo", home)),
              home / "Applications/Aerlo");
    EXPECT_EQ(std::get<fs::path>(Uninstaller::installRoot(home / "opt/aerlo-1.2/Aerlo", home)),
              home / "opt/aerlo-1.2");

    using Step = UninstallStage::Step;
    const std::string build = (home / "src/aerlo/build/dev").string();
    // The expected stages carry the paths shown to the user, and they are compared as well. For
    // .local/bin/Aerlo the folder above bin is .local, which other programs share, so it is
    // refused although it is in the home folder.
    const std::pair<fs::path, UninstallStage> refused[] = {
        {home / ".local/bin/Aerlo",
         UninstallStage::failed(Step::sharedFolder, {(home / ".local").string(), (home / ".local/bin/Aerlo").string()})},
        {home / "src/aerlo/build/dev/bin/Aerlo", UninstallStage::failed(Step::runsFromBuildFolder, {build})},
        {root / "usr/bin/Aerlo", UninstallStage::failed(Step::installedOutsideHome, {(root / "usr").string()})},
    };
    for (const auto& [program, stage] : refused) {
        const auto answer = Uninstaller::installRoot(program, home);
        ASSERT_TRUE(std::holds_alternative<UninstallStage>(answer)) << program;
        EXPECT_EQ(std::get<UninstallStage>(answer), stage) << program;
    }
}

// The whole flow on a temporary home, with the helper, the Trash and the exit played by the test.
class UninstallerRun : public ::testing::Test {
protected:
    // The members below are built from one another in the order they are declared, so root has to
    // stay first and home before data and config.
    testing::TemporaryDirectory root;
    fs::path home = root / "home";
    fs::path data = home / ".local/share";
    fs::path config = home / ".config";
    fs::path runtime = root / "run";
    // Passed to the run separately from the helper's files, because they go only when no launcher
    // holds one of them.
    std::vector<fs::path> launcherLocks{runtime / "aerlo-smc.sock.launch.lock", runtime / "aerlo-smc.sock.session.lock"};
    UserDefaults defaults{config / "com.mellorin.aerlo.json"};
    testing::MemoryLoginItem loginItem;

    // The callbacks add to these in the order they are called, so one comparison checks both which
    // steps ran and their order.
    std::vector<std::string> events;
    std::vector<UninstallStage> stages;
    // What the helper's removal answers: nothing when it succeeded, otherwise the reason, which
    // stops the run.
    std::optional<std::string> unregisterFailure;
    bool trashWorks = true;
    bool exited = false;
    // Whether the desktop answers the closes at once; otherwise the answer waits here.
    bool notificationsAnswered = true;
    // Holds the flow's continuation while the desktop has not answered; calling it is the answer.
    std::function<void()> notificationsClosed;

    void SetUp() override {
        // Setting a value also writes the settings file, which the tests later expect to be there
        // or gone.
        defaults.set("controlMode", "noise");
        touch(data / "com.mellorin.aerlo/Thermal/manifest.json");
        touch(data / "QHT90315RW.com.mellorin.aerlo/thermal-widget.json");
        // This file, the simulated Mac's socket and the copy under someoneElsesKey are put among
        // the app's own to show that they stay.
        touch(data / "unrelated/keep.txt");
        touch(runtime / "com.mellorin.aerlo.helper.log");
        touch(runtime / "aerlo-helper.sock.lock");
        touch(runtime / "aerlo-helper.manual-fans.json");
        touch(runtime / "aerlo-smc.sock");
        touch(config / "widgetSlots.corrupt-1700000000.json");
        touch(config / "someoneElsesKey.corrupt-1700000000.json");
        touch(home / "Applications/Aerlo/bin/Aerlo");
        loginItem.enabled = true;
    }

    void run() {
        Uninstaller::run({
            .setStage = [this](const UninstallStage& stage) { stages.push_back(stage); },
            .setUninstalling = [this](bool on) { events.push_back(on ? "uninstalling" : "not uninstalling"); },
            .uninstallHelper = [this](auto done) {
                events.push_back("helper");
                done(unregisterFailure);
            },
            .loginItem = loginItem,
            .removeNotifications =
                [this](std::function<void()> done) {
                    events.push_back("notifications");
                    if (notificationsAnswered) done();
                    else notificationsClosed = std::move(done);
                },
            .releaseInstanceLock = [this] { events.push_back("lock released"); },
            .defaults = defaults,
            .folders = {data, config},
            .files = {runtime / "com.mellorin.aerlo.helper.log", runtime / "aerlo-helper.sock.lock",
                      runtime / "aerlo-helper.manual-fans.json"},
            .launcherLocks = launcherLocks,
            .program = home / "Applications/Aerlo/bin/Aerlo",
            .home = home,
            .moveToTrash = [this](const fs::path& path) {
                // Only records the request and moves nothing, so the app's folder is still there
                // after a run.
                events.push_back("trash " + path.lexically_relative(home).string());
                return trashWorks;
            },
            .exit = [this] { exited = true; },
        });
    }

    // True only when every one of them is gone. The launcher's locks are not asked for here, as
    // they have a rule and a test of their own. exists() follows links, so a link that leads
    // nowhere would count as gone.
    bool dataIsGone() const {
        return !fs::exists(data / "com.mellorin.aerlo") && !fs::exists(data / "QHT90315RW.com.mellorin.aerlo") &&
               !fs::exists(config / "com.mellorin.aerlo.json") && !fs::exists(runtime / "com.mellorin.aerlo.helper.log") &&
               !fs::exists(runtime / "aerlo-helper.sock.lock") && !fs::exists(runtime / "aerlo-helper.manual-fans.json") &&
               !fs::exists(config / "widgetSlots.corrupt-1700000000.json");
    }
};

TEST_F(UninstallerRun, RemovesEverythingInOrderThenExits) {
    run();
    // The whole list is compared, so a run that goes through must not turn "uninstalling" off
    // again, and the instance lock is let go before the app is moved.
    EXPECT_EQ(events, (std::vector<std::string>{"uninstalling", "helper", "notifications", "lock released",
                                                "trash Applications/Aerlo"}));
    using Step = UninstallStage::Step;
    EXPECT_EQ(stages, (std::vector<UninstallStage>{UninstallStage::working(Step::returningFans),
                                                   UninstallStage::working(Step::deletingData),
                                                   UninstallStage::working(Step::movingToTrash)}));
    EXPECT_TRUE(exited);
    EXPECT_FALSE(loginItem.enabled);
    // Asks the settings object and not the file, which dataIsGone() looks for.
    EXPECT_FALSE(defaults.contains("controlMode"));
    EXPECT_TRUE(dataIsGone());
    EXPECT_TRUE(fs::exists(data / "unrelated/keep.txt"));
    EXPECT_TRUE(fs::exists(runtime / "aerlo-smc.sock")); // the simulated Mac's, not the app's
    EXPECT_TRUE(fs::exists(config / "someoneElsesKey.corrupt-1700000000.json"));
}

// The exit ends the process at once: the closes sent to the desktop are answered first.
TEST_F(UninstallerRun, NothingIsDeletedNorExitedBeforeTheDesktopAnsweredTheCloses) {
    notificationsAnswered = false;
    run();
    // Shows that the flow reached the notifications and handed over its continuation; calling an
    // empty function below would throw.
    ASSERT_TRUE(notificationsClosed);
    EXPECT_FALSE(exited);
    EXPECT_TRUE(fs::exists(data / "com.mellorin.aerlo/Thermal/manifest.json"));
    // The rest of the uninstall runs inside this call, so its results can be checked right after
    // it.
    notificationsClosed();
    EXPECT_TRUE(dataIsGone());
    EXPECT_TRUE(exited);
}

TEST_F(UninstallerRun, AHelperThatStaysRegisteredStopsItBeforeAnythingIsDeleted) {
    unregisterFailure = "Authorization to remove the helper was refused.";
    run();
    // Neither the notifications nor the lock nor the Trash appear: the run ended at the helper,
    // and the app is told that it is no longer uninstalling.
    EXPECT_EQ(events, (std::vector<std::string>{"uninstalling", "helper", "not uninstalling"}));
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages.back(), UninstallStage::failed(UninstallStage::Step::helperStays,
                                                    {"Authorization to remove the helper was refused."}));
    EXPECT_FALSE(exited);
    // From here on everything is as it was before the run, so the app can go on being used.
    EXPECT_TRUE(loginItem.enabled);
    EXPECT_EQ(defaults.string("controlMode"), "noise");
    EXPECT_TRUE(fs::exists(data / "com.mellorin.aerlo/Thermal/manifest.json"));
    EXPECT_TRUE(fs::exists(config / "com.mellorin.aerlo.json"));
    EXPECT_TRUE(fs::exists(runtime / "aerlo-helper.sock.lock")); // the daemon that stays holds it
}

TEST_F(UninstallerRun, ALoginItemThatStaysDoesNotStopIt) {
    // Unlike a helper that stays, this failure does not hold up the rest.
    loginItem.failure = "Permission denied";
    run();
    EXPECT_TRUE(dataIsGone());
    EXPECT_TRUE(exited);
}

TEST_F(UninstallerRun, AnAppThatCannotBeTrashedAsksTheUserToFinish) {
    trashWorks = false;
    run();
    EXPECT_TRUE(dataIsGone());
    // The app stays open, so the user can read the stage that asks for the last step. The data is
    // gone by then, as the Trash comes after it.
    EXPECT_FALSE(exited);
    EXPECT_EQ(stages.back(), UninstallStage::failed(UninstallStage::Step::trashFailed));
}

// A running launcher always holds one of its two locks. Had the uninstall removed them, the next launch would make
// fresh ones and take that session's sockets for its own; a launcher that has ended holds neither, and they go.
TEST_F(UninstallerRun, TheLaunchersLocksGoOnlyWhileNoLauncherHoldsOne) {
    struct Case {
        const char* held;
        int how;
        bool kept;
    };
    // Holding either lock keeps both files. The session lock is taken shared and the launch lock
    // exclusive, so both kinds of hold are tried.
    for (const auto& [held, how, kept] : {Case{"", 0, false}, Case{"aerlo-smc.sock.session.lock", LOCK_SH, true},
                                          Case{"aerlo-smc.sock.launch.lock", LOCK_EX, true}}) {
        SCOPED_TRACE(*held ? held : "neither held");
        // Made anew for each pass, as the first one, with no holder, removes them.
        for (const auto& lock : launcherLocks) touch(lock);
        // Declared inside the loop, so it is closed at the end of each pass and its lock goes with
        // it.
        FileDescriptor launcher;
        if (*held) {
            launcher = FileDescriptor(::open((runtime / held).c_str(), O_RDWR | O_CLOEXEC));
            // flock locks belong to the open file and not to the process, so this one stands in
            // the uninstaller's way although both run in the test. LOCK_NB makes a lock that
            // cannot be had fail the test instead of hanging it.
            ASSERT_EQ(::flock(launcher.get(), how | LOCK_NB), 0);
        }
        run();
        for (const auto& lock : launcherLocks) EXPECT_EQ(fs::exists(lock), kept) << lock;
    }
}

TEST_F(UninstallerRun, SymbolicLinksGoButNotWhatTheyPointTo) {
    touch(root / "elsewhere/precious.txt");
    // The app's folder makes way for a link of the same name, which the listing finds just as it
    // would the folder.
    fs::remove_all(data / "com.mellorin.aerlo");
    fs::create_directory_symlink(root / "elsewhere", data / "com.mellorin.aerlo");
    run();
    // Asks about the link itself; exists() on the path alone would follow it and answer for the
    // folder it leads to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "com.mellorin.aerlo")));
    EXPECT_TRUE(fs::exists(root / "elsewhere/precious.txt"));
}

} // namespace
} // namespace aerlo
