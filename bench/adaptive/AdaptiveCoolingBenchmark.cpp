// The adaptive-cooling work the app does in the background and on every pass.
// - evaluateDay: a manifest evaluated from 24 h of traces recorded from simulated days (36 sessions of 40 min),
//   with a standard model per source and the previous manifest, as the learning cycle does.
// - cursorStep: one 10-s step of a two-state plant.
// - ingest: one sampling pass handed to the traces (a sample every second pass, as at the 5-s cadence).

#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/ThermalTraces.h"
#include "Support/MatureCoolingModel.h"
#include "Support/SimulatedDays.h"
#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace aerlo {
namespace {

const std::vector<ThermalSample>& dayOfTraces() {
    static const std::vector<ThermalSample> samples = [] {
        ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
        testing::TemporaryDirectory folder;
        return testing::SimulatedDays::record(folder.path(), {.sessions = 36, .pauseMinutes = 0.5});
    }();
    return samples;
}

std::vector<CoolingModel> standardModels() {
    std::vector<CoolingModel> models;
    for (int source = 0; source < 6; ++source)
        models.push_back(testing::matureCoolingModel(TemperatureSource(source), {40, 12, -6}));
    return models;
}

void evaluateDay(benchmark::State& state) {
    const auto& samples = dayOfTraces();
    const auto models = standardModels();
    const auto previous = ThermalManifest::evaluate(samples, models, std::nullopt, Date{1});
    for (auto _ : state) benchmark::DoNotOptimize(ThermalManifest::evaluate(samples, models, previous, Date{1}));
    state.counters["hours"] = double(samples.size()) * ThermalTraces::window / 3600;
}

void cursorStep(benchmark::State& state) {
    const ThermalPlant plant{TwoStatePlant{0.5, 12, {30, 10, -4, 8, 3, -1}, 0.5, 0.1}};
    auto cursor = plant.cursor(std::vector<double>(31, 50), std::vector<double>(31, 20), std::vector<double>(31, 0.4));
    double power = 20;
    for (auto _ : state) {
        power = power > 60 ? 20 : power + 0.5;
        benchmark::DoNotOptimize(cursor.step(power, 0.4));
    }
}

void ingest(benchmark::State& state) {
    ThermalTraces traces;
    const std::map<TemperatureSource, double> temperatures{
        {TemperatureSource::overall, 55}, {TemperatureSource::cpu, 62},    {TemperatureSource::gpu, 48},
        {TemperatureSource::battery, 31}, {TemperatureSource::ssd, 40},    {TemperatureSource::memory, 44}};
    double now = 8e8, uptime = 1000;
    for (auto _ : state) {
        traces.ingest(temperatures, 23.5, 0.4, true, 70, now, uptime);
        now += 5, uptime += 5;
        if (traces.samples.size() > 100000) {
            state.PauseTiming();
            traces.samples.clear();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(evaluateDay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(cursorStep);
BENCHMARK(ingest);

} // namespace
} // namespace aerlo
