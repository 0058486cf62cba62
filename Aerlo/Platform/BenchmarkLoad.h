#pragma once

namespace aerlo {

// The Thermal Benchmark's heat source: CPU threads kept busy at a share of the processors, and a compute kernel
// on the GPU. It measures nothing and decides nothing; the benchmark tells it what to do at every tick.
class BenchmarkLoad {
public:
    virtual ~BenchmarkLoad() = default;
    // Busy CPU threads: `cpuShare` × the processors, rounded half away from zero and held within 0 … processors;
    // `gpu`: whether the GPU thread keeps dispatching. Each call also rearms the load's watchdog.
    virtual void setDemand(double cpuShare, bool gpu) = 0;
    // Sets the GPU kernel up on a thread of its own. When that fails the CPU load goes on alone and
    // `hasGPUThread` stays false, so the next call tries again.
    virtual void startGPU() = 0;
    virtual bool hasGPUThread() const = 0;
    // Ends every load thread for good.
    virtual void halt() = 0;
};

} // namespace aerlo
