#pragma once

#include "AdaptiveCooling/BenchmarkVerdict.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace aerlo {

// What the benchmark load is asked for at one moment: the share of the load threads' time, and the GPU kernel.
struct BenchmarkDemand {
    double cpu = 0;
    bool gpu = false;
    bool operator==(const BenchmarkDemand&) const = default;
};

// One synthetic workload: a working phase with load, then a tail without it while measuring goes on.
struct BenchmarkWorkload {
    enum class Profile { full, threeQuarters, halfMinutePulses, gpuWithLightCPU, ramp };

    std::string name;
    double duration = 0; // s, working phase
    double tail = 0;     // s
    Profile profile = Profile::full;

    // The demand `elapsed` seconds after this step's working phase began.
    BenchmarkDemand demandAt(double elapsed) const;

    bool operator==(const BenchmarkWorkload&) const = default;
};

// One step: a workload under a setup of the learning features ("00", "10", "01", "11"; first character
// learned cooling, second workload anticipation). `order` is the position in the whole schedule.
struct BenchmarkStep {
    BenchmarkWorkload workload;
    std::string setup;
    std::int64_t order = 0;
    bool operator==(const BenchmarkStep&) const = default;
};

// Where a step stands: cooling down to its starting point, under load, measuring on without load; or the
// whole benchmark over.
enum class BenchmarkPhase { cooling, working, tail, done };

// The time budgeted for one cool-down before a step, s.
inline constexpr double coolDownBudget = 120;

// "burst", "sustained", "repeated", "gpu", "ramp".
const std::vector<BenchmarkWorkload>& allWorkloads();
// "burst", "sustained", "repeated".
const std::vector<BenchmarkWorkload>& quickWorkloads();
inline const std::vector<std::string> quickSetups{"00", "11"};
inline const std::vector<std::string> allSetups{"00", "10", "01", "11"};

// Every workload runs each setup once early and once late (A-B-B-A), so slow drift in the room or the
// machine does not favour one setup.
std::vector<BenchmarkStep> makeSchedule(BenchmarkVerdict::Kind kind);

// Whole minutes for the whole schedule, a cool-down budget included per step.
std::int64_t estimatedMinutes(BenchmarkVerdict::Kind kind);

} // namespace aerlo
