// The pattern model's thermal check on a simulated week: mornings of build loops while Temperature mode holds
// 50 °C on the CPU (the week's builds of 7 to 8 cores keep this Mac's CPU near 60 °C, so a higher target is never
// reached and gives nothing to replay), the plant learned from the week's own traces, and the model trained with
// the replay of its forecasts as its thermal check.

#include "AdaptiveCooling/PlusReplay.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "Support/HeldWeek.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace aerlo {
namespace {

TEST(PlusReplayWeek, ABuildLoopModelIsReplayedOnTheHeldWeek) {
    testing::ScopedEnvironment zone{"TZ", "UTC"};
    testing::TemporaryDirectory folder;
    const auto week = testing::HeldWeek::play({.buildLoops = true}, folder.path(), 50, std::nullopt);
    const auto manifest = ThermalManifest::evaluate(week.traces, {}, std::nullopt, week.end);
    const auto cpu = manifest.channel(TemperatureSource::cpu);
    ASSERT_TRUE(cpu && cpu->plant);

    OverallEstimate::PowerRange range{INFINITY, 0};
    for (const auto& sample : week.traces)
        if (const auto power = sample.power()) range = {std::min<double>(range.low, *power), std::max<double>(range.high, *power)};

    const auto examples = PatternModel::makeExamples(week.training.samples, week.training.notes, week.end);
    const PatternModel::ThermalCheck thermal = [&](const PatternModel& model, const std::vector<PatternExample>& test) {
        const auto [used, benefit] =
            PlusReplay::forecastBenefit(model, test, week.traces, *cpu->plant, TemperatureSource::cpu, std::nullopt,
                                        Responsiveness::automatic, PlusPreference::balanced,
                                        range);
        return std::pair{benefit, used};
    };
    const auto model = PatternModel::train(examples, std::nullopt, thermal, week.end);
    const auto& r = model.report;
    std::printf("%zu trace samples, champion %s; %zu examples; precision %.2f, recall %.2f, qualifies %d; thermal "
                "benefit %.4f over %d examples; hold: %.0f awake minutes, %.1f above target + 1 °C, peak %+.1f °C, fan energy %.1f level-hours\n",
                week.traces.size(), cpu->champion ? std::string(json::rawValue(*cpu->champion)).c_str() : "none",
                examples.size(), r.precision, r.recall, r.qualifies(), r.thermalBenefit.value_or(NAN),
                r.thermalOrigins, week.figures.awakeMinutes, week.figures.minutesAbove, week.figures.peakOvershoot, week.figures.fanEnergy);
    EXPECT_TRUE(r.qualifies());
    EXPECT_GE(r.thermalOrigins, 20);
    ASSERT_TRUE(r.thermalBenefit);
    EXPECT_TRUE(std::isfinite(*r.thermalBenefit));
}

} // namespace
} // namespace aerlo
