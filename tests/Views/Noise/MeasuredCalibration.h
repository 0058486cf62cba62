#pragma once

#include "Noise/NoiseCalibration.h"

namespace aerlo::testing {

// A measured one-fan calibration as the noise views draw it: nine speeds, the quietest near the room's own
// level, one speed with a whine, an accuracy of 0.8 dB.
inline NoiseCalibration measuredCalibration() {
    NoiseCalibration calibration;
    calibration.date = Date::now();
    calibration.microphone = "Built-in Microphone";
    calibration.fanCount = 1;
    calibration.isWeighted = true;
    calibration.accuracy = 0.8;
    const double levels[] = {-62, -60.5, -57.8, -54.1, -50.2, -46.9, -43.5, -40.8, -38.6};
    for (int i = 0; i <= 8; ++i) {
        NoiseCalibration::Point point;
        point.fraction = i / 8.0;
        point.rpms = {1200 + 4000 * point.fraction};
        point.level = levels[i];
        if (i == 0) point.isNearRoom = true;
        if (i == 5) point.tonality = 14;
        calibration.points.push_back(point);
    }
    return calibration;
}

} // namespace aerlo::testing
