// The widget host with a running calibration's activity that the app updates every 5 s (the centre's pace): the
// aerlo-widget process's CPU time over AERLO_BENCH_SECONDS (60), after 10 s to settle, as a share of one core.
// Each update rewrites the activity's file and sends "Changed" on a session bus of the benchmark's own, so the
// host reads, lays out and draws the card and the island as it does beside the app.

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
#include <sstream>

namespace aerlo {
namespace {

// Time on a CPU of every thread of the process, in seconds (the scheduler's own count).
double cpuSeconds(qint64 pid) {
    double nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream file(task.path() / "schedstat");
        double onCpu = 0;
        if (file >> onCpu) nanoseconds += onCpu;
    }
    return nanoseconds / 1e9;
}

// A calibration's content at `step` of its sweep.
AerloActivityAttributes::ContentState calibrationAt(int step) {
    AerloActivityAttributes::ContentState state;
    state.headline = "Listening, take " + std::to_string(step % 3 + 1);
    state.note = "About 4 min left";
    state.value = std::to_string(10 + step % 90) + "%";
    state.valueLabel = "fan speed";
    state.compact = std::to_string(step % 100) + "%";
    state.progress = (step % 100) / 100.0;
    AerloActivityAttributes::Noise noise;
    for (int i = 0; i < 13; ++i)
        noise.levels.push_back(i <= step % 13 ? std::optional<double>(0.07 * i + 0.05) : std::nullopt);
    noise.current = step % 13;
    noise.passes = {std::min(1.0, step / 13.0), 0};
    state.noise = noise;
    return state;
}

void pump(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

void activityHost(benchmark::State& state) {
    int argc = 1;
    char name[] = "activity_host_cost";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const char* configured = std::getenv("AERLO_BENCH_SECONDS");
    const double seconds = configured ? std::atof(configured) : 60;

    testing::TemporaryHome home;
    testing::PrivateBus bus;
    if (bus.address().isEmpty()) {
        state.SkipWithError("dbus-daemon did not start");
        return;
    }
    // The app's bus name: the widget takes "Changed" from its owner only.
    auto sender = bus.connect(QStringLiteral("bench"));
    sender.registerService(QString::fromUtf8(appBus::serviceName));
    const auto changed = [&sender] {
        sender.send(QDBusMessage::createSignal(QString::fromUtf8(activityBus::path),
                                               QString::fromUtf8(activityBus::interface),
                                               QString::fromUtf8(activityBus::changed)));
    };
    FileActivityBackend backend(activityFiles::folder(), changed);
    int step = 0;
    const auto id = backend.request({AerloActivityAttributes::Kind::calibration, "Noise Calibration"},
                                    {calibrationAt(step), Date::now().addingSeconds(180), 0});

    QProcess widget;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    widget.setProcessEnvironment(environment);
    widget.setProcessChannelMode(QProcess::ForwardedChannels);
    widget.start(QStringLiteral(AERLO_BENCH_BIN_DIR "/aerlo-widget"), {});
    if (!widget.waitForStarted()) {
        state.SkipWithError("aerlo-widget did not start");
        return;
    }
    const auto update = [&] {
        ++step;
        backend.update(id, {calibrationAt(step), Date::now().addingSeconds(180), 0});
    };
    for (int i = 0; i < 2; ++i) {
        pump(5);
        update();
    }
    for (auto _ : state) {
        const double before = cpuSeconds(widget.processId());
        const auto start = std::chrono::steady_clock::now();
        for (double waited = 0; waited < seconds; waited += 5) {
            pump(5);
            update();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = cpuSeconds(widget.processId()) - before;
        state.SetIterationTime(wall);
        state.counters["widget_cpu_pct"] = 100 * cpu / wall;
        state.counters["updates"] = seconds / 5;
    }
    if (widget.state() != QProcess::Running) state.SkipWithError("aerlo-widget stopped during the run");
    widget.terminate();
    widget.waitForFinished(3000);
}
BENCHMARK(activityHost)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace aerlo
