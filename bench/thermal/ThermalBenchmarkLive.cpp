// One real quick Thermal Benchmark: the app model on a simulated Mac in host workload mode (its CPU power
// follows this machine's CPU use), through the real helper daemon (this program with "--daemon", installed in
// session mode), with the machine's own load. The simulated Mac's clock runs AERLO_BENCH_SPEED (4) times as
// fast as real time, so its heat settles within a benchmark's real-time phases; it warms up for three real
// minutes under the hold before the benchmark starts. Prints the temperatures the benchmark saw, its duration, the log
// lines, the stored verdict and the load's accuracy: the load threads' CPU time over the busy thread-seconds
// asked of them.
#include "Helper/HelperService.h"
#include "Model/ControlLog.h"
#include "Model/FanModel.h"
#include "Platform/Load/ProcessorLoad.h"
#include "Platform/UserDefaults.h"
#include "Support/LoadThreads.h"
#include "Support/MemoryLoginItem.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>

namespace aerlo {
namespace {

using Clock = std::chrono::steady_clock;

// The machine's load, counting what is asked of it and what its threads ran.
struct Tally {
    double asked = 0; // busy thread-seconds
    std::map<std::string, double> ran;
    int busy = 0;
    std::optional<Clock::time_point> since;
    void account() {
        const auto now = Clock::now();
        if (since) asked += busy * std::chrono::duration<double>(now - *since).count();
        since = now;
        for (const auto& thread : testing::loadThreads())
            if (!thread.isGPU()) ran[thread.id] = std::max(ran[thread.id], thread.cpuSeconds);
    }
    double ranSeconds() const {
        double sum = 0;
        for (const auto& [thread, seconds] : ran) sum += seconds;
        return sum;
    }
};

struct RecordingLoad final : BenchmarkLoad {
    ProcessorLoad inner;
    std::shared_ptr<Tally> tally;
    explicit RecordingLoad(std::shared_ptr<Tally> tally) : tally(std::move(tally)) {}
    void setDemand(double share, bool gpu) override {
        tally->account();
        tally->busy = int(std::clamp(std::round(share * inner.cores()), 0.0, double(inner.cores())));
        inner.setDemand(share, gpu);
    }
    void startGPU() override { inner.startGPU(); }
    bool hasGPUThread() const override { return inner.hasGPUThread(); }
    void halt() override {
        tally->account();
        tally->busy = 0;
        inner.halt();
    }
};

void run(double seconds) {
    QTimer::singleShot(int(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

int live() {
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    testing::TemporaryHome home;
    testing::ScopedEnvironment sessionMode("AERLO_SERVICE_MODE", "session");
    testing::SimulatedMac mac({.virtualClock = true, .workload = "host"});
    const double speed = std::getenv("AERLO_BENCH_SPEED") ? std::atof(std::getenv("AERLO_BENCH_SPEED")) : 4;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { mac.step(0.25 * speed); });
    clock.start(250);
    UserDefaults defaults(home.path() / "defaults.json");
    testing::MemoryLoginItem loginItem;
    auto tally = std::make_shared<Tally>();
    FanModel::Services services{defaults, loginItem};
    services.benchmarkLoad = [tally] { return std::make_unique<RecordingLoad>(tally); };
    FanModel model(services);
    model.start();
    model.installHelper();
    run(10);
    if (model.helperStatus() != FanModel::HelperStatus::ready) {
        std::cerr << "the helper did not become ready\n";
        return 1;
    }
    const double target = std::getenv("AERLO_BENCH_TARGET") ? std::atof(std::getenv("AERLO_BENCH_TARGET")) : 70;
    model.setTemperatureSource(TemperatureSource::cpu);
    model.holdTemperature(target);
    run(180);
    std::cout << "holding " << model.isHoldingTemperature() << ", CPU " << model.currentTemperature().value_or(NAN)
              << " °C, target " << target << " °C\n";
    model.startBenchmark(BenchmarkVerdict::Kind::quick);
    if (!model.benchmark()) {
        std::cerr << "the benchmark did not start\n";
        return 1;
    }
    const auto started = Clock::now();
    double lowest = INFINITY, highest = -INFINITY;
    std::map<std::string, std::pair<double, double>> byPhase; // "workload/phase" → (min, max)
    QObject::connect(&model, &FanModel::benchmarkChanged, [&] {
        const auto& runner = model.benchmark();
        const auto t = model.currentTemperature();
        if (!runner || !t) return;
        lowest = std::min(lowest, *t);
        highest = std::max(highest, *t);
        const char* phases[] = {"cooling", "working", "tail", "done"};
        auto& range = byPhase[runner->currentWorkload().value_or("-") + "/" + phases[int(runner->phase())]];
        if (range.first == 0 && range.second == 0) range = {*t, *t};
        range = {std::min(range.first, *t), std::max(range.second, *t)};
    });
    int lastIndex = -1;
    while (model.benchmark() && Clock::now() - started < std::chrono::hours(3)) {
        run(5);
        if (const auto& runner = model.benchmark(); runner && runner->index() != lastIndex) {
            lastIndex = int(runner->index());
            std::cout << std::chrono::duration<double>(Clock::now() - started).count() / 60 << " min: step "
                      << lastIndex << ", CPU " << model.currentTemperature().value_or(NAN) << " °C" << std::endl;
        }
    }
    const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;
    std::cout << "duration " << minutes << " min; CPU " << lowest << " … " << highest << " °C\n";
    for (const auto& [phase, range] : byPhase)
        std::cout << "  " << phase << ": " << range.first << " … " << range.second << " °C\n";
    std::cout << "load: ran " << tally->ranSeconds() << " thread-s of " << tally->asked << " asked, accuracy "
              << (tally->asked > 0 ? tally->ranSeconds() / tally->asked : 0) << "\n";
    std::cout << "status: " << model.benchmarkStatus().value_or("none") << "\n";
    for (const auto& entry : ControlLog::load(defaults))
        if (entry.change.rfind("Thermal Benchmark", 0) == 0) std::cout << "log: " << entry.change << "\n";
    if (auto evidence = defaults.value("plusEvidence")) std::cout << "plusEvidence: " << evidence->dump() << "\n";
    model.returnToAuto();
    run(2);
    return model.benchmarkVerdict() ? 0 : 2;
}

} // namespace
} // namespace aerlo

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return aerlo::runHelperDaemon();
    QCoreApplication app(argc, argv);
    return aerlo::live();
}
