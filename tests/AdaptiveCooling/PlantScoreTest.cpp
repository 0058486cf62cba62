// The verdicts that let a plant drive corrections or set a standard model aside, on hand-made scores.
#include "AdaptiveCooling/PlantScore.h"

#include <gtest/gtest.h>

#include <vector>

namespace aerlo {
namespace {

// The default skill and its lower bound both pass, so a case that leaves them out can fail through
// its errors alone. Horizons are in minutes.
PlantScore score(double horizon, double plantError, std::optional<double> tailError, double skill = 0.3,
                 double skillLow = 0.05) {
    PlantScore s;
    s.horizon = horizon;
    s.plantError = plantError;
    s.skill = skill;
    s.skillLow = skillLow;
    s.tailError = tailError;
    return s;
}

TEST(PlantScore, QualifiesOnlyWithinTheSkillAndErrorLimitsOfItsHorizon) {
    struct Case {
        const char* what;
        PlantScore score;
        bool qualifies;
    };
    // Up to 5 minutes the error may reach 2 and the tail 3; beyond that, already at 5.5, they may
    // reach 3 and 4.5. Skill may equal 0.1, but its lower bound must lie above 0. A missing tail
    // error does not disqualify.
    const Case cases[] = {
        {"short horizon at its limits", score(5, 2.0, 3.0, 0.1, 0.001), true},
        {"short horizon, error just over 2", score(5, 2.01, std::nullopt), false},
        {"short horizon, tail just over 3", score(2, 1.0, 3.01), false},
        {"long horizon at its limits", score(15, 3.0, 4.5), true},
        {"long horizon, error just over 3", score(15, 3.01, std::nullopt), false},
        {"long horizon, tail just over 4.5", score(15, 1.0, 4.51), false},
        {"long horizon takes an error a short one may not", score(5.5, 2.5, std::nullopt, 0.2, 0.01), true},
        {"skill just under 0.1", score(5, 1.0, std::nullopt, 0.099, 0.05), false},
        {"pessimistic skill not above zero", score(5, 1.0, std::nullopt, 0.3, 0), false},
    };
    for (const auto& c : cases) {
        const std::vector<PlantScore> one{c.score};
        EXPECT_EQ(PlantScore::qualifies(one, 1), c.qualifies) << c.what;
    }
    // The second argument is the number of horizons that must have been scored, so a missing score
    // counts against the plant.
    const std::vector<PlantScore> two{score(2, 1, 1), score(5, 1, 1)};
    EXPECT_TRUE(PlantScore::qualifies(two, 2));
    EXPECT_FALSE(PlantScore::qualifies(two, 3)) << "a horizon that could not be scored";
    // No scores fail even when none are asked for; otherwise a plant without evidence would
    // qualify.
    EXPECT_FALSE(PlantScore::qualifies({}, 0));
    const std::vector<PlantScore> oneBad{score(2, 1, 1), score(5, 2.5, 1)};
    EXPECT_FALSE(PlantScore::qualifies(oneBad, 2));
}

TEST(PlantScore, ClearlyWorseNeedsTheMirroredIntervalBelowZeroAtEveryHorizon) {
    struct Case {
        const char* what;
        double skill, skillLow;
        bool worse;
    };
    // The upper end mirrors the lower one about the skill, 2 × skill − skillLow. For −0.2 and −0.5
    // that is 0.1, for −0.4 it is −0.3, and for −0.25 exactly 0, which is not enough. The last row
    // mirrors to −0.21 but has a lower bound above zero.
    const Case cases[] = {
        {"mirrored interval reaches above zero", -0.2, -0.5, false},
        {"mirrored interval stays below", -0.4, -0.5, true},
        {"mirrored interval ends at zero", -0.25, -0.5, false},
        {"no worse than persistence", 0, -0.5, false},
        {"pessimistic bound above zero", -0.1, 0.01, false},
    };
    for (const auto& c : cases) {
        const std::vector<PlantScore> one{score(5, 3, std::nullopt, c.skill, c.skillLow)};
        EXPECT_EQ(PlantScore::clearlyWorse(one), c.worse) << c.what;
    }
    // An empty list must not pass as "worse at every horizon", or a model could be set aside
    // without a score.
    EXPECT_FALSE(PlantScore::clearlyWorse({}));
    const std::vector<PlantScore> mixed{score(2, 3, std::nullopt, -0.4, -0.5), score(5, 3, std::nullopt, -0.2, -0.5)};
    EXPECT_FALSE(PlantScore::clearlyWorse(mixed)) << "one horizon not clearly worse";
}

TEST(PlantScore, PooledSkillOnlyCountsTheSignWhereTheTemperatureHardlyMoved) {
    struct Case {
        const char* what;
        std::vector<PlantScore::SessionTotals> sessions;
        double skill;
    };
    // The totals are the plant's error, persistence's error and the number of forecasts. 20 over
    // 10 is a mean move of 2, so the ratio counts: 1 − 5 / 20. At 1.0 over 10 the mean move is
    // just 0.1, and the result is 0.1, 0 or −1: a total of 0.4 gives 0.1, not 0.6.
    const Case cases[] = {
        {"moved: one minus the error ratio", {{5, 20, 10}}, 0.75},
        {"pooled over sessions, not averaged", {{1, 10, 5}, {4, 10, 5}}, 0.75},
        {"hardly moved, plant clearly better", {{0.4, 1.0, 10}}, 0.1},
        {"hardly moved, plant a little better", {{0.6, 1.0, 10}}, 0},
        {"hardly moved, plant worse", {{1.2, 1.0, 10}}, -1},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(PlantScore::pooledSkill(c.sessions), c.skill, 1e-12) << c.what;
}

// A plant that forecasts `level` at every horizon.
ThermalPlant flat(double level) { return ThermalPlant{FirstOrderPlant{0.001, {level, 0, 0}}}; }

ThermalPlantFitter::Series series(std::vector<double> temps) {
    ThermalPlantFitter::Series s;
    // The sizes are read before `temps` is moved from below; after the move they would no longer
    // be reliable.
    s.powers.assign(temps.size(), 0);
    s.fans.assign(temps.size(), 0);
    s.temps = std::move(temps);
    return s;
}

TEST(PlantScore, ScoresEveryFifthMinuteAndNeedsTenEventsInTwoSessions) {
    // The temperature jumps by 2 °C at each origin's horizon: every origin is an event and a rise.
    auto stairs = [](std::size_t size) {
        // Integer division makes the steps: indices 0 to 29 read 50, 30 to 59 read 52, and so on.
        std::vector<double> temps(size);
        for (std::size_t i = 0; i < size; ++i) temps[i] = 50 + 2.0 * double(i / 30);
        return series(temps);
    };
    // At 5 minutes (30 steps) a series of 60 values has no origin, one of 61 has one; 191 values have five.
    EXPECT_EQ(GateB::eventCount(std::vector{stairs(60)}, 5).events, 0);
    // The first origin is at index 30 and its outcome at index 60, which takes 61 values. With 191
    // the origins are 30, 60, 90, 120 and 150; one at 180 would need index 210.
    EXPECT_EQ(GateB::eventCount(std::vector{stairs(61)}, 5).events, 1);
    EXPECT_EQ(GateB::eventCount(std::vector{stairs(191)}, 5).events, 5);

    // Twelve events exceed the ten needed, so the refusal comes from having a single session.
    const std::vector<ThermalPlantFitter::Series> oneSession{stairs(400)}; // 12 events
    EXPECT_FALSE(PlantScore::score(flat(50), oneSession, 5));
    const std::vector<ThermalPlantFitter::Series> nine{stairs(181), stairs(151)}; // 5 + 4 origins
    EXPECT_FALSE(PlantScore::score(flat(50), nine, 5));
    const std::vector<ThermalPlantFitter::Series> ten{stairs(181), stairs(181)};
    const auto scored = PlantScore::score(flat(50), ten, 5);
    ASSERT_TRUE(scored);
    EXPECT_EQ(scored->origins, 10);
    EXPECT_EQ(scored->events, 10);
    EXPECT_EQ(scored->sessions, 2);
    // Persistence expects no change and misses each 2 °C step by exactly that much.
    EXPECT_DOUBLE_EQ(scored->persistenceError, 2);
    // The flat forecast falls short by 4, 6, 8, 10, 12 in each session; the 90th percentile of ten is the ninth.
    EXPECT_NEAR(*scored->tailError, 12, 1e-9);
    // The plant's misses add up to 4 + 6 + 8 + 10 + 12 = 40 in each session, 80 in all, against 10
    // × 2 = 20 for persistence: a skill of −3.
    EXPECT_NEAR(scored->skill, 1 - 80.0 / 20, 1e-9);
}

} // namespace
} // namespace aerlo
