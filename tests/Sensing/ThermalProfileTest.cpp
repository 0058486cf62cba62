/*
 * Checks the thermal profile of a Mac: how raw figures are normalised, which standard profile a
 * machine gets, and how profiles are encoded, stored and loaded. Most tests build a profile with
 * emptyProfile() or from a machine() description, pass it through normalized(), standard() or
 * JSON, and look regions up by name, since normalising fills in and sorts the list. Normalising a
 * profile twice has to give the same result as once, apart from rounding in the weights. The
 * storage tests each use their own temporary folder, so no settings carry over between them.
 */
#include "Platform/UserDefaults.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/ThermalProfile.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>

namespace aerlo {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
using R = ThermalRegion;

// Starts with no regions and leaves the power figures at the struct's own defaults, so a test sets
// just what it is about.
ThermalProfile emptyProfile(std::string formFactor) {
    ThermalProfile profile;
    profile.formFactor = std::move(formFactor);
    profile.signature = "p3|Mac|cpu|fans:1";
    return profile;
}

// The reference points into the given profile, so it may be used only while that profile lives. A
// temporary argument lasts until the end of the full expression, which is enough for reading one
// field.
const ThermalProfile::Region& regionOf(const ThermalProfile& profile, ThermalRegion region) {
    for (const auto& r : profile.regions)
        if (r.region == region) return r;
    // Throwing makes the test fail with a message; there is no region a reference could be
    // returned to.
    throw std::runtime_error("region missing");
}

double sumOfWeights(const ThermalProfile& profile) {
    // The start value has to be 0.0: with a plain 0 the running sum would be an int and fractions
    // would be cut off at each step.
    return std::accumulate(profile.regions.begin(), profile.regions.end(), 0.0,
                           [](double sum, const auto& r) { return sum + r.weight; });
}

// Equal but for rounding in the weights (normalising divides by their sum again); shown as JSON on failure.
void expectSameProfile(ThermalProfile actual, const ThermalProfile& expected) {
    // Guards the indexing below. A failure here leaves just this helper, and the calling test goes
    // on.
    ASSERT_EQ(actual.regions.size(), expected.regions.size());
    for (size_t i = 0; i < actual.regions.size(); ++i) {
        EXPECT_NEAR(actual.regions[i].weight, expected.regions[i].weight, 1e-12);
        // With the weight copied over, the text comparison below ignores rounding yet still
        // compares the order and the other fields exactly. The profile was passed by value, so the
        // caller's stays as it was.
        actual.regions[i].weight = expected.regions[i].weight;
    }
    EXPECT_EQ(json::toJson(actual).dump(1), json::toJson(expected).dump(1));
}

MachineDescription machine(bool battery, int fans, std::vector<ThermalRegion> observed) {
    MachineDescription m;
    m.model = "Mac15,3";
    m.marketingName = "MacBook Pro";
    m.chip = "Apple M3";
    m.family = ChipFamily::m3;
    m.fanCount = fans;
    m.hasBattery = battery;
    // Two sensors for each observed region; regions not named get no entry.
    for (auto region : observed) m.sensorCounts[region] = 2;
    return m;
}

TEST(ThermalProfile, AnEmptyProfileGainsAllTenRegionsAtTheirBaseWeightsLargestFirst) {
    const auto profile = emptyProfile("laptop with fans").normalized();
    const ThermalRegion expectedOrder[] = {R::battery, R::chassis, R::board, R::cooling, R::power,
                                           R::memory,  R::storage, R::cpu,   R::gpu,     R::io};
    // An assertion that stops the test, since the loop indexes ten entries.
    ASSERT_EQ(profile.regions.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const auto& region = profile.regions[i];
        EXPECT_EQ(region.region, expectedOrder[i]);
        // The weights match their base values even after being divided by their sum, so the base
        // weights of this form factor add up to 1.
        EXPECT_NEAR(region.weight, ThermalProfile::baseWeight("laptop with fans", region.region), 1e-12);
        EXPECT_EQ(region.reason, explanation(region.region));
    }
    EXPECT_EQ(regionOf(profile, R::battery).timeConstant, 600);
    EXPECT_EQ(regionOf(profile, R::cpu).timeConstant, 90);
}

// Each case sets some weights and checks one region's weight before the sum is made 1, read as its ratio to
// the untouched `io` region.
TEST(ThermalProfile, WeightsStayInTheirBandBelowTheDominantRegions) {
    struct Case {
        const char* formFactor;
        std::vector<std::pair<ThermalRegion, double>> given;
        ThermalRegion checked;
        double expected;
    };
    // A given weight is clamped to a band: the CPU's runs from 0.03 to 0.11 and the chassis's from
    // 0.13 to 0.21 on a laptop with fans. So 0.5 for the CPU gives 0.11 and 0 gives 0.03. A
    // negative weight is clamped likewise, while a NaN weight on the GPU comes out as 0.07.
    const Case cases[] = {
        {"laptop with fans", {{R::cpu, 0.5}}, R::cpu, 0.11},
        {"laptop with fans", {{R::cpu, 0}}, R::cpu, 0.03},
        {"laptop with fans", {{R::gpu, nan}}, R::gpu, 0.07},
        {"laptop with fans", {{R::board, -1}}, R::board, 0.08},
        {"laptop with fans", {{R::chassis, 0.9}}, R::chassis, 0.21},
        {"desktop", {{R::battery, 0.5}}, R::battery, 0},
        {"desktop", {{R::chassis, 0.05}}, R::chassis, 0.16},
        // The lightest dominant region caps every other one: chassis at 0.13 holds the board there too.
        {"laptop with fans", {{R::chassis, 0}, {R::board, 1}}, R::board, 0.13},
        // On a desktop only the chassis dominates; the empty battery does not pull everything to 0.
        {"desktop", {{R::board, 1}}, R::board, 0.20},
        {"fanless laptop", {{R::cpu, 0.2}}, R::cpu, 0.11},
        // Unknown form factors count as desktops.
        {"tower", {{R::battery, 0.2}}, R::battery, 0},
    };
    for (const auto& c : cases) {
        auto profile = emptyProfile(c.formFactor);
        // The time constant, cooling flag and empty reason are fillers; the weights are what is
        // checked here.
        for (auto [region, weight] : c.given) profile.regions.push_back({region, weight, 100, false, ""});
        const auto normalized = profile.normalized();
        const double io = ThermalProfile::baseWeight(c.formFactor, R::io);
        // Normalising divides the checked region and `io` by the same sum, so their ratio is
        // unchanged, and multiplying by the base weight of `io` gives back the weight before the
        // division. This works only while no case sets `io` itself.
        EXPECT_NEAR(regionOf(normalized, c.checked).weight / regionOf(normalized, R::io).weight * io, c.expected,
                    1e-9)
            << c.formFactor << " " << json::rawValue(c.checked);
        // Holds for desktops too, where the battery contributes 0.
        EXPECT_NEAR(sumOfWeights(normalized), 1, 1e-12);
    }
}

TEST(ThermalProfile, RepeatedRegionsKeepTheFirstAndOwnFieldsAreTidied) {
    auto profile = emptyProfile("fanless laptop");
    // Each entry breaks a rule: a time constant far too long, a repeated region, a NaN with no
    // reason, and a negative time constant. All ask for active cooling except the repeated one, on
    // a Mac without fans.
    profile.regions = {{R::gpu, 0.07, 1000, true, "hot chip"},
                       {R::gpu, 0.01, 50, false, "second"},
                       {R::battery, 0.2, nan, true, ""},
                       {R::cpu, 0.07, -100, true, ""}};
    const auto normalized = profile.normalized();
    // Four entries name three different regions, and the other seven are filled in.
    EXPECT_EQ(normalized.regions.size(), 10u);
    const auto& gpu = regionOf(normalized, R::gpu);
    // The first GPU entry wins, and its 1000 is cut to 180. Had the second been used, its 50 and
    // "second" would show up here.
    EXPECT_EQ(gpu.timeConstant, 180);
    EXPECT_EQ(gpu.reason, "hot chip");
    EXPECT_FALSE(gpu.activelyCooled); // nothing is fan-cooled without fans
    // A NaN time constant cannot be clamped, so it is replaced by 600, the value an empty
    // profile's battery gets as well.
    EXPECT_EQ(regionOf(normalized, R::battery).timeConstant, 600);
    EXPECT_EQ(regionOf(normalized, R::battery).reason, explanation(R::battery));
    // A negative time constant is raised to the lower limit of 45 and not replaced by a default.
    EXPECT_EQ(regionOf(normalized, R::cpu).timeConstant, 45);

    auto withFans = emptyProfile("laptop with fans");
    // Both flags are given the wrong way round: normalising sets them by form factor and region
    // and ignores what the profile claims.
    withFans.regions = {{R::cpu, 0.07, 90, false, "x"}, {R::chassis, 0.17, 480, true, "x"}};
    const auto cooled = withFans.normalized();
    EXPECT_TRUE(regionOf(cooled, R::cpu).activelyCooled);
    EXPECT_FALSE(regionOf(cooled, R::chassis).activelyCooled);
}

TEST(ThermalProfile, PowerFiguresAreHeldWithinTheFormFactorsBounds) {
    struct Case {
        const char* formFactor;
        double idle, sustained, emphasis, coupling;
        double expectedIdle, expectedSustained, expectedEmphasis, expectedCoupling;
    };
    // On a laptop with fans idle power is held to 3 to 15 and sustained power to 25 to 140.
    // Sustained power also has to stay above idle: a desktop given 58 and 20 ends with 58 and 63.
    // Emphasis is held to 0 to 2, with 1 for NaN. Fan coupling has the same limits and 0.8 for NaN
    // on a laptop with fans, but is 0 whenever the laptop is fanless, even if 0.8 was given.
    const Case cases[] = {
        {"laptop with fans", 1, 10, 1, 0.8, 3, 25, 1, 0.8},
        {"laptop with fans", 14, 10, 1, 0.8, 14, 25, 1, 0.8},
        {"laptop with fans", 99, 999, -1, nan, 15, 140, 0, 0.8},
        {"desktop", 58, 20, 3, 3, 58, 63, 2, 2},
        {"desktop", 1000, 1000, nan, -2, 60, 400, 1, 0},
        {"fanless laptop", nan, nan, 0.5, 3, 2, 12, 0.5, 0},
        {"fanless laptop", 9, 30, 1, 0.8, 9, 30, 1, 0},
    };
    for (const auto& c : cases) {
        auto profile = emptyProfile(c.formFactor);
        profile.idlePower = c.idle;
        profile.sustainedPower = c.sustained;
        profile.powerEmphasis = c.emphasis;
        profile.fanCoupling = c.coupling;
        const auto normalized = profile.normalized();
        // Exact comparison is fine for these four, as they are clamped or replaced and not divided
        // by a sum like the weights.
        EXPECT_EQ(normalized.idlePower, c.expectedIdle) << c.formFactor << " " << c.idle;
        EXPECT_EQ(normalized.sustainedPower, c.expectedSustained) << c.formFactor << " " << c.sustained;
        EXPECT_EQ(normalized.powerEmphasis, c.expectedEmphasis) << c.formFactor << " " << c.emphasis;
        EXPECT_EQ(normalized.fanCoupling, c.expectedCoupling) << c.formFactor << " " << c.coupling;
    }
}

TEST(ThermalProfile, StandardProfilesFollowTheKindOfMac) {
    struct Case {
        bool battery;
        int fans;
        const char* formFactor;
        double idle, sustained, fanCoupling;
    };
    // The battery decides first and the fans second: without a battery it is a desktop whatever
    // the fan count, and one with no fans still gets a coupling of 0.8.
    const Case cases[] = {
        {true, 1, "laptop with fans", 6, 60, 0.8},
        {true, 0, "fanless laptop", 3, 20, 0},
        {false, 2, "desktop", 12, 100, 0.8},
        {false, 0, "desktop", 12, 100, 0.8},
    };
    for (const auto& c : cases) {
        const auto profile = ThermalProfile::standard(machine(c.battery, c.fans, {R::cpu}));
        EXPECT_EQ(profile.formFactor, c.formFactor);
        EXPECT_EQ(profile.idlePower, c.idle);
        EXPECT_EQ(profile.sustainedPower, c.sustained);
        EXPECT_EQ(profile.fanCoupling, c.fanCoupling);
        EXPECT_EQ(profile.powerEmphasis, 1);
        EXPECT_EQ(profile.origin, ThermalProfile::Origin::builtIn);
        EXPECT_EQ(profile.summary, "Aerlo's standard profile for this kind of Mac.");
        EXPECT_EQ(profile.model, "Mac15,3");
        EXPECT_FALSE(profile.cooling);
        expectSameProfile(profile.normalized(), profile); // already normal
        for (const auto& region : profile.regions) {
            EXPECT_NEAR(region.weight, ThermalProfile::baseWeight(c.formFactor, region.region), 1e-12);
            EXPECT_EQ(region.activelyCooled, ThermalProfile::isActivelyCooled(c.formFactor, region.region));
        }
    }
    // With no battery in the machine the region is still listed, but weighs exactly 0.
    EXPECT_EQ(regionOf(ThermalProfile::standard(machine(false, 1, {})), R::battery).weight, 0);
}

TEST(ThermalProfile, MachineSignatureNamesModelObservedRegionsAndFans) {
    // The regions were observed with the CPU first, yet the signature has an order of its own, so
    // the order of observation cannot change it. The two sensors per region are not counted in it
    // either.
    EXPECT_EQ(ThermalProfile::machineSignature(machine(true, 1, {R::cpu, R::battery, R::chassis})),
              "p3|Mac15,3|battery,chassis,cpu|fans:1");
    // With nothing observed the region part is empty but its separators stay, so the fan count
    // keeps its position.
    EXPECT_EQ(ThermalProfile::machineSignature(machine(false, 0, {})), "p3|Mac15,3||fans:0");
    EXPECT_EQ(ThermalProfile::standard(machine(true, 2, {R::io})).signature, "p3|Mac15,3|io|fans:2");
}

TEST(ThermalProfile, JsonCarriesEveryFieldAndCoolingOnlyWhenPresent) {
    auto profile = ThermalProfile::standard(machine(true, 1, {R::cpu}));
    // A fixed date makes the encoded number predictable.
    profile.created = Date{7.5e8};
    auto encoded = json::toJson(profile);
    EXPECT_FALSE(encoded.contains("cooling"));
    EXPECT_EQ(encoded["created"], 7.5e8);
    EXPECT_EQ(encoded["origin"], "builtIn");
    // The battery comes first because regions are kept largest first.
    EXPECT_EQ(encoded["regions"][0]["region"], "battery");
    // Region, weight, time constant, cooling flag and reason.
    EXPECT_EQ(encoded["regions"][0].size(), 5u);
    // Decoding goes through the text, so this also shows that the numbers survive printing and
    // parsing without change.
    EXPECT_EQ(json::decode<ThermalProfile>(encoded.dump()), profile);

    profile.origin = ThermalProfile::Origin::foundationModel;
    CoolingModel learned(TemperatureSource::cpu);
    learned.samples = 250;
    profile.cooling = std::vector{learned};
    encoded = json::toJson(profile);
    EXPECT_EQ(encoded["origin"], "foundationModel");
    EXPECT_FALSE(encoded.contains("madeBy")); // as profiles stored before the answering model was kept
    EXPECT_EQ(json::decode<ThermalProfile>(encoded.dump()), profile);
    profile.madeBy = "local-7b";
    encoded = json::toJson(profile);
    EXPECT_EQ(encoded["madeBy"], "local-7b");
    // The source is written as its index, and 1 stands for the CPU.
    EXPECT_EQ(encoded["cooling"][0]["source"], 1);
    EXPECT_EQ(encoded["cooling"][0]["samples"], 250);
    EXPECT_EQ(json::decode<ThermalProfile>(encoded.dump()), profile);

    for (const char* required : {"signature", "formFactor", "regions", "created"}) {
        // A fresh copy for each field, so that exactly one is absent at a time.
        auto missing = encoded;
        missing.erase(required);
        EXPECT_FALSE(json::tryDecode<ThermalProfile>(missing)) << required;
    }
    auto unknownRegion = encoded;
    unknownRegion["regions"][0]["region"] = "fan";
    // One region that cannot be decoded makes the whole profile undecodable; it is not skipped.
    EXPECT_FALSE(json::tryDecode<ThermalProfile>(unknownRegion));
    auto missingReason = encoded;
    missingReason["regions"][1].erase("reason");
    EXPECT_FALSE(json::tryDecode<ThermalProfile>(missingReason));
}

TEST(ThermalProfile, CoolingSummaryComesFromTheFirstModelOfTheSource) {
    // A CPU model the summary gates accept: 600 windows, the app moved the fans over 0.2…0.6.
    CoolingModel usable(TemperatureSource::cpu);
    usable.settling = {40, 20, -8};
    usable.rate = 1;
    usable.samples = 600;
    usable.fanLow = 0.2;
    usable.fanHigh = 0.6;
    CoolingModel young = usable;
    // Identical to the usable model but for its 100 samples, which are too few for a summary.
    young.samples = 100;
    CoolingModel gpu = usable;
    gpu.source = 2;
    // Differs from the CPU model's 40, so the summaries of the two sources can be told apart.
    gpu.settling[0] = 55;

    auto profile = ThermalProfile::standard(machine(true, 1, {R::cpu}));
    EXPECT_FALSE(profile.coolingSummary(TemperatureSource::cpu)) << "no cooling list";
    profile.cooling = std::vector<CoolingModel>{};
    // An empty list gives the same answer as no list at all.
    EXPECT_FALSE(profile.coolingSummary(TemperatureSource::cpu));

    // The GPU model is passed over because its source differs, the usable model is the first for
    // the CPU, and the young one behind it must not matter.
    profile.cooling = std::vector{gpu, usable, young};
    ASSERT_TRUE(profile.coolingSummary(TemperatureSource::cpu));
    EXPECT_EQ(profile.coolingSummary(TemperatureSource::cpu), usable.summary());
    EXPECT_EQ(profile.coolingSummary(TemperatureSource::gpu)->settling[0], 55);
    EXPECT_FALSE(profile.coolingSummary(TemperatureSource::ssd));

    profile.cooling = std::vector{young, usable};
    // The search stops at the first model of the source, even though a usable one follows, so the
    // order of the list matters.
    EXPECT_FALSE(profile.coolingSummary(TemperatureSource::cpu)) << "the first CPU model yields none";

    // A stored model of an older format arrives as a fresh model of its source, and yields nothing yet.
    auto stored = json::toJson(profile);
    // Entry 1 is the usable model, so losing its 600 samples and figures is a visible change. Its
    // place in the list is kept.
    stored["cooling"][1]["version"] = 3;
    const auto decoded = json::decode<ThermalProfile>(stored.dump());
    EXPECT_EQ(decoded.cooling->at(1), CoolingModel(TemperatureSource::cpu));
}

TEST(ThermalProfile, AStoredProfileIsNormalisedWhenLoaded) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    EXPECT_FALSE(ThermalProfile::load(defaults));

    auto edited = json::toJson(ThermalProfile::standard(machine(true, 1, {R::cpu})));
    for (auto& region : edited["regions"]) {
        // Spoils all regions alike: negative time constants and weights far above their bands.
        region["timeConstant"] = -300;
        region["weight"] = 5;
    }
    // The eleventh entry repeats the first region, so loading also has to drop a duplicate.
    edited["regions"].push_back(edited["regions"][0]);
    defaults.set("thermalProfile", edited);

    const auto loaded = ThermalProfile::load(defaults);
    ASSERT_TRUE(loaded);
    // Normalising once more changes nothing, which shows that load() had already done it.
    expectSameProfile(loaded->normalized(), *loaded);
    EXPECT_EQ(loaded->regions.size(), 10u);
    for (const auto& region : loaded->regions) EXPECT_GT(region.timeConstant, 0);
    EXPECT_EQ(*defaults.value("thermalProfile"), edited) << "loading leaves the stored value as it was";

    // Lacks required fields such as the signature, so it cannot be decoded. Loading then yields
    // nothing, but the value stays in the defaults.
    defaults.set("thermalProfile", json::Json{{"model", "Mac"}});
    EXPECT_FALSE(ThermalProfile::load(defaults));
    EXPECT_TRUE(defaults.contains("thermalProfile"));

    const auto profile = ThermalProfile::standard(machine(false, 2, {R::cpu}));
    ThermalProfile::save(defaults, profile);
    // If nothing were loaded, value() would throw and fail the test instead of comparing an empty
    // result.
    expectSameProfile(ThermalProfile::load(defaults).value(), profile);
}

TEST(ThermalProfile, AProfileThatCannotBeEncodedIsNotSaved) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    auto profile = ThermalProfile::standard(machine(true, 1, {}));
    ThermalProfile::save(defaults, profile);
    auto broken = profile;
    // JSON has no way to write NaN, so encoding this profile fails.
    broken.idlePower = nan;
    ThermalProfile::save(defaults, broken);
    // The failed save neither throws nor clears the key: the profile saved before is still there.
    expectSameProfile(ThermalProfile::load(defaults).value(), profile);
}

} // namespace
} // namespace aerlo
