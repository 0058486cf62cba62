#include "AdaptiveCooling/PlusPlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace aerlo {
namespace {

using namespace PlusPlanner;

// 35 °C idle, +30 °C per 50 W with the fans at their minimum, half of that at full speed; two-minute lag.
const ThermalPlant cpuPlant{FirstOrderPlant{2, {35, 30, -15}}};

Scenario steady(double power, double weight = 1) { return {std::vector<double>(horizonSteps, power), weight}; }

// Holding 70 °C on the CPU at 60 °C under 40 W, the helper's controller at 0.3.
Input holding() {
    Input in;
    in.plant = cpuPlant;
    in.source = TemperatureSource::cpu;
    in.temperatures.assign(30, 60);
    in.powers.assign(30, 40);
    in.fans.assign(30, 0.3);
    in.target = 70;
    in.reference = 0.3;
    in.scenarios = {steady(40)};
    return in;
}

// A controller at rest far below its target, cooling under 5 W with macOS's fans no faster than 0.04: it stays at
// rest, so no correction can act.
Input resting(double restingFan) {
    Input in = holding();
    in.temperatures.assign(30, 40);
    in.powers.assign(30, 5);
    in.scenarios = {steady(5)};
    in.resting = true;
    in.restingFan = restingFan;
    return in;
}

TEST(PlusPlanner, TriesFiveEvenCorrectionsUpToTheAuthority) {
    struct Case {
        bool reductions;
        double authority;
        std::vector<double> tried;
    } cases[] = {
        {true, 0.2, {-0.2, -0.1, 0, 0.1, 0.2}},
        {false, 0.2, {0, 0.05, 0.1, 0.15000000000000002, 0.2}},
        {true, 0, {0}},
        {false, -0.1, {0}},
        {true, NAN, {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(candidates(c.reductions, c.authority), c.tried) << c.authority;
}

TEST(PlusPlanner, WeighsFanAndHeatByThePreference) {
    struct Case {
        PlusPreference preference;
        Weights weights;
    } cases[] = {{PlusPreference::quieter, {2, 2}}, {PlusPreference::balanced, {1, 4}},
                 {PlusPreference::precise, {1, 8}}};
    for (const auto& c : cases) {
        EXPECT_EQ(weights(c.preference), c.weights) << title(c.preference);
        // At rest below the target only the fan level costs: e × 0.04² for each of 90 steps, the scenario weights
        // (not normalised) multiplying each scenario's share.
        Input in = resting(0.04);
        in.preference = c.preference;
        in.scenarios = {steady(5, 0.25), steady(5, 0.5)};
        EXPECT_NEAR(*evaluate(in, {0.2, 0.2}), c.weights.fan * 0.04 * 0.04 * 90 * 0.75, 1e-12) << title(c.preference);
    }
}

TEST(PlusPlanner, KeepsTheEightCheapestBranchesAfterEachSegment) {
    Input in = holding();
    in.authority = 0.2;
    in.allowsReduction = true;
    in.scenarios = {steady(40), [] {
                        Scenario surge = steady(80, 0.5);
                        std::fill(surge.powers.begin(), surge.powers.begin() + 20, 40);
                        return surge;
                    }()};
    std::vector<Branch> beam{*initialBranch(in)};
    std::vector<std::size_t> sizes;
    for (int segment = 0; segment < segmentCount; ++segment) {
        beam = widen(beam, segment, in, candidates(true, 0.2));
        sizes.push_back(beam.size());
        for (std::size_t i = 1; i < beam.size(); ++i) EXPECT_LE(beam[i - 1].cost, beam[i].cost);
        for (const Branch& branch : beam) EXPECT_EQ(branch.path.size(), std::size_t(segment + 1));
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 8, 8, 8, 8}));

    // The best path of the plan is the head of that final beam.
    const auto result = plan(in);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->path, beam.front().path);
    EXPECT_DOUBLE_EQ(result->cost, beam.front().cost);
}

TEST(PlusPlanner, BreaksTiesByThePathClosestToNothingThenByOrderMade) {
    // At rest every correction lapses, so all five cost the same.
    Input in = resting(0.04);
    in.authority = 0.2;
    in.allowsReduction = true;
    const auto beam = widen({*initialBranch(in)}, 0, in, candidates(true, 0.2));
    std::vector<double> firsts;
    for (const Branch& branch : beam) {
        firsts.push_back(branch.path.front());
        EXPECT_EQ(branch.assists.front().appliedDelta, 0);
        EXPECT_EQ(branch.applied.front(), 0.04);
    }
    EXPECT_EQ(firsts, (std::vector<double>{0, -0.1, 0.1, -0.2, 0.2}));
}

TEST(PlusPlanner, WithoutAuthorityThePlanIsTheBaseline) {
    const auto result = plan(holding());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->path, std::vector<double>(5, 0));
    EXPECT_EQ(result->cost, result->baselineCost);
    EXPECT_EQ(result->delta, 0);
    ASSERT_TRUE(result->baselineAt5);
    EXPECT_GE(result->milliseconds, 0);
}

TEST(PlusPlanner, SendsOnlyACorrectionThatSavesAtLeastFivePercent) {
    struct Case {
        double cost, baseline, delta;
    } cases[] = {{95.1, 100, 0}, {95, 100, 0.1}, {40, 100, 0.1}, {101, 100, 0}, {0, 0, 0}, {-1, -2, 0}};
    for (const auto& c : cases) EXPECT_EQ(deltaFor({0.1, 0, 0, 0, 0}, c.cost, c.baseline), c.delta) << c.cost;
    EXPECT_EQ(deltaFor({}, 10, 100), 0);
}

TEST(PlusPlanner, CoolsAheadOfASurgeItKnowsIsComing) {
    // 40 W now, 85 W from the second minute: the controller alone only answers once the heat is there.
    Input in = holding();
    in.authority = 0.4;
    Scenario surge = steady(85);
    std::fill(surge.powers.begin(), surge.powers.begin() + 6, 40);
    in.scenarios = {surge};
    const auto result = plan(in);
    ASSERT_TRUE(result);
    EXPECT_GT(result->delta, 0);
    EXPECT_LT(result->cost, 0.95 * result->baselineCost);
    EXPECT_EQ(*evaluate(in, result->path), result->cost);
    EXPECT_EQ(*evaluate(in, {}), result->baselineCost);
}

TEST(PlusPlanner, EmulatesTheHelpersCorrection) {
    // More authority than the helper accepts: it applies at most 0.4, and never above the larger of the limit and
    // the controller's own level. (Far above the target under 120 W, so the controller keeps driving.)
    Input in = holding();
    in.temperatures.assign(30, 80);
    in.scenarios = {steady(120)};
    in.authority = 0.6;
    in.allowsReduction = true;
    in.limit = 0.45;
    const Branch up = advance(*initialBranch(in), 0, in, 0.6);
    EXPECT_DOUBLE_EQ(up.assists.front().appliedDelta, 0.4);
    EXPECT_LE(up.applied.front(), std::max(0.45, up.controllers.front().output) + 1e-12);
    EXPECT_GE(up.applied.front(), 0);

    // A reduction the helper no longer allows lapses back to nothing.
    in.allowsReduction = false;
    in.appliedDelta = -0.3;
    const Branch back = advance(*initialBranch(in), 0, in, -0.3);
    EXPECT_EQ(back.assists.front().appliedDelta, 0);

    // A resting controller drives nothing: the fans stay where macOS has them and the correction is gone.
    Input rest = resting(0.03);
    rest.authority = 0.3;
    rest.appliedDelta = 0.2;
    const Branch idle = advance(*initialBranch(rest), 0, rest, 0.3);
    EXPECT_EQ(idle.assists.front().appliedDelta, 0);
    EXPECT_EQ(idle.applied.front(), 0.03);
}

TEST(PlusPlanner, StartsFromTheHistoryAndTheHelpersState) {
    Input in = holding();
    in.temperatures.back() = 62;
    in.scenarios = {steady(40), steady(60)};
    const auto root = initialBranch(in);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->cursors.size(), 2u);
    EXPECT_EQ(root->cursors[1].fast(), 62); // one-state plants start at the newest temperature
    EXPECT_EQ(root->cursors[1].slow(), 0);
    EXPECT_EQ(root->controllers[0].output, 0.3);
    EXPECT_EQ(root->controllers[0].state, FanController::State::driving);
    EXPECT_EQ(root->controllers[0].timeScale, FanController::TimeScale::fast);
    EXPECT_EQ(root->twins[0].state, FanController::State::resting); // no floor given
    EXPECT_FALSE(root->twins[0].cooling);
    EXPECT_EQ(root->applied, (std::vector<double>{0.3, 0.3}));

    in.reactiveFloor = 0.2;
    EXPECT_EQ(initialBranch(in)->twins[0].output, 0.2);

    // Two states are estimated from the history.
    in.plant = ThermalPlant{TwoStatePlant{0.5, 12, {30, 10, -4, 8, 3, -1}, 0.5, 0.1}};
    const auto [fast, slow] = in.plant.observe(in.temperatures, in.powers, in.fans, 10);
    EXPECT_EQ(initialBranch(in)->cursors[0].fast(), fast);
    EXPECT_EQ(initialBranch(in)->cursors[0].slow(), slow);
}

TEST(PlusPlanner, PlansNothingWithoutAScenarioOrAFiniteTemperature) {
    std::vector<Input> inputs(4, holding());
    inputs[0].scenarios.clear();
    inputs[1].temperatures.clear();
    inputs[2].temperatures.back() = NAN;
    inputs[3].target = INFINITY;
    for (const auto& in : inputs) {
        EXPECT_FALSE(plan(in));
        EXPECT_FALSE(evaluate(in, {}));
    }
}

TEST(PlusPlanner, FingerprintsThePlantOfASource) {
    EXPECT_EQ(plantFingerprint(0, std::nullopt), "0:none");
    // {"firstOrder":{"_0":{"c":[35.0,30.0,-15.0],"tau":2.0}}} hashed with FNV-1a-64 from 0x14650fb0739d0383.
    EXPECT_EQ(plantFingerprint(1, cpuPlant), "1:2bd8f119c7pxr");
    EXPECT_NE(plantFingerprint(2, cpuPlant).substr(2), "none");
    EXPECT_EQ(plantFingerprint(2, cpuPlant).substr(2), plantFingerprint(1, cpuPlant).substr(2));
    EXPECT_NE(plantFingerprint(1, ThermalPlant{FirstOrderPlant{2.5, {35, 30, -15}}}), plantFingerprint(1, cpuPlant));
}

TEST(PlusPlanner, PatternForecastsRiseAfterTheirLead) {
    PatternModel::Forecast forecast{.probability = 0.8, .lead = 45, .power = 70, .alert = true};
    auto scenarios = patternScenarios(forecast, 30);
    ASSERT_EQ(scenarios.size(), 2u);
    EXPECT_EQ(scenarios[0], steady(30, 0.5));
    EXPECT_EQ(scenarios[1].weight, 0.5);
    EXPECT_EQ(scenarios[1].powers[3], 30);
    EXPECT_EQ(scenarios[1].powers[4], 70);
    EXPECT_EQ(scenarios[1].powers.size(), std::size_t(horizonSteps));

    forecast.probability = 0;
    EXPECT_EQ(patternScenarios(forecast, 30), std::vector<Scenario>{steady(30, 1)});
    forecast.probability = 0.2;
    EXPECT_EQ(patternScenarios(forecast, 70), (std::vector<Scenario>{steady(70, 0.8), steady(70, 0.2)}));

    // Leads that are not usable numbers never become an out-of-range whole number.
    struct Case {
        double lead;
        int firstRisen;
    } leads[] = {{-20, 0}, {1e300, horizonSteps}, {INFINITY, horizonSteps}, {NAN, horizonSteps}, {899, 89}};
    for (const auto& c : leads) {
        forecast.lead = c.lead;
        const auto rise = patternScenarios(forecast, 30)[1].powers;
        const auto first = std::find(rise.begin(), rise.end(), 70.0) - rise.begin();
        EXPECT_EQ(first, c.firstRisen) << c.lead;
    }
    EXPECT_EQ(stepsWithin(NAN, 0), 0);
    EXPECT_EQ(stepsWithin(215, 0), 21);
}

TEST(PlusPlanner, SurgeForecastsRelaxTowardEachScenarioOrFollowTheHeads) {
    EXPECT_EQ(surgeScenarios(std::nullopt, 25), std::vector<Scenario>{steady(25)});
    SurgeForecast forecast;
    EXPECT_EQ(surgeScenarios(forecast, 25), std::vector<Scenario>{steady(25)});

    forecast.scenarios = {{10, 0.2}, {60, 0.5}, {90, 0.3}, {120, 0}};
    auto scenarios = surgeScenarios(forecast, 25);
    ASSERT_EQ(scenarios.size(), 3u); // no weight, no scenario
    EXPECT_EQ(scenarios[1].powers[0], 25);
    EXPECT_NEAR(scenarios[1].powers[6], 60 - 35 / M_E, 1e-12);
    EXPECT_NEAR(scenarios[2].powers[89], 90, 1e-4);

    // With both heads the likeliest scenario follows them: 2-minute mean, then minutes 2–5, then 5–15.
    forecast.mean2 = 50;
    forecast.mean5 = 56;
    forecast.mean15 = 62;
    scenarios = surgeScenarios(forecast, 25);
    EXPECT_EQ(scenarios[1].weight, 0.5);
    EXPECT_EQ(scenarios[1].powers[11], 50);
    EXPECT_EQ(scenarios[1].powers[12], 60);
    EXPECT_EQ(scenarios[1].powers[29], 60);
    EXPECT_EQ(scenarios[1].powers[30], 65);
    EXPECT_EQ(scenarios[0].powers[0], 25);

    forecast.scenarios = {{80, 1}};
    EXPECT_EQ(surgeScenarios(forecast, 25)[0].powers[12], 60);
}

} // namespace
} // namespace aerlo
