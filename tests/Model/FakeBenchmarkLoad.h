#pragma once

#include "Platform/BenchmarkLoad.h"

#include <memory>

namespace aerlo::testing {

// A benchmark load that only remembers what it was told.
struct FakeBenchmarkLoad final : BenchmarkLoad {
    struct State {
        double cpu = 0;
        bool gpu = false;
        bool halted = false;
        int demands = 0; // calls of setDemand, the watchdog's feed
    };
    std::shared_ptr<State> state;
    explicit FakeBenchmarkLoad(std::shared_ptr<State> state) : state(std::move(state)) {}
    void setDemand(double cpu, bool gpu) override {
        ++state->demands;
        if (!state->halted) state->cpu = cpu, state->gpu = gpu;
    }
    void startGPU() override {}
    bool hasGPUThread() const override { return true; }
    void halt() override { *state = {0, false, true, state->demands}; }
};

} // namespace aerlo::testing
