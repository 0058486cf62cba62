// The process sample as the sensor reader takes it every 3 s, and what the workload learners add to a
// sampling pass.
// - hostSample: one sample over this host's /proc (counter: processes listed).
// - fixtureSample: one sample over 1000 fixture processes that all used CPU since the last one.
// - pass/learnersOff and pass/learnersOn: one full sampling pass of the reader over the simulated Mac in
//   process, without and with the learners (process sampler over this host's /proc every other pass, the
//   activity table, the workload recorder). Time is this process's CPU time per pass; counters give the
//   median and the worst pass.

#include "InProcessTransport.h"
#include "Platform/UserDefaults.h"
#include "Sensing/SensorReader.h"
#include "Support/FixtureProcesses.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/UsageLearners.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace aerlo {
namespace {

const WorkloadSetting afternoonOnMains{WorkloadSetting::TimeOfDay::afternoon, false, true, false};

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void hostSample(benchmark::State& state) {
    ProcessSampler sampler;
    double now = 0;
    sampler.sample(now);
    for (auto _ : state) {
        now += 3;
        benchmark::DoNotOptimize(sampler.sample(now));
    }
    state.counters["processes"] = double(ProcessList::system().processIDs().value_or(std::vector<std::int32_t>{}).size());
}

void fixtureSample(benchmark::State& state) {
    testing::FixtureProcesses table;
    for (std::int32_t pid = 2; pid < 1002; ++pid)
        table.add(pid, "/Applications/App" + std::to_string(pid % 40) + ".app/Contents/MacOS/Worker");
    ProcessSampler sampler(table);
    double now = 0;
    sampler.sample(now);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [pid, process] : table.processes) process.ticks += std::uint64_t(pid);
        now += 3;
        state.ResumeTiming();
        benchmark::DoNotOptimize(sampler.sample(now));
    }
    state.counters["processes"] = double(table.processes.size());
}

void pass(benchmark::State& state, bool learners) {
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    sim::SimulatedMachine mac(sim::Machine::load(testing::SimulatedMac::machineFile("mac15-6")),
                              sim::Workload::constant({0.5, 0.2}));
    mac.advance(120);
    const std::string chip = mac.control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}}).value("value", "");
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    sim::InProcessTransport transport(mac);
    double clock = 1000;
    const auto now = [&] { return Date{700'000'000 + clock}; };
    std::shared_ptr<UsageLearning> usage = std::make_shared<UsageLearning>();
    if (learners) usage = std::make_shared<UsageLearners>(UsageLearners::Services{nullptr, folder / "Workloads", now});
    SensorReader reader({.transport = &transport,
                         .defaults = &defaults,
                         .chipFamily = [&] { return detectChipFamily(chip); },
                         .uptime = [&] { return clock; },
                         .now = now,
                         .usage = usage});
    const auto snapshot = [&] { return reader.snapshot("Terminal", afternoonOnMains, false).get(); };
    // Ten minutes first, so the learners hold a full power history and open windows.
    for (int i = 0; i < 400; ++i) {
        mac.advance(1.5);
        clock += 1.5;
        snapshot();
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        state.PauseTiming();
        mac.advance(1.5);
        clock += 1.5;
        state.ResumeTiming();
        const double start = processCpuSeconds();
        benchmark::DoNotOptimize(snapshot());
        const double spent = processCpuSeconds() - start;
        seconds.push_back(spent);
        state.SetIterationTime(spent);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["worst_us"] = seconds.back() * 1e6;
}

BENCHMARK(hostSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(fixtureSample)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pass, learnersOff, false)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pass, learnersOn, true)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aerlo
