// The runner's cost per tick (a quick benchmark driven through all its steps over and over), and the load's
// accuracy: the load threads' busy time over demand × processors × duration, reported as "accuracy" (1 = exact).
#include "AdaptiveCooling/ThermalBenchmarkRunner.h"
#include "Platform/Load/ProcessorLoad.h"
#include "Support/LoadThreads.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace aerlo {
namespace {

struct IdleLoad : BenchmarkLoad {
    void setDemand(double, bool) override {}
    void startGPU() override {}
    bool hasGPUThread() const override { return true; }
    void halt() override {}
};

void runnerTick(benchmark::State& state) {
    double uptime = 0;
    auto make = [&] {
        return std::make_unique<ThermalBenchmarkRunner>(
            BenchmarkVerdict::Kind::quick, TemperatureSource::cpu, 70, "bench",
            ThermalBenchmarkRunner::Services{std::make_unique<IdleLoad>(), [&] { return uptime; },
                                             [] { return Date{}; }, [] { return ThermalState::nominal; }});
    };
    auto runner = make();
    std::int64_t ticks = 0;
    for (auto _ : state) {
        uptime += 1.5;
        const double temperature = runner->phase() == ThermalBenchmarkRunner::Phase::cooling ? 60 : 72.5;
        auto setup = runner->tick({true, true, temperature, 0.5, 0.02});
        benchmark::DoNotOptimize(setup);
        ++ticks;
        if (!setup) {
            state.PauseTiming();
            benchmark::DoNotOptimize(runner->verdict());
            runner = make();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(ticks);
}
BENCHMARK(runnerTick);

// CPU seconds so far of the load threads.
double loadThreadSeconds() {
    double seconds = 0;
    for (const auto& thread : testing::loadThreads()) seconds += thread.cpuSeconds;
    return seconds;
}

// Runs the load at the demand (in hundredths) for 5 s per iteration, the demand renewed every 1.5 s as the
// runner renews it.
void loadAccuracy(benchmark::State& state) {
    const double demand = double(state.range(0)) / 100;
    ProcessorLoad load;
    const double cores = load.cores();
    double busy = 0, wanted = 0;
    for (auto _ : state) {
        load.setDemand(demand, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // threads pick the demand up
        const double before = loadThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 4; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1250));
            load.setDemand(demand, false);
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        busy += loadThreadSeconds() - before;
        wanted += demand * cores * elapsed;
        load.setDemand(0, false);
    }
    state.counters["cores"] = cores;
    state.counters["accuracy"] = wanted > 0 ? busy / wanted : 0;
}
BENCHMARK(loadAccuracy)->Arg(75)->Arg(100)->Arg(25)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace aerlo
