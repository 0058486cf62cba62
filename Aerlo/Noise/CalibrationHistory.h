#pragma once

#include "Noise/Curve.h"
#include "Noise/NoiseCalibration.h"

#include <optional>
#include <vector>

namespace aerlo {

// Merges repeated runs with the same microphone and fans into one steadier active calibration, newer and
// more accurate runs counting more.
namespace CalibrationHistory {

// One run's share in a combination.
struct Run {
    NoiseCalibration calibration;
    Curve curve;  // with the tonal penalty
    Curve raw;    // plain levels, without the tonal penalty
    double shift; // dB that bring this run's levels to the newest run's
    double weight;
};

// The active calibration made from the newest calibration and the earlier ones compatible with it (any
// order in); none for no calibrations. With fewer than two compatible runs the newest comes back unchanged.
std::optional<NoiseCalibration> combine(std::vector<NoiseCalibration> calibrations);

// How much `run` counts beside `newest`: half as much per 180 days of age, less when inaccurate, and less
// again when the room or the microphone drifted during the run.
double weight(const NoiseCalibration& run, const NoiseCalibration& newest);

// Each fan's speed at `fraction`, linearly between the run's points that carry `fanCount` speeds.
std::vector<double> interpolatedRPMs(std::vector<NoiseCalibration::Point> points, int fanCount, double fraction);

// a + t × (b − a), element by element, as long as the shorter array.
std::vector<double> blend(const std::vector<double>& a, const std::vector<double>& b, double t);

} // namespace CalibrationHistory
} // namespace aerlo
