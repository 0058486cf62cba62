/*
 * Turns the points of a run into loudness figures and keeps the active calibration in the user
 * defaults. Loudness is taken from a point's effective level, so a tone counts the same way in the
 * quietest level, the range and merged points. `range` builds on `quietest`, and `limitChoices` on
 * `range`.
 */
#include "Noise/NoiseCalibration.h"

#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace aerlo {

namespace {
const SettingsKey calibrationKey{"noiseCalibration"};
}

double roundedFraction(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

double NoiseCalibration::Point::tonalPenalty() const {
    if (!tonality) return 0;
    // Tonality up to 10 dB costs nothing, then each further dB costs half a dB: 14 gives 2, and 16
    // or more gives 3.
    return std::clamp((*tonality - 10) / 2, 0.0, 3.0);
}

double NoiseCalibration::quietest() const {
    if (points.empty()) return 0;
    double lowest = points.front().effectiveLevel();
    for (const auto& point : points) lowest = std::min(lowest, point.effectiveLevel());
    return lowest;
}

double NoiseCalibration::range() const {
    if (points.empty()) return 0;
    double highest = points.front().effectiveLevel();
    for (const auto& point : points) highest = std::max(highest, point.effectiveLevel());
    return std::max(highest - quietest(), 0.0);
}

std::vector<double> NoiseCalibration::limitChoices() const {
    const double span = range();
    std::vector<double> choices;
    // A span of 10 dB gives 0, 3, 5 and 8. A span of 1 gives only 0, since the rounded 1 is not
    // below the span, and a span of 0 gives no choices.
    for (double factor : {0.0, 0.25, 0.5, 0.75}) {
        const double choice = std::round(factor * span);
        if (choice < span && std::find(choices.begin(), choices.end(), choice) == choices.end())
            choices.push_back(choice);
    }
    std::sort(choices.begin(), choices.end());
    return choices;
}

bool NoiseCalibration::isComparableTo(const NoiseCalibration& other) const {
    return microphone == other.microphone && fanCount == other.fanCount &&
           isWeighted.value_or(false) == other.isWeighted.value_or(false);
}

NoiseCalibration::Point NoiseCalibration::mergedPoint(const std::vector<Point>& group) {
    // `group` must hold at least one point.
    Point merged = group.front();
    // The penalty goes into the level below, so a tonality of 0 keeps `effectiveLevel` from adding
    // it twice.
    merged.tonality = 0;
    if (group.size() == 1) {
        // The energy round trip would only add rounding: a level of exactly 3 dB must stay exactly 3 dB.
        merged.level = group.front().effectiveLevel();
        return merged;
    }
    double energy = 0;
    for (const auto& point : group) energy += std::pow(10.0, point.effectiveLevel() / 10);
    // Averaging energy favours the louder point: 40 and 50 dB merge to about 47.4, not 45.
    merged.level = 10 * std::log10(energy / double(group.size()));
    return merged;
}

std::optional<NoiseCalibration> NoiseCalibration::load(UserDefaults& defaults) {
    return defaults.record<NoiseCalibration>(calibrationKey);
}

std::optional<NoiseCalibration> NoiseCalibration::load() { return load(UserDefaults::standard()); }

void NoiseCalibration::save(const std::optional<NoiseCalibration>& calibration, UserDefaults& defaults) {
    if (!calibration) {
        defaults.remove(calibrationKey);
        return;
    }
    try {
        // Encoding finishes before `set` is entered, so a throw leaves the stored value untouched.
        defaults.set(calibrationKey, json::toJson(*calibration));
    } catch (const json::EncodingError& error) {
        std::fprintf(stderr, "Noise calibration not saved, keeping the stored one: %s\n", error.what());
    }
}

void NoiseCalibration::save(const std::optional<NoiseCalibration>& calibration) {
    save(calibration, UserDefaults::standard());
}

} // namespace aerlo
