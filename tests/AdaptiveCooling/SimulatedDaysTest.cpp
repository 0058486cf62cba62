// Learning on traces of simulated days, whose thermal plant is known to the simulated Mac.
#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/ThermalTraces.h"
#include "Support/MatureCoolingModel.h"
#include "Support/SimulatedDays.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

using ThermalPlantFitter::Series;
using S = TemperatureSource;

const std::vector<ThermalSample>& recordedDays() {
    static const std::vector<ThermalSample> samples = [] {
        testing::TemporaryDirectory folder;
        return testing::SimulatedDays::record(folder.path());
    }();
    return samples;
}

std::vector<Series> testSeries(S source) {
    const auto runs = ThermalTraces::runs(recordedDays(), 30);
    auto all = ThermalPlantFitter::series(runs, source);
    const int n = int(all.size());
    return {all.begin() + std::max(n * 8 / 10, std::max(n * 6 / 10, 1) + 1), all.end()};
}

// The root-mean-square error of forecasts `steps` ahead from every fifth minute of the series. With
// `settledEnd`, only forecasts whose last 10-s window did not bring a new workload: the simulated CPU settles
// within seconds, faster than the trace's step, so a jump in that window cannot be foreseen from the power
// of the windows before it.
double rmsForecastError(const ThermalPlant& plant, const std::vector<Series>& series, int steps,
                        bool settledEnd = false) {
    double sum = 0;
    int count = 0;
    for (const auto& s : series)
        for (std::size_t o = 30; o + std::size_t(steps) < s.size(); o += 30) {
            const std::size_t end = o + std::size_t(steps);
            if (settledEnd && std::abs(s.powers[end] - s.powers[end - 1]) > 2) continue;
            const double error = s.forecast(plant, o, steps) - s.temps[o + std::size_t(steps)];
            sum += error * error;
            ++count;
        }
    EXPECT_GE(count, 10);
    return std::sqrt(sum / count);
}

struct Settled {
    double power = 0;
    double celsius = 0; // the CPU source as the reader reads it
};

// Where the simulated Mac's CPU settles with the fans held at `fan` of their range under a CPU load.
Settled settledCpu(double load, double fan) {
    sim::SimulatedMachine mac(sim::Machine::load(testing::SimulatedMac::machineFile("mac15-6")),
                              sim::Workload::constant({load, 0.35 * load}), 3);
    sim::InProcessTransport transport(mac);
    SMC smc(transport);
    const std::string chip = mac.control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}}).value("value", "");
    const auto sensors = TemperatureSensors::discover(smc, detectChipFamily(chip));
    smc.write("Ftst", 1);
    for (int index = 0; index < smc.fanCount(); ++index) {
        const std::string prefix = "F" + std::to_string(index);
        const double minimum = *smc.readNumber(prefix + "Mn"), maximum = *smc.readNumber(prefix + "Mx");
        smc.write(smc.fanModeKey(index), 1);
        smc.write(prefix + "Tg", minimum + fan * (maximum - minimum));
    }
    mac.advance(3 * 3600);
    Settled settled;
    const int readings = 60;
    for (int i = 0; i < readings; ++i, mac.advance(1)) {
        settled.power += *systemPower(smc) / readings;
        settled.celsius += *sensors.read(S::cpu, smc) / readings;
    }
    return settled;
}

// The CPU heats at once with its power while the fans cool it through a slower heat sink. Learned while the
// app holds the fans for minutes at a time, the CPU's cooling model must settle where the Mac does, and above
// all give the fans their due: a model that makes them several times too weak calls reachable targets hopeless.
TEST(SimulatedDays, TheCpuCoolingModelSettlesWhereTheSimulatedMacDoes) {
    testing::TemporaryDirectory folder;
    std::vector<CoolingModel> learned;
    testing::SimulatedDays::record(folder.path(), testing::SimulatedDays::heldFans(), &learned);
    const auto cpu = std::find_if(learned.begin(), learned.end(), [](const auto& m) { return m.source == int(S::cpu); });
    ASSERT_NE(cpu, learned.end());
    const auto summary = cpu->summary();
    ASSERT_TRUE(summary);
    for (double load : {0.3, 0.6, 1.0}) {
        const Settled slowest = settledCpu(load, 0), half = settledCpu(load, 0.5), fastest = settledCpu(load, 1);
        for (const auto& [fan, truth] : {std::pair{0.0, slowest}, {0.5, half}, {1.0, fastest}})
            EXPECT_NEAR(summary->steadyState(truth.power, fan), truth.celsius, 4) << "load " << load << ", fan " << fan;
        const double trueEffect = slowest.celsius - fastest.celsius;
        const double learnedEffect =
            summary->steadyState(slowest.power, 0) - summary->steadyState(fastest.power, 1);
        EXPECT_NEAR(learnedEffect / trueEffect, 1, 0.25)
            << "load " << load << ": the fans cool " << trueEffect << " °C, the model says " << learnedEffect;
    }
}

// A standard model whose steady state is the given first-order plant's.
CoolingModel standardModel(const FirstOrderPlant& plant, double offset = 0) {
    return testing::matureCoolingModel(S::overall, {plant.c[0] + offset, plant.c[1], plant.c[2]}, 1 / plant.tau);
}

TEST(SimulatedDays, TracesOfSeveralSessionsActivateTheCpuChannelWithSettledForecastsWithinADegree) {
    const auto& samples = recordedDays();
    ASSERT_GT(samples.size(), 4u * 360);

    const auto manifest = ThermalManifest::evaluate(samples, {}, std::nullopt, Date{0});
    const auto cpu = manifest.channel(S::cpu);
    ASSERT_TRUE(cpu);
    EXPECT_EQ(cpu->sessions, 12);
    EXPECT_GE(cpu->hours, 4);
    EXPECT_EQ(cpu->state, ThermalManifest::State::active) << json::encode(*cpu);
    ASSERT_TRUE(cpu->plant);
    const double rms = rmsForecastError(*cpu->plant, testSeries(S::cpu), 60);
    const double settled = rmsForecastError(*cpu->plant, testSeries(S::cpu), 60, true);
    std::printf("CPU channel: champion %s; 10-minute forecasts on held-out sessions: RMS error %.2f °C, %.2f °C "
                "where the last window brought no new workload; mean error %.2f °C at 2 min, %.2f °C at 5 min\n",
                std::string(json::rawValue(*cpu->champion)).c_str(), rms, settled, cpu->scores[0].plantError,
                cpu->scores[1].plantError);
    EXPECT_LT(settled, 1.0);
    for (const auto& score : cpu->scores) EXPECT_LT(score.plantError, 1.5) << score.horizon;
    // No standard models were given: nothing to roll back, nothing set aside.
    EXPECT_FALSE(cpu->snapshot);
    EXPECT_TRUE(cpu->legacyScores.empty());
}

TEST(SimulatedDays, AStandardModelDegradedOnPurposeIsRolledBackThenSetAside) {
    const auto& samples = recordedDays();
    const auto runs = ThermalTraces::runs(samples, 30);
    const auto series = ThermalPlantFitter::series(runs, S::overall);
    const auto firstOrder = ThermalPlantFitter::fitFirstOrder(series, series, S::overall, 90);
    ASSERT_TRUE(firstOrder);
    const CoolingModel good = standardModel(*firstOrder);
    const CoolingModel degraded = standardModel(*firstOrder, 25);
    ASSERT_TRUE(good.summary() && degraded.summary());

    // Every recorded session starts after these evaluation dates, so each counts as recorded since.
    const Date before{1};
    auto manifest = ThermalManifest::evaluate(samples, {good}, std::nullopt, before);
    EXPECT_EQ(manifest.channel(S::overall)->snapshot, good);
    manifest = ThermalManifest::evaluate(samples, {degraded}, manifest, before);
    auto overall = *manifest.channel(S::overall);
    EXPECT_EQ(overall.champion0, good) << "the good model passed and was promoted";
    EXPECT_FALSE(overall.legacyDemoted);

    manifest = ThermalManifest::evaluate(samples, {degraded}, manifest, before);
    overall = *manifest.channel(S::overall);
    EXPECT_TRUE(PlantScore::clearlyWorse(overall.legacyScores));
    EXPECT_EQ(overall.rollback, good);
    EXPECT_FALSE(overall.legacyDemoted);
    EXPECT_EQ(ThermalManifest::helperCoolingModels({degraded}, manifest), std::vector{good});

    // Without a promoted model to fall back on, the degraded one is set aside and the helper gets none.
    auto withoutHistory = manifest;
    for (auto& channel : withoutHistory.channels) channel.champion0.reset(), channel.rollback.reset();
    manifest = ThermalManifest::evaluate(samples, {degraded}, withoutHistory, before);
    EXPECT_TRUE(manifest.channel(S::overall)->legacyDemoted);
    EXPECT_FALSE(manifest.channel(S::overall)->rollback);
    EXPECT_TRUE(ThermalManifest::helperCoolingModels({degraded}, manifest).empty());
}

} // namespace
} // namespace aerlo
