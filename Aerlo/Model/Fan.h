#pragma once

#include "Sensing/Fan.h"

#include <array>
#include <utility>

namespace aerlo {

// The mode shown in the main panel. Stored as its text under "controlMode".
enum class ControlMode { speed, temperature, noise };

constexpr std::array<std::pair<ControlMode, const char*>, 3> rawValues(ControlMode) {
    return {{{ControlMode::speed, "speed"}, {ControlMode::temperature, "temperature"}, {ControlMode::noise, "noise"}}};
}

} // namespace aerlo
