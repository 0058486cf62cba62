#pragma once

// What the sensor reader asks of the learners of adaptive cooling (and, through Workloads/UsageLearning.h, of
// workload anticipation). Those subsystems implement these interfaces; until they do, the reader uses the base
// classes, which learn nothing, store nothing and report empty counts. The reader decides when each is called
// and with what; the learners decide what to make of it.

#include "Sensing/ThermalSample.h"
#include "Platform/Clock.h"
#include "Sensing/SensorReport.h"
#include "Sensing/TemperatureSource.h"
#include "Workloads/UsageLearning.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The readings of one sampling pass that the trace learner is given.
struct PassReadings {
    std::map<TemperatureSource, double> temperatures; // with `overall` when it was estimated
    std::optional<double> power;                      // system power, W
    std::optional<double> meanFanLevel;               // 0…1
    bool fansSetByAerlo = false;
    Date now;
    double uptime = 0;
};

// The thermal traces: a compact record of temperatures, power and fans every 10 seconds.
class TraceLearning {
public:
    virtual ~TraceLearning() = default;

    // One pass; the trace file is read the first time. `duringBenchmark` marks what a Thermal Benchmark drives.
    virtual void ingest(const PassReadings& /*readings*/, std::optional<double> /*holdTarget*/,
                        bool /*duringBenchmark*/) {}
    // Samples held.
    virtual int count() const { return 0; }
    // The newest `n` samples held (all when fewer); none while the traces have not been read.
    virtual std::vector<ThermalSample> recent(int /*n*/) const { return {}; }
    // Every sample held, or, while the traces have not been read, the trace file read afresh.
    virtual std::vector<ThermalSample> all() const { return {}; }
    // Samples added since the traces were read; 0 while they have not been read.
    virtual int added() const { return 0; }
    // Writes the samples not yet in the file; false when the write failed.
    virtual bool save() { return true; }
    // Starts again from no samples and removes the Thermal folder.
    virtual void reset() {}
};

// What the reader hands the usage learners of one pass: the readings with each temperature under its source's
// stored index.
UsageReadings usageReadings(const PassReadings& readings);

} // namespace aerlo
