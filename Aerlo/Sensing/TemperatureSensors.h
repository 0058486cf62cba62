#pragma once

#include "Sensing/HardwareInfo.h"
#include "Sensing/OverallEstimator.h"
#include "Sensing/TemperatureSource.h"
#include "Sensing/ThermalRegion.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

class SMC;

// What a temperature key is for: a source it feeds, a label it is shown under without feeding a source
// ("Airflow", "Wi-Fi", "Chassis"), or neither.
struct KeyClass {
    std::optional<TemperatureSource> source;
    std::optional<std::string> label;

    static KeyClass of(TemperatureSource source) { return {source, std::nullopt}; }
    static KeyClass informational(std::string label) { return {std::nullopt, std::move(label)}; }
    bool isNothing() const { return !source && !label; }
    bool operator==(const KeyClass&) const = default;
};

// The temperature keys of this Mac, found once per process and sorted by source and by region. Every list
// keeps the controller's listing order.
struct TemperatureSensors {
    ChipFamily family = ChipFamily::unknown;
    std::map<TemperatureSource, std::vector<std::string>> keys; // never holds `overall`
    std::map<std::string, std::string> informational;          // key → label
    std::vector<std::string> unknownKeys;                       // temperature keys no rule knows
    std::map<ThermalRegion, std::vector<std::string>> regions;  // regions without keys are absent

    // Lists the controller's "T" keys and keeps the readable ones of a temperature type ("flt ", "sp78").
    static TemperatureSensors discover(SMC& smc, ChipFamily family);

    // Only four-character keys beginning "T" are classified; "Tf" keys count as CPU or GPU on m3 alone.
    static KeyClass classifyKey(std::string_view key, ChipFamily family);
    static std::optional<ThermalRegion> regionOfKey(std::string_view key, ChipFamily family);

    // The hottest plausible reading (1…130 °C) of the keys, or none.
    static std::optional<double> readSource(SMC& smc, const std::vector<std::string>& keys);
    // A source's temperature now. Overall comes from a one-shot estimate; long-lived owners keep their own
    // estimator instead so its filters persist.
    std::optional<double> read(TemperatureSource source, SMC& smc) const;
    // Every readable key of every region, unfiltered: the estimator judges plausibility itself.
    RegionReadings readRegions(SMC& smc) const;
    // The same into `readings`, changed in place: a key read again keeps its entry, so an owner that reads every
    // pass allocates only for keys that come or go.
    void readRegions(SMC& smc, RegionReadings& readings) const;
    // The keys `readRegions` reads, in its order.
    std::vector<std::string> regionKeys() const;
    void appendRegionKeys(std::vector<std::string>& keys) const;

    bool operator==(const TemperatureSensors&) const = default;
};

} // namespace aerlo
