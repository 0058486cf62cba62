// The surge model's training and one forecast.
// - train/N: one training run on N notes over two weeks (a build that lasts, test runs that fade, bursts of
//   three other tools at random levels), the files written to a temporary folder. XGBoost trains on one
//   thread. Target: under 2 s for 1000 notes on one core.
// - forecast/tree and forecast/ridge: one forecast of a clue at 20 s by a model of that champion, trained on
//   1000 of those notes. Target: under 50 µs.

#include "Support/TemporaryDirectory.h"
#include "Workloads/SurgeModel.h"
#include "Support/SurgeNotes.h"

#include <benchmark/benchmark.h>

#include <random>

namespace aerlo {
namespace {

std::vector<SurgeNote> notes(int count) {
    std::mt19937_64 random{std::uint64_t(count)};
    std::uniform_real_distribution<double> unit(0, 1);
    const Date start = Date::fromUnix(1704067200.0);
    const char* tools[] = {"clang", "python3", "node", "swift", "ffmpeg"};
    std::vector<SurgeNote> result;
    for (int i = 0; i < count; ++i) {
        const int tool = std::min(int(unit(random) * 5), 4);
        const double level = 20 + 60 * unit(random);
        const int minutes = tool == 0 ? 16 : tool == 1 ? 1 : int(unit(random) * 16);
        auto note = testing::surgeNote(start.addingSeconds(14 * 86400.0 * i / count), level, tools[tool], 8,
                                       std::min(60.0 * minutes, 900.0), minutes);
        note.processes.front().cores = level / 10;
        note.pluggedIn = unit(random) < 0.7;
        result.push_back(std::move(note));
    }
    return result;
}

void train(benchmark::State& state) {
    const auto input = notes(int(state.range(0)));
    testing::TemporaryDirectory folder;
    std::string champion;
    for (auto _ : state) champion = *SurgeModel::train(input, folder.path()).report.champion;
    state.SetLabel("champion " + champion);
}

void forecast(benchmark::State& state, const char* champion) {
    testing::TemporaryDirectory folder;
    SurgeModel model = SurgeModel::train(notes(1000), folder.path());
    if (std::string(champion) == "tree" && !model.tree) {
        state.SkipWithError("the tree did not win on these notes");
        return;
    }
    model.parameters.champion = champion;
    SurgeNote clue = notes(1).front();
    clue.checkpoint = 20;
    clue.early.resize(5);
    for (auto _ : state) benchmark::DoNotOptimize(model.forecast(clue));
}

BENCHMARK(train)->Arg(150)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(forecast, tree, "tree")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(forecast, ridge, "ridge")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aerlo
