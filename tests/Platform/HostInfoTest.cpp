/*
 * Checks how HostInfo parses the kernel's CPU tick counters, and what its queries answer when no
 * simulator socket exists. The parsing cases use fixed text, apart from one last reading of the
 * running machine; the other test points the socket's environment variable into an empty temporary
 * folder.
 */
#include "Platform/HostInfo.h"
#include "Platform/Paths.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(HostInfo, LoadTicksFoldInterruptsIntoSystemAndWaitIntoIdle) {
    // System is 30 + 3 + 2 = 35 and idle is 1000 + 20 = 1020. The cpu0 line counts one core and
    // must not be added to the total.
    const auto ticks = HostInfo::parseCpuLoadTicks("cpu  100 5 30 1000 20 3 2 0 0 0\ncpu0 50 2 15 500 10 1 1 0 0 0\n");
    ASSERT_TRUE(ticks);
    EXPECT_EQ(ticks->user, 100u);
    EXPECT_EQ(ticks->nice, 5u);
    EXPECT_EQ(ticks->system, 35u);
    EXPECT_EQ(ticks->idle, 1020u);
    EXPECT_FALSE(HostInfo::parseCpuLoadTicks("intr 1 2 3\n"));
    EXPECT_FALSE(HostInfo::parseCpuLoadTicks("cpu 1 2\n"));
    EXPECT_FALSE(HostInfo::parseCpuLoadTicks("cpu 1 2 x 4\n"));
    // Four counters are enough: the absent ones add nothing, so system stays 3 and idle 4.
    const auto oldKernel = HostInfo::parseCpuLoadTicks("cpu 1 2 3 4\n");
    ASSERT_TRUE(oldKernel);
    EXPECT_EQ(oldKernel->system, 3u);
    EXPECT_EQ(oldKernel->idle, 4u);
    EXPECT_TRUE(HostInfo::cpuLoadTicks());
}

TEST(HostInfo, WithoutTheSimulatedMacNothingIsMadeUp) {
    testing::TemporaryDirectory nowhere;
    testing::ScopedEnvironment socket("AERLO_SMC_SOCKET", (nowhere / "smc.sock").string());
    EXPECT_EQ(Paths::simulatorControlSocket(), nowhere / "smc-control.sock");
    EXPECT_EQ(HostInfo::sysctlString("hw.model"), std::nullopt);
    EXPECT_EQ(HostInfo::deviceTreeProductName(), std::nullopt);
    EXPECT_EQ(HostInfo::operatingSystemVersionString(), std::nullopt);
    EXPECT_EQ(HostInfo::thermalState(), ThermalState::nominal);
}

} // namespace
} // namespace aerlo
