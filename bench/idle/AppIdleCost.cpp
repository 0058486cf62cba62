// What the app costs while nothing happens, measured on the app as a user runs it: bin/Aerlo itself with every
// service it starts (the crash collector, its session-bus services on a bus of this run's own, the tray when the
// desktop has one, the helper daemon it starts on demand), drawn both ways, one run after the other: on the
// desktop a user has (X11 under openbox on a display of its own with a tint2 panel for the tray when tint2 is
// installed, and the renderer the app picks) and offscreen; each row's label names its path and the tray.
// The simulated Mac is warmed by fifteen minutes of a steady load, then runs on the real clock; the app starts in
// the background, set up and with its helper registered, and is asked to come forward (its model starts with
// the first window, as when a user opens it). After AERLO_BENCH_WARMUP seconds (60) it measures each state for
// AERLO_BENCH_SECONDS (120), in this order, the pointer kept off the windows:
// - window_turning: the main window open (its fan symbols turning), Auto; window_still: the same with the
//   desktop asking for less motion, so the symbols stand still;
// - on the desktop path only (offscreen no window can be closed from outside), with the window closed as a
//   user closes it (Alt+F4 under openbox): tray_idle, the fans in Auto; tray_holding, holding the CPU a little
//   below its temperature, so the helper drives the fans.
// Counters per state:
// - app_cpu_pct: the app's CPU time (the kernel's process clock: every thread, ended ones included) as a share
//   of one core; app_wakeups_per_s: how often its threads were switched back in, all together;
// - reader_us_per_pass: the CPU time of the reader's thread ("aerlo.sensors", its scheduler time to the
//   nanosecond) per sampling pass, the pass at the app's own cadence (passes counted as the time over 1.5 s);
//   processes: the processes this host had, which the pass's process sample reads;
// - daemon_cpu_pct and daemon_wakeups_per_s: the same for the helper daemon;
// - app_floor_cpu_pct and daemon_floor_cpu_pct: a process that does nothing but wake as often as the app's (the
//   daemon's) threads did, each thread at its own rate (bench/wake_only): the floor under the figure;
// - load: the machine's one-minute load average at the end, since the machine may be shared.
// AERLO_BENCH_SHARING=0 runs the app with usage sharing turned off (on, the app's default, otherwise).
// Each state also prints its threads' wakeups a second by name on standard error.

#include "App/AppLaunch.h"
#include "Helper/HelperProtocol.h"
#include "Model/SettingsKeys.h"
#include "Platform/ProcessList.h"
#include "Platform/ServiceManager.h"
#include "Platform/UserDefaults.h"
#include "ProcessCost.h"
#include "Support/AppProcess.h"
#include "Support/PrivateBus.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"
#include "Widgets/QuickActionIntent.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace aerlo {
namespace {

using namespace bench;
namespace fs = std::filesystem;

void run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

std::string threadName(const fs::path& task) {
    std::string name = bench::readFile(task / "comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

// Every thread of a process together (threads that ended meanwhile are not counted).
double processSwitches(pid_t pid) {
    double switches = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        switches += statusField(task.path() / "status", "voluntary_ctxt_switches") +
                    statusField(task.path() / "status", "nonvoluntary_ctxt_switches");
    return switches;
}

// The scheduler time of the first thread named `name`, in seconds (its schedstat, to the nanosecond).
double threadCpuSeconds(pid_t pid, const std::string& name) {
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        if (threadName(task.path()) == name) return std::atof(bench::readFile(task.path() / "schedstat").c_str()) / 1e9;
    return 0;
}

// Voluntary switches by thread name (threads of one name together).
std::map<std::string, double> sleepsByName(pid_t pid) {
    std::map<std::string, double> sleeps;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        sleeps[threadName(task.path())] += statusField(task.path() / "status", "voluntary_ctxt_switches");
    return sleeps;
}

void printWakeups(const char* who, const std::map<std::string, double>& before,
                  const std::map<std::string, double>& after, double seconds) {
    std::fprintf(stderr, "  %s threads, wakeups/s:", who);
    for (const auto& [name, sleeps] : after) {
        const auto earlier = before.find(name);
        const double rate = (sleeps - (earlier == before.end() ? 0 : earlier->second)) / seconds;
        if (rate >= 0.05) std::fprintf(stderr, " %s %.2f;", name.c_str(), rate);
    }
    std::fprintf(stderr, "\n");
}

// The helper daemon of this run: bin/Aerlo with "--daemon" on this run's folders.
pid_t findDaemon(const fs::path& program, const fs::path& home) {
    const std::string homeEntry = "AERLO_HOME=" + home.string() + std::string(1, '\0');
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code error;
        if (fs::read_symlink(entry.path() / "exe", error) != program || error) continue;
        if (bench::readFile(entry.path() / "cmdline").find("--daemon") == std::string::npos) continue;
        if (bench::readFile(entry.path() / "environ").find(homeEntry) != std::string::npos) return std::stoi(name);
    }
    return 0;
}

// A process that only wakes as often as the measured one's threads did, over AERLO_BENCH_FLOOR_SECONDS (30).
double floorPercent(const std::vector<double>& rates) {
    const pid_t floor = startWakeOnly(fs::path(AERLO_BENCH_DIR) / "wake_only", rates);
    if (floor == 0) return 0;
    run(1); // past its start
    const double before = cpuSeconds(floor);
    QElapsedTimer elapsed;
    elapsed.start();
    run(setting("AERLO_BENCH_FLOOR_SECONDS", 30));
    const double percent = 100 * (cpuSeconds(floor) - before) / (double(elapsed.elapsed()) / 1000);
    stop(floor);
    return percent;
}

// A panel with a tray for the desktop path, when tint2 is installed; stopped with the object.
struct TrayPanel {
    pid_t pid = 0;
    TrayPanel() {
        if (drawingPath() != "desktop" || std::system("command -v tint2 >/dev/null 2>&1") != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::execlp("tint2", "tint2", static_cast<char*>(nullptr));
            _exit(127);
        }
        run(2); // the tray is taken before the app looks for it
    }
    ~TrayPanel() { stop(pid); }
    bool present() const { return pid > 0 && ::kill(pid, 0) == 0; }
};

struct Rig {
    testing::TemporaryDirectory home;
    testing::SimulatedMac mac{{.workload = "constant:0.6:0.2"}};
    testing::PrivateBus bus;
    QDBusConnection link = bus.connect("bench");
    TrayPanel tray;
    fs::path program = testing::SimulatedMac::binDirectory() / "Aerlo";
    std::unique_ptr<testing::AppProcess> app;
    pid_t daemon = 0;

    Rig() {
        // Fifteen minutes of the load first, so the Mac is warm and a hold drives the fans; then real time.
        mac.step(900);
        mac.request({{"cmd", "virtualClock"}, {"on", false}});
        // As after onboarding, with the helper registered to be started on demand (the session's way).
        ::setenv("AERLO_HOME", home.path().c_str(), 1);
        UserDefaults defaults(home / "config/com.mellorin.aerlo.json");
        defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        defaults.set(settingsKey::helperRegistration, 2);
        defaults.set(settingsKey::sharesAnalytics, setting("AERLO_BENCH_SHARING", 1) != 0);
        const auto registration = ServiceManager::installedSetup(helperPlistName()).registrationFile;
        fs::create_directories(registration.parent_path());
        std::ofstream(registration) << nlohmann::json{{"program", program.string()}, {"arguments", {"--daemon"}}}.dump();
        // Owns the desktop's settings portal, so it can tell the app to reduce motion.
        link.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
        std::map<std::string, std::string> environment{
            {"DBUS_SESSION_BUS_ADDRESS", bus.address().toStdString()},
            {"QT_QPA_PLATFORM", drawingPath() == "desktop" ? "xcb" : "offscreen"}};
        app = std::make_unique<testing::AppProcess>(home.path(), environment, "app.log",
                                                    std::vector<std::string>{std::string(appLaunch::backgroundOption)});
        for (int waited = 0; waited < 60 && daemon == 0; ++waited) {
            run(1);
            if (waited % 5 == 0) call("Activate"); // once the app answers on the bus
            daemon = findDaemon(program, home.path());
        }
        run(setting("AERLO_BENCH_WARMUP", 60));
    }
    ~Rig() {
        call("PerformQuickAction", {QStringLiteral("automatic")});
        run(2);
    }

    void call(const QString& method, const QVariantList& arguments = {}) {
        auto message = QDBusMessage::createMethodCall(appBus::serviceName, appBus::objectPath, appBus::interfaceName, method);
        message.setArguments(arguments);
        link.call(message, QDBus::Block, 10000);
    }

    void reduceMotion(bool reduce) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                 QStringLiteral("org.freedesktop.portal.Settings"),
                                                 QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations")
               << QVariant::fromValue(QDBusVariant(!reduce));
        link.send(signal);
    }

    // Closes the app's main window as a user would: activated, then Alt+F4, which openbox turns into a close.
    void closeWindow() {
        const std::string pid = std::to_string(app->pid());
        const std::string command = "for w in $(xdotool search --onlyvisible --pid " + pid +
                                    " 2>/dev/null); do eval $(xdotool getwindowgeometry --shell $w); "
                                    "[ \"$WIDTH\" -gt 200 ] && xdotool windowactivate --sync $w key alt+F4; done; "
                                    "xdotool mousemove 1275 5";
        std::system(command.c_str());
    }

    void enter(bool window, bool holding, bool still) {
        if (holding) {
            // A little below where the CPU is, so the daemon drives the fans.
            const double cpu = mac.state()["regions"]["cpu"].get<double>();
            call("PerformQuickActionWithValue", {QStringLiteral("hold"), std::max(cpu - 5, 40.0)});
        } else {
            call("PerformQuickAction", {QStringLiteral("automatic")});
        }
        if (window) call("Activate");
        else closeWindow();
        reduceMotion(still);
        if (drawingPath() == "desktop") std::system("xdotool mousemove 1275 5");
    }
};

std::unique_ptr<Rig> rig;

void appIdleCost(benchmark::State& state, const std::string& name, bool window, bool holding, bool still) {
    if (!rig) rig = std::make_unique<Rig>();
    if (!rig->app->running() || rig->daemon == 0) {
        state.SkipWithError(("the app or its helper did not start: " + rig->app->errors()).c_str());
        return;
    }
    const double seconds = setting("AERLO_BENCH_SECONDS", 120);
    for (auto _ : state) {
        rig->enter(window, holding, still);
        run(15); // the change and its first refreshes settle

        const pid_t app = rig->app->pid(), daemon = rig->daemon;
        const double appCpu = cpuSeconds(app), daemonCpu = cpuSeconds(daemon);
        const double appSwitches = processSwitches(app), daemonSwitches = processSwitches(daemon);
        const double reader = threadCpuSeconds(app, "aerlo.sensors");
        const auto appSleeps = sleepsByThread(app), daemonSleeps = sleepsByThread(daemon);
        const auto appNamed = sleepsByName(app), daemonNamed = sleepsByName(daemon);
        QElapsedTimer elapsed;
        elapsed.start();
        run(seconds);
        const double wall = double(elapsed.elapsed()) / 1000;

        state.SetIterationTime(wall);
        state.counters["app_cpu_pct"] = 100 * (cpuSeconds(app) - appCpu) / wall;
        state.counters["app_wakeups_per_s"] = (processSwitches(app) - appSwitches) / wall;
        state.counters["reader_us_per_pass"] = (threadCpuSeconds(app, "aerlo.sensors") - reader) * 1e6 / (wall / 1.5);
        state.counters["processes"] =
            double(ProcessList::system().processIDs().value_or(std::vector<std::int32_t>{}).size());
        state.counters["daemon_cpu_pct"] = 100 * (cpuSeconds(daemon) - daemonCpu) / wall;
        state.counters["daemon_wakeups_per_s"] = (processSwitches(daemon) - daemonSwitches) / wall;
        std::fprintf(stderr, "%s:\n", name.c_str());
        printWakeups("app", appNamed, sleepsByName(app), wall);
        printWakeups("daemon", daemonNamed, sleepsByName(daemon), wall);
        state.counters["app_floor_cpu_pct"] = floorPercent(wakeupRates(appSleeps, sleepsByThread(app), wall));
        state.counters["daemon_floor_cpu_pct"] =
            floorPercent(wakeupRates(daemonSleeps, sleepsByThread(daemon), wall));
        state.counters["load"] = loadAverage();
        state.SetLabel(std::string(drawingPath()) + (rig->tray.present() ? " with tray" : " without tray"));
    }
}

void registerStates() {
    const std::string path(drawingPath());
    const struct {
        const char* name;
        bool window, holding, still;
    } states[] = {{"window_turning", true, false, false},
                  {"window_still", true, false, true},
                  {"tray_idle", false, false, false},
                  {"tray_holding", false, true, false}};
    for (const auto& each : states) {
        if (!each.window && path != "desktop") continue;
        const std::string name = "appIdleCost/" + path + "/" + each.name;
        benchmark::RegisterBenchmark(name.c_str(), appIdleCost, name, each.window, each.holding, each.still)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

} // namespace
} // namespace aerlo

int main(int argc, char** argv) {
    using namespace aerlo;
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    if (bench::drawingPath().empty()) return bench::runEachDrawingPath(argv, AERLO_BENCH_SOURCE_DIR);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerStates();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rig.reset();
    return 0;
}
