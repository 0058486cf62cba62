/*
 * Sets environment variables or prepares folders on disk, then compares what Paths answers or does
 * with them. The first two tests build the expected paths from a temporary folder, so the result
 * does not depend on the account that runs them, except where the runtime folder comes from the
 * login session. The last test takes one folder state after another to preparePrivateFolder and
 * expects either a 0700 folder or a PrivateFolderError.
 */
#include "Platform/Paths.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace aerlo {
namespace {

TEST(Paths, EverythingMovesUnderAerloHome) {
    testing::TemporaryHome home;
    // A socket path named in the environment wins over the home folder, as the last check shows,
    // so an inherited one has to go first.
    auto socket = testing::ScopedEnvironment::unset("AERLO_SMC_SOCKET");
    EXPECT_EQ(Paths::thermalFolder(), home.path() / "data/com.mellorin.aerlo/Thermal");
    EXPECT_EQ(Paths::workloadsFolder(), home.path() / "data/com.mellorin.aerlo/Workloads");
    EXPECT_EQ(Paths::appGroupContainer(), home.path() / "data/QHT90315RW.com.mellorin.aerlo");
    EXPECT_EQ(Paths::defaultsFile(), home.path() / "config/com.mellorin.aerlo.json");
    EXPECT_EQ(Paths::cacheHome(), home.path() / "cache");
    EXPECT_EQ(Paths::stateHome(), home.path() / "state");
    EXPECT_EQ(Paths::smcSocket(), home.path() / "run/aerlo-smc.sock");
    testing::ScopedEnvironment elsewhere("AERLO_SMC_SOCKET", "/tmp/elsewhere.sock");
    EXPECT_EQ(Paths::smcSocket(), "/tmp/elsewhere.sock");
}

TEST(Paths, WithoutARuntimeFolderNamedTheFallbackIsPrivateNeverTmp) {
    testing::TemporaryDirectory folder;
    testing::ScopedEnvironment home("HOME", folder.path());
    auto runtime = testing::ScopedEnvironment::unset("XDG_RUNTIME_DIR");
    auto aerloHome = testing::ScopedEnvironment::unset("AERLO_HOME");
    auto cache = testing::ScopedEnvironment::unset("XDG_CACHE_HOME");
    const auto chosen = Paths::runtimeDirectory();
    EXPECT_NE(chosen.parent_path(), "/tmp");
    EXPECT_NE(chosen, std::filesystem::temp_directory_path());
    const auto login = std::filesystem::path("/run/user") / std::to_string(::geteuid());
    // On a machine with a login session the choice may be /run/user/<uid>, which the test neither
    // creates nor checks. Only the fallback under HOME is prepared and examined.
    if (chosen != login) {
        EXPECT_EQ(chosen, folder.path() / ".cache/com.mellorin.aerlo-runtime");
        Paths::preparedRuntimeDirectory();
        struct stat info{};
        ASSERT_EQ(::lstat(chosen.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST(Paths, APrivateFolderIsMadeOrRefusedWhenOthersCouldReachIt) {
    testing::TemporaryDirectory folder;
    ::chmod(folder.path().c_str(), 0755);
    // Each prepare step gets a path where nothing exists yet. The group case repeats its mode with
    // chmod because mkdir's mode is cut by the umask: under 077, mkdir with 0750 would leave 0700
    // and the case would test nothing.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        bool accepted;
    } cases[] = {
        {"missing", [](const auto&) {}, true},
        {"ours, 0700", [](const auto& p) { ::mkdir(p.c_str(), 0700); }, true},
        {"open to the group", [](const auto& p) { ::mkdir(p.c_str(), 0750); ::chmod(p.c_str(), 0750); }, false},
        {"world-writable", [](const auto& p) { ::mkdir(p.c_str(), 0700); ::chmod(p.c_str(), 01777); }, false},
        {"a link to a private folder",
         [&](const auto& p) {
             ::mkdir((folder / "elsewhere").c_str(), 0700);
             std::filesystem::create_directory_symlink(folder / "elsewhere", p);
         },
         false},
        {"a file", [](const auto& p) { std::ofstream(p) << "x"; }, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        const auto path = folder / ("case" + std::to_string(index++));
        c.prepare(path);
        if (c.accepted) {
            EXPECT_NO_THROW(Paths::preparePrivateFolder(path)) << c.name;
            struct stat info{};
            // lstat does not follow links, so the mode read is that of the path itself.
            EXPECT_EQ(::lstat(path.c_str(), &info), 0) << c.name;
            EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
        } else {
            EXPECT_THROW(Paths::preparePrivateFolder(path), Paths::PrivateFolderError) << c.name;
        }
    }
    // Giving a folder away needs root, so other users skip this part. The mode is 0700, which
    // leaves the owner as the only reason to refuse.
    if (::geteuid() == 0) {
        const auto foreign = folder / "foreign";
        ::mkdir(foreign.c_str(), 0700);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        try {
            Paths::preparePrivateFolder(foreign);
            ADD_FAILURE() << "another user's folder was accepted";
        } catch (const Paths::PrivateFolderError& error) {
            EXPECT_NE(std::string(error.what()).find("belongs to user 65534"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace aerlo
