#pragma once

#include "Sensing/Fan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace aerlo {

// The mode shown in the main panel. Stored as its text under "controlMode".
enum class ControlMode { speed, temperature, noise };

constexpr std::array<std::pair<ControlMode, const char*>, 3> rawValues(ControlMode) {
    return {{{ControlMode::speed, "speed"}, {ControlMode::temperature, "temperature"}, {ControlMode::noise, "noise"}}};
}

// The fans' mean place in their ranges, each within 0…1 (a fan with an empty range counts 0); 0 without fans.
inline double meanFanLevel(const std::vector<Fan>& fans) {
    if (fans.empty()) return 0;
    double sum = 0;
    for (const auto& fan : fans) {
        const double span = fan.maximum - fan.minimum;
        const double level = span > 0 ? (fan.actual - fan.minimum) / span : 0;
        sum += std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0;
    }
    return sum / double(fans.size());
}

} // namespace aerlo
