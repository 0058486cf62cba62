#pragma once

// The simulated Mac in this process on a virtual clock, reached through the same SMC code the daemon uses:
// sensors discovered and read as the daemon reads them, the Overall estimator for load and power, and the
// fans unlocked and driven through their keys.

#include "Sensing/HardwareInfo.h"
#include "Sensing/OverallEstimator.h"
#include "Sensing/SMC.h"
#include "Sensing/TemperatureSensors.h"
#include "SimulatedMachine.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace aerlo::bench {

class SimulatedMac {
public:
    struct Reading {
        std::optional<double> temperature; // the controlled source
        std::optional<double> load;        // 0…1 of the power range, as the daemon takes it from the estimate
        std::optional<double> power;       // W
        std::optional<double> fanLevel;    // mean level read back
    };

    // With a `profile`, the Overall estimator works from it, as the daemon does once the app has sent one.
    SimulatedMac(const std::filesystem::path& machineFile, sim::Workload workload, TemperatureSource source,
                 std::optional<ThermalProfile> profile = std::nullopt);
    ~SimulatedMac();

    void advance(double seconds) { machine_.advance(seconds); }
    // This Mac as the app describes it when it makes the profile.
    MachineDescription machine();
    Reading read(double time);

    // Every fan in manual mode at `level` of its range; or back under the firmware's automatic control.
    void drive(double level);
    void release();

private:
    sim::SimulatedMachine machine_;
    std::unique_ptr<SmcTransport> transport_;
    std::unique_ptr<SMC> smc_;
    TemperatureSensors sensors_;
    OverallEstimator estimator_;
    TemperatureSource source_;
    bool unlocked_ = false;
};

} // namespace aerlo::bench
