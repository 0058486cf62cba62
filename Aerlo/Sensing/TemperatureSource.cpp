#include "Sensing/TemperatureSource.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

struct SourceFacts {
    const char* name;
    TargetRange range;
    double fallbackTarget;
};

SourceFacts facts(TemperatureSource source) {
    switch (source) {
    case TemperatureSource::overall: return {"Overall", {30, 65}, 45};
    case TemperatureSource::cpu: return {"CPU", {50, 90}, 70};
    case TemperatureSource::gpu: return {"GPU", {45, 85}, 65};
    case TemperatureSource::battery: return {"Battery", {30, 45}, 38};
    case TemperatureSource::ssd: return {"SSD", {35, 70}, 50};
    case TemperatureSource::memory: return {"Memory", {45, 85}, 65};
    }
    return {"Overall", {30, 65}, 45};
}

} // namespace

std::optional<TemperatureSource> temperatureSourceFromIndex(long long index) {
    if (index < 0 || index >= indexCount(TemperatureSource{})) return std::nullopt;
    return static_cast<TemperatureSource>(index);
}

std::string displayName(TemperatureSource source) { return facts(source).name; }

TargetRange targetRange(TemperatureSource source) { return facts(source).range; }

double clampTarget(TemperatureSource source, double celsius) {
    const auto f = facts(source);
    if (!std::isfinite(celsius)) return f.fallbackTarget;
    return std::min(std::max(celsius, f.range.lower), f.range.upper);
}

} // namespace aerlo
