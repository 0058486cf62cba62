/*
 * Checks how a Mac is identified: the chip family taken from a brand string, the JSON form of the
 * hardware record, the fallback when the hardware cannot be read, and the sensor counts kept by
 * region. The tests share no state, so their order does not matter.
 */
#include "Platform/JsonCoding.h"
#include "Sensing/HardwareInfo.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(ChipFamily, DetectsFromTheBrandName) {
    // Extra spaces are tolerated but a change of case is not, and the number has to end the word:
    // "Apple M10" is not taken for an M1, nor "Apple M3x" for an M3.
    const std::pair<const char*, ChipFamily> cases[] = {
        {"Apple M1", ChipFamily::m1},
        {"Apple M3 Max", ChipFamily::m3},
        {"Apple M4", ChipFamily::m4},
        {"Apple  M2", ChipFamily::m2},
        {" Apple M5 Pro ", ChipFamily::m5},
        {"Apple M6", ChipFamily::m6},
        {"Apple M7", ChipFamily::unknown},
        {"Apple M10", ChipFamily::unknown},
        {"Apple M0", ChipFamily::unknown},
        {"Apple M", ChipFamily::unknown},
        {"Apple Max", ChipFamily::unknown},
        {"Apple M3x", ChipFamily::unknown},
        {"Apple", ChipFamily::unknown},
        {"apple M3", ChipFamily::unknown},
        {"Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz", ChipFamily::unknown},
        {"", ChipFamily::unknown},
    };
    for (const auto& [brand, family] : cases) EXPECT_EQ(detectChipFamily(brand), family) << brand;
}

TEST(ChipFamily, StoredAsRawValue) {
    EXPECT_EQ(json::encode(ChipFamily::m3), "\"m3\"");
    EXPECT_EQ(json::decode<ChipFamily>("\"unknown\""), ChipFamily::unknown);
    // An unlisted raw value throws instead of becoming unknown, which is a stored value of its
    // own.
    EXPECT_THROW(json::decode<ChipFamily>("\"m9\""), json::DecodingError);
}

TEST(HardwareInfo, EncodesItsThreeKeys) {
    const HardwareInfo info{"Mac15,6", "Apple M3 Pro", "Version 26.1 (Build 25B78)"};
    EXPECT_EQ(json::toJson(info),
              json::Json::parse(R"json({"model":"Mac15,6","chip":"Apple M3 Pro","system":"Version 26.1 (Build 25B78)"})json"));
    EXPECT_EQ(json::decode<HardwareInfo>(json::encode(info)), info);
    // The system key is absent here, and a partial record is refused.
    EXPECT_THROW(json::decode<HardwareInfo>(R"({"model":"Mac15,6","chip":"Apple M3 Pro"})"), json::DecodingError);
}

TEST(HardwareInfo, UnknownWithoutTheSimulatedMac) {
    testing::TemporaryDirectory nowhere;
    // The path lies in a new directory where no socket exists, and has to be set before the read.
    testing::ScopedEnvironment socket("AERLO_SMC_SOCKET", (nowhere / "absent.sock").string());
    const HardwareInfo info = HardwareInfo::read();
    EXPECT_EQ(info.model, "Unknown");
    EXPECT_EQ(info.chip, "Unknown");
    EXPECT_EQ(info.system, "Unknown");
    EXPECT_EQ(MachineDescription::readMarketingName(), std::nullopt);
}

TEST(MachineDescription, AlwaysCountsEveryRegion) {
    MachineDescription description;
    EXPECT_EQ(description.sensorCounts.size(), 10u);
    EXPECT_TRUE(description.observedRegions().empty());
    // The gpu is set first, yet the result follows region order and skips regions still at zero.
    description.sensorCounts[ThermalRegion::gpu] = 2;
    description.sensorCounts[ThermalRegion::battery] = 1;
    EXPECT_EQ(description.observedRegions(), (std::vector<ThermalRegion>{ThermalRegion::battery, ThermalRegion::gpu}));
}

} // namespace
} // namespace aerlo
