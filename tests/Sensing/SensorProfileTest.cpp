/*
 * Checks how processor use and temperature readings become a stored profile of idle and busy
 * averages per key. CPUUse turns tick counters into a busy share, SensorProfiler smooths that
 * share and decides when a look becomes a sample, and SensorProfile averages the sample and is
 * saved in UserDefaults. The Profiling fixture passes in the time and the counters, so minutes go
 * by without waiting. Looks must come in rising time order, and the first one only sets the
 * counters to compare with.
 */
#include "Platform/UserDefaults.h"
#include "Sensing/SMC.h"
#include "Sensing/SensorProfile.h"
#include "Sensing/TemperatureSensors.h"
#include "Support/FakeSmc.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::FakeSmc;
using State = SensorProfile::State;

TEST(CPUUse, IsTheBusyShareOfTheTicksSinceThePreviousSample) {
    CPUUse cpu;
    EXPECT_EQ(cpu.sample(CpuLoadTicks{10, 10, 70, 10}), std::nullopt); // the first sample has nothing to compare
    EXPECT_EQ(cpu.sample(CpuLoadTicks{40, 20, 130, 10}), 0.4);          // busy 30 + 10, total 100
    EXPECT_EQ(cpu.sample(std::nullopt), std::nullopt);
    EXPECT_EQ(cpu.sample(CpuLoadTicks{40, 20, 130, 10}), std::nullopt); // no time passed
    EXPECT_EQ(cpu.sample(CpuLoadTicks{30, 20, 200, 10}), std::nullopt); // busy went backwards
    // Busy is 0 of 100 ticks since the sample just refused. That sample must have become the new
    // baseline: measured from the 40 busy ticks before it, this one would go backwards too.
    EXPECT_EQ(cpu.sample(CpuLoadTicks{30, 20, 300, 10}), 0.0);
}

// A Mac whose processor use is set by the test and whose SMC holds a few temperature keys.
class Profiling : public ::testing::Test {
protected:
    Profiling() {
        smc.setNumber("Tp01", "flt ", 50);
        smc.setNumber("Tp02", "flt ", 60);
        smc.setNumber("Tg05", "flt ", 70);
        smc.setNumber("TaLP", "flt ", 30);
        smc.setNumber("Tzz9", "flt ", 40);
        sensors.keys[TemperatureSource::cpu] = {"Tp01", "Tp02"};
        sensors.keys[TemperatureSource::gpu] = {"Tg05", "Tp02"}; // listed twice: sampled once
        sensors.informational["TaLP"] = "Airflow";
        sensors.unknownKeys = {"Tzz9"};
    }

    // One look at `time` with the processor `use` busy since the previous look.
    bool observe(double time, double use) {
        // The counters only grow, as real ones do. Each look adds 1000 ticks in total, so `use` is
        // exactly the share since the last look: 0.05 adds 50 busy and 950 idle.
        busy += std::uint64_t(use * 1000);
        idle += 1000 - std::uint64_t(use * 1000);
        return profiler.observe(sensors, opened, time);
    }

    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder / "defaults.json"};
    FakeSmc smc;
    SMC opened{smc.transport()};
    TemperatureSensors sensors;
    std::uint64_t busy = 0;
    std::uint64_t idle = 0;
    // Declared last because it holds the defaults and reads the counters above through `this`. The
    // counters are read at each look, so observe() must raise them first.
    SensorProfiler profiler{SensorProfile{}, defaults,
                            [this] { return std::optional(CpuLoadTicks{busy, 0, idle, 0}); }};
};

// The idle clock starts at 1, so the first sample is due at 61 and the next at 121, 60 seconds
// after the last; 60.9 and 120.9 fall just short.
TEST_F(Profiling, SamplesIdleAfterAMinuteOfIdleUseAndAtMostOnceAMinute) {
    EXPECT_FALSE(observe(0, 0.05)); // no previous counters yet
    EXPECT_FALSE(observe(1, 0.05)); // idle from here
    EXPECT_FALSE(observe(60.9, 0.05));
    EXPECT_TRUE(observe(61, 0.05));
    EXPECT_FALSE(observe(120.9, 0.05));
    EXPECT_TRUE(observe(121, 0.05));

    const SensorProfile stored = SensorProfile::load(defaults);
    EXPECT_EQ(stored, profiler.profile());
    EXPECT_EQ(stored.idleSamples, 2);
    EXPECT_EQ(stored.busySamples, 0);
    // "Tp02" is in both the processor and the graphics list but has one entry, and its busy side
    // stays empty, not 0.
    EXPECT_EQ(stored.keys.at("Tp02"), (SensorProfile::Readings{60.0, std::nullopt}));
}

TEST_F(Profiling, SamplesBusyAfterThirtySecondsEvenRightAfterAnIdleSample) {
    observe(0, 0.05);
    observe(1, 0.05);
    ASSERT_TRUE(observe(61, 0.05));
    // A sudden full load: the smoothed use passes 0.5 on the fourth look.
    for (double t : {62, 63, 64}) EXPECT_FALSE(observe(t, 1.0));
    EXPECT_GE(*profiler.use(), 0.5);
    // The busy clock starts at 64, when the smoothed use has reached 0.5, and not at 62 when the
    // load began: 64 + 30 = 94. The idle sample at 61 is only 33 seconds old by then and does not
    // hold the busy one back.
    EXPECT_FALSE(observe(93.9, 1.0));
    EXPECT_TRUE(observe(94, 1.0));
    EXPECT_EQ(profiler.profile().busySamples, 1);
    EXPECT_EQ(profiler.profile().keys.at("Tg05"), (SensorProfile::Readings{70.0, 70.0}));
}

TEST_F(Profiling, ModerateUseSamplesNothingAndRestartsBothClocks) {
    observe(0, 0.05);
    observe(1, 0.05);
    // A use of 0.3 is neither idle nor busy, so the idle clock begun at 1 is dropped and no sample
    // comes at 61.
    for (double t = 2; t < 200; t += 1) EXPECT_FALSE(observe(t, 0.3));
    // Idle again: a whole minute must pass from here.
    for (double t = 200; t < 400; t += 1) {
        const bool sampled = observe(t, 0.0);
        if (sampled) {
            // Only a lower bound, because the smoothed use takes some looks to fall to idle. If no
            // sample came at all, the count after the loop would catch it.
            EXPECT_GE(t, 200 + 60);
            break;
        }
    }
    EXPECT_EQ(profiler.profile().idleSamples, 1);
}

// 4.9 and 131 lie outside the range, 5 is on its edge and kept, and "Tzz9" does not read. That
// leaves "Tg05" and the informational "TaLP"; one bad key does not cost the others their sample.
TEST_F(Profiling, RecordsEveryKindOfKeyWithinFiveTo130Degrees) {
    smc.setNumber("Tp01", "flt ", 4.9);
    smc.setNumber("Tp02", "flt ", 131);
    smc.setNumber("Tg05", "flt ", 5);
    smc.failReads("Tzz9", 0x84);
    observe(0, 0);
    observe(1, 0);
    ASSERT_TRUE(observe(61, 0));
    EXPECT_EQ(profiler.profile().keys.size(), 2u);
    EXPECT_TRUE(profiler.profile().keys.count("Tg05"));
    EXPECT_TRUE(profiler.profile().keys.count("TaLP"));

    // The other three keys are still implausible or unreadable, so no reading is left although a
    // sample is due at 121.
    for (const char* key : {"Tg05", "TaLP"}) smc.setNumber(key, "flt ", 200);
    EXPECT_FALSE(observe(121, 0)); // nothing plausible: no sample, nothing stored
    EXPECT_EQ(profiler.profile().idleSamples, 1);
}

TEST(SensorProfile, AveragesFollowNewReadingsWithAtLeastOneTwoHundredth) {
    SensorProfile profile;
    profile.merge(State::busy, {{"Tp01", 50}});
    profile.merge(State::busy, {{"Tp01", 60}});
    EXPECT_EQ(profile.keys["Tp01"].busy, 55);
    for (int i = 0; i < 498; ++i) profile.merge(State::busy, {{"Tp01", 55}});
    profile.merge(State::idle, {{"Tp01", 40}});
    profile.merge(State::busy, {{"Tp01", 255}});
    // This is the 501st busy sample. A plain mean would move by 200 / 501, about 0.4; the floor of
    // 1/200 moves it by 1, from 55 to 56, so old profiles still follow change. The idle merge in
    // between leaves the busy average alone.
    EXPECT_DOUBLE_EQ(*profile.keys["Tp01"].busy, 55 + 200.0 / 200);
    EXPECT_EQ(profile.keys["Tp01"].idle, 40);
    EXPECT_EQ(profile.busySamples, 501);
}

TEST(SensorProfile, StoresItsJsonFormAndReadsGarbageAsEmpty) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    EXPECT_EQ(SensorProfile::load(defaults), SensorProfile{});

    SensorProfile profile{3, 1, {{"Tp01", {42.5, std::nullopt}}}};
    SensorProfile::save(defaults, profile);
    // An average that is not known is left out of the JSON, not written as null.
    EXPECT_EQ(defaults.value("sensorProfile")->dump(),
              R"({"busySamples":1,"idleSamples":3,"keys":{"Tp01":{"idle":42.5}}})");
    EXPECT_EQ(SensorProfile::load(defaults), profile);

    // An object with fields missing is dropped whole: its idleSamples of 1 must not survive in the
    // loaded profile.
    defaults.set("sensorProfile", json::Json{{"idleSamples", 1}});
    EXPECT_EQ(SensorProfile::load(defaults), SensorProfile{});
}

} // namespace
} // namespace aerlo
