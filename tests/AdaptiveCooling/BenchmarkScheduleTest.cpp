// The benchmark's schedule: the order of the steps, the workloads' demand over time and the time estimate.
#include "AdaptiveCooling/BenchmarkSchedule.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Kind = BenchmarkVerdict::Kind;

// Flattens a schedule to "name:setup " per step, with a space after the last one too, so the
// expected strings end in a space.
std::string describe(const std::vector<BenchmarkStep>& steps) {
    std::string text;
    for (const auto& step : steps) text += step.workload.name + ":" + step.setup + " ";
    return text;
}

// Each workload's setups run in mirrored order, so a slow drift over the session weighs on them
// alike: in a quick block "00" takes positions 0 and 3, "11" takes 1 and 2, and both sum to 3.
TEST(BenchmarkSchedule, EachWorkloadRunsItsSetupsEarlyAndLate) {
    auto quick = makeSchedule(Kind::quick);
    EXPECT_EQ(describe(quick), "burst:00 burst:11 burst:11 burst:00 sustained:00 sustained:11 sustained:11 "
                               "sustained:00 repeated:00 repeated:11 repeated:11 repeated:00 ");

    auto comprehensive = makeSchedule(Kind::comprehensive);
    ASSERT_EQ(comprehensive.size(), 40u);
    std::string ramp;
    // Eight steps per workload put the fifth one, the ramp, at 32 to 39.
    for (size_t i = 32; i < 40; ++i) ramp += comprehensive[i].workload.name + ":" + comprehensive[i].setup + " ";
    EXPECT_EQ(ramp, "ramp:00 ramp:10 ramp:01 ramp:11 ramp:11 ramp:01 ramp:10 ramp:00 ");
    EXPECT_EQ(comprehensive[24].workload.name, "gpu");
    // A step's order must equal its index, since the verdict pairs runs by their distance in
    // order.
    for (const auto* schedule : {&quick, &comprehensive})
        for (size_t i = 0; i < schedule->size(); ++i) EXPECT_EQ((*schedule)[i].order, static_cast<int64_t>(i));
}

TEST(BenchmarkSchedule, DemandFollowsTheWorkloadsProfileFromTheStartOfItsWorkingPhase) {
    struct Case {
        const char* workload;
        double elapsed;
        BenchmarkDemand demand;
    };
    // The edges matter here. "repeated" works for 30 s and rests for 30 s, and second 30 already
    // belongs to the rest; 179 s is 59 s into its third cycle. The ramp reaches half demand at 120
    // s and stays at 1 from 240 s on.
    const Case cases[] = {
        {"burst", 10, {1.0, false}},      {"sustained", 100, {0.75, false}}, {"repeated", 0, {1.0, false}},
        {"repeated", 29.9, {1.0, false}}, {"repeated", 30, {0.0, false}},    {"repeated", 60, {1.0, false}},
        {"repeated", 179, {0.0, false}},  {"gpu", 50, {0.15, true}},         {"ramp", 0, {0.0, false}},
        {"ramp", 120, {0.5, false}},      {"ramp", 240, {1.0, false}},       {"ramp", 280, {1.0, false}},
    };
    for (const auto& c : cases) {
        auto workload = std::find_if(allWorkloads().begin(), allWorkloads().end(),
                                     [&](const BenchmarkWorkload& w) { return w.name == c.workload; });
        // Stops the test before a misspelt name would dereference the end iterator.
        ASSERT_NE(workload, allWorkloads().end()) << c.workload;
        EXPECT_EQ(workload->demandAt(c.elapsed), c.demand) << c.workload << " at " << c.elapsed;
    }
}

TEST(BenchmarkSchedule, EstimateCountsWorkTailAndACoolDownPerStep) {
    EXPECT_EQ(estimatedMinutes(Kind::quick), 60);
    EXPECT_EQ(estimatedMinutes(Kind::comprehensive), 220);
}

} // namespace
} // namespace aerlo
