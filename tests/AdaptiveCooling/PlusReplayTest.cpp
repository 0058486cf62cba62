/*
 * Runs synthetic temperature traces through the two replays of PlusReplay and checks how many
 * moments count and what benefit comes out. One builder makes evenly spaced samples, and each test
 * then spoils, shifts or joins them to move a single condition across its limit. The first tests
 * go through `run`, which plans at fixed places in a trace; the later ones go through
 * `forecastBenefit`, which starts from the dates of pattern examples. Both use the same fixed
 * plant, so differences come from the samples, the model or the limits passed in.
 */
#include "AdaptiveCooling/PlusReplay.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using PlusReplay::Result;

const ThermalPlant cpuPlant{FirstOrderPlant{2, {35, 30, -15}}};
constexpr std::uint32_t start = 800'000'000;
constexpr auto cpu = std::size_t(TemperatureSource::cpu);

// `count` samples 10 s apart of one session, holding 70 °C with the app driving the fans.
std::vector<ThermalSample> held(std::size_t count, std::uint32_t session = 1, std::uint32_t from = start,
                                double celsius = 66, double watts = 40) {
    // The recorded temperature is independent of the 70 °C target: by default it is 66 °C, below
    // it. Sample i lies 10 * i seconds after `from`, so the tests can name moments by index.
    std::vector<ThermalSample> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto& s = samples[i];
        s.seconds = from + std::uint32_t(10 * i);
        s.session = session;
        s.temps[cpu] = ThermalSample::hundredths(celsius);
        s.watts = ThermalSample::hundredths(watts);
        s.goal = ThermalSample::hundredths(70);
        s.fanLevel = ThermalSample::fanLevelCode(0.3);
        s.flags = ThermalSample::drivenByAerlo;
    }
    return samples;
}

Result replay(const std::vector<ThermalSample>& samples, int largest = 60, double authority = 0.2) {
    return PlusReplay::run(samples, cpuPlant, TemperatureSource::cpu, std::nullopt, Responsiveness::automatic,
                           PlusPreference::balanced, largest, authority);
}

// The counts fit origins at samples 30, 60 and 90 of a run with at least 60 samples: 59 samples
// are too short for a run, 60 reach only origin 30, 61 add origin 60 and 91 add origin 90.
TEST(PlusReplay, PlansEveryFiveMinutesOfEachTenMinuteRun) {
    struct Case {
        std::size_t samples;
        int origins;
    } cases[] = {{59, 0}, {60, 1}, {61, 2}, {90, 2}, {91, 3}};
    for (const auto& c : cases) EXPECT_EQ(replay(held(c.samples)).origins, c.origins) << c.samples;
    EXPECT_EQ(replay(held(59)), (Result{0, 0, 0}));

    // A gap over 25 s or a new session cuts a run.
    auto gapped = held(61);
    // Sample 31 now comes 26 s after sample 30, one second past the limit. The pieces hold 31 and
    // 30 samples, both short of ten minutes, so neither origin is left.
    for (std::size_t i = 31; i < gapped.size(); ++i) gapped[i].seconds += 16;
    EXPECT_EQ(replay(gapped).origins, 0);
}

TEST(PlusReplay, PlansOnlyWhereTheAppHeldATargetWithAFullWindow) {
    struct Case {
        const char* name;
        std::size_t at;
        void (*spoil)(ThermalSample&);
    } cases[] = {
        {"no target", 60, [](ThermalSample& s) { s.goal = ThermalSample::noValue; }},
        {"fans not driven by the app", 60, [](ThermalSample& s) { s.flags = 0; }},
        {"during a benchmark", 60, [](ThermalSample& s) { s.flags |= ThermalSample::duringBenchmark; }},
        {"no power", 60, [](ThermalSample& s) { s.watts = ThermalSample::noValue; }},
        {"no fan level", 60, [](ThermalSample& s) { s.fanLevel = ThermalSample::noFan; }},
        {"a window sample without the temperature", 45, [](ThermalSample& s) { s.temps[cpu] = ThermalSample::noValue; }},
    };
    // With 61 samples the origins are 30 and 60. Spoiling sample 60, or sample 45 inside the
    // window that leads up to it, costs that origin and leaves the one at 30, hence 1 rather than
    // 0.
    for (const auto& c : cases) {
        auto samples = held(61);
        c.spoil(samples[c.at]);
        EXPECT_EQ(replay(samples).origins, 1) << c.name;
    }
    // Missing powers and fan levels inside the window count as 0 rather than spoil it.
    auto samples = held(61);
    // Samples 40 and 41 lie in the window of origin 60 but are not origins themselves, so both
    // origins stay.
    samples[40].watts = ThermalSample::noValue;
    samples[41].fanLevel = ThermalSample::noFan;
    EXPECT_EQ(replay(samples).origins, 2);
}

TEST(PlusReplay, VisitsTheNewestRunFirstAndStopsAtTheLargestNumberOfOrigins) {
    // An older run far above its target, where corrections pay, and a newer calm one where they do not.
    auto samples = held(91, 1, start, 84, 110);
    // The older run ends at start + 900, so both the new session and the gap of 1100 s keep the
    // runs apart.
    auto calm = held(91, 2, start + 2000, 50, 10);
    for (auto& s : calm) s.fanLevel = 0; // and the fans at rest
    samples.insert(samples.end(), calm.begin(), calm.end());

    const Result hot = replay(held(91, 1, start, 84, 110), 60, 0.4);
    ASSERT_EQ(hot.origins, 3);
    EXPECT_GT(hot.corrected, 0);
    EXPECT_GT(hot.benefit, 0);
    EXPECT_LE(hot.benefit, 1);

    // With room for three origins, the calm run's three use them all up. Starting from the older
    // run would give the corrections of `hot` instead.
    EXPECT_EQ(replay(samples, 3, 0.4), (Result{3, 0, 0}));
    const Result both = replay(samples, 60, 0.4);
    EXPECT_EQ(both.origins, 6);
    EXPECT_EQ(both.corrected, hot.corrected);
    // The benefit is a mean over all origins: three hot ones and three calm ones that add 0 give
    // half of the hot run's figure.
    EXPECT_NEAR(both.benefit, hot.benefit / 2, 1e-12);

    // Without authority nothing is corrected and nothing gained.
    EXPECT_EQ(replay(samples, 60, 0), (Result{6, 0, 0}));
}

// A model that gives every moment probability 0.5, alerting when its threshold is below that.
PatternModel everyMoment(double threshold) {
    PatternModel model;
    model.weights = {0};
    model.report.threshold = threshold;
    model.typicalLead = 120;
    model.globalPower = 120;
    return model;
}

PatternExample at(double seconds) {
    PatternExample example;
    example.date = Date{seconds};
    example.activity = "front:Xcode";
    return example;
}

// At the target under 74 W for the first 60 samples, then 120 W.
std::vector<ThermalSample> surgeTrace(std::size_t count) {
    auto samples = held(count, 1, start, 70, 74);
    for (std::size_t i = 60; i < count; ++i) samples[i].watts = ThermalSample::hundredths(120);
    return samples;
}

std::pair<int, double> benefit(const PatternModel& model, const std::vector<PatternExample>& examples,
                               const std::vector<ThermalSample>& samples) {
    // The pair holds the number of examples used first and the benefit second. The power range
    // reaches up to the 120 W of the surge.
    return PlusReplay::forecastBenefit(model, examples, samples, cpuPlant, TemperatureSource::cpu, std::nullopt,
                                       Responsiveness::automatic, PlusPreference::balanced,
                                       OverallEstimate::PowerRange{5, 120});
}

TEST(PlusReplay, TheSimulatedControllerHearsOnlyAForecastThatAlerts) {
    const auto samples = surgeTrace(200);
    const std::vector examples{at(start + 10 * 50)}; // 100 s before the recorded rise
    const auto [used, gain] = benefit(everyMoment(0.4), examples, samples);
    EXPECT_EQ(used, 1);
    // Only a difference is required, not its sign: the forecast must reach the controller and
    // change what it does.
    EXPECT_NE(gain, 0);

    // A lead that is not a number gives the controller no forecast rather than a step count out of range.
    auto unknownLead = everyMoment(0.4);
    unknownLead.typicalLead = NAN;
    EXPECT_EQ(benefit(unknownLead, examples, samples), (std::pair{1, 0.0}));
    // A threshold of 0.6 lies above the probability of 0.5, so there is no alert. The example
    // still counts as used, with a benefit of 0.
    EXPECT_EQ(benefit(everyMoment(0.6), examples, samples), (std::pair{1, 0.0}));
}

TEST(PlusReplay, UsesOnlyExamplesWithAWholeSessionAroundARecentSample) {
    auto samples = surgeTrace(200);
    // A step of exactly 25 s does not cut the run, yet leaves room after sample 50 to test how old
    // an example's sample may be. At k + 16 the next sample is only 9 s away, but it lies in the
    // future and does not help.
    for (std::size_t i = 51; i < samples.size(); ++i) samples[i].seconds += 15; // 25 s after sample 50
    const double k = start + 10 * 50;
    struct Case {
        const char* name;
        double seconds;
        int used;
    } cases[] = {
        {"15 s after its sample", k + 15, 1},
        {"16 s after its sample", k + 16, 0},
        {"before the traces", start - 100, 0},
        {"fewer than 29 samples before", start + 10 * 28, 0},
        {"29 samples before", start + 10 * 29, 1},
        {"fewer than 90 samples after", start + 15 + 10 * 110, 0},
        {"90 samples after", start + 15 + 10 * 109, 1},
    };
    // The limits count samples around the example's own: index 29 has 29 before it, and index 109
    // of 200 has 90 after it, while index 110 has 89.
    for (const auto& c : cases) EXPECT_EQ(benefit(everyMoment(0.4), {at(c.seconds)}, samples).first, c.used) << c.name;

    auto split = samples;
    // The first session now ends at sample 129, leaving 79 samples after sample 50, short of the
    // 90 needed even though the trace itself goes on.
    for (std::size_t i = 130; i < split.size(); ++i) split[i].session = 2; // 80 samples after sample 50
    EXPECT_EQ(benefit(everyMoment(0.4), {at(k)}, split).first, 0);
    auto untargeted = samples;
    untargeted[50].goal = ThermalSample::noValue;
    EXPECT_EQ(benefit(everyMoment(0.4), {at(k)}, untargeted).first, 0);
}

TEST(PlusReplay, CountsAtMostTwoHundredExamples) {
    const auto samples = surgeTrace(200);
    // The 250 examples are identical and each is usable alone, so only the cap can bring the count
    // down to 200; repeated dates are not merged.
    const std::vector examples(250, at(start + 10 * 50));
    EXPECT_EQ(benefit(everyMoment(0.4), examples, samples).first, 200);
    EXPECT_EQ(benefit(everyMoment(0.4), {}, samples), (std::pair{0, 0.0}));
    EXPECT_EQ(benefit(everyMoment(0.4), examples, {}), (std::pair{0, 0.0}));
}

} // namespace
} // namespace aerlo
