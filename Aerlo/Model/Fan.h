#pragma once

#include <array>
#include <utility>

namespace aerlo {

// One fan as the last sampling pass read it. Speeds in RPM; `id` is the SMC fan index, from 0.
struct Fan {
    int id = 0;
    double actual = 0;
    double minimum = 0;
    double maximum = 0;
    double target = 0;
    bool isManual = false;

    bool operator==(const Fan&) const = default;
};

// The mode shown in the main panel. Stored as its text under "controlMode".
enum class ControlMode { speed, temperature, noise };

constexpr std::array<std::pair<ControlMode, const char*>, 3> rawValues(ControlMode) {
    return {{{ControlMode::speed, "speed"}, {ControlMode::temperature, "temperature"}, {ControlMode::noise, "noise"}}};
}

} // namespace aerlo
