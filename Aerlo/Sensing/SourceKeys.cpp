/*
 * Walks a fixed list of sources instead of the discovered map, which is what gives a missing
 * source its entry; keys keep their discovery order, and `overall`, being computed from regions,
 * is not listed.
 */
#include "Sensing/SourceKeys.h"

namespace aerlo {

std::map<std::string, std::vector<std::string>> sourceKeysByWord(const TemperatureSensors& sensors) {
    std::map<std::string, std::vector<std::string>> sources;
    for (const auto source : {TemperatureSource::cpu, TemperatureSource::gpu, TemperatureSource::battery,
                              TemperatureSource::ssd, TemperatureSource::memory}) {
        const auto found = sensors.keys.find(source);
        sources[sourceWord(static_cast<int>(source))] =
            found == sensors.keys.end() ? std::vector<std::string>{} : found->second;
    }
    return sources;
}

} // namespace aerlo
