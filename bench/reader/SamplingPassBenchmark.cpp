// The CPU time of one full sampling pass, as the app makes it every 1.5 s for as long as it runs: fans,
// temperatures, power, the Overall estimate, the sensor profiler, the cooling learner and the learners the app
// installs (the thermal traces, and workload anticipation with this host's processes sampled every 3 s), on
// each simulated machine. Passes are 1.5 s apart on the reader's clocks, so every other one samples the
// processes. The time is this process's CPU time per pass.
// - overSocket: through a real aerlo-simmac, as the app runs; the socket's system calls count, the simulator's
//   own work (another process) does not.
// - inProcess: the machine answers in this process, so the time is the reader's own work plus the simulator's
//   answers and the process sample, without the socket's system calls.
// Counters: the mean pass (what the app pays on average), the median and worst pass, the processes the
// sample looks at, the controller calls of a pass, the exchanges they took (a batch of reads shares one) and
// the CPU time per call.

#include "AdaptiveCooling/TraceRecorder.h"
#include "InProcessTransport.h"
#include "Platform/ProcessList.h"
#include "Platform/UserDefaults.h"
#include "Sensing/SensorReader.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/UsageLearners.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <vector>

namespace aerlo {
namespace {

const WorkloadSetting afternoonOnMains{WorkloadSetting::TimeOfDay::afternoon, false, true, false};

// Passes every call and batch through and counts them.
class CountingTransport : public SmcTransport {
public:
    explicit CountingTransport(SmcTransport& inner) : inner_(inner) {}
    SmcOpenResult open() override {
        SmcOpenResult result = inner_.open();
        if (result.connection) result.connection = std::make_unique<Connection>(std::move(result.connection), *this);
        return result;
    }
    std::atomic<long> calls = 0;
    std::atomic<long> exchanges = 0;

private:
    class Connection : public SmcConnection {
    public:
        Connection(std::unique_ptr<SmcConnection> inner, CountingTransport& counts)
            : inner_(std::move(inner)), counts_(counts) {}
        std::int32_t call(std::uint32_t selector, const SmcRecord& request, SmcRecord& reply) override {
            ++counts_.calls;
            ++counts_.exchanges;
            return inner_->call(selector, request, reply);
        }
        void callMany(std::uint32_t selector, std::span<const SmcRecord> requests, std::span<SmcRecord> replies,
                      std::span<std::int32_t> results) override {
            counts_.calls += long(requests.size());
            ++counts_.exchanges;
            inner_->callMany(selector, requests, replies, results);
        }

    private:
        std::unique_ptr<SmcConnection> inner_;
        CountingTransport& counts_;
    };
    SmcTransport& inner_;
};

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The learners the app installs, keeping their files in `folder`, on clocks that `clock` moves.
SensorReader::Services withLearners(SensorReader::Services services, const std::filesystem::path& folder,
                                    const double& clock) {
    services.uptime = [&clock] { return clock; };
    services.now = [&clock] { return Date{700'000'000 + clock}; };
    services.usage = std::make_shared<UsageLearners>(
        UsageLearners::Services{.folder = folder / "Workloads", .now = [&clock] { return Date{700'000'000 + clock}; }});
    services.traces = std::make_shared<TraceRecorder>(folder / "traces.bin");
    return services;
}

// Times `pass` once per iteration, after `between` (untimed) moves the machine on.
void measure(benchmark::State& state, CountingTransport& transport, SensorReader& reader,
             const std::function<void()>& between) {
    auto pass = [&] { return reader.snapshot("Terminal", afternoonOnMains, true).get(); };
    pass(); // opens the SMC and discovers the sensors
    if (!pass().overall) state.SkipWithError("no Overall estimate");

    std::vector<double> seconds;
    const long callsBefore = transport.calls, exchangesBefore = transport.exchanges;
    for (auto _ : state) {
        state.PauseTiming();
        between();
        state.ResumeTiming();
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
    state.counters["mean_us"] = std::accumulate(seconds.begin(), seconds.end(), 0.0) / double(seconds.size()) * 1e6;
    state.counters["median_us"] = median * 1e6;
    state.counters["processes"] = double(ProcessList::system().processIDs().value_or(std::vector<std::int32_t>{}).size());
    state.counters["worst_us"] = seconds.back() * 1e6;
    state.counters["calls"] = calls;
    state.counters["exchanges"] = double(transport.exchanges - exchangesBefore) / double(seconds.size());
    state.counters["us_per_call"] = median * 1e6 / calls;
}

void overSocket(benchmark::State& state, const char* machine) {
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    testing::SimulatedMac mac({.machine = machine, .workload = "constant:0.5:0.2"});
    mac.step(120);
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    CountingTransport transport(mac.transport());
    double clock = 1000;
    SensorReader reader(withLearners({.transport = &transport, .defaults = &defaults}, folder.path(), clock));
    measure(state, transport, reader, [&] {
        mac.step(1.5);
        clock += 1.5;
    });
}

void inProcess(benchmark::State& state, const char* machine) {
    sim::SimulatedMachine mac(sim::Machine::load(testing::SimulatedMac::machineFile(machine)),
                              sim::Workload::constant({0.5, 0.2}));
    mac.advance(120);
    const std::string chip = mac.control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}}).value("value", "");
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    sim::InProcessTransport machineTransport(mac);
    CountingTransport transport(machineTransport);
    double clock = 1000;
    SensorReader reader(withLearners(
        {.transport = &transport, .defaults = &defaults, .chipFamily = [&] { return detectChipFamily(chip); }}, folder.path(),
        clock));
    measure(state, transport, reader, [&] {
        mac.advance(1.5);
        clock += 1.5;
    });
}

#define AERLO_PASS_BENCHMARKS(how)                                                                                 \
    BENCHMARK_CAPTURE(how, mac15_6, "mac15-6")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(how, mac16_10, "mac16-10")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(how, mac14_2, "mac14-2")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(how, macbookpro17_1, "macbookpro17-1")                                                      \
        ->UseManualTime()                                                                                          \
        ->Iterations(1000)                                                                                         \
        ->Unit(benchmark::kMicrosecond);                                                                           \
    BENCHMARK_CAPTURE(how, mac17_9, "mac17-9")->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond)

AERLO_PASS_BENCHMARKS(overSocket);
AERLO_PASS_BENCHMARKS(inProcess);

} // namespace
} // namespace aerlo
