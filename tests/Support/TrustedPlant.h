#pragma once

// A CPU plant for the correction planner's tests, and an evidence ledger that trusts it.

#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/PlusPlanner.h"

namespace aerlo::testing {

// 35 °C idle, +30 °C per 50 W with the fans at their minimum, half of that at full speed; two-minute lag.
inline const ThermalPlant cpuPlant{FirstOrderPlant{2, {35, 30, -15}}};

// Skilled checks (skill 0.5) of `cpuPlant` on the CPU at `level`: the ledger's own update keeps the level.
inline PlusEvidence trustedEvidence(int level) {
    PlusEvidence evidence;
    evidence.level = level;
    evidence.context = PlusPlanner::plantFingerprint(int(TemperatureSource::cpu), cpuPlant);
    evidence.checks = 30;
    evidence.checkError = 30;
    evidence.checkPersistenceError = 60;
    return evidence;
}

} // namespace aerlo::testing
