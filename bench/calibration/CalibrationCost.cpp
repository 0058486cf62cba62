// What a noise calibration costs: one complete run of the simulated 14-inch MacBook Pro (real clock, real
// helper daemon, PulseAudio on a private server), from start to the fans given back.
// Counters, for this process only (the app's share; the daemon, the simulated Mac and the audio server are
// other processes):
// - wall_s: the run's duration;
// - cpu_percent: CPU time (user + system) over the run, as a share of one core;
// - points: the finished calibration's points (0 when the run failed).

#include "Support/DaemonBenchmarkMain.h"
#include "Support/SimulatedCalibration.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace aerlo {
namespace {

void calibration(benchmark::State& state) {
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    for (auto _ : state) {
        testing::SimulatedCalibration run;
        if (!run.audioRunning() || !run.installHelper()) {
            state.SkipWithError("no audio server or no helper");
            break;
        }
        if (!run.run(1200)) state.SkipWithError("the calibration did not end");
        const auto result = run.model().calibrator().result();
        state.SetIterationTime(run.wallSeconds);
        state.counters["wall_s"] = run.wallSeconds;
        state.counters["cpu_percent"] = 100 * run.cpuSecondsUsed / run.wallSeconds;
        state.counters["points"] = result ? double(result->points.size()) : 0;
    }
}

BENCHMARK(calibration)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace aerlo

int main(int argc, char** argv) { return aerlo::testing::daemonBenchmarkMain(argc, argv); }
