#include "Helper/CallDeadlines.h"

#include "Platform/Clock.h"
#include "Support/EventWait.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace aerlo {
namespace {

// Waits for `done`.
bool waitFor(const std::atomic<bool>& done) {
    const auto end = std::chrono::steady_clock::now() + testing::eventWait;
    while (!done && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done;
}

// The thread sleeps until the earliest deadline it knows: one added sooner than that wakes it, one settled by
// its time never runs, and one not reached when the deadlines stop never runs either.
TEST(CallDeadlines, RunsEachUnsettledDeadlineInTimeAndNoOther) {
    std::atomic<bool> late = false, first = false, settledRan = false, soon = false;
    {
        CallDeadlines deadlines("test.deadlines");
        deadlines.add(uptime() + 60, [] { return false; }, [&] { late = true; });
        deadlines.add(uptime() + 0.01, [] { return false; }, [&] { first = true; });
        ASSERT_TRUE(waitFor(first));
        // Whenever the thread has gone back to sleep (until the 60-s deadline), these must wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        deadlines.add(uptime() + 0.05, [] { return true; }, [&] { settledRan = true; });
        deadlines.add(uptime() + 0.1, [] { return false; }, [&] { soon = true; });
        EXPECT_TRUE(waitFor(soon)) << "a deadline sooner than the one the thread sleeps until";
        EXPECT_FALSE(settledRan) << "settled before its deadline, which came first";
    }
    EXPECT_FALSE(late);
}

} // namespace
} // namespace aerlo
