// How long the app waits for the helper: the version check (answered by the daemon's link thread) and
// the calls the daemon runs on its loop (reading the held target, setting one and driving the fans), each a
// full round trip through the client, the socket and the daemon to the simulated Mac.

#include "Helper/HelperClient.h"
#include "Helper/HelperService.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace aerlo {
namespace {

// One simulated Mac, and a client in session mode whose daemon is this program, started on the first call.
struct Link {
    Link() {
        ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
        ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
        mac = std::make_unique<testing::SimulatedMac>();
        client = std::make_unique<HelperClient>();
        client->service().registerService();
        if (client->version(15).get() != helperProtocolVersion) std::abort();
    }

    testing::TemporaryHome home;
    testing::ScopedEnvironment mode{"AERLO_SERVICE_MODE", "session"};
    testing::ScopedEnvironment socket{"AERLO_HELPER_SOCKET", (home.path() / "run/helper.sock").string()};
    std::unique_ptr<testing::SimulatedMac> mac;
    std::unique_ptr<HelperClient> client;
};

HelperClient& client() {
    static Link link;
    return *link.client;
}

void versionRoundTrip(benchmark::State& state) {
    auto& helper = client();
    for (auto _ : state) benchmark::DoNotOptimize(helper.version(15).get());
}
BENCHMARK(versionRoundTrip)->Unit(benchmark::kMicrosecond);

void targetTemperatureRoundTrip(benchmark::State& state) {
    auto& helper = client();
    for (auto _ : state) benchmark::DoNotOptimize(helper.targetTemperature().get());
}
BENCHMARK(targetTemperatureRoundTrip)->Unit(benchmark::kMicrosecond);

// The same target again and again: the daemon keeps its controllers and drives (or releases) the fans at once.
void setTargetRoundTrip(benchmark::State& state) {
    auto& helper = client();
    for (auto _ : state)
        benchmark::DoNotOptimize(helper.setTargetTemperature(60, TemperatureSource::cpu, Responsiveness::automatic, 1).get());
    helper.setAllAuto().get();
}
BENCHMARK(setTargetRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aerlo

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return aerlo::runHelperDaemon();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
