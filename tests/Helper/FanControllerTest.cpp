/*
 * Checks the controller that holds a temperature by setting a fan level, or gives the fans back to
 * macOS when it rests or cannot reach the target. Long scenarios run it in a closed loop: each
 * step reads the simulated temperature, its level drives the plant, and the plant's new
 * temperature goes into the next step. Other tests call single steps on a controller whose state
 * was set by hand and compare the arithmetic exactly. All time is simulated, so hours of back-off
 * take no waiting.
 */
#include "Helper/FanController.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using State = FanController::State;
using TimeScale = FanController::TimeScale;

// A first-order source: it settles at ambient + gain·P·(1 − fanEffect·s(f)) with time constant tau.
struct Plant {
    // With these values and the fans off, each watt adds 1 °C over 40: 20 W settles at 60 °C and
    // 40 W at 80 °C. Holding 70 °C at 40 W needs 1 − 0.6·s = 0.75, a fan shape of about 0.42.
    double ambient = 40, gain = 1.0, fanEffect = 0.6, tau = 30;
    double temperature = 45;

    double settling(double power, double fan) const {
        return ambient + gain * power * (1 - fanEffect * CoolingModel::fanShape(fan));
    }
    void advance(double seconds, double power, double fan) {
        const double goal = settling(power, fan);
        // The exact solution for constant power and fan, so the step length adds no error. In 2 s
        // the distance to the goal shrinks by exp(−2/30), to about 94 %.
        temperature = goal + (temperature - goal) * std::exp(-seconds / tau);
    }
    // The plant as a learned summary would describe it.
    CoolingModel::Summary summary(double confidence) const {
        // The settling terms are given for 50 W and scale with power, so at 40 W they read 40 + 40
        // − 24·s, the same as the plant. The time constant goes in as minutes, 30 s as 0.5, and
        // the fan's effect at 40 W is −30 × 40 / 50 = −24.
        return {{ambient, 50 * gain, -50 * gain * fanEffect}, tau / 60, -50 * gain * fanEffect * 40 / 50, gain,
                confidence, 40};
    }
};

// The controller stepped every 2 s against the plant; macOS runs the fans at `macFan` whenever it gives none.
struct Loop {
    FanController controller;
    Plant plant;
    double target = 70;
    double power = 40;
    double limit = 1;
    double macFan = 0;
    double fan = 0;
    double seconds = 0;
    FanController::Output last;
    double largestMove = 0; // largest change of the level between two driving steps

    explicit Loop(TimeScale scale = TimeScale::fast, Responsiveness responsiveness = Responsiveness::automatic)
        : controller(scale, responsiveness, 0, State::driving) {}

    FanController::Output tick() {
        const auto previous = last;
        // The controller sees the fan level and temperature left by the previous tick. The load is
        // a share of 60 W, and dt must match the 2 s the plant is advanced by.
        last = controller.step({.load = power / 60, .power = power, .fanLevel = fan, .temperature = plant.temperature,
                                .target = target, .speedLimit = limit, .dt = 2});
        // Counts only moves between two steps that both gave a level; handing over to macOS or
        // taking over again is a jump of another kind.
        if (previous.level && last.level) largestMove = std::max(largestMove, std::abs(*last.level - *previous.level));
        fan = last.level.value_or(macFan);
        plant.advance(2, power, fan);
        seconds += 2;
        return last;
    }
    void run(double duration) {
        // The end is fixed before the first tick, since tick itself advances the clock. 600 s are
        // 300 ticks.
        for (const double end = seconds + duration; seconds < end;) tick();
    }
    // Runs until the controller reports `state`, at most `duration` seconds; whether it did.
    bool runUntil(State state, double duration) {
        // Stops right after the tick that reports the state, so the loop's clock then tells when
        // the state began, to within 2 s.
        for (const double end = seconds + duration; seconds < end;)
            if (tick().state == state) return true;
        return false;
    }
};

TEST(FanController, ConvergesOnAReachableTarget) {
    struct Case {
        const char* name;
        TimeScale scale;
        Responsiveness responsiveness;
        std::optional<double> modelConfidence;
    };
    const Case cases[] = {
        {"automatic, model-free", TimeScale::fast, Responsiveness::automatic, std::nullopt},
        {"gradual, model-free", TimeScale::fast, Responsiveness::gradual, std::nullopt},
        {"fast, model-free", TimeScale::fast, Responsiveness::fast, std::nullopt},
        {"automatic, learned model", TimeScale::fast, Responsiveness::automatic, 1.0},
        {"medium time scale", TimeScale::medium, Responsiveness::automatic, std::nullopt},
        {"slow time scale", TimeScale::slow, Responsiveness::automatic, 0.8},
    };
    for (const auto& c : cases) {
        Loop loop(c.scale, c.responsiveness);
        if (c.modelConfidence) loop.controller.cooling = loop.plant.summary(*c.modelConfidence);
        loop.plant.temperature = 60;
        // Half an hour to settle; only the 300 ticks after it, another 600 s, are judged.
        loop.run(1800);
        // At 40 W the plant needs a level near 0.26 to hold 70 °C.
        double worst = 0;
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(loop.tick().state, State::driving) << c.name;
            worst = std::max(worst, std::abs(loop.plant.temperature - loop.target));
        }
        EXPECT_LT(worst, 1.0) << c.name;
        EXPECT_NEAR(loop.fan, 0.26, 0.05) << c.name;
    }
}

TEST(FanController, MovesNoFasterThanItsResponsivenessAllows) {
    struct Case {
        Responsiveness responsiveness;
        // Largest change in one 2 s step: gradual moves 0.005 per second, the other two 0.015.
        double perStep;
    };
    for (const auto& c : {Case{Responsiveness::gradual, 0.01}, Case{Responsiveness::fast, 0.03},
                          Case{Responsiveness::automatic, 0.03}}) {
        Loop loop(TimeScale::fast, c.responsiveness);
        loop.plant.temperature = 90;
        loop.power = 45;
        loop.run(600);
        loop.power = 5; // then a sudden drop
        loop.run(600);
        EXPECT_LE(loop.largestMove, c.perStep + 1e-12);
        // Without a lower bound the test would also pass for a controller that hardly moves.
        EXPECT_GT(loop.largestMove, c.perStep * 0.9) << "the test should push it to its limit";
    }
}

TEST(FanController, RestsBelowTargetAndLetsMacOSRunTheFans) {
    Loop loop;
    loop.power = 20; // settles at 60 °C with the fans off
    loop.plant.temperature = 72;
    ASSERT_TRUE(loop.runUntil(State::resting, 900));
    // Rest may begin only clearly below the target, here by more than half a degree.
    EXPECT_LT(loop.plant.temperature, loop.target - 0.5);
    EXPECT_FALSE(loop.last.level);
    loop.run(600);
    EXPECT_EQ(loop.last.state, State::resting);

    loop.power = 50; // heavy load: 90 °C with the fans off
    ASSERT_TRUE(loop.runUntil(State::driving, 120));
    loop.run(900);
    // 50 W at 70 °C needs 1 − 0.6·s = 0.6, a fan shape of 2/3, so the target is within reach.
    EXPECT_NEAR(loop.plant.temperature, loop.target, 1.0);
}

TEST(FanController, WakesOnTemperatureWhenNothingElseWarnsOfIt) {
    Loop loop;
    loop.power = 20;
    ASSERT_TRUE(loop.runUntil(State::resting, 900));
    // The plant sits near 60 °C at 20 W, so lowering the target puts it above without any change
    // in power. Five ticks must be enough to notice.
    loop.target = 58; // below where it sits, with no load signal
    loop.power = 20;
    ASSERT_TRUE(loop.runUntil(State::driving, 10));
    EXPECT_EQ(loop.controller.lastWake, FanController::Wake::temperature);
}

TEST(FanController, WakesWhenMacOSSpeedsTheFansUpAndStaysAwakeTenMinutes) {
    struct Case {
        double macFan;
        bool wakes;
    };
    for (const auto& c : {Case{0.03, false}, Case{0.05, true}}) {
        Loop loop;
        loop.limit = 0.2;
        loop.power = 20;
        ASSERT_TRUE(loop.runUntil(State::resting, 900));
        loop.macFan = c.macFan;
        // Set here as well as in macFan, so that the very next step already sees the faster fans
        // instead of the one after it.
        loop.fan = c.macFan;
        loop.run(60);
        ASSERT_EQ(loop.last.state == State::driving, c.wakes) << c.macFan;
        // The slower case ends here, still resting; the checks below are about being awake.
        if (!c.wakes) continue;
        EXPECT_EQ(loop.controller.lastWake, FanController::Wake::fansFaster);
        EXPECT_FALSE(loop.runUntil(State::resting, 590)) << "far below target, still held awake";
        EXPECT_TRUE(loop.runUntil(State::resting, 120));
    }
}

TEST(FanController, HoldsTheLimitAndReportsLimitedWhenTheTargetNeedsMore) {
    Loop loop;
    loop.limit = 0.15; // 40 W needs about 0.26
    loop.plant.temperature = 75;
    ASSERT_TRUE(loop.runUntil(State::limited, 600));
    EXPECT_NEAR(*loop.last.level, 0.15, 1e-9);
    // 2000 s at the limit without giving the fans back, since a lowered limit may be raised again.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(loop.tick().state, State::unreachable);
    EXPECT_EQ(loop.last.state, State::limited);
    EXPECT_NEAR(*loop.last.level, 0.15, 1e-9);

    // 25 W settles at 65 °C even with the fans off.
    loop.power = 25; // within reach again
    ASSERT_TRUE(loop.runUntil(State::driving, 600));
}

TEST(FanController, GivesTheFansBackWhenUnreachableAndBacksOffLongerEachTime) {
    Loop loop;
    loop.power = 90; // even full speed settles near 108 °C
    loop.macFan = 0.5;
    std::vector<double> periods;
    double enteredAt = 0;
    bool inside = false;
    // The bound on the clock ends the test if the state never comes or never ends; the four waits
    // alone take 6600 s.
    while (periods.size() < 4 && loop.seconds < 20000) {
        const auto out = loop.tick();
        // Entry and exit are both stamped after their tick, so the difference is the exact length
        // of the wait.
        if (!inside && out.state == State::unreachable) {
            inside = true;
            enteredAt = loop.seconds;
            EXPECT_FALSE(out.level);
        } else if (inside && out.state != State::unreachable) {
            inside = false;
            periods.push_back(loop.seconds - enteredAt);
        }
    }
    // Each wait doubles the one before, up to 2400 s, where it stays.
    EXPECT_EQ(periods, (std::vector<double>{600, 1200, 2400, 2400}));

    // Holding the target again brings the back-off back to its first period.
    loop.power = 40;
    loop.run(1800);
    EXPECT_EQ(loop.last.state, State::driving);
    // Checked before the load rises again, so the reset is known to come from holding the target.
    EXPECT_EQ(loop.controller.nextOutOfReachWait, 600);
    loop.power = 90;
    ASSERT_TRUE(loop.runUntil(State::unreachable, 1200));
    const double enteredAgain = loop.seconds;
    ASSERT_TRUE(loop.runUntil(State::driving, 3000));
    EXPECT_EQ(loop.seconds - enteredAgain, 600);
}

TEST(FanController, UnreachableEndsWhenThePowerFallsToTwoThirds) {
    struct Case {
        std::optional<double> powerThen;
        std::optional<double> powerNow;
        bool leaves;
    };
    // From 30 W, 20 W is exactly two thirds and ends the state, while 21 W is 70 % and does not.
    // If either power is unknown the two cannot be compared and the wait goes on.
    for (const auto& c : {Case{30.0, 20.0, true}, Case{30.0, 21.0, false}, Case{std::nullopt, 5.0, false},
                          Case{30.0, std::nullopt, false}}) {
        FanController controller(TimeScale::fast, Responsiveness::automatic, 0, State::driving);
        controller.state = State::unreachable;
        // Long enough that a single step cannot end the state by waiting, which leaves the fall in
        // power as the only way out.
        controller.outOfReachWait = 600;
        controller.outOfReachPower = c.powerThen;
        const auto out = controller.step({.power = c.powerNow, .fanLevel = 0.4, .temperature = 80, .target = 70});
        EXPECT_EQ(out.state != State::unreachable, c.leaves) << c.powerNow.value_or(-1);
    }
}

TEST(FanController, ALimitBelowFullSpeedNeverReportsUnreachable) {
    Loop loop;
    loop.limit = 0.98;
    loop.power = 90;
    // Even a limit this close to full speed counts as a limit: 4000 s of too much heat end in
    // limited.
    for (int i = 0; i < 2000; ++i) EXPECT_NE(loop.tick().state, State::unreachable);
    EXPECT_EQ(loop.last.state, State::limited);
}

TEST(FanController, AConfidentModelCallsTheTargetUnreachableSooner) {
    Loop informed;
    // The only difference between the two loops is this model, so the gap in time comes from it.
    informed.controller.cooling = informed.plant.summary(0.9);
    informed.power = 90;
    Loop blind;
    blind.power = 90;
    ASSERT_TRUE(informed.runUntil(State::unreachable, 3000));
    ASSERT_TRUE(blind.runUntil(State::unreachable, 3000));
    EXPECT_LT(informed.seconds, blind.seconds);
}

TEST(FanController, InputsAreClampedBeforeUse) {
    struct Case {
        double dt;
        double limit;
        double expectedDt;
        double expectedLimit;
    };
    // dt is held between 0.1 and 30 s, with NaN taken as 30, and the limit between 0 and 1. A dt
    // of 45 counts as 30, giving 0.5 + 0.015 × 30 = 0.95; a limit of −0.2 becomes 0 and overrides
    // the rate, so the level drops to 0 at once.
    for (const auto& c : {Case{0, 1, 0.1, 1}, Case{-4, 1, 0.1, 1}, Case{45, 1, 30, 1}, Case{NAN, 1, 30, 1},
                          Case{2, 1.3, 2, 1}, Case{2, -0.2, 2, 0}}) {
        FanController controller(TimeScale::fast, Responsiveness::fast, 0.5, State::driving);
        // Set beforehand so that the step is not treated as the first one.
        controller.smoothed = 95;
        const auto out = controller.step({.fanLevel = 0.5, .temperature = 95, .target = 60, .speedLimit = c.limit,
                                          .dt = c.dt});
        ASSERT_TRUE(out.level);
        // Fast responsiveness moves at most 0.015 of the range per second, never above the limit.
        EXPECT_NEAR(*out.level, std::min(0.5 + 0.015 * c.expectedDt, c.expectedLimit), 1e-12) << c.dt << " " << c.limit;
    }
}

TEST(FanController, FirstStepTakesTheTemperatureAsItIsWithoutAProportionalKick) {
    FanController controller(TimeScale::medium, Responsiveness::gradual, 0.3, State::driving);
    controller.step({.fanLevel = 0.3, .temperature = 80, .target = 70});
    EXPECT_EQ(controller.smoothed, 80.0);
    EXPECT_EQ(controller.slope, 0);
    EXPECT_EQ(controller.previousError, 10.0);
    // Only the integral term moved: 2 s × 0.6 × 0.0004 × the look-ahead error (10, no trend yet).
    EXPECT_NEAR(controller.integrator, 0.3 + 2 * 0.6 * 0.0004 * 10, 1e-12);

    // Then gradual smoothing takes a fifth of each change, and the slope a 0.15 share of the new rate.
    controller.step({.fanLevel = 0.3, .temperature = 82, .target = 70});
    // 80 + 0.2 × 2 = 80.4. The smoothed value rose 0.4 in 2 s, a rate of 0.2 per second, and the
    // slope takes 0.15 of it: 0.03.
    EXPECT_NEAR(*controller.smoothed, 80.4, 1e-12);
    EXPECT_NEAR(controller.slope, 0.15 * 0.4 / 2, 1e-12);
}

// One first step's integral: dt × the time scale's factor × (0.0004 + 0.0012 × effort) × the error, the effort
// running from 0 (gradual) to 1 (fast); automatic takes (|error| − 2) / 8.
TEST(FanController, OneStepAddsTheIntegralOfItsEffortAndTimeScale) {
    const struct Case {
        TimeScale scale;
        Responsiveness responsiveness;
        double error;
        double expected;
    } cases[] = {
        {TimeScale::fast, Responsiveness::fast, 5, 2 * 1.0 * (0.0004 + 0.0012) * 5},
        {TimeScale::medium, Responsiveness::automatic, 6, 2 * 0.6 * (0.0004 + 0.0012 * 0.5) * 6},
        {TimeScale::slow, Responsiveness::gradual, 5, 2 * 0.35 * 0.0004 * 5},
        {TimeScale::fast, Responsiveness::fast, -5, 2 * 1.0 * (0.0004 + 0.0012) * -5},
    };
    // In the medium case an error of 6 gives an effort of (6 − 2) / 8 = 0.5, so the integral is 2
    // × 0.6 × 0.001 × 6 = 0.0072.
    for (const auto& c : cases) {
        FanController controller(c.scale, c.responsiveness, 0.3, State::driving);
        // On a first step the temperature is taken unsmoothed, so the error is exactly the one in
        // the table.
        controller.step({.fanLevel = 0.3, .temperature = 70 + c.error, .target = 70});
        EXPECT_NEAR(controller.integrator - 0.3, c.expected, 1e-12) << int(c.scale) << " " << c.error;
    }
}

TEST(FanController, WithoutModelOrLoadTheIntegratorAloneSetsTheLevel) {
    FanController controller(TimeScale::fast, Responsiveness::automatic, 0.2, State::driving);
    for (int i = 0; i < 20; ++i) {
        // The temperature stays constant, so the error never changes and no proportional move
        // arises; without load or model there is no feed-forward either. Feeding the controller
        // its own output makes the fans follow it exactly.
        const auto out = controller.step({.fanLevel = controller.output, .temperature = 75, .target = 70});
        EXPECT_NEAR(*out.level, std::min(controller.integrator, 1.0), 1e-12);
    }
}

TEST(FanController, ALoadFeedForwardStandsUnblendedWhenTheModelHasNoInverse) {
    // Starting from full speed inside the deadband, anti-windup leaves the integrator at 1 − feed-forward.
    auto feedForward = [](std::optional<CoolingModel::Summary> model) {
        FanController controller(TimeScale::slow, Responsiveness::gradual, 1, State::driving);
        controller.cooling = model;
        controller.step({.load = 1, .power = 60, .fanLevel = 1, .temperature = 70, .target = 70});
        // The level stays at 1 and is the sum of integrator and feed-forward, so what the
        // integrator lacks is the feed-forward.
        return 1 - controller.integrator;
    };
    Plant plant;
    // Fully confident, yet its fans change the temperature by almost nothing, so no level can be
    // worked out from it. The result must be the plain 0.35 for full load, not a blend with a
    // useless number.
    CoolingModel::Summary fanless = plant.summary(1);
    fanless.settling[2] = -0.0001 * 50 / 60; // fan term at 60 W exactly −0.0001
    EXPECT_NEAR(feedForward(std::nullopt), 0.35, 1e-12);
    EXPECT_NEAR(feedForward(fanless), 0.35, 1e-12);
    // A confident model asks for 0.8 × the level that holds 70 °C at 60 W (shape 5/6, level 5/7).
    EXPECT_NEAR(feedForward(plant.summary(1)), 0.8 * 5 / 7, 0.01);
}

TEST(FanController, AConfidentForecastOfHeavyLoadWakesARestingController) {
    struct Case {
        std::optional<FanController::Forecast> forecast;
        std::optional<double> load;
        bool wakes;
    };
    // A forecast wakes the controller only if it is confident, heavy in itself and at least 0.2
    // above the present load. 0.52 against 0.35 is a rise of 0.17, too little; 0.45 against 0
    // rises enough but is not heavy.
    const Case cases[] = {
        {std::nullopt, 0.1, false},
        {FanController::Forecast{60, 0.8, 0.6}, 0.1, true},
        {FanController::Forecast{60, 0.8, 0.4}, 0.1, false}, // not confident enough
        {FanController::Forecast{60, 0.52, 0.6}, 0.35, false}, // not 0.2 above the load now
        {FanController::Forecast{60, 0.45, 0.9}, 0.0, false},
        {std::nullopt, 0.5, true}, // heavy load now, still warming
    };
    for (const auto& c : cases) {
        FanController controller(TimeScale::slow, Responsiveness::automatic, 0, State::resting);
        // 1.1 °C below the target and warming very slowly: the first case shows that this alone
        // wakes nothing, so any wake comes from the load or the forecast.
        controller.smoothed = 68.9;
        controller.slope = 0.0001;
        const auto out = controller.step(
            {.load = c.load, .power = 20, .fanLevel = 0, .forecast = c.forecast, .temperature = 68.9, .target = 70});
        EXPECT_EQ(out.state == State::driving, c.wakes) << c.load.value_or(-1);
        if (c.wakes) {
            EXPECT_EQ(controller.lastWake, FanController::Wake::heat);
        }
    }
}

TEST(FanController, StatesAndTimeScalesByIndexAndSource) {
    // 3 is the last valid index; values on either side of the range give no state instead of a
    // wrong one.
    EXPECT_EQ(FanController::stateFromIndex(3), State::limited);
    EXPECT_FALSE(FanController::stateFromIndex(4));
    EXPECT_FALSE(FanController::stateFromIndex(-1));
    EXPECT_EQ(FanController::timeScaleFor(TemperatureSource::overall), TimeScale::slow);
    EXPECT_EQ(FanController::timeScaleFor(TemperatureSource::cpu), TimeScale::fast);
    EXPECT_EQ(FanController::timeScaleFor(TemperatureSource::gpu), TimeScale::fast);
    EXPECT_EQ(FanController::timeScaleFor(TemperatureSource::battery), TimeScale::slow);
    EXPECT_EQ(FanController::timeScaleFor(TemperatureSource::ssd), TimeScale::medium);
    EXPECT_EQ(FanController::timeScaleFor(TemperatureSource::memory), TimeScale::medium);

    // A resting controller drives nothing, so the level it was given is not taken as its output.
    const FanController resting(TimeScale::fast, Responsiveness::fast, 0.7, State::resting);
    EXPECT_EQ(resting.output, 0);
    // A starting level above 1 is clamped for both output and integrator; otherwise the integrator
    // would first have to unwind the excess.
    const FanController driving(TimeScale::fast, Responsiveness::fast, 1.4, State::driving);
    EXPECT_EQ(driving.output, 1);
    EXPECT_EQ(driving.integrator, 1);
    EXPECT_EQ(driving.nextOutOfReachWait, 600);
}

} // namespace
} // namespace aerlo
