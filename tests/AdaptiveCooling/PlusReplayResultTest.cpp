// The replay result as the evidence stores it.
#include "AdaptiveCooling/PlusReplayResult.h"
#include "Platform/JsonCoding.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(PlusReplayResult, StoredFormRoundTripsAndNeedsEveryKey) {
    const PlusReplay::Result result{.origins = 42, .corrected = 7, .benefit = 0.125};
    const auto stored = json::toJson(result);
    // Equality with the whole parsed object also fails on an extra key, so a new field changes
    // this stored form and must be added here.
    EXPECT_EQ(stored, json::parse(R"({"origins":42,"corrected":7,"benefit":0.125})"));
    EXPECT_EQ(json::tryDecode<PlusReplay::Result>(stored), result);
    // Each turn erases from a fresh copy, so the refusal comes from that one key.
    for (const char* key : {"origins", "corrected", "benefit"}) {
        auto missing = stored;
        missing.erase(key);
        EXPECT_EQ(json::tryDecode<PlusReplay::Result>(missing), std::nullopt) << key;
    }
    // All keys are present here; the fractional count alone is refused, not rounded.
    EXPECT_EQ(json::tryDecode<PlusReplay::Result>(json::parse(R"({"origins":1.5,"corrected":0,"benefit":0})")),
              std::nullopt);
}

} // namespace
} // namespace aerlo
