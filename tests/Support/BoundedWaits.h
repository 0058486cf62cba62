#pragma once

// A test's waits on a future, a condition or a child process, each within the suite's one bound (EventWait.h),
// so none can hang a test program. The test names what it waited for in its assertion:
//     ASSERT_TRUE(arrives(entered)) << "the connected handler never ran";

#include "Support/EventWait.h"

#include <chrono>
#include <csignal>
#include <future>
#include <optional>
#include <sys/wait.h>
#include <thread>

namespace aerlo::testing {

// Whether a future (or shared future) became ready within the bound, so a `get()` after it cannot hang.
template <class Future> bool arrives(const Future& future) {
    return future.wait_for(eventWait) == std::future_status::ready;
}

// Whether `condition` came true within the bound, looked at every millisecond.
template <class Condition> bool comesTrue(Condition condition) {
    const auto givenUp = std::chrono::steady_clock::now() + eventWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > givenUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits within the bound for a child that ends by itself: its wait status, or none when the bound passed first
// (the child is then killed and reaped, so nothing of it stays behind).
inline std::optional<int> waitForChild(pid_t pid) {
    const auto givenUp = std::chrono::steady_clock::now() + eventWait;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > givenUp) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

} // namespace aerlo::testing
