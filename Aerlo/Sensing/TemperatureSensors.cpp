/*
 * Sorts the SMC's temperature keys into sources and regions, and reads them. `discover` runs first
 * and fills the key lists; the read methods then use those lists without classifying again.
 * Sources and regions are separate groupings, so one key may be in both. A single source reads as
 * its hottest plausible key, while the overall temperature goes through region readings and an
 * estimator.
 */
#include "Sensing/TemperatureSensors.h"

#include "Sensing/SMC.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace aerlo {
namespace {

// `readSource` accepts both limits themselves and ignores anything outside them.
constexpr double lowestPlausible = 1;
constexpr double highestPlausible = 130;

bool isTemperatureType(const std::string& type) { return type == "flt " || type == "sp78"; }

// The classifiers index up to the fourth character, so this length check has to come before them.
bool isClassifiable(std::string_view key) { return key.size() == 4 && key[0] == 'T'; }

struct PrefixRule {
    std::string_view prefix;
    KeyClass result;
};

// Prefixes are case-sensitive and all differ at the same length, so at most one rule matches and
// their order does not matter. The list is built once, on the first call.
const std::vector<PrefixRule>& prefixRules() {
    static const std::vector<PrefixRule> rules{
        {"Tp", KeyClass::of(TemperatureSource::cpu)},    {"Te", KeyClass::of(TemperatureSource::cpu)},
        {"Tg", KeyClass::of(TemperatureSource::gpu)},    {"Tm", KeyClass::of(TemperatureSource::memory)},
        {"TH", KeyClass::of(TemperatureSource::ssd)},    {"TB", KeyClass::of(TemperatureSource::battery)},
        {"Ta", KeyClass::informational("Airflow")},      {"TW", KeyClass::informational("Wi-Fi")},
        {"Ts", KeyClass::informational("Chassis")},
    };
    return rules;
}

std::optional<ThermalRegion> regionOfSource(TemperatureSource source) {
    switch (source) {
    case TemperatureSource::cpu: return ThermalRegion::cpu;
    case TemperatureSource::gpu: return ThermalRegion::gpu;
    case TemperatureSource::battery: return ThermalRegion::battery;
    case TemperatureSource::ssd: return ThermalRegion::storage;
    case TemperatureSource::memory: return ThermalRegion::memory;
    case TemperatureSource::overall: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// "Tf" keys are handled ahead of the table because their meaning depends on the chip family and
// the third character: on `m3`, "Tf14" is a GPU key, and on other families it stays unclassified.
KeyClass TemperatureSensors::classifyKey(std::string_view key, ChipFamily family) {
    if (!isClassifiable(key)) return {};
    if (key.starts_with("Tf")) {
        if (family != ChipFamily::m3) return {};
        if (key[2] == '0' || key[2] == '4') return KeyClass::of(TemperatureSource::cpu);
        if (key[2] == '1' || key[2] == '2') return KeyClass::of(TemperatureSource::gpu);
        return {};
    }
    for (const auto& rule : prefixRules())
        if (key.starts_with(rule.prefix)) return rule.result;
    return {};
}

// Keys with a source take that source's region. The others need a closer match than their label
// does: "Ts0P" belongs to the chassis region, but "Ts0X" is labelled "Chassis" and has no region.
std::optional<ThermalRegion> TemperatureSensors::regionOfKey(std::string_view key, ChipFamily family) {
    if (!isClassifiable(key)) return std::nullopt;
    if (const auto kind = classifyKey(key, family); kind.source) return regionOfSource(*kind.source);
    // The cast matters: `isdigit` is undefined for a negative `char`.
    if (key[1] == 's' && std::isdigit(static_cast<unsigned char>(key[2])) && key[3] == 'P')
        return ThermalRegion::chassis;
    if (key[1] == 'a' && (key[2] == 'L' || key[2] == 'R' || key[2] == 'T')) return ThermalRegion::cooling;
    if (key[1] == 'W') return ThermalRegion::io;
    return std::nullopt;
}

TemperatureSensors TemperatureSensors::discover(SMC& smc, ChipFamily family) {
    TemperatureSensors sensors;
    sensors.family = family;
    for (const auto& key : smc.allKeys()) {
        if (!key.starts_with("T")) continue;
        std::string type;
        try {
            type = smc.read(key).type;
        } catch (const SMCError&) {
            // A key that cannot be read now is left out of all lists, not put among the unknown
            // ones.
            continue;
        }
        if (!isTemperatureType(type)) continue;

        const auto kind = classifyKey(key, family);
        if (kind.source)
            sensors.keys[*kind.source].push_back(key);
        else if (kind.label)
            sensors.informational[key] = *kind.label;
        else
            sensors.unknownKeys.push_back(key);
        // Done apart from the sorting above, so an informational key such as "Ts0P" also feeds its
        // region.
        if (const auto region = regionOfKey(key, family)) sensors.regions[*region].push_back(key);
    }
    return sensors;
}

// Readings of 0, 48.5, 61 and 200 give 61: the first and last are implausible. The result is empty
// when no key gives a usable value.
std::optional<double> TemperatureSensors::readSource(SMC& smc, const std::vector<std::string>& keys) {
    smc.prefetch(keys);
    std::optional<double> hottest;
    for (const auto& key : keys) {
        const auto value = smc.readNumber(key);
        if (!value || !std::isfinite(*value) || *value < lowestPlausible || *value > highestPlausible) continue;
        if (!hottest || *value > *hottest) hottest = value;
    }
    return hottest;
}

std::optional<double> TemperatureSensors::read(TemperatureSource source, SMC& smc) const {
    if (source == TemperatureSource::overall) {
        // A new estimator for each call, so nothing carries over from earlier readings.
        OverallEstimator estimator;
        const auto estimate = estimator.update(readRegions(smc), meanFanLevel(smc), systemPower(smc), 0);
        if (!estimate) return std::nullopt;
        return estimate->celsius;
    }
    const auto found = keys.find(source);
    return found == keys.end() ? std::nullopt : readSource(smc, found->second);
}

RegionReadings TemperatureSensors::readRegions(SMC& smc) const {
    RegionReadings readings;
    readRegions(smc, readings);
    return readings;
}

// Updates `readings` in place, so a caller can pass the same map each time. A key that fails to
// read loses its old value rather than keeping a stale one. Unlike `readSource`, this applies no
// plausibility limits.
void TemperatureSensors::readRegions(SMC& smc, RegionReadings& readings) const {
    smc.prefetch(regionKeys());
    for (auto region : allThermalRegions) {
        const auto found = regions.find(region);
        if (found == regions.end()) {
            readings.erase(region);
            continue;
        }
        auto& values = readings[region];
        // Counts the keys read in this pass, to reveal leftovers. If the map held A and B and the
        // list is now B and C, it ends with three entries against two reads, and A is removed.
        std::size_t read = 0;
        for (const auto& key : found->second) {
            if (const auto value = smc.readNumber(key)) {
                values.insert_or_assign(key, *value);
                ++read;
            } else {
                values.erase(key);
            }
        }
        // Only keys of an earlier key list can be left over: they go.
        if (values.size() != read)
            std::erase_if(values, [&](const auto& entry) {
                return std::find(found->second.begin(), found->second.end(), entry.first) == found->second.end();
            });
        // The lookup above creates an entry even if nothing could be read; regions without values
        // must not stay in the map.
        if (values.empty()) readings.erase(region);
    }
}

std::vector<std::string> TemperatureSensors::regionKeys() const {
    std::vector<std::string> all;
    std::size_t count = 0;
    // Adds up the sizes first so the list is allocated once.
    for (const auto& [region, keys] : regions) count += keys.size();
    all.reserve(count);
    appendRegionKeys(all);
    return all;
}

// Appends in the order of `allThermalRegions` and keeps what the list already holds. Here `keys`
// is the parameter, which hides the member of that name.
void TemperatureSensors::appendRegionKeys(std::vector<std::string>& keys) const {
    for (auto region : allThermalRegions)
        if (const auto found = regions.find(region); found != regions.end())
            keys.insert(keys.end(), found->second.begin(), found->second.end());
}

} // namespace aerlo
