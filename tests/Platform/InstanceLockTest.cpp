#include "Platform/InstanceLock.h"

#include "Platform/AtomicFile.h"
#include "Support/BoundedWaits.h"
#include "Support/TemporaryDirectory.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aerlo {
namespace {

using testing::TemporaryDirectory;
using Outcome = InstanceLock::Outcome;

// The lock is held by one taker at a time (a second open counts as another copy), and free again once its
// holder is gone; a pipe put in its place neither blocks the start nor disables the lock.
TEST(InstanceLock, OneHolderAtATime) {
    TemporaryDirectory folder;
    const auto file = folder / "data" / "instance.lock";
    for (const bool pipeInItsPlace : {false, true}) {
        SCOPED_TRACE(pipeInItsPlace ? "a pipe in its place" : "a fresh folder");
        if (pipeInItsPlace) {
            std::filesystem::remove(file);
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        std::optional<InstanceLock> first = InstanceLock::take(file);
        EXPECT_EQ(first->outcome(), Outcome::held);
        EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::heldByOther);
        EXPECT_EQ(InstanceLock::take(file, 0.3).outcome(), Outcome::heldByOther);
        first.reset();
        EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::held);
    }
}

// A lock file removed or replaced under the holder is taken again on the holder's next look, so a copy started
// after it finds the folder held; a copy that starts before that look finds the folder's own lock.
TEST(InstanceLock, ASwappedFileIsTakenAgainOrLost) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> swap;
        bool secondCopyFirst; // a second copy starts before the holder looks again
    };
    const auto replaceWith = [](auto make) {
        return [make](const std::filesystem::path& file) {
            std::filesystem::remove(file);
            make(file);
        };
    };
    const std::vector<Case> cases{
        {"left alone", [](const auto&) {}, false},
        {"removed", [](const auto& file) { std::filesystem::remove(file); }, false},
        {"a pipe in its place", replaceWith([](const auto& file) { ::mkfifo(file.c_str(), 0600); }), false},
        {"a link in its place",
         replaceWith([](const auto& file) { std::filesystem::create_symlink(file.string() + ".elsewhere", file); }),
         false},
        {"another file in its place", replaceWith([](const auto& file) { writeFileAtomically(file, ""); }), false},
        {"removed, and a second copy first", [](const auto& file) { std::filesystem::remove(file); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory folder;
        const auto file = folder / "data" / "instance.lock";
        InstanceLock holder = InstanceLock::take(file);
        ASSERT_EQ(holder.outcome(), Outcome::held);
        c.swap(file);
        if (c.secondCopyFirst) {
            // The folder's lock still stands: the second copy does not run, and the holder takes the file again.
            EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::heldByOther);
            EXPECT_EQ(holder.keep(), Outcome::held);
            EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::heldByOther);
            continue;
        }
        EXPECT_EQ(holder.keep(), Outcome::held);
        EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::heldByOther);
        EXPECT_EQ(holder.keep(), Outcome::held);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    }
}

// Given up as the uninstall deletes the data folder, the lock makes nothing there again, however often it looks;
// a copy started afterwards takes a fresh one.
TEST(InstanceLock, AReleasedLockMakesNothingAgain) {
    TemporaryDirectory folder;
    const auto data = folder / "data";
    InstanceLock holder = InstanceLock::take(data / "instance.lock");
    ASSERT_EQ(holder.outcome(), Outcome::held);
    holder.release();
    std::filesystem::remove_all(data);
    for (int look = 0; look < 3; ++look) EXPECT_EQ(holder.keep(), Outcome::released);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(InstanceLock::take(data / "instance.lock").outcome(), Outcome::held);
}

// Runs `check` where permissions hold: as root, in a child that has become nobody.
bool asUnprivileged(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool passed = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(passed ? 0 : 1);
    }
    if (child < 0) return false;
    const auto status = testing::waitForChild(child);
    EXPECT_TRUE(status) << "the unprivileged check did not end";
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// Where the lock file cannot be made or opened, the folder's own lock keeps a second copy from running beside
// the first; and where not even the folder can be locked, the outcome says so, with the system's reason.
TEST(InstanceLock, TheFolderIsLockedWhereTheFileCannotBe) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& folder)> prepare;
    };
    const std::vector<Case> cases{
        {"a directory in place of the lock",
         [](const auto& folder) { std::filesystem::create_directories(folder / "instance.lock"); }},
        {"a read-only folder without the file",
         [](const auto& folder) {
             std::filesystem::create_directories(folder);
             if (::geteuid() == 0 && ::chown(folder.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown";
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory home;
        std::filesystem::permissions(home.path(), std::filesystem::perms::all);
        const auto folder = home / "data";
        c.prepare(folder);
        const auto file = folder / "instance.lock";
        EXPECT_TRUE(asUnprivileged([&] {
            const InstanceLock first = InstanceLock::take(file);
            const InstanceLock second = InstanceLock::take(file, 0.2);
            return first.outcome() == Outcome::held && second.outcome() == Outcome::heldByOther;
        }));
        EXPECT_FALSE(std::filesystem::is_regular_file(folder / "instance.lock"));
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }

    TemporaryDirectory home;
    writeFileAtomically(home / "data", ""); // a file where the folder should be
    const InstanceLock none = InstanceLock::take(home / "data" / "instance.lock");
    EXPECT_EQ(none.outcome(), Outcome::unavailable);
    EXPECT_FALSE(none.problem().empty());
}

} // namespace
} // namespace aerlo
