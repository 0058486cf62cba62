/*
 * Checks how controller keys are classified, discovered and read as temperatures, against a fake
 * controller instead of real hardware. The first test covers classification on its own. The later
 * ones wrap a FakeSmc's transport in an SMC, let discover() sort the listed keys into sources,
 * regions, informational and unknown ones, and then read through that result. Discovery comes
 * before reading because the reads use the key lists it stored. The fake stays reachable after the
 * SMC is built, so a test can make a key fail later and see the next read change.
 */
#include "Sensing/SMC.h"
#include "Sensing/TemperatureSensors.h"
#include "Support/FakeSmc.h"

#include <gtest/gtest.h>
#include <limits>

namespace aerlo {
namespace {

using testing::FakeSmc;
using F = ChipFamily;
using R = ThermalRegion;
using S = TemperatureSource;

// NaN is neither below nor above any limit, so it needs its own case beside the out-of-range
// numbers.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(TemperatureSensors, ClassifiesKeysAndPlacesThemInRegions) {
    struct Case {
        const char* key;
        ChipFamily family;
        KeyClass kind;
        // Empty when no region takes the key, which can happen even to a key that has a kind:
        // "TaXX" is airflow but belongs nowhere.
        std::optional<ThermalRegion> region;
    };
    // A default KeyClass is the expected answer for keys that are not recognised.
    const KeyClass nothing{};
    const Case cases[] = {
        {"Tp01", F::m1, KeyClass::of(S::cpu), R::cpu},
        {"Tp01", F::unknown, KeyClass::of(S::cpu), R::cpu},
        {"Te05", F::m4, KeyClass::of(S::cpu), R::cpu},
        {"Tg0f", F::m2, KeyClass::of(S::gpu), R::gpu},
        {"Tm02", F::m5, KeyClass::of(S::memory), R::memory},
        {"TH0a", F::m1, KeyClass::of(S::ssd), R::storage},
        {"TB1T", F::m6, KeyClass::of(S::battery), R::battery},
        {"TaLP", F::m2, KeyClass::informational("Airflow"), R::cooling},
        {"TaRF", F::m2, KeyClass::informational("Airflow"), R::cooling},
        {"TaTP", F::m2, KeyClass::informational("Airflow"), R::cooling},
        {"TaXX", F::m2, KeyClass::informational("Airflow"), std::nullopt},
        {"TW0P", F::m1, KeyClass::informational("Wi-Fi"), R::io},
        {"Ts0P", F::m3, KeyClass::informational("Chassis"), R::chassis},
        {"Ts9P", F::m3, KeyClass::informational("Chassis"), R::chassis},
        {"Ts1S", F::m3, KeyClass::informational("Chassis"), std::nullopt},
        {"TsAP", F::m3, KeyClass::informational("Chassis"), std::nullopt},
        // "Tf" keys mean something on m3 alone.
        {"Tf04", F::m3, KeyClass::of(S::cpu), R::cpu},
        {"Tf44", F::m3, KeyClass::of(S::cpu), R::cpu},
        {"Tf14", F::m3, KeyClass::of(S::gpu), R::gpu},
        {"Tf2A", F::m3, KeyClass::of(S::gpu), R::gpu},
        {"Tf34", F::m3, nothing, std::nullopt},
        {"Tf04", F::m2, nothing, std::nullopt},
        {"Tf14", F::m4, nothing, std::nullopt},
        {"Tf04", F::unknown, nothing, std::nullopt},
        // Unknown prefixes, case, and anything but four characters beginning "T".
        {"Tx01", F::m1, nothing, std::nullopt},
        {"Th01", F::m1, nothing, std::nullopt},
        {"TC0P", F::m1, nothing, std::nullopt},
        {"Tp012", F::m1, nothing, std::nullopt},
        {"Ts0", F::m1, nothing, std::nullopt},
        {"tp01", F::m1, nothing, std::nullopt},
        {"FNum", F::m1, nothing, std::nullopt},
        {"", F::m1, nothing, std::nullopt},
    };
    for (const auto& c : cases) {
        // The family is printed too, since one key can appear under several families with
        // different answers, as "Tf04" does.
        EXPECT_EQ(TemperatureSensors::classifyKey(c.key, c.family), c.kind) << c.key << " " << json::rawValue(c.family);
        EXPECT_EQ(TemperatureSensors::regionOfKey(c.key, c.family), c.region) << c.key << " " << json::rawValue(c.family);
    }
}

// A controller with keys of every kind, listed in this order.
FakeSmc mixedController() {
    FakeSmc smc;
    // Entered first to hold the first place in the listing; its value is set once the other keys
    // are in.
    smc.setNumber("#KEY", "ui32", 0);
    smc.setNumber("FNum", "ui8 ", 1);
    smc.setNumber("Tp01", "flt ", 55);
    smc.setNumber("Tf04", "flt ", 60);
    smc.setNumber("TB0T", "sp78", 31);
    smc.setNumber("TaLP", "flt ", 35);
    smc.setNumber("Ts0P", "sp78", 33);
    smc.setNumber("Ts1S", "flt ", 32);
    smc.setNumber("Tx99", "flt ", 40);
    smc.setNumber("TC0P", "ui16", 40);  // not a temperature type: ignored entirely
    smc.setNumber("Tp02", "flt ", 57);
    smc.setNumber("Tg05", "flt ", 50);
    smc.failReads("Tg05", SMCResult::keyNotReadable); // unreadable: left out
    // Twelve counts every key entered above, "#KEY" itself and the unreadable "Tg05" included.
    // Whoever adds a key has to raise it.
    smc.setNumber("#KEY", "ui32", 12);
    return smc;
}

TEST(TemperatureSensors, DiscoveryKeepsReadableTemperatureKeysInListingOrder) {
    auto fake = mixedController();
    SMC smc(fake.transport());

    // On m3 "Tf04" is a CPU key, so it sits between "Tp01" and "Tp02" just as it was listed.
    const auto m3 = TemperatureSensors::discover(smc, F::m3);
    EXPECT_EQ(m3.family, F::m3);
    // There is no GPU entry at all, not an empty one, because the sole GPU key cannot be read.
    EXPECT_EQ(m3.keys, (std::map<S, std::vector<std::string>>{{S::cpu, {"Tp01", "Tf04", "Tp02"}},
                                                              {S::battery, {"TB0T"}}}));
    EXPECT_EQ(m3.informational,
              (std::map<std::string, std::string>{{"TaLP", "Airflow"}, {"Ts0P", "Chassis"}, {"Ts1S", "Chassis"}}));
    // "TC0P" has an unknown prefix as well, but its ui16 type drops it before it could be reported
    // as unknown.
    EXPECT_EQ(m3.unknownKeys, (std::vector<std::string>{"Tx99"}));
    // "Ts1S" is informational above yet absent here: it counts as chassis by kind, but has no
    // region.
    EXPECT_EQ(m3.regions, (std::map<R, std::vector<std::string>>{{R::cpu, {"Tp01", "Tf04", "Tp02"}},
                                                                 {R::battery, {"TB0T"}},
                                                                 {R::cooling, {"TaLP"}},
                                                                 {R::chassis, {"Ts0P"}}}));

    // The same controller seen as an m2: "Tf04" loses its meaning there and moves from the CPU
    // lists to the unknown keys, ahead of "Tx99" as listed.
    const auto m2 = TemperatureSensors::discover(smc, F::m2);
    EXPECT_EQ(m2.keys.at(S::cpu), (std::vector<std::string>{"Tp01", "Tp02"}));
    EXPECT_EQ(m2.unknownKeys, (std::vector<std::string>{"Tf04", "Tx99"}));
    EXPECT_EQ(m2.regions.at(R::cpu), (std::vector<std::string>{"Tp01", "Tp02"}));

    FakeSmc silent;
    silent.failCalls("#KEY", KernReturn::notResponding);
    SMC unlisted(silent.transport());
    // When the key count cannot be fetched, the result is an empty set that still carries the
    // family, not an error.
    EXPECT_EQ(TemperatureSensors::discover(unlisted, F::m1), TemperatureSensors{F::m1});
}

TEST(TemperatureSensors, ASourceReadsItsHottestPlausibleSensor) {
    struct Case {
        std::vector<double> values;
        std::optional<double> expected;
    };
    // The plausible range is 1 to 130 with both ends included: 1 and 130 are accepted, 0.5 and 131
    // are not.
    const Case cases[] = {
        {{40, 52}, 52},
        {{0.5, 131, nan, 45}, 45},
        {{1}, 1},
        {{130, 20}, 130},
        {{0.5, 131, nan}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        FakeSmc fake;
        // Names a key the fake does not have, placed first to show that a failed read does not end
        // the search.
        std::vector<std::string> keys{"Tmissing"};
        for (size_t i = 0; i < c.values.size(); ++i) {
            keys.push_back("Tp0" + std::to_string(i));
            fake.setNumber(keys.back(), "flt ", c.values[i]);
        }
        fake.setNumber("Tbad", "ui32", 200); // decodes, but only as a plain number: still range-checked
        keys.push_back("Tbad");
        SMC smc(fake.transport());
        // For {0.5, 131, NaN, 45} the keys are "Tmissing", "Tp00" to "Tp03" and "Tbad". Just 45
        // passes, so it wins although 131 and 200 are larger. With no plausible value the answer
        // is empty, not 0.
        EXPECT_EQ(TemperatureSensors::readSource(smc, keys), c.expected) << ::testing::PrintToString(c.values);
    }
}

TEST(TemperatureSensors, ReadsSourcesAndRegionsFromTheDiscoveredKeys) {
    auto fake = mixedController();
    fake.setNumber("Tm01", "flt ", 5); // too cold for the estimator; region readings leave judging to it
    fake.setNumber("PSTR", "flt ", 12);
    // Two keys were added to the twelve, so the count has to follow.
    fake.setNumber("#KEY", "ui32", 14);
    SMC smc(fake.transport());
    const auto sensors = TemperatureSensors::discover(smc, F::m3);

    // The hottest of 55, 60 and 57.
    EXPECT_EQ(sensors.read(S::cpu, smc), 60);
    EXPECT_EQ(sensors.read(S::battery, smc), 31);
    EXPECT_EQ(sensors.read(S::gpu, smc), std::nullopt);
    // 5 lies within the 1 to 130 accepted for a source, so it is returned here even though the
    // estimator finds it too cold.
    EXPECT_EQ(sensors.read(S::memory, smc), 5);
    EXPECT_EQ(sensors.read(S::ssd, smc), std::nullopt);

    const auto readings = sensors.readRegions(smc);
    EXPECT_EQ(readings, (RegionReadings{{R::battery, {{"TB0T", 31}}},
                                        {R::chassis, {{"Ts0P", 33}}},
                                        {R::cooling, {{"TaLP", 35}}},
                                        {R::memory, {{"Tm01", 5}}},
                                        {R::cpu, {{"Tp01", 55}, {"Tf04", 60}, {"Tp02", 57}}}}));

    // Overall is a one-shot estimate over the same readings; the fan has no level (no speed keys).
    OverallEstimator estimator;
    // The 12 is the "PSTR" value set above. A fresh estimator matters: one that had already been
    // updated could give another figure than the one-shot read.
    const auto expected = estimator.update(readings, std::nullopt, 12, 0);
    ASSERT_TRUE(expected);
    EXPECT_EQ(sensors.read(S::overall, smc), expected->celsius);

    // The keys fail after discovery, so they are still in the stored lists and the failure shows
    // up while reading.
    fake.failReads("TB0T", SMCResult::keyNotReadable);
    fake.failReads("Ts0P", SMCResult::keyNotReadable);
    // A region without a single readable key is left out of the map instead of being present and
    // empty.
    EXPECT_FALSE(sensors.readRegions(smc).contains(R::battery));
    EXPECT_EQ(sensors.read(S::battery, smc), std::nullopt);
}

} // namespace
} // namespace aerlo
