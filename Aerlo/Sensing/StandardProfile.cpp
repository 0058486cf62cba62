/*
 * Builds the profile a Mac gets from its description alone. Battery and fans decide the form
 * factor, which picks the typical power figures, and the signature records the traits the profile
 * was made for.
 */
#include "Sensing/HardwareInfo.h"
#include "Sensing/ThermalProfile.h"

namespace aerlo {
namespace {

struct TypicalPower {
    double idle, sustained;
};

// Any form factor other than the two laptop kinds gets the desktop figures.
TypicalPower typicalPower(std::string_view formFactor) {
    if (formFactor == ThermalProfile::fanlessLaptop) return {3, 20};
    if (formFactor == ThermalProfile::laptopWithFans) return {6, 60};
    return {12, 100};
}

} // namespace

std::string ThermalProfile::formFactorOf(const MachineDescription& machine) {
    // Tested first, so the fan count matters only for machines with a battery.
    if (!machine.hasBattery) return std::string(desktop);
    return std::string(machine.fanCount > 0 ? laptopWithFans : fanlessLaptop);
}

// A different model, fan count, or set or order of observed regions gives a different signature;
// two fans end it in "fans:2".
std::string ThermalProfile::machineSignature(const MachineDescription& machine) {
    std::string regions;
    for (auto region : machine.observedRegions()) {
        if (!regions.empty()) regions += ",";
        regions += json::rawValue(region);
    }
    return "p3|" + machine.model + "|" + regions + "|fans:" + std::to_string(machine.fanCount);
}

ThermalProfile ThermalProfile::standard(const MachineDescription& machine) {
    ThermalProfile profile;
    profile.model = machine.model;
    profile.marketingName = machine.marketingName;
    profile.chip = machine.chip;
    profile.formFactor = formFactorOf(machine);
    // Normalisation fills in every region at its base weight and usual time constant.
    const auto power = typicalPower(profile.formFactor);
    profile.idlePower = power.idle;
    profile.sustainedPower = power.sustained;
    profile.powerEmphasis = 1.0;
    profile.fanCoupling = 0.8;
    profile.summary = "Aerlo's standard profile for this kind of Mac.";
    profile.origin = Origin::builtIn;
    profile.created = Date::now();
    profile.signature = machineSignature(machine);
    // Comes last, since it works on the fields set above and returns the completed profile.
    return profile.normalized();
}

} // namespace aerlo
