// Hold-performance tallies: which intervals count, over-target time, fan changes and travel, the fan level of a
// pass, and the stored form.
#include "AdaptiveCooling/HoldPerformance.h"

#include "Platform/UserDefaults.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace aerlo {
namespace {

using Sample = HoldPerformance::Sample;
// Compares false with `<`, `>` and `==`, so a check written as "refuse what is too large" would
// let it through.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The defaults sit 1 °C under the 70 °C target with the fan at half, so a call names just the
// readings its case is about.
Sample at(double seconds, double temperature = 69, double fan = 0.5) {
    return {.seconds = seconds, .fan = fan, .temperature = temperature, .target = 70};
}

TEST(HoldPerformance, OnlyShortIntervalsWithFiniteReadingsCount) {
    struct Row {
        Sample sample;
        double minutes; // tallied; 0 when refused
    };
    // 1.5 s is 1.5 / 60 = 0.025 minutes. 10 s still counts and 10.5 s does not; a NaN or infinite
    // temperature or fan refuses the interval even when its length is good.
    const std::vector<Row> rows = {
        {at(1.5), 0.025},   {at(10), 10.0 / 60}, {at(10.5), 0}, {at(0), 0},
        {at(-1.5), 0},      {at(nan), 0},        {at(1.5, nan), 0}, {at(1.5, 69, nan), 0},
        {at(1.5, 69, std::numeric_limits<double>::infinity()), 0},
    };
    for (const auto& row : rows) {
        HoldPerformance::Tally tally;
        // The result of `add` must agree with the tally: true when time was added, false when the
        // fresh tally stays at 0 minutes.
        EXPECT_EQ(tally.add(row.sample), row.minutes > 0) << row.sample.seconds;
        EXPECT_DOUBLE_EQ(tally.minutes, row.minutes) << row.sample.seconds << " s, " << row.sample.temperature;
    }
}

TEST(HoldPerformance, OverTargetTimeStartsHalfADegreeAboveAndNotWhileUnreachable) {
    HoldPerformance::Tally tally;
    // 70.5 is exactly half a degree above the target of 70 and does not count yet.
    tally.add(at(6, 70.5));
    EXPECT_EQ(tally.overMinutes, 0);
    // The excess is measured from 70.5, not from 70: 71.5 gives 1 °C for 6 s, which is 0.1 degree
    // minutes. 73 then adds 2.5 × 0.1.
    tally.add(at(6, 71.5));
    EXPECT_DOUBLE_EQ(tally.overMinutes, 0.1);
    EXPECT_DOUBLE_EQ(tally.overDegreeMinutes, 0.1);
    tally.add(at(6, 73));
    EXPECT_DOUBLE_EQ(tally.overDegreeMinutes, 0.1 + 2.5 * 0.1);

    // Full fans at 80 °C with the target marked unreachable: the time and the fan level are still
    // tallied, the excess is not held against the hold.
    auto unreachable = at(6, 80, 1);
    unreachable.unreachable = true;
    HoldPerformance::Tally out;
    out.add(unreachable);
    EXPECT_DOUBLE_EQ(out.minutes, 0.1);
    EXPECT_DOUBLE_EQ(out.fanMinutes, 0.1);
    EXPECT_EQ(out.overMinutes, 0);
    EXPECT_EQ(out.overDegreeMinutes, 0);
}

// Two levels are kept apart: travel adds up the steps from the last sample, while a change is
// judged against the settled level. Small steps in one direction thus still add up to a change.
TEST(HoldPerformance, FanChangesCountMovesFromTheSettledLevel) {
    HoldPerformance::Tally tally;
    tally.add(at(6, 69, 0.50));
    EXPECT_EQ(tally.fanTravel, 0);
    EXPECT_EQ(tally.settledFan, 0.5);
    tally.add(at(6, 69, 0.54)); // 0.04 from the settled level: no change, the settled level stays
    tally.add(at(6, 69, 0.58)); // 0.08 from it: a change
    EXPECT_EQ(tally.fanChanges, 1);
    EXPECT_EQ(tally.settledFan, 0.58);
    tally.add(at(6, 69, 0.52)); // 0.06 back down: a change
    EXPECT_EQ(tally.fanChanges, 2);
    // Travel includes the first 0.04 step, which was no change. The first sample adds nothing,
    // having no level before it.
    EXPECT_NEAR(tally.fanTravel, 0.04 + 0.04 + 0.06, 1e-12);
    tally.add(at(6, 69, 1.4)); // tallied at most 1
    EXPECT_EQ(tally.lastFan, 1.0);
    // Five samples of 0.1 minutes each, weighted by their fan level, with 1.4 entering as 1: 0.1 ×
    // 3.14 = 0.314.
    EXPECT_NEAR(tally.fanMinutes, 0.1 * (0.5 + 0.54 + 0.58 + 0.52 + 1), 1e-12);
}

TEST(HoldPerformance, FanLevelOfAPass) {
    const Fan low{.actual = 1000, .minimum = 1200, .maximum = 6000};
    const Fan half{.actual = 3000, .minimum = 2000, .maximum = 4000};
    const Fan over{.actual = 7000, .minimum = 1200, .maximum = 6000};
    // Each fan is placed in its own range, held to 0 to 1, and then averaged: 1000 lies below the
    // minimum and gives 0, 3000 between 2000 and 4000 gives 0.5, so the mean is 0.25.
    EXPECT_DOUBLE_EQ(HoldPerformance::fanLevel({low, half}), 0.25);
    EXPECT_DOUBLE_EQ(HoldPerformance::fanLevel({half, over}), 0.75);
    // Without fans there is no level, and the non-finite result is one that `Tally::add` refuses.
    EXPECT_FALSE(std::isfinite(HoldPerformance::fanLevel({})));
    // A fan whose range is empty makes the pass unusable, whatever it reads.
    for (double actual : {1200.0, 1500.0})
        EXPECT_FALSE(std::isfinite(HoldPerformance::fanLevel({half, {.actual = actual, .minimum = 1200, .maximum = 1200}})));
}

TEST(HoldPerformance, StoredFormKeepsTheCountsAndNotTheLastLevels) {
    // The process id keeps test processes that run side by side out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("holdperformance-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    UserDefaults defaults(dir / "defaults.json");
    EXPECT_EQ(HoldPerformance::load(defaults), HoldPerformance{});

    HoldPerformance performance;
    // Each sample is 1.5 °C above 70.5 for 0.1 minutes, which makes the 0.3 degree minutes below;
    // the fan's move from 0.4 to 0.6 is the one change.
    performance.standard.add(at(6, 72, 0.4));
    performance.standard.add(at(6, 72, 0.6));
    HoldPerformance::save(defaults, performance);
    auto loaded = HoldPerformance::load(defaults);
    EXPECT_EQ(loaded.standard.fanChanges, 1);
    EXPECT_DOUBLE_EQ(loaded.standard.overDegreeMinutes, 0.3);
    // With no last level restored, the first sample after a load adds no travel for the time in
    // between.
    EXPECT_FALSE(loaded.standard.lastFan || loaded.standard.settledFan);

    auto broken = performance;
    // One NaN in either tally keeps the whole value from replacing what is stored.
    broken.adaptive.minutes = nan;
    HoldPerformance::save(defaults, broken);
    EXPECT_EQ(HoldPerformance::load(defaults), loaded) << "the previous value stays";

    // The adaptive tally lacks `fanChanges` and `fanTravel`. These two may be absent and then load
    // as 0, while a missing `overMinutes` below discards both tallies.
    defaults.set("holdPerformance", json::parse(R"({
        "adaptive": {"minutes": 3, "overMinutes": 1, "overDegreeMinutes": 0.5, "fanMinutes": 2},
        "standard": {"minutes": 1, "overMinutes": 0, "overDegreeMinutes": 0, "fanMinutes": 0,
                     "fanChanges": 4, "fanTravel": 0.3}})"));
    const auto older = HoldPerformance::load(defaults);
    EXPECT_EQ(older.adaptive.fanChanges, 0);
    EXPECT_EQ(older.adaptive.fanTravel, 0);
    EXPECT_EQ(older.standard.fanChanges, 4);
    auto noOver = *defaults.value("holdPerformance");
    noOver["adaptive"].erase("overMinutes");
    defaults.set("holdPerformance", noOver);
    EXPECT_EQ(HoldPerformance::load(defaults), HoldPerformance{});
    std::filesystem::remove_all(dir);
}

// A stored tally with numbers no tally reaches (a hand-edited or damaged value) is refused as a whole.
TEST(HoldPerformance, ValuesNoTallyReachesAreRefusedOnLoad) {
    const auto dir = std::filesystem::temp_directory_path() / ("holdperformance-range-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    UserDefaults defaults(dir / "defaults.json");
    const json::Json fine = {{"minutes", 10}, {"overMinutes", 2}, {"overDegreeMinutes", 3}, {"fanMinutes", 5},
                             {"fanChanges", 4}, {"fanTravel", 0.5}};
    defaults.set("holdPerformance", {{"adaptive", fine}, {"standard", fine}});
    EXPECT_EQ(HoldPerformance::load(defaults).standard.minutes, 10);
    // `overMinutes` of 11 and `fanMinutes` of 1e300 are finite and positive but exceed the 10
    // minutes tallied, and 1e308 changes fit no integer type.
    const std::pair<const char*, double> cases[] = {
        {"minutes", 1e308}, {"minutes", -1}, {"overMinutes", 11}, {"fanMinutes", 1e300},
        {"overDegreeMinutes", -0.5}, {"fanChanges", 1e308}, {"fanTravel", -1e-3},
    };
    for (const auto& [key, value] : cases) {
        auto stored = fine;
        stored[key] = value;
        // Just the standard tally is damaged, so the empty result shows that a good adaptive tally
        // is not kept on its own.
        defaults.set("holdPerformance", {{"adaptive", fine}, {"standard", stored}});
        EXPECT_EQ(HoldPerformance::load(defaults), HoldPerformance{}) << key << " = " << value;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace aerlo
