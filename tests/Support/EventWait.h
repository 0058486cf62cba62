#pragma once

// The one bound on a test's wait for an event. The wait ends on the event; this only stops a hang, so it sits
// far above any real answer on a machine busy with builds and other displays. Plain C++ for the GoogleTest
// programs; the AERLO_TRY_* macros are QtTest's polling waits with this bound, for the files that include
// <QTest>.

#include <chrono>

namespace aerlo::testing {

inline constexpr int eventWaitMs = 60'000;
inline constexpr std::chrono::milliseconds eventWait{eventWaitMs};
inline constexpr double eventWaitSeconds = eventWaitMs / 1000.0;

// The bound for an event that comes only after a time of the product's own (a hold of 20 s, a CPU cooling):
// that time, then the same margin against a hang.
constexpr int eventWaitAfterMs(int productMs) {
    return productMs + eventWaitMs;
}

}  // namespace aerlo::testing

#define AERLO_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, aerlo::testing::eventWaitMs)
#define AERLO_TRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, aerlo::testing::eventWaitMs)
#define AERLO_TRY_COMPARE(actual, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, aerlo::testing::eventWaitMs)
