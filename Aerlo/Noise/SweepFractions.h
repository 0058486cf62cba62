#pragma once

#include "Noise/NoiseCalibration.h"

#include <array>
#include <vector>

namespace aerlo {

// The speeds a calibration run measures: the thirteen sweep fractions, then extra speeds picked from what
// the sweeps found.
namespace SweepFractions {

// 0, then k / 12 for k = 1…12; the first sweep pass measures them in this order, the second in reverse.
std::array<double, 13> sweep();

// Fractions worth measuring again where the measured curve looks wrong: a point standing out above both
// neighbours, or jumping far more than the typical step from its left neighbour. At most `maxCount`,
// ascending, never one already measured (to three decimals).
std::vector<double> refinement(const std::vector<NoiseCalibration::Point>& points, size_t maxCount);

// Midpoints of the `maxCount` neighbouring pairs whose loudness differs most (by more than 0.3 dB), where a
// check of the curve tells most. Ascending.
std::vector<double> verification(const std::vector<NoiseCalibration::Point>& points, size_t maxCount);

} // namespace SweepFractions
} // namespace aerlo
