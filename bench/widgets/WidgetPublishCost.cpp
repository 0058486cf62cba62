// One publish of the widget's snapshot as the app makes it at the end of a pass: the model's state after a
// sampling pass on the simulated Mac (two fans, a full trend of 21 samples, every size's buttons), built,
// encoded and written to the app-group folder with fsync and rename. CPU time is this thread's; the fsyncs'
// wait shows in the real time beside it.

#include "Model/FanModel.h"
#include "Platform/UserDefaults.h"
#include "Support/MemoryLoginItem.h"
#include "Support/SimulatedMac.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace aerlo {
namespace {

// A model after one sampling pass on the simulated Mac, with a full trend.
struct PublishingModel {
    static bool environment() {
        ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
        ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
        return true;
    }
    bool ready = environment();
    testing::TemporaryHome home;
    testing::SimulatedMac mac;
    UserDefaults defaults{home.path() / "defaults.json"};
    testing::MemoryLoginItem loginItem;
    FanModel model{{defaults, loginItem}};
    Date now = Date::now();

    PublishingModel() {
        QCoro::waitFor(model.refresh());
        model.setHelperStatus(FanModel::HelperStatus::ready);
        for (int i = 20; i >= 0; --i) model.widgetSamples.push_back({now.addingSeconds(-30.0 * i), 60 + 0.1 * i});
        model.widgetSampleSource = model.temperatureSource();
    }
};

void publish(benchmark::State& state) {
    PublishingModel m;
    if (m.model.fans().empty()) {
        state.SkipWithError("the simulated Mac gave no fans");
        return;
    }
    for (auto _ : state) m.model.publishWidgetSnapshot(true);
    state.counters["bytes"] = double(json::encode(m.model.widgetSnapshot(m.now)).size());
}
BENCHMARK(publish)->Unit(benchmark::kMicrosecond);

// The same without the file: what building and encoding cost alone.
void buildAndEncode(benchmark::State& state) {
    PublishingModel m;
    for (auto _ : state) benchmark::DoNotOptimize(json::encode(m.model.widgetSnapshot(m.now)));
}
BENCHMARK(buildAndEncode)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aerlo

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
