// Which sessions an evaluation fits, validates and tests on, and which candidate it makes the champion.
#include "AdaptiveCooling/ChampionChoice.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/ThermalTraces.h"
#include "Support/MatureCoolingModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

using S = TemperatureSource;
using Series = ThermalPlantFitter::Series;

TEST(ManifestEvaluation, TheSimplestCandidateWithinTwoPercentOfTheBestIsChosen) {
    constexpr double none = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<ChampionChoice::Entry> candidates;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"standard model 1 % behind two states", {{1.00, 0}, {0.99, 2}}, 0},
        {"standard model 3 % behind", {{1.03, 0}, {1.00, 2}}, 1},
        {"exactly 2 % behind is still near", {{1.02, 0}, {1.00, 2}}, 0},
        {"first order near, two states best", {{1.5, 0}, {1.01, 1}, {1.00, 2}}, 1},
        {"equal errors and complexity: the earlier", {{1.0, 0}, {1.0, 0}, {1.0, 2}}, 0},
        {"the unvalidated never chosen", {{none, 0}, {1.0, 1}}, 1},
        {"nothing validated", {{none, 0}, {none, 2}}, std::nullopt},
        {"no candidates", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ChampionChoice::choose(c.candidates), c.chosen) << c.what;
}

constexpr int samplesPerSession = 264; // 44 minutes: five sessions hold 3.7 hours

// The overall temperature of a first-order Mac under power swings and fan changes; `offset` shifts a session.
std::vector<ThermalSample> session(std::uint32_t id, std::uint32_t start, int count, double offset,
                                   bool benchmark = false) {
    std::vector<ThermalSample> samples;
    const double rho = std::exp(-10.0 / (5 * 60));
    double temperature = 45;
    for (int i = 0; i < count; ++i) {
        const double power = (i / 36) % 2 == 0 ? 10 : 60;
        const double fan = (i / 60) % 2 == 0 ? 0.2 : 0.8;
        const double level = 40 + power / 50 * (12 - 6 * effectiveFan(fan));
        temperature = level + (temperature - level) * rho;
        ThermalSample s;
        s.seconds = start + std::uint32_t(i) * 10;
        s.session = id;
        s.temps[std::size_t(S::overall)] = ThermalSample::hundredths(temperature + offset);
        s.watts = ThermalSample::hundredths(power);
        s.fanLevel = ThermalSample::fanLevelCode(fan);
        s.flags = benchmark ? ThermalSample::duringBenchmark : 0;
        samples.push_back(s);
    }
    return samples;
}

// Five field sessions, the third running 8 °C hot, and a benchmark between the second and the third.
std::vector<ThermalSample> traces() {
    std::vector<ThermalSample> all;
    auto add = [&](std::vector<ThermalSample> more) { all.insert(all.end(), more.begin(), more.end()); };
    std::uint32_t start = 700'000'000, id = 1;
    for (int k = 0; k < 5; ++k) {
        if (k == 2) add(session(id++, start, 100, 0, true)), start += 20'000;
        add(session(id++, start, samplesPerSession, k == 2 ? 8 : 0));
        start += 20'000;
    }
    return all;
}

ThermalManifest priorWithSnapshot(const CoolingModel& model, Date snapshotDate) {
    ThermalManifest::Channel channel;
    channel.source = int(S::overall);
    channel.snapshot = model;
    channel.snapshotDate = snapshotDate;
    return {snapshotDate, {channel}};
}

double mean(const ThermalPlant& plant, const std::vector<Series>& series) {
    return (ThermalPlantFitter::validationError(plant, series, 30) + ThermalPlantFitter::validationError(plant, series, 90)) /
           2;
}

TEST(ManifestEvaluation, SixtyPercentOfTheFieldSessionsTrainTheNextFifthValidatesTheLastFifthTests) {
    const auto samples = traces();
    const auto runs = ThermalTraces::runs(samples, 30);
    std::vector<Series> field;
    for (auto& s : ThermalPlantFitter::series(runs, S::overall))
        if (!s.benchmark) field.push_back(std::move(s));
    ASSERT_EQ(field.size(), 5u);

    const CoolingModel standard = testing::matureCoolingModel(S::overall, {41, 12, -6}, 0.25);
    ASSERT_TRUE(standard.summary());
    const ThermalPlant legacy{*standard.summary()};
    const auto manifest = ThermalManifest::evaluate(samples, {standard}, priorWithSnapshot(standard, Date{1}), Date{2});
    const auto overall = *manifest.channel(S::overall);

    EXPECT_EQ(overall.sessions, 5) << "the benchmark is no field session";
    EXPECT_NEAR(overall.hours, 5.0 * samplesPerSession * 10 / 3600, 1e-9);
    // The standard model is validated on the fourth session alone, which runs as cool as it expects, not on the
    // hot third one.
    ASSERT_TRUE(overall.candidates.contains("legacy"));
    EXPECT_DOUBLE_EQ(overall.candidates.at("legacy"), std::round(mean(legacy, {field[3]}) * 100) / 100);
    EXPECT_NE(overall.candidates.at("legacy"), std::round(mean(legacy, {field[2], field[3]}) * 100) / 100);
    // The events shown are those of the fifth session alone.
    ASSERT_TRUE(overall.events);
    ASSERT_EQ(overall.events->size(), 2u);
    EXPECT_EQ((*overall.events)[0], GateB::eventCount(std::vector{field[4]}, 5));
    EXPECT_EQ((*overall.events)[1], GateB::eventCount(std::vector{field[4]}, 15));
    EXPECT_GT((*overall.events)[0].events, 0);
    EXPECT_EQ(overall.snapshot, standard);
    EXPECT_EQ(overall.snapshotDate, Date{2});

    // A snapshot taken after the validation session started has nothing to be validated on.
    const Date between{(field[3].start + field[4].start) / 2};
    const auto later = ThermalManifest::evaluate(samples, {standard}, priorWithSnapshot(standard, between), Date{3});
    const auto channel = *later.channel(S::overall);
    EXPECT_EQ(channel.candidates.at("legacy"), -1);
    EXPECT_NE(channel.champion, ThermalPlant::Kind::legacy);
}

} // namespace
} // namespace aerlo
