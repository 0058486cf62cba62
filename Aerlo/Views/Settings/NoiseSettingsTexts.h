#pragma once

#include "Noise/NoiseCalibration.h"

#include <QString>
#include <optional>
#include <string>

// The Noise page's texts about the calibration in use.
namespace aerlo::noiseSettingsTexts {

// "<date> · <n> speeds · <microphone>", or "<n> calibrations combined" in the middle for a combination.
QString summary(const NoiseCalibration& calibration);
// "±0.8 dB", or "Not checked" without an accuracy.
QString accuracy(const NoiseCalibration& calibration);
QString improveSubtitle(const NoiseCalibration& calibration, const std::string& microphone);
// The Calibration section's footer: the first thing worth knowing about the calibration; empty when none is.
QString statusFooter(const std::optional<NoiseCalibration>& calibration, bool helperReady,
                     const std::string& microphone, std::size_t fanCount);
// What the Measured Noise chart shows, sentence by sentence as they apply.
QString chartFooter(const NoiseCalibration& calibration);

} // namespace aerlo::noiseSettingsTexts
