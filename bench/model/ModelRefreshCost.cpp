// What the app model costs while it simply runs: a FanModel (no views) refreshing every 1.5 s against a real
// simulated Mac under a steady load, with the real helper daemon (installed in session mode, a process of its
// own) holding a CPU temperature. One iteration runs the model for AERLO_BENCH_SECONDS (180 by default) of
// real time; the first minute of learning and start-up is left out.
// Counters, for this process only (the simulated Mac and the daemon are other processes):
// - cpu_percent: CPU time (user + system, /proc/self/stat) over the measured window, as a share of one core;
// - cpu_ms_per_pass: the same per refresh pass;
// - rss_mb: resident memory at the end (/proc/self/status VmRSS); rss_growth_kb: its change over the window.

#include "Model/FanModel.h"
#include "Platform/UserDefaults.h"
#include "Support/DaemonBenchmarkMain.h"
#include "Support/MemoryLoginItem.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace aerlo {
namespace {

double cpuSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command's closing parenthesis; utime and stime are the 14th and 15th of the line.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

// Runs the event loop for `seconds`.
void run(double seconds) {
    QTimer::singleShot(int(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

void steadyRefresh(benchmark::State& state) {
    const char* configured = std::getenv("AERLO_BENCH_SECONDS");
    const double seconds = configured ? std::atof(configured) : 180;
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    testing::TemporaryHome home;
    testing::ScopedEnvironment sessionMode("AERLO_SERVICE_MODE", "session");
    testing::SimulatedMac mac({.virtualClock = false, .workload = "constant:0.6:0.2"});
    UserDefaults defaults(home.path() / "defaults.json");
    testing::MemoryLoginItem loginItem;

    for (auto _ : state) {
        FanModel model({defaults, loginItem});
        int passes = 0;
        QObject::connect(&model, &FanModel::temperaturesChanged, [&] { ++passes; });
        model.start();
        model.installHelper();
        run(10);
        if (model.helperStatus() != FanModel::HelperStatus::ready) {
            state.SkipWithError("the helper did not become ready");
            break;
        }
        model.setTemperatureSource(TemperatureSource::cpu);
        model.holdTemperature(70);
        run(60); // start-up, discovery, the learners' first windows

        const double cpuBefore = cpuSeconds();
        const double rssBefore = residentKilobytes();
        const int passesBefore = passes;
        QElapsedTimer elapsed;
        elapsed.start();
        run(seconds);
        const double wall = double(elapsed.elapsed()) / 1000;
        const double cpu = cpuSeconds() - cpuBefore;
        const int measured = passes - passesBefore;

        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100 * cpu / wall;
        state.counters["cpu_ms_per_pass"] = measured > 0 ? 1000 * cpu / measured : 0;
        state.counters["passes"] = measured;
        state.counters["rss_mb"] = residentKilobytes() / 1024;
        state.counters["rss_growth_kb"] = residentKilobytes() - rssBefore;
        model.returnToAuto();
        run(2);
    }
}

BENCHMARK(steadyRefresh)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace aerlo

int main(int argc, char** argv) { return aerlo::testing::daemonBenchmarkMain(argc, argv); }
