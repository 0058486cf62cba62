// The sleep watch's subscription to a real simulated Mac, which also carries the thermal state the daemon acts on.

#include "Platform/Clock.h"
#include "Platform/SleepWatch.h"
#include "Support/SimulatedMac.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace aerlo {
namespace {

// Runs `loop` on this thread through `steps` in order: each waits until its condition holds, then acts. A loop
// stops for good, so the whole script runs in one go; a step that waits more than 10 s fails the test.
struct Step {
    std::function<bool()> until;
    std::function<void()> then = [] {};
};

void runSteps(EventLoop& loop, std::vector<Step> steps) {
    std::size_t next = 0;
    double deadline = uptime() + 10;
    loop.every(0.01, 0.01, [&] {
        for (; next < steps.size() && steps[next].until(); ++next, deadline = uptime() + 10) steps[next].then();
        if (next < steps.size() && uptime() > deadline) ADD_FAILURE() << "step " << next << " never came";
        if (next == steps.size() || uptime() > deadline) loop.stop();
    });
    loop.run();
}

void heatCpu(testing::SimulatedMac& mac, double celsius) {
    mac.request({{"cmd", "setTemperature"}, {"region", "cpu"}, {"celsius", celsius}});
}

TEST(SleepWatch, FollowsTheSimulatedMacsThermalStateAndSleep) {
    std::optional<testing::SimulatedMac> mac(std::in_place);
    heatCpu(*mac, 101); // serious before the watch subscribes: it asks once on subscribing
    EventLoop loop("test.sleep-watch");
    int sleeps = 0;
    SleepWatch watch(loop, [&] { ++sleeps; });
    ASSERT_TRUE(watch.watchesSimulator());
    EXPECT_EQ(watch.thermalState(), ThermalState::serious);

    // Then the events tell each change, with sleep on the same subscription; a state nobody tells any more is not
    // kept: gone with the Mac, asked again when it is back.
    runSteps(loop, {
        {[] { return true; }, [&] { heatCpu(*mac, 110); }},
        {[&] { return watch.thermalState() == ThermalState::critical; }, [&] { heatCpu(*mac, 60); }},
        {[&] { return watch.thermalState() == ThermalState::nominal; }, [&] { mac->request({{"cmd", "sleep"}}); }},
        {[&] { return sleeps == 1; }, [&] { mac.reset(); }},
        {[&] { return !watch.watchesSimulator() && !watch.thermalState(); }},
    });
    mac.emplace();
    heatCpu(*mac, 101);
    watch.connectSimulator();
    EXPECT_EQ(watch.thermalState(), ThermalState::serious);
}

} // namespace
} // namespace aerlo
