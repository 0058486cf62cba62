/*
 * Turns a benchmark kind into an ordered list of steps and says how much load each workload asks
 * for at a given second. The quick list is cut from the full one, makeSchedule crosses workloads
 * with setups, and estimatedMinutes adds up that same schedule, so the estimate follows every
 * change to the tables.
 */
#include "AdaptiveCooling/BenchmarkSchedule.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

BenchmarkDemand BenchmarkWorkload::demandAt(double elapsed) const {
    switch (profile) {
    case Profile::full: return {1.0, false};
    case Profile::threeQuarters: return {0.75, false};
    // The pulse repeats every 60 s: at 75 s the remainder is 15, so full load; at 100 s it is 40,
    // so none.
    case Profile::halfMinutePulses: return {std::fmod(elapsed, 60.0) < 30 ? 1.0 : 0.0, false};
    case Profile::gpuWithLightCPU: return {0.15, true};
    case Profile::ramp: return {std::clamp(elapsed / 240.0, 0.0, 1.0), false};
    }
    return {};
}

const std::vector<BenchmarkWorkload>& allWorkloads() {
    using P = BenchmarkWorkload::Profile;
    static const std::vector<BenchmarkWorkload> workloads{
        {"burst", 45, 45, P::full},
        {"sustained", 180, 45, P::threeQuarters},
        {"repeated", 180, 45, P::halfMinutePulses},
        {"gpu", 180, 45, P::gpuWithLightCPU},
        {"ramp", 240, 45, P::ramp},
    };
    return workloads;
}

const std::vector<BenchmarkWorkload>& quickWorkloads() {
    // Takes the first three entries, so the order of the full list decides what the quick
    // benchmark runs.
    static const std::vector<BenchmarkWorkload> workloads(allWorkloads().begin(), allWorkloads().begin() + 3);
    return workloads;
}

std::vector<BenchmarkStep> makeSchedule(BenchmarkVerdict::Kind kind) {
    bool quick = kind == BenchmarkVerdict::Kind::quick;
    const auto& workloads = quick ? quickWorkloads() : allWorkloads();
    const auto& forward = quick ? quickSetups : allSetups;
    std::vector<std::string> setups(forward);
    // Appending the reversed list mirrors the order: 00, 11, 11, 00 for quick, eight entries
    // otherwise.
    setups.insert(setups.end(), forward.rbegin(), forward.rend());
    std::vector<BenchmarkStep> steps;
    for (const auto& workload : workloads)
        for (const auto& setup : setups)
            steps.push_back({workload, setup, static_cast<std::int64_t>(steps.size())});
    return steps;
}

std::int64_t estimatedMinutes(BenchmarkVerdict::Kind kind) {
    double seconds = 0;
    // Quick: four runs each of 210, 345 and 345 s make 3600 s, so 60 minutes.
    for (const auto& step : makeSchedule(kind)) seconds += step.workload.duration + step.workload.tail + coolDownBudget;
    return std::llround(seconds / 60);
}

} // namespace aerlo
