/*
 * Checks when a workload forecast is worth sending to the helper. shouldSend takes the present
 * forecast, or none, and the current time in seconds, and it remembers what it last sent, so each
 * answer depends on the calls before it. reset clears that memory.
 */
#include "Helper/PowerForecastSchedule.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(PowerForecastSchedule, SendsNewMovedStaleAndEndedForecastsOnly) {
    struct Step {
        std::optional<WorkloadForecast> present;
        double now;
        bool sends;
        const char* why;
    };
    const WorkloadForecast build{40, 0.5, "busy:cc1plus"};
    // The rows form one timeline and can't be reordered. Changes are measured from the last
    // forecast sent, not the last one seen: after 30 W is sent at 22 s, 31.5 W is held back, and
    // 32 W goes out because it is 2 W from 30.
    const Step steps[] = {
        {std::nullopt, 0, true, "the first pass sends zeros"},
        {std::nullopt, 0.5, false, "and only once"},
        {build, 1, true, "a new forecast"},
        {build, 2, false, "unchanged"},
        {WorkloadForecast{41.9, 0.59, "busy:cc1plus"}, 3, false, "moved by less than 2 W and 0.1"},
        {WorkloadForecast{42, 0.5, "busy:cc1plus"}, 3.5, true, "power moved by 2 W"},
        {WorkloadForecast{42, 0.6, "busy:cc1plus"}, 4, true, "confidence moved by 0.1"},
        {WorkloadForecast{42, 0.6, "busy:ld"}, 4.5, true, "another activity"},
        {WorkloadForecast{42, 0.6, "busy:ld"}, 9.4, false, "sent 4.9 s ago"},
        {WorkloadForecast{42, 0.6, "busy:ld"}, 9.5, true, "sent 5 s ago"},
        {std::nullopt, 10, true, "the forecast ended: zeros once"},
        {std::nullopt, 20, false, "zeros only once"},
        {build, 21, true, "a forecast again"},
        {WorkloadForecast{30, 0.6, "busy:cc1plus"}, 22, true, "moved"},
        {WorkloadForecast{31.5, 0.65, "busy:cc1plus"}, 23, false, "1.5 W and 0.05 within 5 s"},
        {WorkloadForecast{32, 0.65, "busy:cc1plus"}, 24, true, "2 W from what was sent"},
        {WorkloadForecast{32, 0.65, "front:Mail"}, 24.5, true, "the same power for another activity"},
    };
    // One schedule serves all the steps, so that its memory carries over.
    PowerForecastSchedule schedule;
    for (const auto& step : steps) EXPECT_EQ(schedule.shouldSend(step.present, step.now), step.sends) << step.why;
}

TEST(PowerForecastSchedule, AResetForgetsWhatWasSent) {
    PowerForecastSchedule schedule;
    const WorkloadForecast forecast{30, 0.8, "front:Xcode"};
    EXPECT_TRUE(schedule.shouldSend(forecast, 0));
    // Without the reset, the same forecast one second later would be held back as unchanged.
    schedule.reset();
    EXPECT_TRUE(schedule.shouldSend(forecast, 1)) << "after a reset the same forecast counts as new";
    schedule.reset();
    EXPECT_TRUE(schedule.shouldSend(std::nullopt, 2)) << "after a reset even no forecast is sent afresh";
    EXPECT_FALSE(schedule.shouldSend(std::nullopt, 3));
}

} // namespace
} // namespace aerlo
