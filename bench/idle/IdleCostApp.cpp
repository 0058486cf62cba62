// What the whole system costs while nothing happens, drawn both ways: on the desktop a user has (X11 under
// openbox on a display of its own, with the renderer the app picks for this machine) and offscreen (software
// rendering), one run after the other; each row's label names its path and renderer. One run sets up once: the
// simulated Mac warmed by a steady load, then on the real clock, the app with its tray and main window, and the
// helper daemon the app installs (this benchmark's executable, which links no Qt, as Aerlo's does). After
// AERLO_BENCH_WARMUP seconds (60) it measures four states for AERLO_BENCH_SECONDS each (120): the main window
// open or closed (the tray alone), the fans idle (Auto) or holding the CPU a little below its temperature.
// Counters per state:
// - app_cpu_pct: the app process's CPU time (its threads' scheduler time), as a share of one core;
// - app_wakeups_per_s: how often the app's main thread was switched back in (voluntary and involuntary);
// - daemon_cpu_pct and daemon_rss_mb: the daemon's CPU share and resident memory;
// - smc_per_pass: the app's SMC calls per sampling pass; smc_per_tick: the daemon's per 2-s tick, as the
//   simulated Mac counted them; smc_exchanges_per_pass and _per_tick: the round trips those calls took (the
//   simulated Mac's writes that answered them), since a batch of reads shares one;
// - fans_manual: fans in manual mode at the end (a hold drives them; Auto leaves them to the firmware);
// - daemon_wakeups_per_s: how often the daemon's threads were switched back in, all together;
// - app_floor_cpu_pct and daemon_floor_cpu_pct: a process that does nothing but wake as often as the app's (the
//   daemon's) threads did while measured, each thread at its own rate (bench/wake_only): what this machine
//   charges for those wakeups alone, the floor under the figure;
// - load: the machine's one-minute load average at the end, since the machine may be shared.

#include "App/AerloApp.h"
#include "App/AppLaunch.h"
#include "App/WindowManager.h"
#include "ProcessCost.h"
#include "Platform/Desktop/SceneRenderer.h"
#include "Platform/SharedModule.h"
#include "Platform/UserDefaults.h"
#include "Support/MemoryLoginItem.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace aerlo {
namespace {

using namespace bench;

double threadSwitches(const std::filesystem::path& status) {
    return statusField(status, "voluntary_ctxt_switches") + statusField(status, "nonvoluntary_ctxt_switches");
}

double mainThreadSwitches() { return threadSwitches("/proc/self/task/" + std::to_string(::getpid()) + "/status"); }

// Every thread of a process together (threads that ended meanwhile are not counted).
double processSwitches(pid_t pid) {
    double switches = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        switches += threadSwitches(task.path() / "status");
    return switches;
}

// The parent's process id from a /proc/<pid>/stat text (the field after the state, which follows the name).
pid_t parentOf(const std::string& stat) {
    std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

// The daemon this app started: its child running this executable with "--daemon" (a daemon of an earlier run
// may still be ending beside it).
pid_t findDaemon() {
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos || std::stoi(name) == ::getpid()) continue;
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path() / "exe", error) != self || error) continue;
        if (parentOf(readFile(entry.path() / "stat")) != ::getpid()) continue;
        if (readFile(entry.path() / "cmdline").find("--daemon") != std::string::npos) return std::stoi(name);
    }
    return 0;
}

// Runs the event loop for `seconds`.
void run(double seconds) {
    QTimer::singleShot(int(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Everything the states share, set up on first use.
class Rig {
public:
    Rig() {
        // Fifteen minutes of the load first, so the Mac is warm and a hold drives the fans; then real time.
        mac.step(900);
        mac.request({{"cmd", "virtualClock"}, {"on", false}});
        defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        app = std::make_unique<AerloApp>(AerloApp::Services{
            .model = {.defaults = defaults, .loginItem = loginItem},
            .program = executableFolder() / "idle_cost",
            .quit = [] {},
            .exitAtOnce = [] {},
            .moveToTrash = [](const std::filesystem::path&) { return false; },
            .openExternalUrl = [](const QString&) {},
            .startNewInstance = [] {},
        });
        QObject::connect(&app->model(), &FanModel::temperaturesChanged, [this] { ++passes; });
        app->launch();
        app->startModel();
        app->model().installHelper();
        for (int waited = 0; waited < 60 && app->model().helperStatus() != FanModel::HelperStatus::ready; ++waited)
            run(0.5);
        daemon = findDaemon();
        run(setting("AERLO_BENCH_WARMUP", 60));
    }
    ~Rig() {
        app->model().returnToAuto();
        run(2);
    }

    bool ready() const { return daemon != 0 && app->model().helperStatus() == FanModel::HelperStatus::ready; }

    void enter(bool windowOpen, bool holding) {
        if (windowOpen)
            app->windows().open("main");
        else
            app->windows().close("main");
        if (holding) {
            // A little below where the CPU is, so the daemon drives the fans.
            const double cpu = mac.state()["regions"]["cpu"].get<double>();
            app->model().setTemperatureSource(TemperatureSource::cpu);
            app->model().holdTemperature(std::max(cpu - 5, 40.0));
        } else {
            app->model().returnToAuto();
        }
    }

    // SMC records served ("byProcess") or the writes that answered them ("exchangesByProcess"), by process.
    std::map<pid_t, double> smcCalls(const char* counted = "byProcess") {
        std::map<pid_t, double> calls;
        const auto reply = mac.request({{"cmd", "smcCalls"}});
        for (const auto& [pid, count] : reply.at(counted).items())
            calls[std::stoi(pid)] = count.get<double>();
        return calls;
    }

    int manualFans() {
        int manual = 0;
        const auto state = mac.state();
        for (const auto& fan : state["fans"]) manual += fan["mode"].get<int>() == 1;
        return manual;
    }

    testing::TemporaryHome home;
    testing::ScopedEnvironment sessionMode{"AERLO_SERVICE_MODE", "session"};
    testing::SimulatedMac mac{{.workload = "constant:0.6:0.2"}};
    UserDefaults defaults{home.path() / "defaults.json"};
    testing::MemoryLoginItem loginItem;
    std::unique_ptr<AerloApp> app;
    int passes = 0;
    pid_t daemon = 0;
    std::string drawing = std::string(drawingPath()) + " " +
                          (QQuickWindow::sceneGraphBackend() == QStringLiteral("software") ? "software" : "opengl");
};

std::unique_ptr<Rig> rig;

// What a process that only wakes as often as the measured one's threads did costs here, in % of a core, over
// AERLO_BENCH_FLOOR_SECONDS (30) while the system keeps running.
double floorPercent(const std::vector<double>& rates) {
    const pid_t floor = startWakeOnly(executableFolder() / "wake_only", rates);
    if (floor == 0) return 0;
    const double seconds = setting("AERLO_BENCH_FLOOR_SECONDS", 30);
    run(1); // past its start
    const double before = cpuSeconds(floor);
    QElapsedTimer elapsed;
    elapsed.start();
    run(seconds);
    const double percent = 100 * (cpuSeconds(floor) - before) / (double(elapsed.elapsed()) / 1000);
    stop(floor);
    return percent;
}

void idleCost(benchmark::State& state, bool windowOpen, bool holding) {
    if (!rig) rig = std::make_unique<Rig>();
    if (!rig->ready()) {
        state.SkipWithError("the helper did not become ready");
        return;
    }
    const double seconds = setting("AERLO_BENCH_SECONDS", 120);
    for (auto _ : state) {
        rig->enter(windowOpen, holding);
        run(15); // the change and its first refreshes settle

        const pid_t app = ::getpid(), daemon = rig->daemon;
        const double appCpu = cpuSeconds(app), daemonCpu = cpuSeconds(daemon), wakeups = mainThreadSwitches();
        const double daemonWakeups = processSwitches(daemon);
        const auto appSleeps = sleepsByThread(app), daemonSleeps = sleepsByThread(daemon);
        auto calls = rig->smcCalls();
        auto exchanges = rig->smcCalls("exchangesByProcess");
        const int passes = rig->passes;
        QElapsedTimer elapsed;
        elapsed.start();
        run(seconds);
        const double wall = double(elapsed.elapsed()) / 1000;
        auto callsAfter = rig->smcCalls();
        auto exchangesAfter = rig->smcCalls("exchangesByProcess");
        const int measuredPasses = rig->passes - passes;

        state.SetIterationTime(wall);
        state.counters["app_cpu_pct"] = 100 * (cpuSeconds(app) - appCpu) / wall;
        state.counters["app_wakeups_per_s"] = (mainThreadSwitches() - wakeups) / wall;
        state.counters["daemon_cpu_pct"] = 100 * (cpuSeconds(daemon) - daemonCpu) / wall;
        state.counters["daemon_rss_mb"] = residentMegabytes(daemon);
        state.counters["smc_per_pass"] = measuredPasses > 0 ? (callsAfter[app] - calls[app]) / measuredPasses : 0;
        state.counters["smc_per_tick"] = (callsAfter[daemon] - calls[daemon]) / (wall / 2);
        state.counters["smc_exchanges_per_pass"] =
            measuredPasses > 0 ? (exchangesAfter[app] - exchanges[app]) / measuredPasses : 0;
        state.counters["smc_exchanges_per_tick"] = (exchangesAfter[daemon] - exchanges[daemon]) / (wall / 2);
        state.counters["fans_manual"] = rig->manualFans();
        state.counters["daemon_wakeups_per_s"] = (processSwitches(daemon) - daemonWakeups) / wall;
        state.counters["app_floor_cpu_pct"] = floorPercent(wakeupRates(appSleeps, sleepsByThread(app), wall));
        state.counters["daemon_floor_cpu_pct"] =
            floorPercent(wakeupRates(daemonSleeps, sleepsByThread(daemon), wall));
        state.counters["load"] = loadAverage();
        state.SetLabel(rig->drawing);
    }
}

void registerStates() {
    const std::string path(drawingPath());
    const struct {
        const char* name;
        bool windowOpen, holding;
    } states[] = {{"window_open_idle", true, false},
                  {"window_open_holding", true, true},
                  {"tray_holding", false, true},
                  {"tray_idle", false, false}};
    for (const auto& each : states)
        benchmark::RegisterBenchmark(("idleCost/" + path + "/" + each.name).c_str(), idleCost, each.windowOpen,
                                     each.holding)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
}

} // namespace
} // namespace aerlo

extern "C" int aerloIdleCostMain(int argc, char** argv) {
    using namespace aerlo;
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    if (bench::drawingPath().empty()) return bench::runEachDrawingPath(argv, AERLO_BENCH_SOURCE_DIR);
    const bool offscreen = bench::drawingPath() == "offscreen";
    if (offscreen) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QApplication application(argc, argv);
    // As the app chooses on start.
    if (!offscreen && sceneRenderer::drawsInSoftware(sceneRenderer::thisMachine(QGuiApplication::platformName().toStdString())))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    registerStates();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rig.reset();
    return 0;
}
