#pragma once

// Driving every fan of a simulated Mac at a level of its range through the SMC, as the helper does, and handing
// them back to the firmware.

#include "Sensing/SMC.h"

#include <string>

namespace aerlo::testing {

inline void driveFans(SMC& smc, double level) {
    smc.write("Ftst", 1);
    for (int fan = 0, count = smc.fanCount(); fan < count; ++fan) {
        const std::string prefix = "F" + std::to_string(fan);
        const double minimum = smc.readNumber(prefix + "Mn").value_or(0);
        const double maximum = smc.readNumber(prefix + "Mx").value_or(minimum);
        smc.write(smc.fanModeKey(fan), 1);
        smc.write(prefix + "Tg", minimum + level * (maximum - minimum));
    }
}

inline void releaseFans(SMC& smc) {
    for (int fan = 0, count = smc.fanCount(); fan < count; ++fan) smc.write(smc.fanModeKey(fan), 0);
    smc.write("Ftst", 0);
}

} // namespace aerlo::testing
