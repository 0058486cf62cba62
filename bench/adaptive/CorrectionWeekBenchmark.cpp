// Simulated weeks on the 14-inch MacBook Pro in virtual time, Temperature mode holding 70 °C on the CPU
// through the real helper daemon and the app's own pipeline (DaemonWeek: the reader, the cooling models in the
// profile, the forecasts, the learning gate, the correction cycle), with heavy jobs every 20 minutes through the
// working hours (builds and renders on ten cores and 40 % of the GPU) and the user away at lunch and in the
// evening. For each seed, side by side: the daemon's control alone at 70 °C and at lower targets down to 67 °C
// ("plain"), the correction cycle at the authority the evidence grants, and at fixed authorities in every
// period. Every row is judged against the user's 70 °C: minutes above 71 °C, the worst overshoot, the fan energy
// (level-hours). The Pareto reading: the plain target that spends the same fan energy (interpolated between the
// plain rows), its minutes above, and the corrected row's gain over it (minutes; positive is better); "out of
// reach": the periods in which the helper called the target unreachable and gave the fans back to macOS, their
// minutes and the minutes above of them. The structureless weeks play the same jobs at random times, plain and with the evidence in charge, whose level
// must not rise above the one the prediction skill alone grants (1). The promotion runs show level 2 reached by
// the ledger's rules once a plant stands long enough, and not reached on jobs at random times. Tables go to
// stderr; the summary averages the seeds. `--benchmark_filter=promotion` runs those alone.

#include "Support/DaemonWeek.h"
#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace aerlo {
namespace {

using testing::DaemonWeek;

constexpr double userTarget = 70;
const std::vector<double> plainTargets{70, 69.75, 69.5, 69.25, 69, 68, 67};
const std::vector<std::uint64_t> seeds{1, 2, 3};

struct Row {
    std::string name;
    DaemonWeek::Options options;
    bool plain = false;
};

std::vector<Row> rows(std::uint64_t seed) {
    const testing::SimulatedWeek::Options jobs{.seed = seed, .heavyJobs = true};
    std::vector<Row> list;
    for (double target : plainTargets) {
        char name[32];
        std::snprintf(name, sizeof name, "plain %.2f", target);
        list.push_back({name, {.week = jobs, .target = target, .judgedAt = userTarget}, true});
    }
    list.push_back({"evidence", {.week = jobs, .target = userTarget, .corrections = DaemonWeek::Corrections::evidence}});
    for (const auto& [authority, reduction] : std::vector<std::pair<double, bool>>{{0.1, false}, {0.2, false}, {0.4, false}, {0.4, true}})
        list.push_back({std::string("fixed ") + (authority == 0.1 ? "0.1" : authority == 0.2 ? "0.2" : "0.4") +
                            (reduction ? " +reduction" : ""),
                        {.week = jobs,
                         .target = userTarget,
                         .corrections = DaemonWeek::Corrections::fixed,
                         .authority = authority,
                         .allowsReduction = reduction}});
    return list;
}

// Plays the weeks two at a time.
std::vector<DaemonWeek> playAll(const std::vector<DaemonWeek::Options>& options) {
    std::vector<DaemonWeek> weeks(options.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < options.size();) {
            testing::TemporaryDirectory folder;
            weeks[i] = DaemonWeek::play(options[i], folder.path());
        }
    };
    std::thread other(work);
    work();
    other.join();
    return weeks;
}

std::string levels(const DaemonWeek& w) {
    std::string days;
    for (const auto& day : w.days) days += std::to_string(day.level);
    return days;
}

int topLevel(const DaemonWeek& w) {
    int top = 0;
    for (const auto& day : w.days) top = std::max(top, day.topLevel);
    return top;
}

// The plain hold that spends `energy`: its target and minutes above, interpolated between the plain rows
// (ordered from the highest target); outside them, the nearest row's, with the target marked open.
struct EqualEnergy {
    double target = 0;
    double minutesAbove = 0;
    const char* bound = ""; // ">" or "<" when outside the plain rows
};

EqualEnergy equalEnergy(double energy, const std::vector<DaemonWeek::Figures>& plain) {
    if (energy <= plain.front().fanEnergy) return {plainTargets.front(), plain.front().minutesAbove, ">"};
    for (std::size_t i = 1; i < plain.size(); ++i) {
        const auto& a = plain[i - 1];
        const auto& b = plain[i];
        if (energy <= b.fanEnergy && b.fanEnergy > a.fanEnergy) {
            const double t = (energy - a.fanEnergy) / (b.fanEnergy - a.fanEnergy);
            return {plainTargets[i - 1] + t * (plainTargets[i] - plainTargets[i - 1]),
                    a.minutesAbove + t * (b.minutesAbove - a.minutesAbove), ""};
        }
    }
    return {plainTargets.back(), plain.back().minutesAbove, "<"};
}

// The periods in which the helper called the target out of reach and gave the fans back to macOS.
std::string outOfReach(const DaemonWeek::Figures& f) {
    if (f.outOfReachPeriods == 0) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%3d: %5.1f min, %5.1f above", f.outOfReachPeriods, f.outOfReachMinutes,
                  f.aboveOutOfReach);
    return text;
}

struct Summary {
    double above = 0, fan = 0, gain = 0;
    int seeds = 0, gained = 0;
};
std::map<std::string, Summary> summaries;
std::vector<std::string> order;

void heavyJobs(benchmark::State& state) {
    const auto seed = std::uint64_t(state.range(0));
    const auto list = rows(seed);
    std::vector<DaemonWeek::Options> options;
    for (const auto& row : list) options.push_back(row.options);
    std::vector<DaemonWeek> weeks;
    for (auto _ : state) weeks = playAll(options);

    std::vector<DaemonWeek::Figures> plain;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].plain) plain.push_back(weeks[i].figures);

    std::fprintf(stderr, "\nseed %llu, heavy jobs, judged against %.0f °C + 1 °C\n",
                 static_cast<unsigned long long>(seed), userTarget);
    std::fprintf(stderr, "  %-20s %9s %8s %8s %9s %12s %10s %9s  %s\n", "row", "above/min", "peak/°C", "fan/lh",
                 "levels", "plain at =E", "its above", "gain/min", "out of reach");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& f = weeks[i].figures;
        auto& s = summaries[list[i].name];
        if (s.seeds == 0) order.push_back(list[i].name);
        ++s.seeds;
        s.above += f.minutesAbove;
        s.fan += f.fanEnergy;
        if (list[i].plain) {
            std::fprintf(stderr, "  %-20s %9.1f %8.2f %8.3f %43s  %s\n", list[i].name.c_str(), f.minutesAbove,
                         f.peakOvershoot, f.fanEnergy, "", outOfReach(f).c_str());
            continue;
        }
        const auto same = equalEnergy(f.fanEnergy, plain);
        const double gain = same.minutesAbove - f.minutesAbove;
        s.gain += gain;
        s.gained += gain > 0;
        char target[16];
        std::snprintf(target, sizeof target, "%s%.2f", same.bound, same.target);
        std::fprintf(stderr, "  %-20s %9.1f %8.2f %8.3f %9s %12s %10.1f %+9.1f  %s\n", list[i].name.c_str(),
                     f.minutesAbove, f.peakOvershoot, f.fanEnergy,
                     list[i].options.corrections == DaemonWeek::Corrections::evidence ? levels(weeks[i]).c_str() : "",
                     target, same.minutesAbove, gain, outOfReach(f).c_str());
    }
    const auto& evidence = weeks[plainTargets.size()];
    std::fprintf(stderr,
                 "  evidence week: %d evaluations, %d plans, %zu records, top level %d, replay benefit %.2f over %d "
                 "origins; %d profiles with the CPU's cooling model, %d power forecasts, surge trained on days",
                 evidence.evaluations, evidence.plans, evidence.records.size(), topLevel(evidence),
                 evidence.evidence.replay ? evidence.evidence.replay->benefit : 0.0,
                 evidence.evidence.replay ? evidence.evidence.replay->origins : 0, evidence.profilesWithCooling,
                 evidence.forecastsSent);
    for (int day : evidence.surgeTrainingDays) std::fprintf(stderr, " %d", day);
    std::fprintf(stderr, ", %d pattern models; checks %d, error %.2f against persistence %.2f °C\n",
                 evidence.patternTrainings, evidence.evidence.checks,
                 evidence.evidence.checks ? evidence.evidence.checkError / evidence.evidence.checks : 0.0,
                 evidence.evidence.checks ? evidence.evidence.checkPersistenceError / evidence.evidence.checks : 0.0);
    state.counters["evidence_top_level"] = topLevel(evidence);
    state.counters["evidence_gain_min"] =
        equalEnergy(evidence.figures.fanEnergy, plain).minutesAbove - evidence.figures.minutesAbove;
}

void structureless(benchmark::State& state) {
    const auto seed = std::uint64_t(state.range(0));
    const testing::SimulatedWeek::Options shuffled{.seed = seed, .shuffledJobs = true};
    std::vector<DaemonWeek> weeks;
    for (auto _ : state)
        weeks = playAll({{.week = shuffled}, {.week = shuffled, .corrections = DaemonWeek::Corrections::evidence}});
    std::fprintf(stderr,
                 "\nseed %llu, the same jobs at random times: plain %.1f min above, %.3f lh; with the evidence %.1f "
                 "min above, %.3f lh, levels %s (top %d)\n",
                 static_cast<unsigned long long>(seed), weeks[0].figures.minutesAbove, weeks[0].figures.fanEnergy,
                 weeks[1].figures.minutesAbove, weeks[1].figures.fanEnergy, levels(weeks[1]).c_str(), topLevel(weeks[1]));
    state.counters["top_level"] = topLevel(weeks[1]);
}

// Promotion to level 2 on the ledger's own rules. A new plant restarts trust, and the learning cycle fits one at
// every evaluation (20 h apart, whenever the user leaves the Mac idle on mains power): on the routine above a
// plant stands for about 600 awake minutes, less than level 1 needs before it may rise. Here the user leaves
// the Mac idle only on the first week's days, so the plant (and the surge model) trained then stand, and the
// same eighteen days play with the jobs in their routine and, as the control, at random times.
void promotion(benchmark::State& state) {
    const auto seed = std::uint64_t(state.range(0));
    const int days = 18, awayDays = 7;
    std::vector<DaemonWeek> weeks;
    for (auto _ : state)
        weeks = playAll({{.week = {.days = days, .seed = seed, .heavyJobs = true, .awayDays = awayDays},
                          .corrections = DaemonWeek::Corrections::evidence},
                         {.week = {.days = days, .seed = seed, .shuffledJobs = true, .awayDays = awayDays},
                          .corrections = DaemonWeek::Corrections::evidence}});
    for (int i = 0; i < 2; ++i) {
        const auto& w = weeks[std::size_t(i)];
        int reached = -1;
        for (std::size_t day = 0; day < w.days.size() && reached < 0; ++day)
            if (w.days[day].topLevel >= 2) reached = int(day);
        const auto& e = w.evidence;
        std::fprintf(stderr,
                     "\nseed %llu, %d days, away only on the first %d, %s: levels %s, level 2 from day %d; "
                     "%d evaluations; checks %d, skill %.2f; replay benefit %.2f; minutes above 71 °C per day:",
                     static_cast<unsigned long long>(seed), days, awayDays,
                     i == 0 ? "jobs in their routine" : "jobs at random times",
                     levels(w).c_str(), reached, w.evaluations, e.checks,
                     e.checkPersistenceError > 0 ? 1 - e.checkError / e.checkPersistenceError : 0.0,
                     e.replay ? e.replay->benefit : 0.0);
        for (const auto& day : w.days) std::fprintf(stderr, " %.0f", day.figures.minutesAbove);
        std::fprintf(stderr,
                     "\n  tallies at the end: assisted %.0f min, %.1f over-minutes; unassisted %.0f min, %.1f "
                     "over-minutes\n",
                     e.assisted.minutes, e.assisted.overMinutes, e.unassisted.minutes, e.unassisted.overMinutes);
        state.counters[i == 0 ? "routine_top_level" : "random_top_level"] = topLevel(w);
    }
}

void summary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(summaries.size());
    std::fprintf(stderr, "\nmeans over %zu seeds (gain: minutes above 71 °C saved against the plain hold of equal fan "
                         "energy)\n  %-20s %9s %8s %9s %7s\n",
                 seeds.size(), "row", "above/min", "fan/lh", "gain/min", "gained");
    for (const auto& name : order) {
        const auto& s = summaries[name];
        const bool plain = name.starts_with("plain");
        std::fprintf(stderr, "  %-20s %9.1f %8.3f", name.c_str(), s.above / s.seeds, s.fan / s.seeds);
        if (!plain) std::fprintf(stderr, " %+9.1f %4d/%d", s.gain / s.seeds, s.gained, s.seeds);
        std::fprintf(stderr, "\n");
    }
}

void registerAll() {
    ::setenv("TZ", "UTC", 1);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    for (auto seed : seeds)
        benchmark::RegisterBenchmark("heavyJobs", heavyJobs)->Arg(int(seed))->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("summary", summary)->Iterations(1);
    for (auto seed : seeds)
        benchmark::RegisterBenchmark("structureless", structureless)->Arg(int(seed))->Unit(benchmark::kSecond)->Iterations(1);
    for (auto seed : seeds)
        benchmark::RegisterBenchmark("promotion", promotion)->Arg(int(seed))->Unit(benchmark::kSecond)->Iterations(1);
}

const bool registered = (registerAll(), true);

} // namespace
} // namespace aerlo
