/*
 * Tests the JSON coding through a small set of types declared here: an enum stored as text, one
 * stored as an index, and two structs that list their fields in describe(). The same describe()
 * serves encoding and decoding, so a round trip exercises both directions. The remaining tests
 * cover what is refused: non-finite reals, wrong or missing values, nesting past the cap, and
 * whole numbers that don't fit their type.
 */
#include "Platform/JsonCoding.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace aerlo {
namespace {

enum class Kind { quiet, loud };
// The unnamed parameter picks the overload by type; its value is not used. An enumerator added to
// Kind needs its own pair here and a larger array size.
constexpr auto rawValues(Kind) {
    return std::array<std::pair<Kind, std::string_view>, 2>{{{Kind::quiet, "quiet"}, {Kind::loud, "loud"}}};
}

enum class Source { overall, cpu, gpu };
// Valid indexes run from 0 to 2, so 2 decodes as gpu while the 7 in the failure cases is out of
// range. Keep the count in step with the enumerators.
constexpr int indexCount(Source) { return 3; }

struct Inner {
    double weight = 0;
    template <class C> friend void describe(C& c, Inner& v) { c("weight", v.weight); }
};

// The tests fill this by position, as in Sample{bad} for `value`, so reordering the fields changes
// what they set.
struct Sample {
    double value = 0;
    std::optional<Date> taken;
    Kind kind = Kind::quiet;
    Source source = Source::overall;
    std::vector<Inner> regions;
    template <class C> friend void describe(C& c, Sample& v) {
        c("value", v.value);
        c("taken", v.taken);
        c("kind", v.kind);
        c("source", v.source);
        c("regions", v.regions);
    }
};

TEST(JsonCoding, DatesCountSecondsFromTheStartOf2001) {
    const auto sample = json::decode<Sample>(R"({"value":1,"taken":60,"kind":"loud","source":2,"regions":[]})");
    ASSERT_TRUE(sample.taken);
    // 978307200 is the start of 2001 (UTC) in Unix seconds; the 60 in the text counts from there.
    EXPECT_EQ(sample.taken->unixSeconds(), 978307200.0 + 60);
    EXPECT_EQ(sample.kind, Kind::loud);
    EXPECT_EQ(sample.source, Source::gpu);
}

TEST(JsonCoding, RoundTripIsExact) {
    // Reals that suffer from shortened output: 0.1 + 0.2 is 0.30000000000000004, not 0.3, and
    // 2e-300 would vanish without an exponent. The comparisons below are exact on purpose.
    Sample sample{0.1 + 0.2, Date{123456789.123456789}, Kind::loud, Source::cpu, {{1.0 / 3.0}, {2e-300}}};
    const auto back = json::decode<Sample>(json::encode(sample));
    EXPECT_EQ(back.value, sample.value);
    EXPECT_EQ(back.taken, sample.taken);
    EXPECT_EQ(back.regions[0].weight, sample.regions[0].weight);
    EXPECT_EQ(back.regions[1].weight, sample.regions[1].weight);
}

TEST(JsonCoding, AbsentOptionalsAreLeftOutAndReadAsNone) {
    const auto encoded = json::toJson(Sample{});
    EXPECT_FALSE(encoded.contains("taken"));
    EXPECT_EQ(encoded["kind"], "quiet");
    EXPECT_EQ(encoded["source"], 0);
    EXPECT_FALSE(json::decode<Sample>(encoded.dump()).taken);
}

TEST(JsonCoding, NonFiniteRealsFailToEncode) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(json::encode(Sample{bad}), json::EncodingError);
        Sample nested;
        // The same bad value one level down, inside a list element, must fail too.
        nested.regions = {{bad}};
        EXPECT_THROW(json::encode(nested), json::EncodingError);
    }
}

TEST(JsonCoding, DecodingFailuresNameTheKey) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is the path to the value, then the reason. List positions count from zero, so
    // the second region is regions[1]; a fault in the outermost value has no path. Neither null
    // nor true passes as a number.
    const Case cases[] = {
        {R"({"kind":"quiet","source":0,"regions":[]})", "value: missing"},
        {R"({"value":"hot","kind":"quiet","source":0,"regions":[]})", "value: expected a number"},
        {R"({"value":1,"kind":"warm","source":0,"regions":[]})", "kind: unknown value \"warm\""},
        {R"({"value":1,"kind":"quiet","source":7,"regions":[]})", "source: index out of range: 7"},
        {R"({"value":1,"kind":"quiet","source":0,"regions":[{"weight":1},{"weight":null}]})",
         "regions[1].weight: expected a number"},
        {R"({"value":1,"kind":"quiet","source":0,"regions":[{"weight":true}]})",
         "regions[0].weight: expected a number"},
        {R"([1,2])", "expected an object"},
    };
    for (const auto& c : cases) {
        try {
            json::decode<Sample>(c.text);
            ADD_FAILURE() << "decoded " << c.text;
        } catch (const json::DecodingError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
    // Text that doesn't parse raises the same error type as a value of the wrong shape. 1e999 is
    // beyond the largest double, about 1.8e308.
    EXPECT_THROW(json::decode<Sample>("{not json"), json::DecodingError);
    EXPECT_THROW(json::decode<Sample>(R"({"value":1e999})"), json::DecodingError);
}

TEST(JsonCoding, TextNestedPastTheCapIsRefusedWithoutRecursing) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(json::parse(nested(json::maxNesting)));
    // One past the cap pins the limit itself; 200000 levels would risk exhausting the stack of a
    // parser that recursed once per bracket.
    for (int depth : {json::maxNesting + 1, 200000}) {
        EXPECT_THROW(json::parse(nested(depth)), json::DecodingError) << depth;
        EXPECT_TRUE(json::parseOrDiscarded(nested(depth)).is_discarded()) << depth;
    }
    // Brackets inside strings are text, escaped quotes included.
    const std::string inString = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    // One array holding one string, hence size 1. A scan that took the escaped quote for the
    // string's end would count the 1000 braces after it as nesting.
    EXPECT_EQ(json::parseOrDiscarded(inString).size(), 1u);
    EXPECT_TRUE(json::parseOrDiscarded("[1,").is_discarded());
}

TEST(JsonCoding, WholeNumbersOutsideTheirTypesRangeAreRefusedNotCast) {
    struct Case {
        const char* text;
        bool fitsInt;
        bool fitsUnsigned;
        bool fitsInt64;
    } cases[] = {
        {"1e300", false, false, false},       {"-1e300", false, false, false},
        {"2147483647", true, true, true},     {"2147483648", false, true, true},
        {"-2147483648", true, false, true},   {"-2147483649", false, false, true},
        {"4294967296", false, false, true},   {"-1", true, false, true},
        {"9223372036854775807", false, false, true}, {"9223372036854775808", false, false, false},
        {"9.223372036854775808e18", false, false, false}, {"3.0", true, true, true},
        {"2.5", false, false, false},
    };
    // A number written as a real is accepted when it is whole, so 3.0 fits and 2.5 does not.
    // 2147483648 is one past the largest int yet fits the two other types. 9.223372036854775808e18
    // is 2^63, one past the largest int64; that maximum itself rounds to 2^63 as a double, so a
    // bounds check made in doubles must exclude equality.
    for (const auto& c : cases) {
        const auto value = json::Json::parse(c.text);
        EXPECT_EQ(json::tryDecode<int>(value).has_value(), c.fitsInt) << c.text;
        EXPECT_EQ(json::tryDecode<unsigned>(value).has_value(), c.fitsUnsigned) << c.text;
        EXPECT_EQ(json::tryDecode<std::int64_t>(value).has_value(), c.fitsInt64) << c.text;
    }
    // The lowest int must come back as itself, not merely count as fitting.
    EXPECT_EQ(json::tryDecode<int>(json::Json::parse("-2147483648")), std::numeric_limits<int>::min());
}

} // namespace
} // namespace aerlo
