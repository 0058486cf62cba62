#pragma once

// The real sensor reader over a simulated week's Mac, with the workload learners behind its seam; its clocks
// are those of the latest pass, which the test sets before each snapshot.

#include "Platform/UserDefaults.h"
#include "Sensing/SensorReader.h"
#include "Support/SimulatedWeek.h"
#include "Workloads/UsageLearners.h"

#include <filesystem>
#include <memory>
#include <string>

namespace aerlo::testing {

struct ReaderOnWeek {
    ReaderOnWeek(SimulatedWeek& week, const std::filesystem::path& folder)
        : defaults(folder / "defaults.json"),
          chip(week.machine().control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}}).value("value", "")),
          learners(std::make_shared<UsageLearners>(
              UsageLearners::Services{&week.processes(), folder / "Workloads", [this] { return latest.now; }})),
          reader({.transport = &week.transport(),
                  .defaults = &defaults,
                  .chipFamily = [this] { return detectChipFamily(chip); },
                  .uptime = [this] { return latest.uptime; },
                  .now = [this] { return latest.now; },
                  .usage = learners}) {
        reader.loadLearning({});
    }

    WeekPass latest;
    UserDefaults defaults;
    std::string chip;
    std::shared_ptr<UsageLearners> learners;
    SensorReader reader;
};

} // namespace aerlo::testing
