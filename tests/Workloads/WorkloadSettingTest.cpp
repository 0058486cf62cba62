#include "Workloads/WorkloadSetting.h"

#include "Platform/Displays.h"
#include "Platform/JsonCoding.h"
#include "Platform/PowerSource.h"
#include "Support/ScopedEnvironment.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

// Left unset, the type stands for a system that names no power source.
struct FixedPower : PowerSource {
    std::optional<std::string> type;
    std::optional<std::string> providingType() const override { return type; }
};

// Keeps the maximum from the latest call so a test can check it. The field is mutable because
// activeDisplays is const.
struct FixedDisplays : DisplayList {
    std::optional<std::vector<ActiveDisplay>> displays;
    mutable std::size_t askedFor = 0;
    std::optional<std::vector<ActiveDisplay>> activeDisplays(std::size_t maximum) const override {
        askedFor = maximum;
        return displays;
    }
};

class WorkloadSettingTest : public ::testing::Test {
protected:
    // 2024-01-03 was a Wednesday, 2024-01-06 a Saturday.
    static Date at(int day, int hour, int minute) {
        // The base is 2024-01-01 00:00 UTC and days count from 1, so at(3, 9, 0) adds two days and
        // nine hours: 3 January, 09:00.
        return Date::fromUnix(1704067200.0 + (day - 1) * 86400.0 + hour * 3600.0 + minute * 60.0);
    }

    aerlo::testing::ScopedEnvironment zone{"TZ", "UTC"};
    FixedPower power;
    FixedDisplays displays;
};

TEST_F(WorkloadSettingTest, TimeOfDayFollowsTheLocalHour) {
    using T = WorkloadSetting::TimeOfDay;
    // The first and last minute of each part, so a boundary moved by an hour either way fails: the
    // parts change at 6, 12 and 18.
    const struct { int hour, minute; T expected; } cases[] = {
        {0, 0, T::night},    {5, 59, T::night},      {6, 0, T::morning},   {11, 59, T::morning},
        {12, 0, T::afternoon}, {17, 59, T::afternoon}, {18, 0, T::evening}, {23, 59, T::evening},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkloadSetting::current(power, displays, at(3, c.hour, c.minute)).timeOfDay, c.expected)
            << c.hour << ":" << c.minute;
    // Hours outside 0 to 23 fall to the nearest part instead of failing.
    EXPECT_EQ(WorkloadSetting::timeOfDayForHour(24), T::evening);
    EXPECT_EQ(WorkloadSetting::timeOfDayForHour(-1), T::night);
}

TEST_F(WorkloadSettingTest, WeekendIsSaturdayAndSunday) {
    // The minutes on both sides of the weekend: Friday 23:59 is outside, Saturday 00:00 inside,
    // Sunday 23:59 inside and Monday 00:00 outside.
    EXPECT_FALSE(WorkloadSetting::current(power, displays, at(5, 23, 59)).weekend); // Friday
    EXPECT_TRUE(WorkloadSetting::current(power, displays, at(6, 0, 0)).weekend);
    EXPECT_TRUE(WorkloadSetting::current(power, displays, at(7, 23, 59)).weekend);
    EXPECT_FALSE(WorkloadSetting::current(power, displays, at(8, 0, 0)).weekend);
}

TEST_F(WorkloadSettingTest, PluggedInUnlessTheSourceSaysOtherwise) {
    // No answer counts as plugged in. Once a source is named, only "AC Power" does in these cases;
    // "Off Line" gives false just like the battery.
    const struct { std::optional<std::string> type; bool pluggedIn; } cases[] = {
        {std::nullopt, true}, {"AC Power", true}, {"Battery Power", false}, {"Off Line", false}};
    for (const auto& c : cases) {
        power.type = c.type;
        EXPECT_EQ(WorkloadSetting::current(power, displays, at(3, 9, 0)).pluggedIn, c.pluggedIn)
            << c.type.value_or("none");
    }
}

TEST_F(WorkloadSettingTest, ExternalDisplayOnlyWhenOneIsNotBuiltIn) {
    // The flag in each display tells whether it is built in. An unreadable list and an empty one
    // both give no external display, and a built-in panel beside a monitor doesn't hide it.
    const struct { std::optional<std::vector<ActiveDisplay>> displays; bool external; } cases[] = {
        {std::nullopt, false},
        {std::vector<ActiveDisplay>{}, false},
        {std::vector<ActiveDisplay>{{true}}, false},
        {std::vector<ActiveDisplay>{{true}, {false}}, true},
        {std::vector<ActiveDisplay>{{false}}, true},
    };
    for (const auto& c : cases) {
        displays.displays = c.displays;
        EXPECT_EQ(WorkloadSetting::current(power, displays, at(3, 9, 0)).externalDisplay, c.external);
    }
    EXPECT_EQ(displays.askedFor, 16u);
}

// Screens are judged by the connector the display server names: a panel wired inside the machine, or a
// screen on no connector at all (a virtual or remote one), is not an external display.
TEST(ExternalConnector, MonitorsOnTheCasesSocketsOnly) {
    // Case doesn't matter, as "dp-1" shows. The type must match as a whole: "eDP-1" contains DP
    // and "DPI-1" begins with it, yet neither is external.
    const std::pair<const char*, bool> connectors[] = {
        {"HDMI-1", true}, {"HDMI-A-2", true}, {"DP-3", true}, {"dp-1", true}, {"DisplayPort-0", true},
        {"DVI-D-1", true}, {"VGA-1", true}, {"eDP-1", false}, {"LVDS-1", false}, {"DSI-1", false},
        {"Virtual-1", false}, {"screen", false}, {"XWAYLAND0", false}, {"", false}, {"DPI-1", false},
    };
    for (const auto& [name, external] : connectors) EXPECT_EQ(isExternalConnector(name), external) << name;
}

TEST(WorkloadSettingKey, NamesEachPart) {
    using T = WorkloadSetting::TimeOfDay;
    // The digit is the index of the time of day. After it, w marks a weekend, p or b tells plugged
    // in from not, and d marks an external display. A weekday or a missing display adds no letter.
    EXPECT_EQ((WorkloadSetting{T::afternoon, false, false, false}.key()), "2b");
    EXPECT_EQ((WorkloadSetting{T::night, true, true, true}.key()), "0wpd");
    EXPECT_EQ((WorkloadSetting{T::evening, false, true, false}.key()), "3p");
}

TEST(WorkloadSettingCoding, TimeOfDayIsStoredAsItsIndex) {
    WorkloadSetting setting{WorkloadSetting::TimeOfDay::evening, true, false, true};
    auto encoded = json::toJson(setting);
    // The number is what gets stored, so reordering the enumerators would change the meaning of
    // settings already saved.
    EXPECT_EQ(encoded["timeOfDay"], 3);
    EXPECT_EQ(json::decode<WorkloadSetting>(encoded.dump()), setting);
}

} // namespace
} // namespace aerlo
