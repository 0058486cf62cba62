#include "Platform/InstanceLock.h"

#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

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
// after it finds the folder held; a copy that took a fresh file before that look holds the folder, and the
// first holder hears that it lost it.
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
            const InstanceLock second = InstanceLock::take(file);
            EXPECT_EQ(second.outcome(), Outcome::held);
            EXPECT_EQ(holder.keep(), Outcome::heldByOther);
            EXPECT_EQ(holder.outcome(), Outcome::heldByOther);
            EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::heldByOther);
            continue;
        }
        EXPECT_EQ(holder.keep(), Outcome::held);
        EXPECT_EQ(InstanceLock::take(file).outcome(), Outcome::heldByOther);
        EXPECT_EQ(holder.keep(), Outcome::held);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    }
}

} // namespace
} // namespace aerlo
