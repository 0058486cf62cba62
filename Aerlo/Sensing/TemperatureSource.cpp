/*
 * Keeps each source's name, word, target range and usual target together in one switch, which the
 * lookup functions read. Integers become sources through temperatureSourceFromIndex, so an index
 * outside the enum gives no source rather than an invalid enum value.
 */
#include "Sensing/TemperatureSource.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

struct SourceFacts {
    const char* name;
    const char* word;
    TargetRange range;
    double fallbackTarget;
};

SourceFacts facts(TemperatureSource source) {
    switch (source) {
    case TemperatureSource::overall: return {"Overall", "overall", {30, 65}, 45};
    case TemperatureSource::cpu: return {"CPU", "cpu", {50, 90}, 70};
    case TemperatureSource::gpu: return {"GPU", "gpu", {45, 85}, 65};
    case TemperatureSource::battery: return {"Battery", "battery", {30, 45}, 38};
    case TemperatureSource::ssd: return {"SSD", "ssd", {35, 70}, 50};
    case TemperatureSource::memory: return {"Memory", "memory", {45, 85}, 65};
    }
    // Reached only by a value outside the enum; it gets the figures of Overall.
    return {"Overall", "overall", {30, 65}, 45};
}

} // namespace

std::optional<TemperatureSource> temperatureSourceFromIndex(long long index) {
    if (index < 0 || index >= indexCount(TemperatureSource{})) return std::nullopt;
    return static_cast<TemperatureSource>(index);
}

std::string displayName(TemperatureSource source) { return facts(source).name; }

std::string sourceWord(long long index) {
    const auto source = temperatureSourceFromIndex(index);
    return source ? facts(*source).word : std::to_string(index);
}

TargetRange targetRange(TemperatureSource source) { return facts(source).range; }

double clampTarget(TemperatureSource source, double celsius) {
    const auto f = facts(source);
    // Tested before clamping because NaN compares false and would pass through min and max
    // unchanged. For the CPU, 95 becomes 90 and NaN becomes 70.
    if (!std::isfinite(celsius)) return f.fallbackTarget;
    return std::min(std::max(celsius, f.range.lower), f.range.upper);
}

} // namespace aerlo
