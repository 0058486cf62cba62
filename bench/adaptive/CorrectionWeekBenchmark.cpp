// A simulated week on the 14-inch MacBook Pro in virtual time, Temperature mode holding 70 °C on the CPU
// through the real helper daemon, with heavy jobs every 20 minutes through the working hours (builds and
// renders on ten cores and 40 % of the GPU) and the user away at lunch and in the evening. Side by side in
// one run: the daemon's control alone ("plain"); with the correction cycle at the authority the evidence
// grants (the evidence earning it by its own rules from the week's checks, tallies and replays, the plant and
// the surge model trained while the user is away); and, for context, at fixed authorities in every period.
// Counters: minutes above target + 1 °C, the worst overshoot (°C), fan energy (level-hours), both against
// plain (%); for the evidence rows the level each day ended at (Monday first) and the week's highest. The
// structureless rows play the same jobs at random times, plain and with the evidence in charge, which must
// not rise above the level the prediction skill alone grants (1).

#include "Support/DaemonWeek.h"
#include "Support/TemporaryDirectory.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace aerlo {
namespace {

using testing::DaemonWeek;

DaemonWeek week(DaemonWeek::Options options) {
    ::setenv("TZ", "UTC", 1);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    testing::TemporaryDirectory folder;
    return DaemonWeek::play(options, folder.path());
}

const DaemonWeek& plainWeek() {
    static const DaemonWeek plain = week({.week = {.heavyJobs = true}});
    return plain;
}

// The evidence level each day ended at, Monday first, and the highest level of the week.
void levels(benchmark::State& state, const DaemonWeek& w) {
    std::string days;
    int top = 0;
    for (const auto& day : w.days) {
        days += std::to_string(day.level);
        top = std::max(top, day.topLevel);
    }
    state.SetLabel("levels " + days);
    state.counters["top_level"] = top;
    if (w.evidence.replay) {
        state.counters["replay_origins"] = w.evidence.replay->origins;
        state.counters["replay_benefit"] = w.evidence.replay->benefit;
    }
}

// The week's control log, as the app would write it: every thermal check, the first corrections and the last.
void printLog(const DaemonWeek& w) {
    const auto print = [](const DaemonWeek::LogLine& line) {
        const auto seconds = long(line.at.secondsSinceReference) % 86400;
        std::fprintf(stderr, "  day %d %02ld:%02ld  %s\n", line.day, seconds / 3600, seconds / 60 % 60,
                     line.text.c_str());
    };
    int corrections = 0;
    const DaemonWeek::LogLine* last = nullptr;
    std::fprintf(stderr, "Control log of the week with the evidence:\n");
    for (const auto& line : w.log) {
        const bool correction = !line.text.starts_with("Thermal check");
        if (correction && corrections++ >= 3) {
            last = &line;
            continue;
        }
        print(line);
    }
    if (last) {
        std::fprintf(stderr, "  … %d correction lines in all; the last:\n", corrections);
        print(*last);
    }
}

const DaemonWeek& plainShuffledWeek() {
    static const DaemonWeek plain = week({.week = {.shuffledJobs = true}});
    return plain;
}

// The row's figures, and against the plain week of the same jobs.
void report(benchmark::State& state, const DaemonWeek& w, const DaemonWeek& plainOne = plainWeek()) {
    const auto& plain = plainOne.figures;
    const auto& f = w.figures;
    state.counters["above_min"] = f.minutesAbove;
    state.counters["peak_C"] = f.peakOvershoot;
    state.counters["fan_lh"] = f.fanEnergy;
    state.counters["above_vs_plain_pct"] =
        plain.minutesAbove > 0 ? 100 * (f.minutesAbove / plain.minutesAbove - 1) : 0;
    state.counters["fan_vs_plain_pct"] = plain.fanEnergy > 0 ? 100 * (f.fanEnergy / plain.fanEnergy - 1) : 0;
    state.counters["sent"] = double(w.records.size());
}

void plain(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(plainWeek());
    report(state, plainWeek());
}

void withEvidence(benchmark::State& state) {
    plainWeek();
    DaemonWeek w;
    for (auto _ : state)
        w = week({.week = {.heavyJobs = true}, .corrections = DaemonWeek::Corrections::evidence});
    report(state, w);
    levels(state, w);
    state.counters["surge_trained_day"] = w.surgeTrainingDays.empty() ? -1 : w.surgeTrainingDays.front();
    printLog(w);
}

// Arguments: the authority in hundredths, and whether reductions are allowed.
void fixedAuthority(benchmark::State& state) {
    plainWeek();
    DaemonWeek w;
    for (auto _ : state)
        w = week({.week = {.heavyJobs = true},
                  .corrections = DaemonWeek::Corrections::fixed,
                  .authority = double(state.range(0)) / 100,
                  .allowsReduction = state.range(1) != 0});
    report(state, w);
}

void plainShuffled(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(plainShuffledWeek());
    report(state, plainShuffledWeek(), plainShuffledWeek());
}

void structureless(benchmark::State& state) {
    plainShuffledWeek();
    DaemonWeek w;
    for (auto _ : state)
        w = week({.week = {.shuffledJobs = true}, .corrections = DaemonWeek::Corrections::evidence});
    report(state, w, plainShuffledWeek());
    levels(state, w);
}

BENCHMARK(plain)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(withEvidence)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(fixedAuthority)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Args({10, 0})
    ->Args({20, 0})
    ->Args({40, 0})
    ->Args({40, 1});
BENCHMARK(plainShuffled)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(structureless)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace aerlo
