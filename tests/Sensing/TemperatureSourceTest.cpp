/*
 * Checks the limits on target temperatures and the index under which a temperature source is
 * stored. Both tests are tables of plain values with no shared state. The index is the stored
 * form, so the order of the sources is part of the data format.
 */
#include "Platform/JsonCoding.h"
#include "Sensing/TemperatureSource.h"

#include <gtest/gtest.h>
#include <limits>

namespace aerlo {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(TemperatureSource, ClampTargetHoldsTheRangeAndReplacesNonFiniteValues) {
    struct Case {
        TemperatureSource source;
        double given;
        double expected;
    };
    // Finite values go to the nearest limit: a CPU target of 95 becomes 90 and 49.9 becomes 50.
    // Infinities do not: an infinite overall target gives the default 45, not the upper limit 65,
    // just as NaN gives a source its default.
    const Case cases[] = {
        {TemperatureSource::cpu, 95, 90},      {TemperatureSource::cpu, 49.9, 50},
        {TemperatureSource::cpu, 72.5, 72.5},  {TemperatureSource::battery, 20, 30},
        {TemperatureSource::battery, 45, 45},  {TemperatureSource::overall, 66, 65},
        {TemperatureSource::gpu, 44, 45},      {TemperatureSource::memory, 86, 85},
        {TemperatureSource::ssd, nan, 50},     {TemperatureSource::overall, inf, 45},
        {TemperatureSource::cpu, -inf, 70},    {TemperatureSource::gpu, nan, 65},
        {TemperatureSource::battery, nan, 38}, {TemperatureSource::memory, inf, 65},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampTarget(c.source, c.given), c.expected) << displayName(c.source) << " " << c.given;
}

TEST(TemperatureSource, IsStoredAsItsIndexInCaseOrder) {
    const char* names[] = {"Overall", "CPU", "GPU", "Battery", "SSD", "Memory"};
    const char* words[] = {"overall", "cpu", "gpu", "battery", "ssd", "memory"};
    // Reordering the sources would make stored numbers mean something else, so the names, words
    // and JSON are all tied to the index here.
    for (int index = 0; index < 6; ++index) {
        const auto source = temperatureSourceFromIndex(index);
        ASSERT_TRUE(source);
        EXPECT_EQ(*source, allTemperatureSources[size_t(index)]);
        EXPECT_EQ(displayName(*source), names[index]);
        EXPECT_EQ(sourceWord(index), words[index]);
        EXPECT_EQ(json::toJson(*source), index);
    }
    EXPECT_FALSE(temperatureSourceFromIndex(-1));
    EXPECT_FALSE(temperatureSourceFromIndex(6));
    // An index outside 0 to 5 has no word and comes back as its decimal text.
    EXPECT_EQ(sourceWord(-1), "-1");
    EXPECT_EQ(sourceWord(6), "6");
    EXPECT_FALSE(json::tryDecode<TemperatureSource>(json::Json(6)));
}

} // namespace
} // namespace aerlo
