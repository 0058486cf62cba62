#pragma once

#include "Model/FocusRules.h"
#include "Noise/NoiseCalibration.h"

#include <optional>
#include <string>

namespace aerlo {

// The lowest noise ceiling in force, in dB above the quietest calibrated speed, and whether Focus sets it.
struct NoiseCeiling {
    double decibels = 0;
    bool isFocus = false;
    bool operator==(const NoiseCeiling&) const = default;
};

// The largest fan fraction, in steps of 1/400 over the whole range, whose calibrated noise is within
// `decibels` above the quietest speed (with a margin of 0.05 dB for measurement wobble); 0 when none is. The
// scan keeps going where the curve dips after rising.
double largestFractionWithin(const NoiseCalibration& calibration, double decibels);

// How the user's limits combine: the Focus rule (only while a Focus is on) and the noise cap, which needs a
// calibration to mean anything. Pure reads of the state it is given.
struct LimitRules {
    const FocusRule& rule;
    bool isFocused = false;
    std::optional<double> noiseCap;
    const std::optional<NoiseCalibration>& calibration;

    bool isFocusRuleActive() const { return rule.isEnabled && isFocused; }
    // The tighter of the noise cap and the active Focus noise limit, held within the calibrated range.
    std::optional<double> noiseLimit() const;
    // The share 0.01…1 of each fan's range the fans may use.
    double speedLimit() const;
    // The largest fan fraction whose noise stays within `decibels`; 1 without a calibration, never below 0.01.
    double speedFraction(double decibels) const;
    bool isLimitedByFocus() const;
    std::optional<NoiseCeiling> noiseCeiling() const;
    // Explanation lines joined by " · "; empty without limits.
    std::string notes() const;
    // "Limited to 60% by Focus and noise limit"; none while the fans may use their whole range.
    std::optional<std::string> summary() const;

private:
    // The active rule caps speed or noise.
    bool focusLimits() const;
};

} // namespace aerlo
