#pragma once

// The one bound on a test's wait for an event. The wait ends on the event; this only stops a hang, so it sits
// far above any real answer on a machine busy with builds and other displays. Plain C++ for the GoogleTest
// programs; the AERLO_TRY_* macros are QtTest's polling waits with this bound, for the files that include
// <QTest>. A Qt Test program's function limit (QTEST_FUNCTION_TIMEOUT, cmake/Aerlo.cmake) is made from it.

#include <chrono>

namespace aerlo::testing {

#ifdef AERLO_EVENT_WAIT_MS
// The waits' own test (tests/Support/EventWaitTest.cpp) builds its failing waits with a bound of a moment.
inline constexpr int eventWaitMs = AERLO_EVENT_WAIT_MS;
#else
inline constexpr int eventWaitMs = 60'000;
#endif
inline constexpr std::chrono::milliseconds eventWait{eventWaitMs};
inline constexpr double eventWaitSeconds = eventWaitMs / 1000.0;

// The bound for an event that comes only after a time of the product's own (a hold of 20 s, a CPU cooling):
// that time, then the same margin against a hang.
constexpr int eventWaitAfterMs(int productMs) {
    return productMs + eventWaitMs;
}

}  // namespace aerlo::testing

// Waits for `expr`, processing events, until a look sees it true, the test fails inside it, or `boundMs` have
// passed by the clock, however busy the machine. A failing wait then fails once, with its own message: Qt 6.4's
// QTRY_* look on for twice their bound again before they fail, which under load outlived a test function's time
// limit and hid the checks after it.
#define AERLO_TRY_WAIT(expr, boundMs) \
    (void)QTest::qWaitFor([&] { return (QTest::runningTest() && QTest::currentTestFailed()) || bool(expr); }, \
                          (boundMs))

#define AERLO_TRY_VERIFY_WITHIN(expr, boundMs) \
    do { \
        AERLO_TRY_WAIT(expr, boundMs); \
        QVERIFY(expr); \
    } while (false)
#define AERLO_TRY_VERIFY(expr) AERLO_TRY_VERIFY_WITHIN(expr, aerlo::testing::eventWaitMs)
// The message is built only when the check fails, from what stands then.
#define AERLO_TRY_VERIFY2(expr, message) \
    do { \
        AERLO_TRY_WAIT(expr, aerlo::testing::eventWaitMs); \
        const bool aerloHolds = bool(expr); \
        if (!QTest::qVerify(aerloHolds, #expr, aerloHolds ? "" : static_cast<const char*>(message), __FILE__, \
                            __LINE__)) \
            return; \
    } while (false)
#define AERLO_TRY_COMPARE(actual, expected) \
    do { \
        AERLO_TRY_WAIT((actual) == (expected), aerlo::testing::eventWaitMs); \
        QCOMPARE(actual, expected); \
    } while (false)
