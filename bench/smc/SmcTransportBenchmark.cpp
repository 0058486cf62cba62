// How fast the system reaches the simulated Mac: single key reads through the socket transport, a pass
// of a hundred reads as the sampling pass makes every 1.5 s, the same keys asked in one batch inside a reading
// pass, and discovering the temperature keys.

#include "Sensing/SMC.h"
#include "Sensing/TemperatureSensors.h"
#include "Support/SimulatedMac.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace aerlo {
namespace {

testing::SimulatedMac& simulatedMac() {
    static std::unique_ptr<testing::SimulatedMac> mac = [] {
        ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
        ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
        return std::make_unique<testing::SimulatedMac>();
    }();
    return *mac;
}

void keyRead(benchmark::State& state) {
    SMC smc(simulatedMac().transport());
    smc.read("Tp01"); // key information is cached after the first read, as in every later pass
    for (auto _ : state) benchmark::DoNotOptimize(smc.readNumber("Tp01"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(keyRead);

void keyInformationMiss(benchmark::State& state) {
    SMC smc(simulatedMac().transport());
    for (auto _ : state) benchmark::DoNotOptimize(smc.readNumber("ZZZZ")); // never cached: asked every time
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(keyInformationMiss);

void hundredKeyPass(benchmark::State& state) {
    SMC smc(simulatedMac().transport());
    std::vector<std::string> keys;
    for (const auto& key : smc.allKeys())
        if (smc.readNumber(key)) keys.push_back(key);
    constexpr std::size_t reads = 100;
    for (auto _ : state)
        for (std::size_t i = 0; i < reads; ++i) benchmark::DoNotOptimize(smc.readNumber(keys[i % keys.size()]));
    state.SetItemsProcessed(state.iterations() * std::int64_t(reads));
}
BENCHMARK(hundredKeyPass)->Unit(benchmark::kMicrosecond);

void hundredKeyBatch(benchmark::State& state) {
    SMC smc(simulatedMac().transport());
    std::vector<std::string> keys;
    for (const auto& key : smc.allKeys())
        if (smc.readNumber(key)) keys.push_back(key);
    keys.resize(std::min<std::size_t>(keys.size(), 100));
    for (auto _ : state) {
        SMC::ReadingPass pass(smc);
        smc.prefetch(keys);
        for (const auto& key : keys) benchmark::DoNotOptimize(smc.readNumber(key));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(keys.size()));
    state.counters["keys"] = double(keys.size());
}
BENCHMARK(hundredKeyBatch)->Unit(benchmark::kMicrosecond);

// Opening the SMC, listing every key and discovering the temperature sensors, as each owner does once.
void discoveryPass(benchmark::State& state) {
    for (auto _ : state) {
        SMC smc(simulatedMac().transport());
        benchmark::DoNotOptimize(TemperatureSensors::discover(smc, ChipFamily::m3));
    }
}
BENCHMARK(discoveryPass)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aerlo
