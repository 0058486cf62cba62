#pragma once

#include "Health/FanHealthReport.h"

namespace aerlo {

// What the health page's one plain sentence says about a report; the views word it in the running language.
enum class HealthFinding {
    noCheck,        // check once to start
    oneCheck,       // check again in a few months
    same,           // sounds as in the first check's month
    fanSlower,      // the weak fan reaches a slightly lower top speed than in its `since` month
    newWhine,       // a new whine around `newWhineRPM`
    fansSlower,     // the fans reach a slightly lower top speed than in the first check's month
    louder,         // a little louder than in the first check's month
    fanMuchSlower,  // the weak fan no longer reaches its usual top speed
    fansMuchSlower, // the fans no longer reach their top speed
    clearlyLouder,  // clearly louder than in the first check's month
};

HealthFinding finding(const FanHealthReport& report);

} // namespace aerlo
