/*
 * Builds measured points and whole calibrations from a few numbers, so that tests spell out only
 * the values they are about. The functions are inline because several test sources include this
 * header.
 */
#pragma once

#include "Noise/NoiseCalibration.h"

#include <optional>
#include <vector>

namespace aerlo::testing {

// Without a tonality the point carries no penalty, so its effective level equals the level given.
inline NoiseCalibration::Point point(double fraction, double level, std::optional<double> tonality = std::nullopt,
                                     std::vector<double> rpms = {}) {
    NoiseCalibration::Point p;
    p.fraction = fraction;
    p.level = level;
    p.tonality = tonality;
    p.rpms = std::move(rpms);
    return p;
}

// A run with one fan whose speed goes from 1000 to 5000 RPM over the fractions.
inline NoiseCalibration run(double daySinceReference, std::vector<std::pair<double, double>> fractionLevels,
                            std::string microphone = "Built-in Microphone") {
    NoiseCalibration calibration;
    // Date is given in seconds here, so day 10 becomes 864000.
    calibration.date = Date{daySinceReference * 86400};
    calibration.microphone = std::move(microphone);
    calibration.fanCount = 1;
    calibration.isWeighted = true;
    for (const auto& [fraction, level] : fractionLevels)
        calibration.points.push_back(point(fraction, level, std::nullopt, {1000 + 4000 * fraction}));
    return calibration;
}

} // namespace aerlo::testing
