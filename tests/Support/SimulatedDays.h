#pragma once

// Thermal traces of simulated days: the sensor reader's passes every 5 s with the trace recorder, against the
// simulated Mac in this process on a virtual clock. The workload changes every few minutes and the fans are
// driven to random levels (or left to the firmware), so power and fan speed both move; sessions are
// separated by pauses longer than a trace gap. By default the fans change with each workload; `heldFans()`
// holds them for minutes at a time instead, as a set speed or a held temperature does, long enough for their
// slower effect on the CPU to show where it settles.

#include "AdaptiveCooling/TraceRecorder.h"
#include "InProcessTransport.h"
#include "Platform/UserDefaults.h"
#include "Sensing/SMC.h"
#include "Sensing/SensorReader.h"
#include "SimulatedMachine.h"
#include "Support/DrivenFans.h"
#include "Support/SimulatedMac.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace aerlo::testing {

struct SimulatedDaysOptions {
    std::string machine = "mac15-6";
    int sessions = 12;
    double sessionMinutes = 40;
    double pauseMinutes = 15;
    std::uint64_t seed = 7;
    Date start{700'000'000};
    std::array<double, 2> workloadSeconds{60, 300}; // how long a workload holds: shortest, longest
    // How long the fans hold a level or stay with the firmware; none: they change with each workload.
    std::optional<std::array<double, 2>> fanSeconds;
};

class SimulatedDays {
public:
    using Options = SimulatedDaysOptions;

    static Options heldFans() {
        Options options;
        options.workloadSeconds = {60, 900};
        options.fanSeconds = {{300, 1200}};
        return options;
    }

    // Records into `folder` (traces.bin and a settings file) and returns every sample recorded; `learned`, when
    // given, receives the cooling models the reader learned meanwhile.
    static std::vector<ThermalSample> record(const std::filesystem::path& folder, Options options = {},
                                             std::vector<CoolingModel>* learned = nullptr) {
        sim::SimulatedMachine mac(sim::Machine::load(SimulatedMac::machineFile(options.machine)),
                                  sim::Workload::constant({0.1, 0.05}), options.seed);
        sim::InProcessTransport transport(mac);
        SMC fans(transport);
        UserDefaults defaults(folder / "defaults.json");
        double clock = 1000;
        const std::string chip =
            mac.control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}}).value("value", "");
        SensorReader reader({.transport = &transport,
                             .defaults = &defaults,
                             .chipFamily = [&] { return detectChipFamily(chip); },
                             .uptime = [&] { return clock; },
                             .now = [&] { return options.start.addingSeconds(clock); },
                             .traces = std::make_shared<TraceRecorder>(folder / "traces.bin")});
        std::mt19937_64 random(options.seed);
        std::uniform_real_distribution<double> unit(0, 1);
        std::uniform_real_distribution<double> workloadHold(options.workloadSeconds[0], options.workloadSeconds[1]);
        const auto fanSeconds = options.fanSeconds.value_or(options.workloadSeconds);
        std::uniform_real_distribution<double> fanHold(fanSeconds[0], fanSeconds[1]);

        for (int session = 0; session < options.sessions; ++session) {
            double nextWorkload = 0, nextFans = 0;
            for (double t = 0; t < options.sessionMinutes * 60; t += 5) {
                const bool newWorkload = t >= nextWorkload;
                if (newWorkload) {
                    nextWorkload = t + workloadHold(random);
                    // Most work loads the CPU with some GPU beside it, as apps do.
                    const double cpu = unit(random) < 0.3 ? 0.05 : unit(random);
                    const double gpu = cpu * (0.2 + 0.3 * unit(random));
                    mac.control({{"cmd", "setWorkload"},
                                 {"workload", {{"kind", "constant"}, {"cpu", cpu}, {"gpu", gpu}}}});
                }
                if (options.fanSeconds ? t >= nextFans : newWorkload) {
                    if (options.fanSeconds) nextFans = t + fanHold(random);
                    const bool driven = unit(random) < 0.7;
                    if (driven) driveFans(fans, unit(random));
                    else releaseFans(fans);
                    reader.setFansSetByAerlo(driven);
                }
                mac.advance(5);
                clock += 5;
                reader.snapshot(std::nullopt, std::nullopt, false).get();
            }
            mac.advance(options.pauseMinutes * 60);
            clock += options.pauseMinutes * 60;
        }
        if (learned)
            if (const auto cooling = reader.snapshot(std::nullopt, std::nullopt, false).get().cooling) *learned = *cooling;
        reader.saveLearning(true);
        return reader.traces().get();
    }

};

} // namespace aerlo::testing
