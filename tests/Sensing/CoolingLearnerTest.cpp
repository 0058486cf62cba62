/*
 * Feeds CoolingLearner simulated temperatures and checks what it learns against plants whose
 * settling temperatures are known. feed() moves a plant on by 1.5 s, then ingests its temperature
 * with the power and fan level that produced it; the tests then read the model for that source and
 * its summary. Other tests ingest constant readings directly, to fix when a window completes, what
 * restarts it and how stored models are adopted. Clocks are passed in as numbers, so hours of
 * learning need no waiting.
 */
#include "Sensing/CoolingLearner.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

// A source whose temperature follows dT/dt = level + a·P/50 + b·s(f)·P/50 − rate·T (per minute), driven by
// power and fan levels that change every minute or two, sampled every 1.5 s as the sampling pass does.
struct Plant {
    // Settling temperatures are these coefficients divided by rate. They are equal only because
    // rate is 1, so a different rate also changes what RecoversAKnownPlant must expect.
    double level = 40, a = 20, b = -8, rate = 1; // settles at 40 °C idle, +20 °C per 50 W, −8 °C per 50 W of fan
    double temperature = 40;

    void advance(double seconds, double power, double fan) {
        const double x = power / 50;
        // Small Euler steps: a 1.5-s call moves in steps of 0.05 s, a 60-s call in steps of 2 s,
        // both short against the one-minute time constant.
        const int steps = 30;
        for (int i = 0; i < steps; ++i) {
            const double perMinute = level + a * x + b * CoolingModel::fanShape(fan) * x - rate * temperature;
            temperature += perMinute * seconds / 60 / steps;
        }
    }
};

// A source the power heats at once while the fans cool only its heat sink, which follows in about three
// minutes: it settles at 25 + P/50 × (50 − 12·s(f)) °C.
struct HeatSinkPlant {
    double sink = 25;
    double temperature = 25;

    // Must stay the sum of sinkSettles and the direct 20 °C per 50 W in advance(). At 50 W and
    // full fan speed the sink settles at 25 + 30 − 12 = 43 °C and the source at 63 °C.
    static double settles(double power, double fan) { return 25 + power / 50 * (50 - 12 * CoolingModel::fanShape(fan)); }

    void advance(double seconds, double power, double fan) {
        const double x = power / 50;
        const double sinkSettles = 25 + x * (30 - 12 * CoolingModel::fanShape(fan));
        // Exact solution for constant power and fan, so the step length adds no error: in 1.5 s
        // the sink covers about 0.8 % of its remaining distance.
        sink += (sinkSettles - sink) * (1 - std::exp(-seconds / 180));
        temperature = sink + 20 * x;
    }
};

// Deterministic values in 0…1.
struct Sequence {
    std::uint64_t state = 12345;
    double next() {
        // Unsigned arithmetic wraps modulo 2^64, which this generator relies on.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 bits leaves 53, as many as a double holds exactly, so the result stays below
        // 1.
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53);
    }
};

struct LearnerRun {
    CoolingLearner learner;
    // Advanced by feed() and kept beside the learner, so that a further feed of the same run
    // carries on from the same clock.
    double uptime = 1000;
};

// How long power and fan levels hold, in seconds: the shortest and the spread above it.
struct Pacing {
    // By default power holds for 40 to 120 s and a fan level for 60 to 180 s.
    double power = 40, powerSpread = 80;
    double fan = 60, fanSpread = 120;
};

template <class AnyPlant>
void feed(LearnerRun& run, AnyPlant& plant, double minutes, bool appSetsFans, TemperatureSource source,
          Pacing pacing = {}) {
    // Starts from the same state on each call, so each feed with the same pacing replays the same
    // levels.
    Sequence random;
    double power = 20, fan = 0.3;
    const double end = run.uptime + minutes * 60;
    // Both changes are due at once, so the initial 20 W never reaches the plant. The initial fan
    // level of 0.3 does, and holds throughout, when the app does not set the fans.
    double nextPowerChange = run.uptime, nextFanChange = run.uptime;
    while (run.uptime < end) {
        // Draws 5 to 60 W. The next change is counted from the scheduled time, not from the
        // current one, so the 1.5-s sampling adds no drift.
        if (run.uptime >= nextPowerChange)
            power = 5 + 55 * random.next(), nextPowerChange += pacing.power + pacing.powerSpread * random.next();
        if (appSetsFans && run.uptime >= nextFanChange)
            fan = random.next(), nextFanChange += pacing.fan + pacing.fanSpread * random.next();
        plant.advance(1.5, power, fan);
        run.uptime += 1.5;
        // Ingested after the plant has moved, so the temperature belongs to this power and fan
        // level. The wall clock keeps a constant distance from uptime; a jump between them would
        // look like sleep and restart the windows.
        run.learner.ingest({{source, plant.temperature}}, fan, power, appSetsFans, run.uptime, run.uptime + 5e8);
    }
}

TEST(CoolingLearner, RecoversAKnownPlant) {
    LearnerRun run;
    Plant plant;
    feed(run, plant, 120, true, TemperatureSource::cpu);
    const auto& model = run.learner.models().at(TemperatureSource::cpu);
    const auto summary = model.summary();
    ASSERT_TRUE(summary);
    EXPECT_NEAR(summary->timeConstant, 1, 0.1);
    EXPECT_NEAR(summary->settling[0], 40, 2);
    EXPECT_NEAR(summary->settling[1], 20, 2);
    EXPECT_NEAR(summary->settling[2], -8, 1.5);
    EXPECT_GT(summary->confidence, 0.9);
    // Where it settles at 40 W with the fans at half speed, against the plant itself.
    Plant check;
    // An hour is sixty time constants, so nothing is left of the plant's starting temperature.
    for (int i = 0; i < 60; ++i) check.advance(60, 40, 0.5);
    EXPECT_NEAR(summary->steadyState(40.0, 0.5), check.temperature, 1.5);
}

// Fitted on rates alone, the fans' slow effect would come out several times too weak, and the controller would
// give up on targets the fans can reach.
TEST(CoolingLearner, LearnsWhereAPlantSettlesWhenItsFansActThroughASlowerPath) {
    LearnerRun run;
    HeatSinkPlant plant;
    // Fan levels hold for 300 to 1200 s against the sink's 180 s, so the sink gets at least four
    // fifths of the way to settling before the fans change again. The default pacing would seldom
    // let it.
    feed(run, plant, 8 * 60, true, TemperatureSource::cpu, {.power = 120, .powerSpread = 600, .fan = 300, .fanSpread = 900});
    const auto summary = run.learner.models().at(TemperatureSource::cpu).summary();
    ASSERT_TRUE(summary);
    for (double power : {10.0, 30.0, 50.0})
        for (double fan : {0.0, 0.5, 1.0})
            EXPECT_NEAR(summary->steadyState(power, fan), HeatSinkPlant::settles(power, fan), 1)
                << power << " W, fan " << fan;
}

TEST(CoolingLearner, RefusesAPlantTheFansDoNotCool) {
    LearnerRun run;
    Plant plant;
    plant.b = 0;
    feed(run, plant, 120, true, TemperatureSource::cpu);
    const auto& model = run.learner.models().at(TemperatureSource::cpu);
    // Enough windows were learned, so the missing summary comes from the absent fan effect and not
    // from too little data.
    EXPECT_GE(model.samples, 600);
    EXPECT_FALSE(model.summary());
    EXPECT_TRUE(model.isImplausible());
}

TEST(CoolingLearner, WhileMacOSRunsTheFansNoSummaryEver) {
    LearnerRun run;
    Plant plant;
    feed(run, plant, 90, false, TemperatureSource::cpu);
    const auto& model = run.learner.models().at(TemperatureSource::cpu);
    EXPECT_GE(model.samples, 600);
    // Low above high is the empty range a fresh model starts with: fan levels the app did not set
    // must not widen it, however many windows are counted.
    EXPECT_GT(model.fanLow, model.fanHigh);
    EXPECT_FALSE(model.summary());
}

TEST(CoolingLearner, WindowsNeedAFanReadingAnd24SecondsOfPoints) {
    CoolingLearner learner;
    const std::map<TemperatureSource, double> temperatures{{TemperatureSource::gpu, 50}};
    for (double t = 0; t <= 60; t += 1.5) learner.ingest(temperatures, std::nullopt, 20.0, true, t, t);
    EXPECT_TRUE(learner.models().empty()) << "no fan reading, nothing learned";

    // Takes 16 points, from 100 to 122.5 s, and leaves t at 124. The ingest after the loop adds
    // the 17th point, exactly 24 s after the first.
    double t = 100;
    for (; t < 123.9; t += 1.5) learner.ingest(temperatures, 0.5, 20.0, true, t, t);
    EXPECT_TRUE(learner.models().empty());
    learner.ingest(temperatures, 0.5, 20.0, true, t, t);
    ASSERT_EQ(learner.models().count(TemperatureSource::gpu), 1u);
    EXPECT_EQ(learner.models().at(TemperatureSource::gpu).samples, 1);

    // Three points reach only 4.5 s past the first window; the fourth makes it 6 s and completes
    // the second.
    for (int i = 0; i < 3; ++i) learner.ingest(temperatures, 0.5, 20.0, true, t += 1.5, t);
    EXPECT_EQ(learner.models().at(TemperatureSource::gpu).samples, 1) << "the next window waits 6 s";
    learner.ingest(temperatures, 0.5, 20.0, true, t += 1.5, t);
    EXPECT_EQ(learner.models().at(TemperatureSource::gpu).samples, 2);
}

TEST(CoolingLearner, PausesAndSleepsStartTheWindowsAfresh) {
    struct Case {
        const char* name;
        double uptimeGap;
        double wallGap;
    };
    // A long gap in both clocks, wall time running ahead of uptime, and time going back must each
    // discard the collected points.
    for (const auto& c : {Case{"31-s pause", 31, 31}, Case{"sleep", 1.5, 40}, Case{"clock backwards", -5, -5}}) {
        CoolingLearner learner;
        const std::map<TemperatureSource, double> temperatures{{TemperatureSource::ssd, 45}};
        double t = 0, wall = 0;
        // The points span 28.5 s: one window completes at 24 s and the next would be due 1.5 s
        // later. In the sleep case uptime moves by just that much, so a learner that missed the
        // sleep would count a window at once.
        for (int i = 0; i < 20; ++i) learner.ingest(temperatures, 0.3, 15.0, true, t += 1.5, wall += 1.5);
        const int before = learner.models().at(TemperatureSource::ssd).samples;
        learner.ingest(temperatures, 0.3, 15.0, true, t += c.uptimeGap, wall += c.wallGap);
        // The point after the gap is the first of the new series; 15 more reach 22.5 s, and the
        // 16th completes the 24 s.
        for (int i = 0; i < 15; ++i) learner.ingest(temperatures, 0.3, 15.0, true, t += 1.5, wall += 1.5);
        EXPECT_EQ(learner.models().at(TemperatureSource::ssd).samples, before) << c.name << ": 22.5 s of new points";
        learner.ingest(temperatures, 0.3, 15.0, true, t += 1.5, wall += 1.5);
        EXPECT_EQ(learner.models().at(TemperatureSource::ssd).samples, before + 1) << c.name;
    }
}

TEST(CoolingLearner, AdoptsOnlyWhatItHasNotLearnedAndResetForgetsModels) {
    LearnerRun run;
    Plant plant;
    feed(run, plant, 2, true, TemperatureSource::cpu);
    // A copy, so that the comparison after adopt() would notice a change to the learner's own
    // model.
    const CoolingModel learned = run.learner.models().at(TemperatureSource::cpu);

    CoolingModel storedCpu(TemperatureSource::cpu);
    storedCpu.samples = 999;
    CoolingModel storedSsd(TemperatureSource::ssd);
    storedSsd.samples = 321;
    // The cpu model is passed over because one is already learned, the ssd model is taken, and the
    // one for source 7 is not kept, which leaves two.
    run.learner.adopt({storedCpu, storedSsd, CoolingModel(7)});
    EXPECT_EQ(run.learner.models().at(TemperatureSource::cpu), learned);
    EXPECT_EQ(run.learner.models().at(TemperatureSource::ssd).samples, 321);
    EXPECT_EQ(run.learner.models().size(), 2u);

    run.learner.reset();
    EXPECT_TRUE(run.learner.models().empty());
    // The same stored model that was passed over above is accepted now, because reset() removed
    // the learned one.
    run.learner.adopt({storedCpu});
    EXPECT_EQ(run.learner.models().at(TemperatureSource::cpu).samples, 999);
}

} // namespace
} // namespace aerlo
