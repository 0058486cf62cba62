/*
 * Checks a planned cooling correction from its JSON form to its effect on the fan level. A
 * correction is decoded or refused, tested against the source and target being held, and reduced
 * to the delta it may ask for. The assist then moves its applied delta towards that wish step by
 * step and adds it to a reference level. Most tests change one property of a shared valid
 * correction, so a failure points to that property.
 */
#include "Helper/CoolingCorrection.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using json::Json;

// Filled by position: delta, lifetime, allowsReduction, authority, reason, source, target. The
// cases below count on these values, such as source 1 and target 70.
CoolingCorrection planned() { return {0.1, 60, true, 0.25, "cooler before a build", 1, 70.0}; }

TEST(CoolingCorrection, EncodesItsSevenKeysAndLeavesOutWhatIsNone) {
    const Json full = json::toJson(planned());
    EXPECT_EQ(full, Json::parse(R"({"delta":0.1,"lifetime":60,"allowsReduction":true,"authority":0.25,
        "reason":"cooler before a build","source":1,"target":70.0})"));
    EXPECT_EQ(CoolingCorrection::fromData(full.dump()), planned());

    CoolingCorrection anySource = planned();
    // Unset members must be left out of the JSON, and their absence must decode back to unset.
    anySource.source.reset();
    anySource.target.reset();
    const Json sparse = json::toJson(anySource);
    EXPECT_FALSE(sparse.contains("source"));
    EXPECT_FALSE(sparse.contains("target"));
    EXPECT_EQ(CoolingCorrection::fromData(sparse.dump()), anySource);
}

TEST(CoolingCorrection, DataThatDoesNotDecodeOrHoldsNonFiniteNumbersIsRefused) {
    const Json full = json::toJson(planned());
    EXPECT_FALSE(CoolingCorrection::fromData(""));
    EXPECT_FALSE(CoolingCorrection::fromData("{"));
    // The five required keys. Source and target are missing from this list because a correction
    // without them is valid.
    for (const char* key : {"delta", "lifetime", "allowsReduction", "authority", "reason"}) {
        Json without = full;
        without.erase(key);
        EXPECT_FALSE(CoolingCorrection::fromData(without.dump())) << key;
    }
    for (const char* key : {"delta", "lifetime", "authority"}) {
        std::string text = full.dump();
        const std::string field = std::string("\"") + key + "\":";
        // Points just past the colon; the number ends at the next comma or brace. So "delta":0.1
        // becomes "delta":1e999, which is beyond the range of a double.
        const auto at = text.find(field) + field.size();
        text.replace(at, text.find_first_of(",}", at) - at, "1e999");
        EXPECT_FALSE(CoolingCorrection::fromData(text)) << text;
    }
}

TEST(CoolingCorrection, AppliesOnlyToTheHeldSourceAndTarget) {
    struct Case {
        const char* name;
        void (*change)(CoolingCorrection&);
        int heldSource;
        double heldTarget;
        bool applies;
    };
    // The target may differ slightly: 0.005 away still applies, 0.02 does not. An unset source or
    // target matches whatever is held, while a lifetime or delta of zero, or a negative authority,
    // rules the correction out.
    const Case cases[] = {
        {"as planned", [](CoolingCorrection&) {}, 1, 70.0, true},
        {"target moved a little", [](CoolingCorrection&) {}, 1, 70.005, true},
        {"target 0.02 away", [](CoolingCorrection&) {}, 1, 70.02, false},
        {"other source", [](CoolingCorrection&) {}, 2, 70.0, false},
        {"no source or target named", [](CoolingCorrection& c) { c.source.reset(), c.target.reset(); }, 4, 40, true},
        {"no lifetime", [](CoolingCorrection& c) { c.lifetime = 0; }, 1, 70.0, false},
        {"no authority", [](CoolingCorrection& c) { c.authority = -0.1; }, 1, 70.0, false},
        {"no delta", [](CoolingCorrection& c) { c.delta = 0; }, 1, 70.0, false},
        {"a reduction", [](CoolingCorrection& c) { c.delta = -0.2; }, 1, 70.0, true},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so that one case's change does not reach the next.
        CoolingCorrection correction = planned();
        c.change(correction);
        EXPECT_EQ(correction.appliesTo(c.heldSource, c.heldTarget), c.applies) << c.name;
    }
}

TEST(CoolingCorrection, WantsItsDeltaWithinTheAuthorityAndNoReductionUnlessAllowed) {
    // The authority itself is held between 0 and 0.4: a delta of 0.6 with authority 0.6 gives 0.4,
    // and an authority of −1 gives 0.
    struct Case {
        double delta, authority;
        bool allowsReduction;
        double wanted;
    } cases[] = {
        {0.2, 0.3, false, 0.2}, {0.6, 0.6, true, 0.4}, {-0.6, 0.6, true, -0.4},
        {-0.1, 0.3, false, 0},  {0.2, 0.1, false, 0.1}, {0.2, -1, false, 0},
    };
    for (const auto& c : cases) {
        const CoolingCorrection correction{.delta = c.delta, .allowsReduction = c.allowsReduction, .authority = c.authority};
        EXPECT_DOUBLE_EQ(correction.wanted(), c.wanted) << c.delta << " within " << c.authority;
    }
}

TEST(CoolingAssist, SlewsTakesAwayOnlyAboveTheFloorAndStaysWithinTheLimit) {
    // The applied delta moves by at most 0.015 × dt, so 10 s from 0 give 0.15 and a level of 0.3 +
    // 0.15 = 0.45. Bounds on the level do not shrink the applied delta: 0.5 + 0.2 is capped to 0.6
    // while 0.2 stays applied.
    struct Case {
        const char* name;
        double start, wanted, reference;
        std::optional<double> floor;
        double limit, dt;
        double level, applied;
    } cases[] = {
        {"slews 0.015 per second", 0, 0.4, 0.3, std::nullopt, 1, 10, 0.45, 0.15},
        {"reaches what it wants", 0.3, 0.4, 0.3, std::nullopt, 1, 10, 0.7, 0.4},
        {"a long gap slews at most 30 s", 0, 0.4, 0.3, std::nullopt, 1, 100, 0.7, 0.4},
        {"snaps a tiny remainder to 0", 0.0000005, 0, 0.3, std::nullopt, 1, 2, 0.3, 0},
        {"no reduction at or below the floor", 0, -0.1, 0.3, 0.3, 1, 10, 0.3, 0},
        {"no reduction without a floor", 0, -0.1, 0.3, std::nullopt, 1, 10, 0.3, 0},
        {"a reduction stops at the floor", -0.1, -0.2, 0.5, 0.3, 1, 10, 0.3, -0.2},
        {"capped by the limit", 0.2, 0.2, 0.5, std::nullopt, 0.6, 2, 0.6, 0.2},
        {"the reference may exceed the limit", 0.2, 0.2, 0.8, std::nullopt, 0.6, 2, 0.8, 0.2},
        {"never below 0", -0.2, -0.2, 0.1, -0.5, 1, 2, 0, -0.2},
    };
    for (const auto& c : cases) {
        CoolingAssist assist{c.start};
        EXPECT_NEAR(assist.apply(c.wanted, c.reference, c.floor, c.limit, c.dt), c.level, 1e-12) << c.name;
        // The applied delta carries over into the next call, so it is checked apart from the
        // level.
        EXPECT_NEAR(assist.appliedDelta, c.applied, 1e-12) << c.name;
    }
}

} // namespace
} // namespace aerlo
