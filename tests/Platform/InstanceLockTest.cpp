#include "Platform/InstanceLock.h"
#include "Support/TemporaryDirectory.h"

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

} // namespace
} // namespace aerlo
