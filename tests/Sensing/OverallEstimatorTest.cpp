/*
 * Checks the estimator that turns sensor readings by region, a fan level, a power reading and a
 * time into one temperature with its confidence, load and power range. The tests mostly build a
 * small profile, feed update with times in seconds, and compare the result with figures worked out
 * by hand. The estimator carries filtered values, repeat counts and a sample count from one update
 * to the next, so the order and spacing of the passes decide the outcome, and independent cases
 * need an estimator of their own.
 */
#include "Platform/UserDefaults.h"
#include "Sensing/OverallEstimator.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace aerlo {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
using R = ThermalRegion;
using Confidence = OverallEstimate::Confidence;

// A hand-made profile: the estimator takes any profile as it is, so each test picks weights that make its
// arithmetic plain.
ThermalProfile profileWith(std::vector<ThermalProfile::Region> regions, double idle = 10, double sustained = 50) {
    ThermalProfile profile;
    profile.formFactor = "laptop with fans";
    profile.regions = std::move(regions);
    profile.idlePower = idle;
    profile.sustainedPower = sustained;
    // With emphasis 1 the cpu weight doubles at full load, and with coupling 1 full fans halve the
    // time constant of a cooled region. The expected figures in the tests below rely on both.
    profile.powerEmphasis = 1;
    profile.fanCoupling = 1;
    profile.signature = "test";
    return profile;
}

ThermalProfile::Region region(ThermalRegion r, double weight, double timeConstant = 100, bool cooled = false) {
    return {r, weight, timeConstant, cooled, ""};
}

const OverallEstimate::Contribution& contributionOf(const OverallEstimate& estimate, ThermalRegion r) {
    for (const auto& c : estimate.contributions)
        if (c.region == r) return c;
    // Throwing makes a missing region fail the test that asked for it. The reference returned
    // above points into the estimate, which has to outlive it.
    throw std::runtime_error("no contribution");
}

TEST(RobustTemperature, KeepsTheMedianOfDistinctPlausibleValuesWithoutOutliers) {
    struct Case {
        std::vector<double> values;
        std::optional<double> celsius;
        int used;
    };
    // Duplicates collapse before the median is taken. In the first row 40, 41, 42 and 90 have a
    // median of 41.5 and a MAD of 1, so 90 is far outside the limit and the median of the three
    // left is 41. Input with nothing plausible gives no value, not zero.
    const Case cases[] = {
        {{40, 41, 41, 42, 90}, 41, 3},
        {{5, 50, 120}, 50, 1},
        {{10, 115}, 62.5, 2}, // the ends of the plausible range count; MAD 52.5 keeps both
        {{9.99, 115.01, nan}, std::nullopt, 0},
        {{}, std::nullopt, 0},
        {{50, 50, 50}, 50, 1},
        {{40, 44, 46, 47}, 45, 4},
        {{40, 40.5, 41, 80, 81}, 40.5, 3}, // median 41, MAD 1, limit 6: the two far values go
    };
    for (const auto& c : cases) {
        const auto robust = robustTemperature(c.values);
        // Presence is compared first, so that the expected value is dereferenced below only when
        // there is one.
        ASSERT_EQ(robust.has_value(), c.celsius.has_value()) << ::testing::PrintToString(c.values);
        if (!robust) continue;
        EXPECT_DOUBLE_EQ(robust->celsius, *c.celsius) << ::testing::PrintToString(c.values);
        EXPECT_EQ(robust->sensorsUsed, c.used) << ::testing::PrintToString(c.values);
    }
}

TEST(OverallEstimator, FiltersEachRegionTowardItsReadingAtItsOwnPace) {
    // Equal weights make the estimate the plain mean of the two filtered values. The last argument
    // marks the board as cooled by the fans.
    OverallEstimator estimator(profileWith({region(R::chassis, 0.5, 100), region(R::board, 0.5, 100, true)}));
    auto first = estimator.update({{R::chassis, {{"Ts0P", 30}}}, {R::board, {{"Tb0P", 40}}}}, 1.0, 20, 1000);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->celsius, 35) << "the first pass takes readings whole";

    // 10 s later, fans at full speed halve the board's time constant (coupling 1).
    auto second = estimator.update({{R::chassis, {{"Ts0P", 50}}}, {R::board, {{"Tb0P", 60}}}}, 1.0, 20, 1010);
    ASSERT_TRUE(second);
    const double chassis = 30 + (1 - std::exp(-10.0 / 100)) * 20;
    // The board covers 1 - exp(-10/50), about 18 % of its 20 degree gap, and reaches 43.63. The
    // chassis, untouched by the fans, covers about 9.5 % and reaches 31.90.
    const double board = 40 + (1 - std::exp(-10.0 / 50)) * 20;
    EXPECT_DOUBLE_EQ(contributionOf(*second, R::chassis).filtered, chassis);
    EXPECT_DOUBLE_EQ(contributionOf(*second, R::board).filtered, board);
    // The contribution keeps the unfiltered reading beside the filtered one.
    EXPECT_EQ(contributionOf(*second, R::board).current, 60);
    EXPECT_DOUBLE_EQ(second->celsius, (chassis + board) / 2);

    // A gap of ten minutes counts as one minute.
    auto third = estimator.update({{R::chassis, {{"Ts0P", 50}}}, {R::board, {{"Tb0P", 60}}}}, 0.0, 20, 1610);
    // The step covers about 45 % of the remaining gap. Counted in full, the 600 s would cover 99.8
    // % and make the filtered value jump almost to the reading.
    EXPECT_DOUBLE_EQ(contributionOf(*third, R::chassis).filtered, chassis + (1 - std::exp(-60.0 / 100)) * (50 - chassis));

    // A region that falls silent starts afresh from its next reading.
    estimator.update({{R::chassis, {{"Ts0P", 50}}}}, 0.0, 20, 1620);
    auto back = estimator.update({{R::chassis, {{"Ts0P", 50}}}, {R::board, {{"Tb0P", 70}}}}, 0.0, 20, 1630);
    EXPECT_EQ(contributionOf(*back, R::board).filtered, 70);
}

TEST(OverallEstimator, AFrozenSensorIsIgnoredOnlyWhileAnotherOfItsRegionMoves) {
    OverallEstimator estimator(profileWith({region(R::chassis, 1)}));
    std::optional<OverallEstimate> estimate;
    double t = 0;
    // Ts0P repeats 45.0 exactly; Ts1P keeps changing. The 151st identical reading is the 150th repeat.
    for (int pass = 0; pass <= 150; ++pass) {
        estimate = estimator.update({{R::chassis, {{"Ts0P", 45.0}, {"Ts1P", 47 + (pass % 2) * 0.5}}}}, 0.0, 10, t += 2);
        ASSERT_EQ(contributionOf(*estimate, R::chassis).sensorsUsed, pass < 150 ? 2 : 1) << pass;
    }
    // Pass 150 is even, so Ts1P reads 47. With Ts0P ignored that is the region's value, where both
    // sensors together would give 46.
    EXPECT_EQ(contributionOf(*estimate, R::chassis).current, 47);

    // Once the other sensor freezes too for as long, both count again.
    for (int pass = 0; pass < 150; ++pass)
        estimate = estimator.update({{R::chassis, {{"Ts0P", 45.0}, {"Ts1P", 48.0}}}}, 0.0, 10, t += 2);
    // The first 48.0 differs from the 47 before it, so these 150 passes make only 149 repeats and
    // Ts1P still counts as moving. The next pass brings its 150th repeat, and with no moving
    // sensor left Ts0P returns.
    EXPECT_EQ(contributionOf(*estimate, R::chassis).sensorsUsed, 1);
    estimate = estimator.update({{R::chassis, {{"Ts0P", 45.0}, {"Ts1P", 48.0}}}}, 0.0, 10, t += 2);
    EXPECT_EQ(contributionOf(*estimate, R::chassis).sensorsUsed, 2);

    // A lone frozen sensor is all the region has, so it stays.
    OverallEstimator lone(profileWith({region(R::chassis, 1)}));
    // The 200 passes make 199 repeats, well past the 150 that silenced Ts0P above.
    for (int pass = 0; pass < 200; ++pass) estimate = lone.update({{R::chassis, {{"Ts0P", 45.0}}}}, 0.0, 10, pass);
    EXPECT_EQ(contributionOf(*estimate, R::chassis).sensorsUsed, 1);
}

TEST(OverallEstimator, AnImplausiblePowerReadingClearsPowerAndLoad) {
    for (std::optional<double> reading : {std::optional<double>(600), std::optional<double>(-1),
                                          std::optional<double>(nan), std::optional<double>()}) {
        // A new estimator for each reading keeps the filters of one case out of the next.
        OverallEstimator estimator(profileWith({region(R::chassis, 1)}));
        auto before = estimator.update({{R::chassis, {{"Ts0P", 40}}}}, 0.0, 30, 0);
        ASSERT_TRUE(before->power && before->load && before->powerRange && before->recentPower && before->recentLoad);
        EXPECT_EQ(*before->power, 30);
        // The first reading is taken whole: (30 - 10) / (50 - 10) is 0.5.
        EXPECT_DOUBLE_EQ(*before->load, 0.5);

        auto during = estimator.update({{R::chassis, {{"Ts0P", 40}}}}, 0.0, reading, 2);
        // The estimate itself survives, since the temperature does not depend on having power.
        // Just the five values derived from power are emptied.
        EXPECT_FALSE(during->power || during->load || during->powerRange || during->recentPower || during->recentLoad);

        // The filters start again from the next valid reading.
        auto after = estimator.update({{R::chassis, {{"Ts0P", 40}}}}, 0.0, 20, 4);
        // Exactly 20, with no trace of the 30 W seen before the gap.
        EXPECT_EQ(after->power, 20);
        EXPECT_EQ(after->recentPower, 20);
    }
}

TEST(OverallEstimator, PowerIsFilteredSlowlyAndRecentlyIntoAShiftingRange) {
    OverallEstimator estimator(profileWith({region(R::chassis, 1)}, 10, 50));
    const RegionReadings readings{{R::chassis, {{"Ts0P", 40}}}};
    estimator.update(readings, 0.0, 10, 0);
    auto estimate = estimator.update(readings, 0.0, 70, 30);
    // Time constants of 180 s and 60 s: after 30 s at 70 W the slow value is about 19.2 W and the
    // recent one about 33.6 W, which gives loads of about 0.23 and 0.59.
    const double slow = 10 + (1 - std::exp(-30.0 / 180)) * 60;
    const double recent = 10 + (1 - std::exp(-30.0 / 60)) * 60;
    EXPECT_DOUBLE_EQ(*estimate->power, slow);
    EXPECT_DOUBLE_EQ(*estimate->recentPower, recent);
    // The sustained power (50) is the top of the range until more is seen.
    EXPECT_EQ(estimate->powerRange, (OverallEstimate::PowerRange{10, 50}));
    EXPECT_DOUBLE_EQ(*estimate->load, (slow - 10) / 40);
    EXPECT_DOUBLE_EQ(*estimate->recentLoad, (recent - 10) / 40);

    // Held at 70 W the filtered power climbs past the sustained figure and becomes the top.
    double t = 30;
    // Steps of 60 s stay within the one-minute cap on gaps. Fifty of them are 3000 s, or 16.7 slow
    // time constants, which shrinks the remaining gap of some 51 W to a few millionths of a watt.
    for (int i = 0; i < 50; ++i) estimate = estimator.update(readings, 0.0, 70, t += 60);
    EXPECT_NEAR(estimate->powerRange->high, 70, 1e-3);
    EXPECT_NEAR(*estimate->load, 1, 1e-3);
}

TEST(OverallEstimator, ObservedIdlePowerLowersTheRangeOnlyFromThe300thValidSample) {
    OverallEstimator estimator(profileWith({region(R::chassis, 1)}, 10, 50));
    const RegionReadings readings{{R::chassis, {{"Ts0P", 40}}}};
    std::optional<OverallEstimate> estimate;
    for (int sample = 1; sample <= 299; ++sample) estimate = estimator.update(readings, 0.0, 0.5, sample);
    EXPECT_EQ(estimate->powerRange->low, 10);
    // The invalid reading clears the filters but not the sample count: 299 samples before it and
    // one after it make the 300th.
    estimator.update(readings, 0.0, nan, 300); // invalid readings do not count
    estimate = estimator.update(readings, 0.0, 0.5, 301);
    EXPECT_EQ(estimate->powerRange->low, 1) << "never below 1 W";
    EXPECT_EQ(estimate->powerRange->high, 50);

    // A range never narrower than 5 W: idle 18 W, sustained 20 W.
    OverallEstimator narrow(profileWith({region(R::chassis, 1)}, 18, 20));
    estimate = narrow.update(readings, 0.0, 19, 0);
    // The top is raised to 18 + 5 = 23 W while the idle end stays, so 19 W is a load of (19 - 18)
    // / 5. The minimum width also keeps that division away from zero.
    EXPECT_EQ(estimate->powerRange, (OverallEstimate::PowerRange{18, 23}));
    EXPECT_DOUBLE_EQ(*estimate->load, 0.2);
}

TEST(OverallEstimator, SlowRegionsKeepTheirShareAgainstHotspots) {
    struct Case {
        double slowWeight, fastWeight;
        double slowShare; // the slow region's share of the estimate
    };
    const Case cases[] = {
        {0.2, 0.3, 0.4},  // 2 × slow bounds the target
        {0.5, 0.3, 0.65}, // at least 65 %
        {0.8, 0.1, 0.8 / 0.9},
        {0.5, 0, 1},
        {0, 0.5, 0},
    };
    // In the second row the weights alone would give the slow region 0.5 / 0.8 = 0.625, so it is
    // raised to 0.65 and the estimate is 40 × 0.65 + 60 × 0.35 = 47. In the third its own 0.89 is
    // already more and stays. A region alone takes the whole share.
    for (const auto& c : cases) {
        std::vector<ThermalProfile::Region> regions;
        RegionReadings readings;
        if (c.slowWeight > 0) {
            regions.push_back(region(R::chassis, c.slowWeight));
            readings[R::chassis] = {{"Ts0P", 40}};
        }
        if (c.fastWeight > 0) {
            regions.push_back(region(R::memory, c.fastWeight));
            readings[R::memory] = {{"Tm0P", 60}};
        }
        OverallEstimator estimator(profileWith(regions));
        // Without power there is no load, so the profile weights are not shifted by the power
        // emphasis.
        auto estimate = estimator.update(readings, 0.0, std::nullopt, 0);
        ASSERT_TRUE(estimate);
        EXPECT_NEAR(estimate->celsius, 40 * c.slowShare + 60 * (1 - c.slowShare), 1e-9) << c.slowWeight;
        EXPECT_NEAR(estimate->coverage, c.slowWeight + c.fastWeight, 1e-12);
        // The largest share comes first, whatever the order in the profile: in the first row
        // memory with 0.6 precedes chassis with 0.4.
        EXPECT_GE(estimate->contributions.front().share, estimate->contributions.back().share);
    }
}

TEST(OverallEstimator, HotspotsWeighMoreTheHarderTheMacWorks) {
    auto profile = profileWith({region(R::chassis, 0.2), region(R::cpu, 0.2), region(R::memory, 0.2)}, 10, 50);
    const RegionReadings readings{
        {R::chassis, {{"Ts0P", 40}}}, {R::cpu, {{"Tp01", 80}}}, {R::memory, {{"Tm0P", 60}}}};
    // Two estimators, because a single one given 10 W and then 50 W would report a filtered power.
    // On a first pass the readings count whole, so the loads are exactly 0 and 1.
    OverallEstimator idle(profile), busy(profile);
    auto atIdle = idle.update(readings, 0.0, 10, 0);
    auto atLoad = busy.update(readings, 0.0, 50, 0);
    EXPECT_EQ(*atLoad->load, 1);
    // At full load the CPU counts twice its profile weight (emphasis 1).
    EXPECT_NEAR(contributionOf(*atIdle, R::cpu).share, contributionOf(*atIdle, R::memory).share, 1e-12);
    EXPECT_NEAR(contributionOf(*atLoad, R::cpu).share, 2 * contributionOf(*atLoad, R::memory).share, 1e-12);
    EXPECT_GT(atLoad->celsius, atIdle->celsius);
    EXPECT_EQ(atLoad->coverage, atIdle->coverage) << "coverage counts profile weights, not effective ones";
}

TEST(OverallEstimator, ConfidenceFollowsCoverageAndTheSlowReferenceRegions) {
    // Coverage alone does not decide. The last row also reaches 0.4, like the battery and chassis
    // row, but stays low because neither reference region is observed.
    struct Case {
        std::vector<ThermalRegion> observed;
        Confidence expected;
    };
    // Weights: battery 0.2, chassis 0.2, board 0.2, cooling 0.15, memory 0.15, cpu 0.05, io 0.05.
    const Case cases[] = {
        {{R::battery, R::chassis, R::cooling, R::memory}, Confidence::high},   // 0.7 with two references
        {{R::battery, R::cooling, R::memory, R::cpu, R::io}, Confidence::medium}, // 0.6, one reference
        {{R::chassis, R::cooling, R::memory, R::cpu, R::io}, Confidence::medium},
        {{R::battery, R::chassis}, Confidence::medium},                           // 0.4 with two references
        {{R::chassis, R::cooling}, Confidence::low},                              // 0.35
        {{R::cooling, R::memory, R::cpu, R::io}, Confidence::low},               // no reference region
    };
    // The weights add up to 1, so coverage is simply the sum of the observed ones. The power
    // region has weight 0 to show that it is not reported as unobserved.
    const auto profile = profileWith({region(R::battery, 0.2), region(R::chassis, 0.2), region(R::board, 0.2),
                                      region(R::cooling, 0.15), region(R::memory, 0.15), region(R::cpu, 0.05),
                                      region(R::io, 0.05), region(R::power, 0)});
    for (const auto& c : cases) {
        RegionReadings readings;
        for (auto r : c.observed) readings[r] = {{"T" + std::string(json::rawValue(r)), 40}};
        OverallEstimator estimator(profile);
        auto estimate = estimator.update(readings, 0.0, std::nullopt, 0);
        ASSERT_TRUE(estimate);
        EXPECT_EQ(estimate->confidence, c.expected) << estimate->coverage;
        for (auto r : estimate->unobserved) {
            EXPECT_NE(r, R::power) << "regions without weight are never missed";
            EXPECT_EQ(std::count(c.observed.begin(), c.observed.end(), r), 0);
        }
        // Seven regions carry weight, and observed and unobserved ones together have to account
        // for them.
        EXPECT_EQ(estimate->unobserved.size() + c.observed.size(), 7u);
    }
}

TEST(OverallEstimator, WithoutUsableReadingsThereIsNoEstimate) {
    OverallEstimator estimator(profileWith({region(R::chassis, 1), region(R::power, 0)}));
    EXPECT_TRUE(estimator.update({{R::chassis, {{"Ts0P", 40}}}}, 0.0, 10, 0));
    EXPECT_TRUE(estimator.latest());
    // The chassis reading of 5 is below the plausible 10, and the good power region reading has
    // weight 0, so nothing is left to average. The first update succeeded, which lets the next
    // check show that latest is cleared and does not keep the old estimate.
    EXPECT_FALSE(estimator.update({{R::chassis, {{"Ts0P", 5}}}, {R::power, {{"Tp0P", 50}}}}, 0.0, 10, 1));
    EXPECT_FALSE(estimator.latest());
    EXPECT_FALSE(estimator.update({}, 0.0, 10, 2));
}

TEST(OverallEstimator, WithoutAProfileItUsesTheStandardOneOfWhatItSees) {
    OverallEstimator estimator;
    const RegionReadings readings{{R::battery, {{"TB0T", 30}}}, {R::chassis, {{"Ts0P", 32}}}, {R::cpu, {{"Tp01", 60}}}};
    auto laptop = estimator.update(readings, 0.5, 10, 0);
    ASSERT_TRUE(laptop);
    EXPECT_NEAR(laptop->coverage, 0.20 + 0.17 + 0.07, 1e-12) << "base weights of a laptop with fans";
    EXPECT_EQ(laptop->powerRange, (OverallEstimate::PowerRange{6, 60}));
    EXPECT_EQ(laptop->confidence, Confidence::medium);
    // The standard profile serves the calculation without being adopted as the estimator's own.
    EXPECT_FALSE(estimator.profile());

    OverallEstimator desktop;
    // With neither a battery reading nor a fan level, another form factor applies: the chassis
    // weighs 0.20 where the laptop had 0.17, and the power range is wider.
    auto withoutBattery = desktop.update({{R::chassis, {{"Ts0P", 32}}}}, std::nullopt, 10, 0);
    EXPECT_NEAR(withoutBattery->coverage, 0.20, 1e-12);
    EXPECT_EQ(withoutBattery->powerRange, (OverallEstimate::PowerRange{12, 100}));
}

TEST(OverallEstimator, AHandEditedStoredProfileCannotMakeTheFilterDiverge) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    auto edited = json::toJson(profileWith({region(R::chassis, 1, 100)}));
    // Taken literally, -300 would give a gain of 1 - exp(2/300), about -0.0067, and each pass
    // would push the value further away from the reading, below the 30 it started from.
    edited["regions"][0]["timeConstant"] = -300;
    defaults.set("thermalProfile", edited);

    OverallEstimator estimator(ThermalProfile::load(defaults));
    ASSERT_TRUE(estimator.profile());
    const RegionReadings cool{{R::chassis, {{"Ts0P", 30}}}}, warm{{R::chassis, {{"Ts0P", 50}}}};
    estimator.update(cool, 0.0, 10, 0);
    std::optional<OverallEstimate> estimate;
    // The passes span 2000 s. Closing a 20 degree gap to within 0.5 takes about 3.7 time
    // constants, so the one in use has to be positive and below roughly 540 s.
    for (int pass = 1; pass <= 1000; ++pass) {
        estimate = estimator.update(warm, 0.0, 10, pass * 2.0);
        ASSERT_GE(estimate->celsius, 30) << pass;
        ASSERT_LE(estimate->celsius, 50) << pass;
    }
    EXPECT_NEAR(estimate->celsius, 50, 0.5);
}

} // namespace
} // namespace aerlo
