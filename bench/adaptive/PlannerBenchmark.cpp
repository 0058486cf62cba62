// One plan of the correction planner as the correction cycle makes it: a two-state CPU plant with the helper's
// feed-forward model, five minutes of history, three power futures from a surge forecast, five candidates per
// segment (reductions allowed). The plan's own clock gives each duration; the median and the 95th percentile are
// the counters "p50_ms" and "p95_ms" (the cycle withholds corrections while the 95th percentile is above 20 ms).

#include "AdaptiveCooling/PlusPlanner.h"
#include "Support/MatureCoolingModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace aerlo {
namespace {

PlusPlanner::Input surgeAhead() {
    PlusPlanner::Input in;
    in.plant = ThermalPlant{TwoStatePlant{0.5, 12, {30, 10, -4, 8, 3, -1}, 0.5, 0.1}};
    in.source = TemperatureSource::cpu;
    in.cooling = testing::matureCoolingModel(TemperatureSource::cpu, {40, 12, -6}).summary();
    for (int i = 0; i < 30; ++i) {
        in.temperatures.push_back(64 + 0.1 * i);
        in.powers.push_back(i < 25 ? 25 : 60);
        in.fans.push_back(0.3);
    }
    in.target = 70;
    in.reference = 0.35;
    in.reactiveFloor = 0.3;
    in.authority = 0.3;
    in.allowsReduction = true;
    in.powerRange = OverallEstimate::PowerRange{5, 90};
    SurgeForecast forecast;
    forecast.scenarios = {{30, 0.2}, {62, 0.5}, {80, 0.3}};
    forecast.mean2 = 60;
    forecast.mean5 = 61;
    forecast.mean15 = 58;
    in.scenarios = PlusPlanner::surgeScenarios(forecast, 60);
    return in;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(share * double(values.size() - 1))];
}

void planThreeScenarios(benchmark::State& state) {
    const auto input = surgeAhead();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto plan = PlusPlanner::plan(input);
        milliseconds.push_back(plan->milliseconds);
        benchmark::DoNotOptimize(plan);
    }
    state.counters["scenarios"] = double(input.scenarios.size());
    state.counters["p50_ms"] = percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = percentile(milliseconds, 0.95);
}

BENCHMARK(planThreeScenarios)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
} // namespace aerlo
