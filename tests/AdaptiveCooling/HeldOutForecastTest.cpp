// The learned CPU plant's forecasts against sessions the evaluation held out, recorded from the simulated Mac
// (whose thermal model is the truth) held at 70 °C through the helper daemon: every 10-minute forecast counts,
// the jumps a new workload brings included, and where the forecast says the target the forecasts must not lean
// to one side, since that is where the planner's corrections are decided. Each figure holds over several seeds.

#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/ThermalTraces.h"
#include "Support/DaemonWeek.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace aerlo {
namespace {

using ThermalPlantFitter::Series;
using S = TemperatureSource;

constexpr int tenMinutes = 60; // steps of 10 s
constexpr double nearTarget = 2; // °C either side

struct ForecastFigures {
    double rms = 0;        // °C, every 10-minute forecast
    double biasNear = 0;   // °C, mean forecast minus actual where the forecast lies near the target
    double biasActualNear = 0; // the same where the actual lies near the target: for the record only
    int forecasts = 0;
    int near = 0;
    int actualNear = 0;
};

// The sessions the evaluation kept for its test: the last fifth of the field series, after the validation's.
std::vector<Series> heldOut(const std::vector<ThermalSample>& samples) {
    const auto all = ThermalPlantFitter::series(ThermalTraces::runs(samples, 30), S::cpu);
    std::vector<Series> field;
    for (const auto& s : all)
        if (!s.benchmark) field.push_back(s);
    const int n = int(field.size());
    const int first = std::max(n * 8 / 10, std::max(n * 6 / 10, 1) + 1);
    return {field.begin() + std::min(first, n), field.end()};
}

// Forecasts 10 minutes ahead from every minute of each held-out session.
ForecastFigures figures(const ThermalPlant& plant, const std::vector<Series>& sessions, double target) {
    ForecastFigures f;
    double squares = 0, nearSum = 0;
    for (const auto& s : sessions)
        for (std::size_t o = 30; o + tenMinutes < s.size(); o += 6) {
            const double actual = s.temps[o + tenMinutes];
            const double forecast = s.forecast(plant, o, tenMinutes);
            const double error = forecast - actual;
            squares += error * error;
            ++f.forecasts;
            // Chosen by the forecast, as the planner meets it. Chosen by the outcome, even a forecast without
            // bias looks too cool near a held target: the CPU sits at the target's height only after running
            // warmer than its forecast more often than cooler.
            if (std::abs(forecast - target) <= nearTarget) nearSum += error, ++f.near;
            if (std::abs(actual - target) <= nearTarget) f.biasActualNear += error, ++f.actualNear;
        }
    if (f.forecasts > 0) f.rms = std::sqrt(squares / f.forecasts);
    if (f.near > 0) f.biasNear = nearSum / f.near;
    if (f.actualNear > 0) f.biasActualNear /= f.actualNear;
    return f;
}

ThermalPlant cpuPlant(const ThermalManifest& manifest) {
    const auto cpu = manifest.channel(S::cpu);
    EXPECT_TRUE(cpu && cpu->plant) << "no CPU plant was fitted";
    return cpu && cpu->plant ? *cpu->plant : ThermalPlant{};
}

// Three days of heavy jobs held at 70 °C through the helper daemon, evaluated at the end as the learning cycle
// would: the plant learned from the hold forecasts the hold's own last sessions. A cut in the plant's time
// constants or fans a fifth too weak in its forecasts fail here.
TEST(HeldOutForecast, TenMinuteForecastsOfAHeldWeekStayWithinTwoPointTwoDegreesAndLeanNeitherWayNearTheTarget) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        testing::TemporaryDirectory folder;
        const auto week = testing::DaemonWeek::play({.week = {.days = 3, .seed = seed, .heavyJobs = true}}, folder.path());
        const auto manifest = ThermalManifest::evaluate(week.traces, week.coolingModels, std::nullopt, Date{0});
        const auto f = figures(cpuPlant(manifest), heldOut(week.traces), 70);
        std::printf("seed %llu, held week: %d forecasts, RMS %.2f °C; bias %+.2f °C where %d forecasts said 70 ± 2 °C "
                    "(%+.2f °C where %d actuals were)\n",
                    static_cast<unsigned long long>(seed), f.forecasts, f.rms, f.biasNear, f.near, f.biasActualNear,
                    f.actualNear);
        EXPECT_GE(f.forecasts, 100) << "seed " << seed;
        EXPECT_GE(f.near, 50) << "seed " << seed;
        EXPECT_LT(f.rms, 2.2) << "seed " << seed;
        EXPECT_LT(std::abs(f.biasNear), 0.5) << "seed " << seed;
    }
}

} // namespace
} // namespace aerlo
