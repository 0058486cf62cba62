#pragma once

#include <QTest>

namespace aerlo::testing {

// The one bound on a test's wait for an event. The wait ends on the event; this only stops a hang, so it sits far
// above any real answer on a machine busy with builds and other displays.
inline constexpr int eventWaitMs = 60'000;

}  // namespace aerlo::testing

#define AERLO_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, aerlo::testing::eventWaitMs)
#define AERLO_TRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, aerlo::testing::eventWaitMs)
#define AERLO_TRY_COMPARE(actual, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, aerlo::testing::eventWaitMs)
