#include "Platform/Paths.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(Paths, EverythingMovesUnderAerloHome) {
    testing::TemporaryHome home;
    ::unsetenv("AERLO_SMC_SOCKET");
    EXPECT_EQ(Paths::thermalFolder(), home.path() / "data/com.mellorin.aerlo/Thermal");
    EXPECT_EQ(Paths::workloadsFolder(), home.path() / "data/com.mellorin.aerlo/Workloads");
    EXPECT_EQ(Paths::appGroupContainer(), home.path() / "data/QHT90315RW.com.mellorin.aerlo");
    EXPECT_EQ(Paths::defaultsFile(), home.path() / "config/com.mellorin.aerlo.json");
    EXPECT_EQ(Paths::cacheHome(), home.path() / "cache");
    EXPECT_EQ(Paths::stateHome(), home.path() / "state");
    EXPECT_EQ(Paths::smcSocket(), home.path() / "run/aerlo-smc.sock");
    ::setenv("AERLO_SMC_SOCKET", "/tmp/elsewhere.sock", 1);
    EXPECT_EQ(Paths::smcSocket(), "/tmp/elsewhere.sock");
    ::unsetenv("AERLO_SMC_SOCKET");
}

} // namespace
} // namespace aerlo
