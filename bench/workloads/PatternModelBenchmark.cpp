// The usage-pattern model on a month of use: four simulated weeks of morning build loops played through the
// learners once, then
// - train: the examples built from the month's samples and surge notes, and the model trained on them (target:
//   under 1 s); counters give the examples and the onsets.
// - livePrediction: one prediction as the sampling pass makes it, the feature vector over the month's jump dates
//   and the model's probability and baseline (target: under 20 µs).

#include "Support/SimulatedWeek.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/UsageLearners.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace aerlo {
namespace {

struct Month {
    std::vector<WorkloadSample> samples;
    std::vector<SurgeNote> notes;
    Date end;
};

const Month& month() {
    static const Month played = [] {
        ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
        ::setenv("TZ", "UTC", 1);
        testing::SimulatedWeek week({.days = 28, .buildLoops = true});
        testing::TemporaryDirectory folder;
        Date now = testing::SimulatedWeek::monday();
        UsageLearners learners({&week.processes(), folder.path(), [&] { return now; }});
        week.play([&](const testing::WeekPass& pass) {
            now = pass.now;
            learners.observe(testing::passOf(pass));
            return true;
        });
        return Month{learners.recorder().samples, learners.surges().notes, now};
    }();
    return played;
}

void train(benchmark::State& state) {
    const Month& m = month();
    std::size_t examples = 0, onsets = 0;
    for (auto _ : state) {
        const auto built = PatternModel::makeExamples(m.samples, m.notes, m.end);
        benchmark::DoNotOptimize(PatternModel::train(built, std::nullopt, nullptr, m.end));
        examples = built.size();
        onsets = std::size_t(std::count_if(built.begin(), built.end(), [](const auto& e) { return e.onset; }));
    }
    state.counters["examples"] = double(examples);
    state.counters["onsets"] = double(onsets);
}

void livePrediction(benchmark::State& state) {
    const Month& m = month();
    const auto model = PatternModel::train(PatternModel::makeExamples(m.samples, m.notes, m.end), std::nullopt,
                                           nullptr, m.end);
    std::vector<Date> jumps;
    for (const auto& note : m.notes) jumps.push_back(note.date);
    const WorkloadFeatures& features = m.samples.back().features;
    for (auto _ : state) {
        const auto vector = PatternModel::featureVector(features, m.end, jumps);
        benchmark::DoNotOptimize(model.forecast(vector, features.activity, 0));
        benchmark::DoNotOptimize(model.baseline(vector, features.activity));
    }
    state.counters["jumps"] = double(jumps.size());
}

BENCHMARK(train)->Unit(benchmark::kMillisecond);
BENCHMARK(livePrediction)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aerlo

BENCHMARK_MAIN();
