#pragma once

#include "Platform/BenchmarkLoad.h"
#include "Platform/Load/ComputeBurn.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace aerlo {

// The benchmark load on this machine: one CPU thread per processor this process may run on, all started at
// once and idle until asked for, and one GPU thread from the first GPU demand on. The threads run below normal
// priority (batch scheduling, nice 5), so the desktop stays responsive while they spin.
//
// Nothing may load the machine unattended: when no `setDemand` came for `watchdog` seconds the threads go idle
// until the next one.
class ProcessorLoad final : public BenchmarkLoad {
public:
    struct Options {
        // Load threads; the processors this process may run on when 0.
        int cores = 0;
        double watchdog = 10; // s
        std::function<std::unique_ptr<ComputeBurn>()> openGPU = openCLBurn;
    };

    ProcessorLoad();
    explicit ProcessorLoad(Options options);
    // Halts and waits for the threads (a GPU thread finishes its chunk of the kernel first).
    ~ProcessorLoad() override;

    void setDemand(double cpuShare, bool gpu) override;
    void startGPU() override;
    bool hasGPUThread() const override;
    void halt() override;

    int cores() const { return cores_; }
    // The processors this process may run on, at least 1.
    static int activeProcessorCount();

    // The demand as the threads read it: all three fields in one word, so they are always seen together.
    struct Shared {
        std::atomic<std::uint64_t> demand{0};
        std::atomic<std::int64_t> deadline{0}; // steady-clock ns after which the load idles
        std::atomic<bool> gpuFailed{false};    // the GPU set-up failed; the next start tries again
    };

private:
    Options options_;
    int cores_;
    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> threads_;
    std::thread gpuThread_;
};

} // namespace aerlo
