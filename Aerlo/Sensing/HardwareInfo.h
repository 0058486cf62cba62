#pragma once

#include "Sensing/ThermalRegion.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

// The Apple-silicon generation; it chooses how "Tf" temperature keys are read.
enum class ChipFamily { m1, m2, m3, m4, m5, m6, unknown };

inline constexpr std::array<ChipFamily, 7> allChipFamilies = {ChipFamily::m1, ChipFamily::m2, ChipFamily::m3,
                                                              ChipFamily::m4, ChipFamily::m5, ChipFamily::m6,
                                                              ChipFamily::unknown};

inline constexpr std::array<std::pair<ChipFamily, std::string_view>, 7> rawValues(ChipFamily) {
    return {{{ChipFamily::m1, "m1"},
             {ChipFamily::m2, "m2"},
             {ChipFamily::m3, "m3"},
             {ChipFamily::m4, "m4"},
             {ChipFamily::m5, "m5"},
             {ChipFamily::m6, "m6"},
             {ChipFamily::unknown, "unknown"}}};
}

// The family of a processor brand name: "Apple M3 Max" is m3; anything but Apple M1…M6 is unknown.
ChipFamily detectChipFamily(std::string_view brandName);

// The Mac's model identifier, processor brand name and operating-system version text.
struct HardwareInfo {
    std::string model;
    std::string chip;
    std::string system;

    // This Mac, read once per process on first use.
    static const HardwareInfo& current();
    // This Mac, read now ("Unknown" for what cannot be read).
    static HardwareInfo read();

    bool operator==(const HardwareInfo&) const = default;

    template <class C> friend void describe(C& c, HardwareInfo& v) {
        c("model", v.model);
        c("chip", v.chip);
        c("system", v.system);
    }
};

// A kernel system-control text by name, or none.
std::optional<std::string> sysctlString(const std::string& name);

// The compact description of a Mac that the standard thermal profile is built from.
struct MachineDescription {
    std::string model;
    std::string marketingName;
    std::string chip;
    ChipFamily family = ChipFamily::unknown;
    int fanCount = 0;
    bool hasBattery = false;
    bool hasPowerTelemetry = false;
    // Every region, zeros included.
    std::map<ThermalRegion, int> sensorCounts = emptySensorCounts();

    bool operator==(const MachineDescription&) const = default;

    // The device tree's product name, or none.
    static std::optional<std::string> readMarketingName();
    // The regions with at least one sensor, in region order.
    std::vector<ThermalRegion> observedRegions() const;
    static std::map<ThermalRegion, int> emptySensorCounts();
};

} // namespace aerlo
