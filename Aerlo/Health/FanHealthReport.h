#pragma once

#include "Health/TopSpeedHistory.h"
#include "Noise/CalibrationRecord.h"
#include "Noise/NoiseCalibration.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

// Do the fans still sound and spin as they did? The newest microphone run is judged against the first
// comparable runs (the baseline) for loudness, a new whine and top speed, and the daily top speeds can
// flag one tiring fan without any run. Rebuilt on demand, never stored.
struct FanHealthReport {
    // In increasing order of concern; raising a status only ever moves it later.
    enum class Status { unknown, good, watch, attention };

    struct TrendPoint {
        Date date;
        double loudness = 0; // dB relative to the baseline
        Date id() const { return date; }
        bool operator==(const TrendPoint&) const = default;
    };

    Status status = Status::unknown;
    std::optional<double> loudnessChange; // newest comparable check against the baseline, dB
    std::optional<double> topSpeedChange; // newest run against the first comparable check (−0.05 = 5 % slower)
    std::vector<FanTopSpeed> fanTopSpeeds;
    std::optional<FanTopSpeed> weakFan; // the fan whose top speed dropped most, by at least 5 %
    std::optional<double> newWhineRPM;
    double noiseFloor = 1; // dB margin the watch and attention thresholds are built on
    int comparableChecks = 0;
    std::optional<Date> firstCheck;
    std::optional<Date> lastCheck; // the newest run, comparable or not
    std::vector<TrendPoint> trend; // one per comparable check, oldest first
    bool isReferenced = false;     // loudness referenced through the microphone checks' offsets

    // The report without data: status unknown.
    FanHealthReport() = default;
    // From every record (any purpose, in the curve or not, any order) and the fans' daily top speeds.
    FanHealthReport(const std::vector<CalibrationRecord>& records, const std::vector<FanTopSpeed>& topSpeeds);

    // The comparison of the microphone runs alone.
    static FanHealthReport compareChecks(const std::vector<CalibrationRecord>& records);

    bool operator==(const FanHealthReport&) const = default;
};

inline constexpr std::array<std::pair<FanHealthReport::Status, std::string_view>, 4>
rawValues(FanHealthReport::Status) {
    return {{{FanHealthReport::Status::unknown, "unknown"},
             {FanHealthReport::Status::good, "good"},
             {FanHealthReport::Status::watch, "watch"},
             {FanHealthReport::Status::attention, "attention"}}};
}

// The loudness of a check for health comparisons: its plain levels (without tonal penalty) averaged over
// the upper half of the speed range, less its microphone offset when the comparison is referenced.
double healthLoudness(const NoiseCalibration& check, bool referenced);
// The mean fan speed at the check's highest fraction when that is above 0.95; none otherwise.
std::optional<double> topSpeedRPM(const NoiseCalibration& check);

} // namespace aerlo
