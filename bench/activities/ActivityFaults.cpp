// The widget host against activity files and signals that are not what the app writes: each row starts a fresh
// aerlo-widget on a private session bus beside a running cooling activity, puts its fault in the activities
// folder (or sends its signals), and measures how long the process stays busy after the "Changed" that
// announces it (until its CPU time stops growing for 300 ms: the redraw is done), its CPU time, and its resident
// memory afterwards. Offscreen with software rendering by default; AERLO_BENCH_PLATFORM=xcb draws on $DISPLAY.
//   huge benchmark: 160,000 steps and 5,000 symbols in 223 KB; many fans: a health check with 8,500 fans;
//   deep nesting: 120,000 open brackets; FIFO: a pipe named as an activity; at launch: the huge benchmark
//   already there when the host starts; floods: 1,000 "Changed" a second for 10 s from a foreign sender and
//   from the app's own bus name.

#include "Platform/Uuid.h"
#include "Support/PrivateBus.h"
#include "Support/TemporaryDirectory.h"
#include "Widgets/ActivityFiles.h"
#include "Widgets/QuickActionIntent.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace aerlo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Builds one faulty or noisy situation per benchmark row and measures how a separate widget
// process copes, reading its CPU time and memory from /proc. A row writes a normal activity,
// starts the widget, waits for it to go quiet, then injects its fault and waits for quiet again,
// so the launch cost stays out of the later figures. The waits pump this process's own event loop
// and sample the widget's CPU counter. The helpers that read /proc need the widget still running,
// so the figures are taken before it is told to quit.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Time on a CPU of every thread of the process, in seconds.
double cpuSeconds(qint64 pid) {
    double nanoseconds = 0;
    std::error_code error;
    // With the error_code overload a process that is already gone gives an empty range, so the sum
    // is 0 instead of an exception.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream file(task.path() / "schedstat");
        double onCpu = 0;
        // The first field of schedstat is the thread's time on a CPU in nanoseconds; a thread that
        // ends between listing and reading adds nothing.
        if (file >> onCpu) nanoseconds += onCpu;
    }
    return nanoseconds / 1e9;
}

double residentMiB(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// No event loop runs through exec() here, so Qt's events are handled in these short rounds. The
// sleep keeps the benchmark from spinning and competing with the widget for CPU, and a call may
// overrun by part of a round.
void pump(double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Seconds until the process's CPU time has not grown for 300 ms, up to `limit`.
double busyUntilIdle(qint64 pid, double limit) {
    const auto start = Clock::now();
    double last = cpuSeconds(pid);
    auto lastGrowth = Clock::now();
    while (secondsSince(start) < limit) {
        pump(0.05);
        const double now = cpuSeconds(pid);
        // Growth of up to 2 ms per 50 ms poll, about 4 % of a core, still counts as idle, so small
        // timers don't keep the wait going.
        if (now - last > 0.002) lastGrowth = Clock::now();
        last = now;
        if (std::chrono::duration<double>(Clock::now() - lastGrowth).count() >= 0.3)
            return std::chrono::duration<double>(lastGrowth - start).count();
    }
    return limit;
}

AerloActivityAttributes::ContentState cooling() {
    AerloActivityAttributes::ContentState state;
    state.headline = "Cooling down";
    state.compact = "72°";
    state.cooling = AerloActivityAttributes::Cooling{.title = "CPU", .source = "CPU", .temperature = "72°",
                                                     .targetText = "65°", .position = 0.7, .target = 0.6,
                                                     .recent = {0.8, 0.75, 0.7}, .fan = 0.6};
    return state;
}

// Encodes through ActivityFile, so the oversized activities keep the ordinary structure and differ
// from a normal one only in their amount of content. The date inside the content lies 600 s ahead,
// well beyond the 60 s waits below.
std::string activityJson(const std::string& id, AerloActivityAttributes attributes,
                         AerloActivityAttributes::ContentState state) {
    return json::encode(ActivityFile{id, std::move(attributes), {std::move(state), Date::now().addingSeconds(600), 0},
                                     Date::now(), std::nullopt});
}

// The bulk sits in one string with a character per step and in the symbol list; the trace keeps
// just three values.
std::string hugeBenchmark(const std::string& id) {
    AerloActivityAttributes::ContentState state;
    state.headline = "Short burst";
    state.compact = "1/160000";
    AerloActivityAttributes::Benchmark benchmark{.setups = std::string(160000, '1'), .index = 3, .part = 0.5};
    benchmark.symbols.assign(5000, "bolt");
    benchmark.trace = {60, 61, 62};
    benchmark.target = 65;
    state.benchmark = benchmark;
    return activityJson(id, {AerloActivityAttributes::Kind::benchmark, "Thermal Benchmark"}, state);
}

std::string manyFans(const std::string& id) {
    AerloActivityAttributes::ContentState state;
    state.headline = "Checking fans";
    state.compact = "40%";
    state.health = AerloActivityAttributes::Health{.fans = std::vector<AerloActivityAttributes::Health::Fan>(8500, {0.5, 300}),
                                                   .step = 2};
    return activityJson(id, {AerloActivityAttributes::Kind::healthCheck, "Fan Health Check"}, state);
}

enum class Fault { hugeBenchmark, manyFans, deepNesting, fifo, atLaunch, foreignFlood, appFlood };

// Members are initialised in order, so the temporary home exists before folder() is asked for its
// path. Keep `home` above `folder`.
struct Row {
    qint64 pid = 0;
    QProcess widget;
    testing::TemporaryHome home;
    fs::path folder = activityFiles::folder();
};

void startWidget(QProcess& widget, const testing::PrivateBus& bus) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    const char* platform = std::getenv("AERLO_BENCH_PLATFORM");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(platform ? platform : "offscreen"));
    // The software backend is forced only for the default platform; a platform chosen by the
    // caller keeps whatever rendering the inherited environment selects.
    if (!platform) environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    widget.setProcessEnvironment(environment);
    widget.setProcessChannelMode(QProcess::ForwardedChannels);
    widget.start(QStringLiteral(AERLO_BENCH_BIN_DIR "/aerlo-widget"), {});
}

void activityFault(benchmark::State& state, Fault fault) {
    int argc = 1;
    char name[] = "activity_faults";
    char* argv[] = {name, nullptr};
    // QCoreApplication keeps references to argc and argv, so both must outlive it, and it must
    // exist before the bus connections are used.
    QCoreApplication application(argc, argv);
    testing::PrivateBus bus;
    if (bus.address().isEmpty()) {
        state.SkipWithError("dbus-daemon did not start");
        return;
    }
    auto app = bus.connect(QStringLiteral("app"));
    // Only this connection registers the app's service name. `foreign` sends the identical signal
    // without owning it, so the two floods differ in nothing but their sender.
    app.registerService(QString::fromUtf8(appBus::serviceName));
    const auto foreign = bus.connect(QStringLiteral("foreign"));
    const auto changed = [](const QDBusConnection& sender) {
        sender.send(QDBusMessage::createSignal(QString::fromUtf8(activityBus::path),
                                               QString::fromUtf8(activityBus::interface),
                                               QString::fromUtf8(activityBus::changed)));
    };

    for (auto _ : state) {
        Row row;
        fs::create_directories(row.folder);
        const auto write = [&](const std::string& id, const std::string& text) {
            // The temporary stream is closed at the end of the statement, so the whole text is in
            // the file before a signal announces it.
            std::ofstream(row.folder / (id + ".json"), std::ios::binary) << text;
        };
        const std::string coolingId = Uuid::random().text();
        write(coolingId, activityJson(coolingId, {AerloActivityAttributes::Kind::cooling, "Cooling Down"}, cooling()));
        const std::string faultId = Uuid::random().text();
        if (fault == Fault::atLaunch) write(faultId, hugeBenchmark(faultId));

        const auto started = Clock::now();
        startWidget(row.widget, bus);
        if (!row.widget.waitForStarted()) {
            state.SkipWithError("aerlo-widget did not start");
            return;
        }
        row.pid = row.widget.processId();
        pump(0.3);
        const double launchBusy = busyUntilIdle(row.pid, 60);
        // Takes off the 300 ms of quiet that ended the wait. If the last growth comes 1.1 s after
        // the pump, about 1.7 s have passed and launch_s is 1.4, while launchBusy, counted from
        // after the pump, is 1.1.
        state.counters["launch_s"] = std::chrono::duration<double>(Clock::now() - started).count() - 0.3;
        if (fault == Fault::atLaunch) state.counters["busy_s"] = launchBusy;

        const double cpuBefore = cpuSeconds(row.pid);
        const auto faulted = Clock::now();
        switch (fault) {
        case Fault::hugeBenchmark: write(faultId, hugeBenchmark(faultId)); break;
        case Fault::manyFans: write(faultId, manyFans(faultId)); break;
        case Fault::deepNesting: write(faultId, std::string(120000, '[') + std::string(120000, ']')); break;
        // Opening a pipe for reading normally blocks until a writer appears, and none ever does
        // here.
        case Fault::fifo: ::mkfifo((row.folder / (faultId + ".json")).c_str(), 0600); break;
        case Fault::atLaunch:
        case Fault::foreignFlood:
        case Fault::appFlood: break;
        }
        if (fault == Fault::foreignFlood || fault == Fault::appFlood) {
            // 1,000 a second for 10 s, in bursts of 10 every 10 ms.
            const auto& sender = fault == Fault::foreignFlood ? foreign : app;
            for (int burst = 0; burst < 1000; ++burst) {
                for (int i = 0; i < 10; ++i) changed(sender);
                pump(0.01);
            }
            // Pumping can overrun its 10 ms, so the share uses the time really taken: 2.5 s of CPU
            // over 10 s gives 25. It can pass 100 when several threads work.
            const double wall = secondsSince(faulted);
            state.counters["flood_cpu_pct"] = 100 * (cpuSeconds(row.pid) - cpuBefore) / wall;
            // Counted from the end of the flood, so this is the time needed to work off what is
            // still queued.
            state.counters["busy_s"] = busyUntilIdle(row.pid, 30);
        } else if (fault != Fault::atLaunch) {
            changed(app);
            state.counters["busy_s"] = busyUntilIdle(row.pid, 60);
        }
        state.counters["cpu_s"] = cpuSeconds(row.pid) - cpuBefore;
        state.counters["rss_mib"] = residentMiB(row.pid);
        // Manual time runs from the fault to here, including the final 300 ms of quiet and, for
        // floods, the sending itself.
        state.SetIterationTime(secondsSince(faulted));

        const auto terminated = Clock::now();
        row.widget.terminate();
        // A widget still running after 10 s is recorded as 10, then killed below so that it is
        // gone before the row's home is removed.
        state.counters["quit_s"] = row.widget.waitForFinished(10000) ? secondsSince(terminated) : 10;
        if (row.widget.state() != QProcess::NotRunning) {
            row.widget.kill();
            row.widget.waitForFinished(3000);
        }
    }
}

// One iteration per row, since the counters are assigned, not summed, and a second pass would
// overwrite the first.
BENCHMARK_CAPTURE(activityFault, huge_benchmark, Fault::hugeBenchmark)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(activityFault, many_fans, Fault::manyFans)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(activityFault, deep_nesting, Fault::deepNesting)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(activityFault, fifo, Fault::fifo)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(activityFault, huge_benchmark_at_launch, Fault::atLaunch)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(activityFault, foreign_flood, Fault::foreignFlood)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(activityFault, app_flood, Fault::appFlood)->UseManualTime()->Iterations(1);

} // namespace
} // namespace aerlo
