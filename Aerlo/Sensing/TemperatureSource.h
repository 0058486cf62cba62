#pragma once

#include <array>
#include <optional>
#include <string>

namespace aerlo {

// The temperature a user can watch or hold in Temperature mode. Stored and sent as its integer index, so the
// order of the cases is part of the stored format.
enum class TemperatureSource { overall, cpu, gpu, battery, ssd, memory };

constexpr int indexCount(TemperatureSource) { return 6; }

inline constexpr std::array<TemperatureSource, 6> allTemperatureSources{
    TemperatureSource::overall, TemperatureSource::cpu, TemperatureSource::gpu,
    TemperatureSource::battery, TemperatureSource::ssd,  TemperatureSource::memory};

// The source stored as `index`, or none outside 0…5.
std::optional<TemperatureSource> temperatureSourceFromIndex(long long index);

// The name shown to the user ("Overall", "CPU", …).
std::string displayName(TemperatureSource source);
// The lower-case word logs, reports and views' keys use for the source stored as `index` ("overall", "cpu",
// …); the index itself outside 0…5.
std::string sourceWord(long long index);

// The temperatures a user may hold for a source, °C.
struct TargetRange {
    double lower = 0;
    double upper = 0;
    bool operator==(const TargetRange&) const = default;
};
TargetRange targetRange(TemperatureSource source);

// A finite target held within the source's range; NaN or an infinite target becomes the source's usual target.
double clampTarget(TemperatureSource source, double celsius);

} // namespace aerlo
