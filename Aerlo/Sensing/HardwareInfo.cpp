/*
 * Answers who this Mac is: HostInfo supplies the raw texts, and the code here fills gaps with
 * "Unknown" and sorts the processor's brand name into a chip family. The sensor counts of a
 * MachineDescription start as a full table of zeros and are later narrowed to the regions that
 * have sensors.
 */
#include "Sensing/HardwareInfo.h"

#include "Platform/HostInfo.h"

#include <charconv>

namespace aerlo {

ChipFamily detectChipFamily(std::string_view brandName) {
    std::vector<std::string_view> pieces;
    // Runs of spaces give no empty pieces. At the last piece end becomes the size, so start passes
    // it and the loop ends.
    for (std::size_t start = 0; start <= brandName.size();) {
        std::size_t end = brandName.find(' ', start);
        if (end == std::string_view::npos) end = brandName.size();
        if (end > start) pieces.push_back(brandName.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() < 2 || pieces[0] != "Apple" || pieces[1].size() < 2 || pieces[1][0] != 'M')
        return ChipFamily::unknown;
    const std::string_view digits = pieces[1].substr(1);
    int generation = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), generation);
    // The whole rest must be a number: "M3" gives 3 and entry 2, m3, while "M3x" is unknown.
    if (error != std::errc() || end != digits.data() + digits.size()) return ChipFamily::unknown;
    if (generation < 1 || generation > 6) return ChipFamily::unknown;
    return allChipFamilies[std::size_t(generation - 1)];
}

std::optional<std::string> sysctlString(const std::string& name) { return HostInfo::sysctlString(name); }

HardwareInfo HardwareInfo::read() {
    return HardwareInfo{
        sysctlString("hw.model").value_or("Unknown"),
        sysctlString("machdep.cpu.brand_string").value_or("Unknown"),
        HostInfo::operatingSystemVersionString().value_or("Unknown"),
    };
}

const HardwareInfo& HardwareInfo::current() {
    // Initialised once, even when several threads make the first call.
    static const HardwareInfo info = read();
    return info;
}

std::optional<std::string> MachineDescription::readMarketingName() { return HostInfo::deviceTreeProductName(); }

std::vector<ThermalRegion> MachineDescription::observedRegions() const {
    std::vector<ThermalRegion> regions;
    for (ThermalRegion region : allThermalRegions)
        if (auto found = sensorCounts.find(region); found != sensorCounts.end() && found->second > 0)
            regions.push_back(region);
    return regions;
}

std::map<ThermalRegion, int> MachineDescription::emptySensorCounts() {
    std::map<ThermalRegion, int> counts;
    for (ThermalRegion region : allThermalRegions) counts[region] = 0;
    return counts;
}

} // namespace aerlo
