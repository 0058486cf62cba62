/*
 * Runs the simulated machine behind the SMC interface, so that a control loop can read and drive
 * it like hardware. Reading feeds the sensors, fan level and power to an estimator that keeps
 * state between calls, so it should be called once per step with rising times. Driving and
 * releasing share a flag that tells whether the fans are unlocked.
 */
#include "SimulatedMac.h"

#include "InProcessTransport.h"
#include "Sensing/HardwareInfo.h"

#include <string>

namespace aerlo::bench {

SimulatedMac::SimulatedMac(const std::filesystem::path& machineFile, sim::Workload workload, TemperatureSource source,
                           std::optional<ThermalProfile> profile)
    : machine_(sim::Machine::load(machineFile), std::move(workload)),
      transport_(std::make_unique<sim::InProcessTransport>(machine_)), smc_(std::make_unique<SMC>(*transport_)),
      estimator_(std::move(profile)), source_(source) {
    // The chip's name selects the family whose sensors are looked for, so it is asked before
    // discovery.
    const auto chip = machine_.control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}});
    sensors_ = TemperatureSensors::discover(*smc_, detectChipFamily(chip.value("value", "")));
}

SimulatedMac::~SimulatedMac() = default;

MachineDescription SimulatedMac::machine() {
    const auto ask = [this](const char* name) {
        return machine_.control({{"cmd", "sysctl"}, {"name", name}}).value("value", "");
    };
    MachineDescription machine;
    machine.model = ask("hw.model");
    machine.chip = ask("machdep.cpu.brand_string");
    machine.marketingName = machine.model;
    machine.family = sensors_.family;
    machine.fanCount = smc_->fanCount();
    machine.hasPowerTelemetry = systemPower(*smc_).has_value();
    for (const auto& [region, keys] : sensors_.regions) machine.sensorCounts[region] = int(keys.size());
    machine.hasBattery = machine.sensorCounts[ThermalRegion::battery] > 0;
    return machine;
}

SimulatedMac::Reading SimulatedMac::read(double time) {
    Reading reading;
    const auto fanLevel = meanFanLevel(*smc_);
    // Updated whatever the source is, because load and power come from the estimate even when the
    // temperature comes from a sensor.
    const auto estimate = estimator_.update(sensors_.readRegions(*smc_), fanLevel, systemPower(*smc_), time);
    reading.temperature = source_ == TemperatureSource::overall && estimate ? std::optional(estimate->celsius)
                                                                            : sensors_.read(source_, *smc_);
    if (estimate) {
        reading.load = estimate->recentLoad ? estimate->recentLoad : estimate->load;
        reading.power = estimate->recentPower ? estimate->recentPower : estimate->power;
    }
    reading.fanLevel = fanLevel;
    return reading;
}

void SimulatedMac::drive(double level) {
    // The unlock key is written once, ahead of the first manual mode, and not again until a
    // release clears the flag.
    if (!unlocked_) smc_->write("Ftst", 1);
    unlocked_ = true;
    for (int fan = 0, fans = smc_->fanCount(); fan < fans; ++fan) {
        const std::string prefix = "F" + std::to_string(fan);
        const double minimum = smc_->readNumber(prefix + "Mn").value_or(0);
        const double maximum = smc_->readNumber(prefix + "Mx").value_or(minimum);
        smc_->write(smc_->fanModeKey(fan), 1);
        // A level of 0.25 on a fan ranging from 2000 to 6000 gives 3000. If the maximum can't be
        // read it equals the minimum, and the level has no effect.
        smc_->write(prefix + "Tg", minimum + level * (maximum - minimum));
    }
}

void SimulatedMac::release() {
    // Fans that were never taken over are left alone, so a policy may decline on every step
    // without causing writes.
    if (!unlocked_) return;
    for (int fan = 0, fans = smc_->fanCount(); fan < fans; ++fan) smc_->write(smc_->fanModeKey(fan), 0);
    smc_->write("Ftst", 0);
    unlocked_ = false;
}

} // namespace aerlo::bench
