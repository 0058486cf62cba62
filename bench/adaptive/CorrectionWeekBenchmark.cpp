// A simulated week of morning build loops on the 14-inch MacBook Pro in virtual time, Temperature mode holding the
// CPU, side by side: the helper's control step alone ("plain"), and the same step with the planner's corrections
// at each authority the evidence can grant. The corrections are planned every 45 s as the app's cycle plans them:
// the newest ten minutes of traces of the current session, the plant learned from the plain week's traces, the
// helper's present output, floor and applied correction, one flat scenario at the present power, and a correction
// that lasts 120 s (renewed at every plan). Counters: minutes above target + 1 °C, the worst overshoot (°C), fan
// energy (level-hours) and both against the plain week (%).
//
// The builds (7 to 8 of the Mac's 12 cores) keep its CPU near 60 °C, so the hold is at 50 °C, where they push past
// the target; at 70 °C no row differs from the plain one.

#include "AdaptiveCooling/PlusPlanner.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "Support/HeldWeek.h"
#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace aerlo {
namespace {

using testing::HeldWeek;

constexpr double target = 50;
constexpr double planEvery = 45;

const HeldWeek& plainWeek() {
    static const HeldWeek week = [] {
        ::setenv("TZ", "UTC", 1);
        ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
        testing::TemporaryDirectory folder;
        return HeldWeek::play({.buildLoops = true}, folder.path(), target, std::nullopt);
    }();
    return week;
}

const ThermalPlant& learnedPlant() {
    static const ThermalPlant plant = [] {
        const auto& week = plainWeek();
        const auto manifest = ThermalManifest::evaluate(week.traces, {}, std::nullopt, week.end);
        return *manifest.channel(TemperatureSource::cpu)->plant;
    }();
    return plant;
}

// The app's correction cycle over the held week.
HeldWeek::Corrections cycle(double authority, bool allowsReduction) {
    auto lastPlan = std::make_shared<double>(-planEvery);
    return [=](const HeldWeek::Moment& m) -> std::optional<CoolingCorrection> {
        if (m.pass.uptime - *lastPlan < planEvery || m.traces.samples.empty()) return std::nullopt;
        *lastPlan = m.pass.uptime;
        PlusPlanner::Input in;
        const auto session = m.traces.samples.back().session;
        const std::size_t from = m.traces.samples.size() > 60 ? m.traces.samples.size() - 60 : 0;
        for (std::size_t i = from; i < m.traces.samples.size(); ++i) {
            const auto& s = m.traces.samples[i];
            if (s.session != session) continue;
            const auto celsius = s.temperatures()[std::size_t(TemperatureSource::cpu)];
            if (std::isnan(celsius)) return std::nullopt;
            in.temperatures.push_back(celsius);
            in.powers.push_back(s.power().value_or(0));
            in.fans.push_back(s.fan().value_or(0));
        }
        if (in.temperatures.size() < 6) return std::nullopt;
        in.plant = learnedPlant();
        in.source = TemperatureSource::cpu;
        in.target = target;
        in.reference = m.reference;
        in.reactiveFloor = m.floorLevel;
        in.appliedDelta = m.appliedDelta;
        in.authority = authority;
        in.allowsReduction = allowsReduction;
        in.scenarios = PlusPlanner::surgeScenarios(std::nullopt, m.pass.power.value_or(in.powers.back()));
        const auto plan = PlusPlanner::plan(in);
        if (!plan) return std::nullopt;
        return CoolingCorrection{.delta = plan->delta, .lifetime = 120, .allowsReduction = allowsReduction,
                                 .authority = authority};
    };
}

void report(benchmark::State& state, const HeldWeek::Figures& f) {
    const auto& plain = plainWeek().figures;
    state.counters["above_min"] = f.minutesAbove;
    state.counters["peak_C"] = f.peakOvershoot;
    state.counters["fan_lh"] = f.fanEnergy;
    state.counters["above_vs_plain_pct"] = plain.minutesAbove > 0 ? 100 * (f.minutesAbove / plain.minutesAbove - 1) : 0;
    state.counters["fan_vs_plain_pct"] = plain.fanEnergy > 0 ? 100 * (f.fanEnergy / plain.fanEnergy - 1) : 0;
}

void plain(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(plainWeek());
    report(state, plainWeek().figures);
}

// Arguments: the authority in hundredths, and whether reductions are allowed.
void corrected(benchmark::State& state) {
    const double authority = double(state.range(0)) / 100;
    const bool reductions = state.range(1) != 0;
    learnedPlant();
    HeldWeek::Figures figures;
    for (auto _ : state) {
        testing::TemporaryDirectory folder;
        figures = HeldWeek::play({.buildLoops = true}, folder.path(), target, std::nullopt, cycle(authority, reductions))
                      .figures;
    }
    report(state, figures);
}

BENCHMARK(plain)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(corrected)->Unit(benchmark::kSecond)->Iterations(1)->Args({10, 0})->Args({20, 0})->Args({40, 0})->Args({40, 1});

} // namespace
} // namespace aerlo
