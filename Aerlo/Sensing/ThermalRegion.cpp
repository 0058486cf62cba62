/*
 * Holds the wording for every thermal region in one switch, so a region's title, explanation and
 * prompt description stand side by side. The public functions each pick one field and return it as
 * a string. The raw values that identify a region in stored data are defined apart from these
 * texts, so rewording here leaves the identifiers unchanged.
 */
#include "Sensing/ThermalRegion.h"

namespace aerlo {
namespace {

// Points at string literals, which live as long as the program, so the struct can be returned by
// value and read afterwards.
struct RegionTexts {
    const char* title;
    const char* explanation;
    const char* detail;
};

RegionTexts texts(ThermalRegion region) {
    switch (region) {
    case ThermalRegion::battery:
        return {"Battery", "Large, and holds on to heat for a long time",
                "battery cells (large, slow, heat-sensitive; laptops only)"};
    case ThermalRegion::chassis:
        return {"Chassis", "The aluminium body that spreads heat around",
                "enclosure surface sensors such as the palm rest (large aluminium heat spreader)"};
    case ThermalRegion::board:
        return {"Logic board", "Shows how warm it is inside your Mac",
                "logic board ambient (air and board area around components)"};
    case ThermalRegion::cooling:
        return {"Cooling assembly", "Carries heat from the chip out to the air",
                "heatsink, heat pipes and fan/air path sensors"};
    case ThermalRegion::power:
        return {"Power electronics", "Warms up steadily while powering your Mac",
                "power delivery, voltage regulators and charging circuitry"};
    case ThermalRegion::memory:
        return {"Memory", "Small parts right next to the chip", "unified memory packages next to the SoC"};
    case ThermalRegion::storage: return {"SSD", "Warms up when saving and loading files", "SSD / NAND flash"};
    case ThermalRegion::cpu:
        return {"CPU", "Heats up fast; only lasting heat counts",
                "CPU cores (small die hotspot, changes within seconds)"};
    case ThermalRegion::gpu:
        return {"GPU", "Heats up fast; only lasting heat counts",
                "GPU cores (small die hotspot, changes within seconds)"};
    case ThermalRegion::io:
        return {"Wireless and I/O", "Small parts that barely affect the whole Mac",
                "Wi-Fi, Thunderbolt and other I/O controllers (small localised parts)"};
    }
    // Reached only by a value outside the enum. Because the switch has no default, compilers can
    // warn when a new region is not handled.
    return {"", "", ""};
}

} // namespace

std::string title(ThermalRegion region) { return texts(region).title; }
// ThermalProfile::normalized copies this text into regions whose reason is empty; a profile stored
// with a reason keeps its old wording.
std::string explanation(ThermalRegion region) { return texts(region).explanation; }
std::string detail(ThermalRegion region) { return texts(region).detail; }

} // namespace aerlo
