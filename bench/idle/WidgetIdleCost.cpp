// What the desktop widget's process costs while the app keeps publishing. The app's model runs on the
// simulated Mac and, every 1.5 s, refreshes and publishes its snapshot at once (the file replaced and the reload
// signal sent on a private session bus), far more often than the app publishes at rest; aerlo-widget reads each
// snapshot and redraws what changed, drawn both ways, one run after the other: on the desktop a user has (X11
// under openbox on a display of its own, with the renderer the widget picks for this machine) and offscreen
// (software rendering); each row's name and label say which. After AERLO_BENCH_WARMUP seconds
// (40: the threads Qt pools at launch end after 30 s without work, a cost paid once) it measures for
// AERLO_BENCH_SECONDS (120), one widget process per family:
// - widget_cpu_pct: the widget process's CPU time (the kernel's process clock: every thread, ended ones
//   included, to the nanosecond) as a share of one core; widget_ms_per_snapshot: the same per snapshot;
// - widget_rss_mb: its resident memory at the end, widget_peak_rss_mb the most it held;
// - reader_cpu_pct: beside it, a process without Qt that only waits for each new snapshot file and reads it: what
//   this machine charges for waking a process at all, the floor under the widget's figure;
// - widget_floor_cpu_pct: a process that does nothing but wake as often as the widget's threads did, each at its
//   own rate (bench/wake_only): what this machine charges for those wakeups alone;
// - bare_window_rss_mb: a Qt Quick window with only a shape and a line of text, drawn the widget's way
//   (bench/bare_quick_window): the floor under the widget's memory;
// - snapshots: the snapshots published while measuring;
// - load: the machine's one-minute load average at the end, since the machine may be shared.

#include "Model/FanModel.h"
#include "Platform/UserDefaults.h"
#include "ProcessCost.h"
#include "Support/MemoryLoginItem.h"
#include "Support/PrivateBus.h"
#include "Support/SimulatedMac.h"
#include "Widgets/QuickActionIntent.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aerlo {
namespace {

using namespace bench;

void run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

struct Publisher {
    testing::TemporaryHome home;
    testing::SimulatedMac mac;
    testing::PrivateBus bus;
    QDBusConnection app = bus.connect("app");
    UserDefaults defaults{home.path() / "defaults.json"};
    testing::MemoryLoginItem loginItem;
    std::unique_ptr<FanModel> model;
    int published = 0;

    Publisher() {
        FanModel::Services services{defaults, loginItem};
        services.reloadWidget = [this] {
            ++published;
            auto signal = QDBusMessage::createSignal(appBus::objectPath, appBus::interfaceName,
                                                     QStringLiteral("ReloadTimelines"));
            signal << QString::fromUtf8(WidgetSnapshot::widgetKind);
            app.send(signal);
        };
        model = std::make_unique<FanModel>(std::move(services));
        model->setHelperStatus(FanModel::HelperStatus::ready);
    }
    // The next family's publisher connects under the same name, which would hand it this bus again.
    ~Publisher() { QDBusConnection::disconnectFromBus(app.name()); }

    // One pass and a forced publish, then the rest of the 1.5 s.
    void pass() {
        QElapsedTimer took;
        took.start();
        QCoro::waitFor(model->refresh());
        model->publishWidgetSnapshot(true);
        run(std::max(0.0, 1.5 - double(took.elapsed()) / 1000));
    }
    void publishFor(double seconds) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (double(elapsed.elapsed()) / 1000 < seconds) pass();
    }
};

// A child process that waits for the snapshot file to be replaced and reads it, nothing more.
struct Reader {
    pid_t pid = -1;

    explicit Reader(const std::filesystem::path& file) {
        const int watch = inotify_init1(IN_CLOEXEC);
        if (watch < 0 || inotify_add_watch(watch, file.parent_path().c_str(), IN_MOVED_TO) < 0) return;
        pid = fork();
        if (pid != 0) {
            ::close(watch);
            return;
        }
        // Only system calls from here on: the parent has threads.
        char events[4096];
        char contents[65536];
        while (::read(watch, events, sizeof events) > 0) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            while (::read(fd, contents, sizeof contents) > 0) {}
            ::close(fd);
        }
        _exit(0);
    }
    ~Reader() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
};

// What the widget draws with, from the libraries it mapped: Mesa's OpenGL rasteriser, or none.
std::string rendererOf(pid_t pid) {
    const std::string maps = readFile("/proc/" + std::to_string(pid) + "/maps");
    return maps.find("libLLVM") != std::string::npos || maps.find("swrast") != std::string::npos ||
                   maps.find("libGLX_mesa") != std::string::npos
               ? "opengl"
               : "software";
}

// What a process that only wakes as often as the widget's threads did costs here, in % of a core, over
// AERLO_BENCH_FLOOR_SECONDS (30) while publishing goes on.
double floorPercent(const std::vector<double>& rates, Publisher& publisher) {
    const pid_t floor = startWakeOnly(AERLO_BENCH_DIR "/wake_only", rates);
    if (floor == 0) return 0;
    publisher.pass(); // past its start
    const double before = cpuSeconds(floor);
    QElapsedTimer elapsed;
    elapsed.start();
    publisher.publishFor(setting("AERLO_BENCH_FLOOR_SECONDS", 30));
    const double percent = 100 * (cpuSeconds(floor) - before) / (double(elapsed.elapsed()) / 1000);
    stop(floor);
    return percent;
}

// The resident memory of a bare Qt Quick window (bench/bare_quick_window) drawn as the widget draws, once it
// has drawn.
double bareWindowMegabytes(QProcessEnvironment environment, bool software) {
    if (software) environment.insert("QT_QUICK_BACKEND", "software");
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(AERLO_BENCH_DIR "/bare_quick_window"));
    if (!window.waitForStarted()) return 0;
    run(5);
    const double megabytes = residentMegabytes(pid_t(window.processId()));
    window.kill();
    window.waitForFinished();
    return megabytes;
}

void widgetIdle(benchmark::State& state, const char* family) {
    Publisher publisher;
    publisher.pass();
    QProcess widget;
    auto environment = QProcessEnvironment::systemEnvironment();
    const bool offscreen = drawingPath() == "offscreen";
    if (offscreen) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
    }
    environment.insert("DBUS_SESSION_BUS_ADDRESS", publisher.bus.address());
    widget.setProcessEnvironment(environment);
    widget.start(QStringLiteral(AERLO_BENCH_BIN_DIR "/aerlo-widget"), {"--family", family});
    if (publisher.bus.address().isEmpty() || !widget.waitForStarted()) {
        state.SkipWithError("no session bus or no widget process");
        return;
    }
    const pid_t pid = pid_t(widget.processId());
    const auto file = WidgetSnapshot::fileURL();
    const Reader reader(file.value_or(std::filesystem::path()));
    for (auto _ : state) {
        publisher.publishFor(setting("AERLO_BENCH_WARMUP", 40));
        const double cpu = cpuSeconds(pid);
        const double readerCpu = cpuSeconds(reader.pid);
        const auto sleeps = sleepsByThread(pid);
        const int published = publisher.published;
        QElapsedTimer elapsed;
        elapsed.start();
        publisher.publishFor(setting("AERLO_BENCH_SECONDS", 120));
        const double wall = double(elapsed.elapsed()) / 1000;
        state.SetIterationTime(wall);
        if (widget.state() != QProcess::Running) {
            state.SkipWithError("the widget process ended");
            break;
        }
        const double widgetCpu = cpuSeconds(pid) - cpu;
        const int snapshots = publisher.published - published;
        state.counters["widget_cpu_pct"] = 100 * widgetCpu / wall;
        state.counters["widget_ms_per_snapshot"] = 1000 * widgetCpu / std::max(1, snapshots);
        state.counters["reader_cpu_pct"] = 100 * (cpuSeconds(reader.pid) - readerCpu) / wall;
        state.counters["widget_rss_mb"] = residentMegabytes(pid);
        state.counters["widget_peak_rss_mb"] = residentMegabytes(pid, "VmHWM");
        state.counters["widget_floor_cpu_pct"] =
            floorPercent(wakeupRates(sleeps, sleepsByThread(pid), wall), publisher);
        state.counters["bare_window_rss_mb"] = bareWindowMegabytes(environment, rendererOf(pid) == "software");
        state.counters["snapshots"] = snapshots;
        state.counters["load"] = loadAverage();
        state.SetLabel(offscreen ? "offscreen software" : "desktop, the renderer it picks: " + rendererOf(pid));
    }
    widget.terminate();
    if (!widget.waitForFinished(5000)) widget.kill();
    widget.waitForFinished();
}

void registerFamilies() {
    for (const char* family : {"small", "medium", "large"})
        benchmark::RegisterBenchmark(("widgetIdle/" + std::string(drawingPath()) + "/" + family).c_str(), widgetIdle,
                                     family)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
}

} // namespace
} // namespace aerlo

int main(int argc, char** argv) {
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    if (aerlo::bench::drawingPath().empty()) return aerlo::bench::runEachDrawingPath(argv, AERLO_BENCH_SOURCE_DIR);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    aerlo::registerFamilies();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
