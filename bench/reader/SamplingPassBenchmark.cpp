// The CPU time of one full sampling pass, as the app makes it every 1.5 s for as long as it runs: fans,
// temperatures, power, the Overall estimate, the sensor profiler and the cooling learner, on each simulated
// machine. The time is this process's CPU time per pass (the simulated Mac runs in its own process), so the
// socket's system-call cost counts and the simulator's does not. Counters: the median and worst pass, the
// controller calls of a pass and the CPU time per call.

#include "Platform/UserDefaults.h"
#include "Sensing/SensorReader.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace aerlo {
namespace {

// Passes every call through and counts it.
class CountingTransport : public SmcTransport {
public:
    explicit CountingTransport(SmcTransport& inner) : inner_(inner) {}
    SmcOpenResult open() override {
        SmcOpenResult result = inner_.open();
        if (result.connection) result.connection = std::make_unique<Connection>(std::move(result.connection), calls);
        return result;
    }
    std::atomic<long> calls = 0;

private:
    class Connection : public SmcConnection {
    public:
        Connection(std::unique_ptr<SmcConnection> inner, std::atomic<long>& calls)
            : inner_(std::move(inner)), calls_(calls) {}
        std::int32_t call(std::uint32_t selector, const SmcRecord& request, SmcRecord& reply) override {
            ++calls_;
            return inner_->call(selector, request, reply);
        }

    private:
        std::unique_ptr<SmcConnection> inner_;
        std::atomic<long>& calls_;
    };
    SmcTransport& inner_;
};

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void samplingPass(benchmark::State& state, const char* machine) {
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    testing::SimulatedMac mac({.machine = machine, .workload = "constant:0.5:0.2"});
    mac.step(120);
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    CountingTransport transport(mac.transport());
    SensorReader reader({.transport = &transport, .defaults = &defaults});
    const WorkloadSetting setting{WorkloadSetting::TimeOfDay::afternoon, false, true, false};
    auto pass = [&] { return reader.snapshot("Terminal", setting, true).get(); };
    pass(); // opens the SMC and discovers the sensors
    if (!pass().overall) state.SkipWithError("no Overall estimate");

    std::vector<double> seconds;
    const long callsBefore = transport.calls;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        benchmark::DoNotOptimize(pass());
        const double spent = processCpuSeconds() - start;
        seconds.push_back(spent);
        state.SetIterationTime(spent);
    }
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const double calls = double(transport.calls - callsBefore) / double(seconds.size());
    const double median = seconds[seconds.size() / 2];
    state.counters["median_us"] = median * 1e6;
    state.counters["worst_us"] = seconds.back() * 1e6;
    state.counters["calls"] = calls;
    state.counters["us_per_call"] = median * 1e6 / calls;
}

BENCHMARK_CAPTURE(samplingPass, mac15_6, "mac15-6")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(samplingPass, mac16_10, "mac16-10")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(samplingPass, mac14_2, "mac14-2")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(samplingPass, macbookpro17_1, "macbookpro17-1")
    ->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(samplingPass, mac17_9, "mac17-9")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aerlo
