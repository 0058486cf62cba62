#pragma once

// What the live activity of a calibration, a fan-health check, the Thermal Benchmark or Temperature-mode
// cooling says: one content state per call, from the calibrator and the fans or from the benchmark runner. Every
// number that reaches a content is finite, so a content always encodes.

#include "AdaptiveCooling/BenchmarkVerdict.h"
#include "AdaptiveCooling/ThermalBenchmarkRunner.h"
#include "Formatting/Formatting.h"
#include "Model/NoiseCalibrator.h"
#include "Noise/CalibrationRecord.h"
#include "Noise/NoiseCalibration.h"
#include "Platform/Uuid.h"
#include "Sensing/Fan.h"
#include "Widgets/LiveActivity.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

namespace liveActivity {

using ContentState = AerloActivityAttributes::ContentState;

// The English text in the user's language; "%1", "%2" take the arguments in order.
std::string localized(const char* english, std::initializer_list<std::string> arguments = {});

// A fraction for a bar: 0 for 0 or less and for anything not finite, 1 above 1 (infinity is not finite),
// else rounded to 0.01.
double safeFraction(double value);
// `value` within 0…1 (not finite: 0), rounded to a multiple of `step`.
double gaugePosition(double value, double step);
// Whole minutes left, rounded up, at least 1.
int minutesLeft(double seconds);
// "About 3 min left".
std::string minutesLeftText(double seconds);
// "+1.2 dB"; a negative change carries the locale's own minus sign instead of the plus.
std::string loudnessChangeText(double decibels);
// At most `count` values spread evenly over `values`, the first and the last always among them.
std::vector<double> thinned(const std::vector<double>& values, std::size_t count);
// "calibration-" and "benchmark-" ids take a date as the shortest decimal text that reads back the same,
// always with a decimal point: "757382400.25", "757382400.0".
std::string dateText(Date date);

// The calibration picture while measuring: the live points binned onto the sweep's 13 speeds.
AerloActivityAttributes::Noise liveNoise(const NoiseCalibrator& calibrator, const std::vector<Fan>& fans);
// The picture of a finished calibration, from its noise curve.
AerloActivityAttributes::Noise resultNoise(const NoiseCalibration& calibration);
// What a calibration or health check is doing, as its card's headline: "Listening, take 2".
std::string calibrationHeadline(const CalibrationActivity& activity);
// The check's stage as a step 0…4 of the health picture.
int healthStep(const CalibrationStage& stage, const CalibrationActivity& activity, double progress);

ContentState calibrationContent(const NoiseCalibrator& calibrator, const std::vector<Fan>& fans, Date now);
ContentState healthCheckContent(const NoiseCalibrator& calibrator, const std::vector<Fan>& fans, Date now);
// The final card of a calibration, or of a health check judged against `records` and this result.
ContentState calibrationResultContent(const NoiseCalibration& result, CalibrationRecord::Purpose purpose,
                                      const std::vector<CalibrationRecord>& records);

AerloActivityAttributes::Benchmark benchmarkDetail(const ThermalBenchmarkRunner& runner, TemperatureUnit unit);
ContentState benchmarkContent(const ThermalBenchmarkRunner& runner, TemperatureUnit unit);
ContentState benchmarkResultContent(const BenchmarkVerdict& verdict, const ThermalBenchmarkRunner& runner,
                                    TemperatureUnit unit);

// The card of Temperature-mode cooling, or its standby card, on a gauge from 9 °C below the target to 16 °C
// above it. Temperatures in °C; `fanPosition` none without fans.
ContentState coolingContent(const std::string& sourceName, const std::vector<double>& recent, TemperatureUnit unit,
                            std::optional<double> fanPosition, bool standby, double temperature, double target);

} // namespace liveActivity

// A cooling episode: from the shown temperature passing the shown target until it falls below it.
struct CoolingEpisode {
    std::optional<Uuid> id;

    // No target ends the episode; a temperature that is missing or not finite changes nothing.
    void update(std::optional<double> temperature, std::optional<double> target, TemperatureUnit unit);
    bool operator==(const CoolingEpisode&) const = default;
};

// The kept-on cooling activity: one id for as long as "Keep on" is on and Temperature mode is the saved control.
struct CoolingStandby {
    std::optional<Uuid> id;

    void update(bool keepOn, bool temperatureModeSaved);
    bool operator==(const CoolingStandby&) const = default;
};

} // namespace aerlo
