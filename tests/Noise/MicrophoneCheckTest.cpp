/*
 * Checks how MicrophoneCheck::make judges a microphone from a noise floor and the levels measured
 * at a series of played steps. Steps too close to the floor are dropped, the rest give a slope and
 * an offset, and isReliable() judges the slope. The last test covers which fields a stored record
 * must have.
 */
#include "Noise/MicrophoneCheck.h"
#include "Platform/JsonCoding.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(MicrophoneCheck, SlopeOffsetAndReliabilityFromTheUsableSteps) {
    struct Case {
        double floor;
        std::vector<double> measured;
        size_t usable;
        std::optional<double> slope;
        std::optional<double> offset;
        bool reliable;
    };
    // The expected values fit steps played at -45, -35 and -25 dB, with the offset as the mean of
    // measured minus played. In the third case -55 is only 5 dB above the floor and drops out; the
    // other two give a slope of 9 / 10 = 0.9 and an offset of -44.5 + 30 = -14.5. One usable step
    // gives neither.
    const Case cases[] = {
        {-75, {-60, -50, -40}, 3, 1.0, -15, true},
        {-75, {-52, -47, -42}, 3, 0.5, -12, false},
        {-60, {-55, -49, -40}, 2, 0.9, -14.5, true},
        {-60, {-55, -55, -40}, 1, std::nullopt, std::nullopt, false},
        // Without a floor every step with windows counts, but a step without windows never does.
        {-200, {-60, -200, -40}, 2, 1.0, -15, true},
        // Readings past the third are ignored; fewer are used as they are.
        {-75, {-60, -50, -40, 0}, 3, 1.0, -15, true},
        {-75, {-60, -50}, 2, 1.0, -15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.measured));
        const auto check = MicrophoneCheck::make(c.floor, c.measured, "Built-in Microphone", 0.7, -12, Date{100});
        EXPECT_EQ(check.usableSteps().size(), c.usable);
        ASSERT_EQ(check.slope.has_value(), c.slope.has_value());
        if (c.slope) {
            EXPECT_NEAR(*check.slope, *c.slope, 1e-12);
        }
        ASSERT_EQ(check.offset.has_value(), c.offset.has_value());
        if (c.offset) {
            EXPECT_NEAR(*check.offset, *c.offset, 1e-12);
        }
        EXPECT_EQ(check.isReliable(), c.reliable);
        EXPECT_EQ(check.measured, c.measured);
        EXPECT_EQ(check.inputVolume, 0.7);
    }
}

TEST(MicrophoneCheck, ReliableBandIncludesItsEdges) {
    auto check = MicrophoneCheck::make(-75, {-60, -50, -40}, "Mic", std::nullopt, std::nullopt, Date{});
    const std::pair<double, bool> cases[] = {{0.85, true}, {1.15, true}, {0.849, false}, {1.151, false}};
    for (const auto& [slope, reliable] : cases) {
        // Setting the slope by hand works because isReliable() reads the current value and keeps
        // no verdict from make().
        check.slope = slope;
        EXPECT_EQ(check.isReliable(), reliable) << slope;
    }
    check.slope.reset(); // as decoded from a record that lacks it
    EXPECT_FALSE(check.isReliable());
}

TEST(MicrophoneCheck, RequiredKeysMakeTheRecordReadable) {
    const auto check = MicrophoneCheck::make(-75, {-60, -50, -40}, "Mic", std::nullopt, -3, Date{42});
    const auto encoded = json::toJson(check);
    // An absent optional is left out of the record altogether, and decoding has to turn the
    // missing key back into an absent value for the round trip to compare equal.
    EXPECT_FALSE(encoded.contains("inputVolume"));
    EXPECT_EQ(json::tryDecode<MicrophoneCheck>(encoded), check);
    for (const char* key : {"date", "floor", "measured", "microphone"}) {
        auto missing = encoded;
        missing.erase(key);
        EXPECT_FALSE(json::tryDecode<MicrophoneCheck>(missing)) << key;
    }
}

} // namespace
} // namespace aerlo
