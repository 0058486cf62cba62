/*
 * Prints two views of the temperature sensors for the command-line tool. Both first discover the
 * keys that suit this machine's chip family, then read them through the SMC they are given. One
 * lists the keys grouped by source, label and region; the other feeds region readings, fan level
 * and power to an estimator and prints its result. Missing readings appear as placeholders, while
 * a missing estimate ends the command with status 1.
 */
#include "ThermalCommands.h"

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/OverallEstimator.h"
#include "Sensing/SMC.h"
#include "Sensing/TemperatureSensors.h"

#include <chrono>
#include <fmt/format.h>
#include <iostream>
#include <thread>

namespace aerlo {
namespace {

// With a one-second pause between updates, five take a little over four seconds.
constexpr int overallUpdates = 5;

TemperatureSensors discoverHere(SMC& smc) {
    return TemperatureSensors::discover(smc, detectChipFamily(HardwareInfo::read().chip));
}

std::string celsius(std::optional<double> value) { return value ? fmt::format("{:.1f} °C", *value) : "—"; }

// "Tp01 54.2, Tp05 53.1" with each key's reading now.
std::string keysWithReadings(SMC& smc, const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) {
        if (!text.empty()) text += ", ";
        const auto value = smc.readNumber(key);
        // A key that can't be read stays in the list with a question mark, so a silent sensor can
        // be told from one never discovered.
        text += value ? fmt::format("{} {:.1f}", key, *value) : key + " ?";
    }
    return text;
}

// Takes a fraction: 0.25 gives "25%".
std::string percent(double share) { return fmt::format("{:.0f}%", share * 100); }

std::string overallLine(const OverallEstimate& estimate) {
    std::string line = fmt::format("Overall {:.1f} °C  {}  coverage {}", estimate.celsius, title(estimate.confidence),
                                   percent(estimate.coverage));
    // The three values are printed together or not at all, so the dereferences below need all of
    // them present.
    if (estimate.load && estimate.powerRange && estimate.power)
        line += fmt::format("  load {}  power {:.1f} W in {:.0f}–{:.0f} W", percent(*estimate.load), *estimate.power,
                            estimate.powerRange->low, estimate.powerRange->high);
    else
        line += "  no power reading";
    return line;
}

} // namespace

int listSensors(SMC& smc) {
    const auto sensors = discoverHere(smc);
    std::cout << "Chip family " << json::rawValue(sensors.family) << "\n\nSources\n";
    for (auto source : allTemperatureSources) {
        // Overall is an estimate worked out from the regions, which showOverall prints, so it has
        // no row here.
        if (source == TemperatureSource::overall) continue;
        const auto found = sensors.keys.find(source);
        if (found == sensors.keys.end()) {
            std::cout << fmt::format("  {:<8} none\n", displayName(source));
            continue;
        }
        // The hottest value and the list come from separate reads of the same keys, so they can
        // differ slightly while temperatures move.
        std::cout << fmt::format("  {:<8} {} (hottest {}): {}\n", displayName(source), found->second.size(),
                                 celsius(TemperatureSensors::readSource(smc, found->second)),
                                 keysWithReadings(smc, found->second));
    }

    std::map<std::string, std::vector<std::string>> byLabel;
    // Turns key-to-label pairs into a list of keys for each label; the map puts the labels in
    // alphabetical order.
    for (const auto& [key, label] : sensors.informational) byLabel[label].push_back(key);
    std::cout << "\nShown only\n";
    if (byLabel.empty()) std::cout << "  none\n";
    for (const auto& [label, keys] : byLabel)
        std::cout << fmt::format("  {:<8} {}\n", label, keysWithReadings(smc, keys));
    std::cout << "\nUnknown\n  " << (sensors.unknownKeys.empty() ? "none" : keysWithReadings(smc, sensors.unknownKeys))
              << "\n\nRegions\n";
    for (auto region : allThermalRegions) {
        const auto found = sensors.regions.find(region);
        std::cout << fmt::format("  {:<18} {}\n", title(region),
                                 found == sensors.regions.end() ? "no sensors" : keysWithReadings(smc, found->second));
    }
    return 0;
}

int showOverall(SMC& smc, bool once) {
    const auto sensors = discoverHere(smc);
    // One estimator serves all the updates, so anything it carries from one to the next is kept.
    // Making it inside the loop would start afresh every second.
    OverallEstimator estimator;
    for (int update = 0; update < (once ? 1 : overallUpdates); ++update) {
        // The pause comes before every update but the first, so a single update returns without
        // waiting.
        if (update > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
        const auto estimate = estimator.update(sensors.readRegions(smc), meanFanLevel(smc), systemPower(smc), uptime());
        // endl flushes, so each line appears as it is made even when the output goes to a pipe.
        std::cout << (estimate ? overallLine(*estimate) : "Overall unavailable: no region gives a usable reading")
                  << std::endl;
        // The first update without an estimate ends the loop, even if earlier ones printed a line.
        if (!estimate) return 1;
    }
    return 0;
}

} // namespace aerlo
