#pragma once

// Judging what the microphone heard at one fan speed: the statistics on window levels, screening a take
// for other sounds, taking the room's energy out, and keeping points near the room from rising.

#include "Noise/AudioWindow.h"
#include "Noise/NoiseCalibration.h"

#include <optional>
#include <vector>

namespace aerlo {

// The value of a statistic of nothing.
constexpr double noLevel = -200;

// The middle value, the mean of the middle pair for an even count.
double medianLevel(std::vector<double> levels);
// The element at min(n - 1, trunc(q * (n - 1))) after sorting.
double quantileLevel(std::vector<double> levels, double q);
// The standard error of the mean; infinite for fewer than two values.
double standardError(const std::vector<double>& levels);
// 10 log10 of the mean of the powers.
double powerMean(const std::vector<double>& levels);
// The element-wise mean of the spectra as long as the first; the count divides all of them.
std::vector<float> averageSpectrum(const std::vector<const std::vector<float>*>& spectra);

// The windows a take needs, gaps left out.
constexpr std::size_t windowsPerTake = 10;

struct Take {
    double level;               // the 10th percentile of the kept windows' levels
    std::vector<float> spectrum; // their mean spectrum
};
struct JudgedTake {
    std::optional<Take> take;
    // Why there is none: the machine's, when too little of the room's sound arrived (too few windows once
    // those with gaps are left out); else the room's, when other sounds interrupted (too many windows
    // screened out as other sounds, or the kept levels spread over more than 12 dB).
    bool tooLittleSound = false;
};
// Windows with gaps say nothing about the room and are left out before anything is judged.
JudgedTake analyzeTake(const std::vector<AudioWindow>& windows);

// The level with the room's energy taken out; a reading within 3 dB of the room lands between 3 dB under it
// and the room, rising one dB per dB.
double roomCorrected(double level, std::optional<double> room);

// From the second-fastest point down, a point near the room never stands above the point after it.
std::vector<NoiseCalibration::Point> capNearRoomLevels(std::vector<NoiseCalibration::Point> points);

} // namespace aerlo
