/*
 * Pins the JSON form of the activity records and their equality and hashing. States and attributes
 * are built in memory, encoded, and compared with literal JSON or decoded again and compared with
 * the original. The literal comparisons fix key names and raw values, which a round trip alone
 * would not notice changing.
 */
#include "Widgets/LiveActivity.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using State = AerloActivityAttributes::ContentState;

TEST(LiveActivityRecords, MinimalStateEncodesOnlyItsRequiredKeys) {
    const State state{.phase = State::Phase::failed, .headline = "Couldn't finish", .compact = ""};
    // Compared as parsed values, so key order does not matter. The empty compact text is still
    // written because its key is required, while unset optional fields leave no key at all.
    EXPECT_EQ(json::toJson(state), json::Json::parse(R"({"phase":"failed","headline":"Couldn't finish","compact":""})"));
}

TEST(LiveActivityRecords, NullLevelsStayInTheArrayBothWays) {
    State state{.headline = "Listening", .compact = "5%"};
    state.noise = AerloActivityAttributes::Noise{{0.1, std::nullopt, std::nullopt}, 0, {0.08, 0}};
    const auto encoded = json::toJson(state);
    // An absent level has to keep its place as null; dropping it would shift the levels behind it.
    EXPECT_EQ(encoded["noise"]["levels"], json::Json::parse("[0.1,null,null]"));
    EXPECT_EQ(json::decode<State>(encoded.dump()), state);
}

TEST(LiveActivityRecords, EveryPictureRoundTripsAndKindsKeepTheirRawValues) {
    // The minus sign and the degree signs below are not ASCII, so the round trip covers encoded
    // text too.
    State state{.phase = State::Phase::finished, .headline = "Benchmark finished", .note = "n", .value = "\u221235%",
                .valueLabel = "over target", .compact = "", .progress = 1.0};
    state.benchmark = AerloActivityAttributes::Benchmark{
        "0330", 3, 0.5, {"bolt.fill"}, "Working", "Standard", {60.5, 71}, 70, "71°", "Target 70°",
        std::vector<AerloActivityAttributes::Benchmark::Bar>{{"Standard", 2.4}, {"Plus", 1.1}}};
    state.health = AerloActivityAttributes::Health{{{0.25, 2410}}, 2};
    state.cooling = AerloActivityAttributes::Cooling{false, "Cooling Down", "CPU", "73°", "70°", 0.48, 0.36, {0.4}, 0.55};
    EXPECT_EQ(json::decode<State>(json::encode(state)), state);

    const AerloActivityAttributes attributes{AerloActivityAttributes::Kind::healthCheck, "Fan Health Check"};
    EXPECT_EQ(json::toJson(attributes), json::Json::parse(R"({"kind":"healthCheck","title":"Fan Health Check"})"));
    EXPECT_EQ(json::decode<AerloActivityAttributes>(json::encode(attributes)), attributes);
}

TEST(LiveActivityRecords, RequiredKeysAreRequiredAndOptionalOnesMayBeMissing) {
    // In turn: a whole state, a missing compact, an unknown phase, an incomplete cooling and an
    // unknown key. One incomplete picture refuses the whole state and is not skipped, while an
    // extra key is ignored.
    const struct {
        const char* text;
        bool decodes;
    } cases[] = {
        {R"({"phase":"running","headline":"h","compact":"c"})", true},
        {R"({"phase":"running","headline":"h"})", false},
        {R"({"phase":"paused","headline":"h","compact":"c"})", false},
        {R"({"phase":"running","headline":"h","compact":"c","cooling":{"isStandby":true}})", false},
        {R"({"phase":"running","headline":"h","compact":"c","extra":1})", true},
    };
    for (const auto& c : cases) EXPECT_EQ(json::tryDecode<State>(json::Json::parse(c.text)).has_value(), c.decodes) << c.text;
}

TEST(LiveActivityRecords, EqualityAndHashFollowEveryField) {
    const State a{.headline = "Listening", .compact = "40%", .progress = 0.4};
    State b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<State>{}(a), std::hash<State>{}(b));
    b.progress = 0.41;
    EXPECT_NE(a, b);
    // Hashes may collide in general; for these fixed values a difference shows that progress goes
    // into the hash.
    EXPECT_NE(std::hash<State>{}(a), std::hash<State>{}(b));

    // The two zeros compare equal but differ in their bits, so hashing the raw bits would give
    // equal states different hashes and break lookups in unordered containers.
    State zero = a, negativeZero = a;
    zero.progress = 0.0;
    negativeZero.progress = -0.0;
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(std::hash<State>{}(zero), std::hash<State>{}(negativeZero));

    State pictured = a;
    pictured.noise = AerloActivityAttributes::Noise{{0.1, std::nullopt}, std::nullopt, {}};
    State otherLevels = pictured;
    // Only one entry changes, from absent to 0.2, and the length stays the same, so the hash has
    // to look inside the optional levels.
    otherLevels.noise->levels[1] = 0.2;
    EXPECT_NE(pictured, otherLevels);
    EXPECT_NE(std::hash<State>{}(pictured), std::hash<State>{}(otherLevels));
}

} // namespace
} // namespace aerlo
