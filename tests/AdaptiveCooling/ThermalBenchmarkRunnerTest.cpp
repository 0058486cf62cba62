// The benchmark runner in virtual time: its phases and runs, every stop, the verdicts its runs lead to, missing
// temperatures, monotonic time and the time figures, over a fake load and fake clocks.
#include "AdaptiveCooling/ThermalBenchmarkRunner.h"
#include "Platform/JsonCoding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aerlo {
namespace {

using Kind = BenchmarkVerdict::Kind;
using Outcome = BenchmarkVerdict::Outcome;
using Phase = ThermalBenchmarkRunner::Phase;
using Reading = ThermalBenchmarkRunner::Reading;

struct LoadState {
    double cpu = 0;
    bool gpu = false;
    bool halted = false;
    int halts = 0;
    int gpuStarts = 0;
    bool gpuThread = false;
    bool gpuWorks = true;
};

struct FakeLoad : BenchmarkLoad {
    std::shared_ptr<LoadState> state;
    explicit FakeLoad(std::shared_ptr<LoadState> state) : state(std::move(state)) {}
    void setDemand(double cpu, bool gpu) override {
        if (state->halted) return;
        state->cpu = cpu;
        state->gpu = gpu;
    }
    void startGPU() override {
        ++state->gpuStarts;
        state->gpuThread = state->gpuWorks;
    }
    bool hasGPUThread() const override { return state->gpuThread; }
    void halt() override {
        state->halted = true;
        ++state->halts;
        state->cpu = 0;
        state->gpu = false;
    }
};

// A benchmark held at 70 °C on the CPU, ticked every 1.5 s of virtual time.
struct Bench {
    double uptime = 5000;
    Date wall = Date{800000000};
    ThermalState thermal = ThermalState::nominal;
    std::shared_ptr<LoadState> load = std::make_shared<LoadState>();
    std::unique_ptr<ThermalBenchmarkRunner> runner;

    explicit Bench(Kind kind = Kind::quick) {
        runner = std::make_unique<ThermalBenchmarkRunner>(
            kind, TemperatureSource::cpu, 70, "plants-1",
            ThermalBenchmarkRunner::Services{std::make_unique<FakeLoad>(load), [this] { return uptime; },
                                             [this] { return wall; }, [this] { return thermal; }});
    }

    // The setup answered by each tick until the runner ends or `seconds` have passed.
    std::vector<std::optional<std::string>> run(const std::function<Reading(const ThermalBenchmarkRunner&)>& mac,
                                                double seconds = 1e6, double interval = 1.5) {
        std::vector<std::optional<std::string>> setups;
        for (double end = uptime + seconds; uptime < end; uptime += interval) {
            setups.push_back(runner->tick(mac(*runner)));
            if (!setups.back()) break;
        }
        return setups;
    }
    // Ticks until `done` holds.
    void runUntil(const std::function<bool(const ThermalBenchmarkRunner&)>& done,
                  const std::function<Reading(const ThermalBenchmarkRunner&)>& mac) {
        while (!done(*runner)) {
            ASSERT_TRUE(runner->tick(mac(*runner)));
            uptime += 1.5;
        }
    }
};

bool firstStepDone(const ThermalBenchmarkRunner& r) { return r.runs().size() == 1; }

Reading at(double temperature, double fan = 0.5, double delta = 0) { return {true, true, temperature, fan, delta}; }

// A Mac at 60 °C while it cools down and at the given heat while loaded or just after.
std::function<Reading(const ThermalBenchmarkRunner&)> mac(std::function<Reading(const std::string& setup)> hot) {
    return [hot](const ThermalBenchmarkRunner& r) {
        if (r.phase() == Phase::cooling) return at(60);
        return hot(*r.currentSetup());
    };
}

TEST(ThermalBenchmarkRunner, AQuickBenchmarkWalksTwelveStepsAndEndsWithAVerdictAndTheLoadHalted) {
    Bench bench;
    EXPECT_EQ(bench.runner->currentSetup(), "00");
    EXPECT_EQ(bench.runner->remainingSeconds(), 3600);
    EXPECT_EQ(bench.runner->progress(), 0);
    double peakDemand = 0;
    auto setups = bench.run([&](const ThermalBenchmarkRunner& r) {
        peakDemand = std::max(peakDemand, bench.load->cpu);
        return r.phase() == Phase::cooling ? at(60) : at(72);
    });
    EXPECT_FALSE(setups.back());
    EXPECT_EQ(peakDemand, 1.0);
    EXPECT_TRUE(bench.load->halted);
    EXPECT_EQ(bench.runner->phase(), Phase::done);
    EXPECT_EQ(bench.runner->remainingSeconds(), 0);
    EXPECT_EQ(bench.runner->progress(), 1);
    EXPECT_EQ(bench.runner->stepProgress(), 0);
    EXPECT_FALSE(bench.runner->currentSetup());

    const auto& runs = bench.runner->runs();
    ASSERT_EQ(runs.size(), 12u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].order, std::int64_t(i));
        EXPECT_EQ(runs[i].setup, bench.runner->schedule()[i].setup);
        EXPECT_TRUE(runs[i].matched);
        EXPECT_EQ(runs[i].startTemperature, 60);
        EXPECT_NEAR(runs[i].peakOver, 2, 1e-9);
    }
    // burst: 45 s working and 45 s tail at 1.5 °C over target + 0.5, within one tick of each limit.
    EXPECT_NEAR(runs[0].overDegreeMinutes, 1.5 * 1.5, 1.5 * 2 * 1.5 / 60 + 1e-9);

    bench.wall = Date{800003600};
    auto verdict = bench.runner->verdict();
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->date, bench.wall);
    EXPECT_EQ(verdict->kind, Kind::quick);
    EXPECT_EQ(verdict->source, 1);
    EXPECT_EQ(verdict->target, 70);
    EXPECT_EQ(verdict->context, "plants-1");
    EXPECT_EQ(verdict->runs, runs);
    EXPECT_EQ(verdict->outcome, Outcome::notExercised); // the daemon never corrected anything

    const int halts = bench.load->halts;
    EXPECT_FALSE(bench.runner->tick(at(60))); // a done runner halts again and measures nothing
    EXPECT_EQ(bench.load->halts, halts + 1);
    EXPECT_EQ(bench.runner->runs().size(), 12u);
}

TEST(ThermalBenchmarkRunner, SetupsChangeOnTheTickThatFinishesAStep) {
    Bench bench;
    auto setups = bench.run(mac([](const std::string&) { return at(72); }));
    std::vector<std::string> changes;
    for (const auto& setup : setups)
        if (setup && (changes.empty() || changes.back() != *setup)) changes.push_back(*setup);
    EXPECT_EQ(changes, (std::vector<std::string>{"00", "11", "00", "11", "00", "11", "00"}));
}

TEST(ThermalBenchmarkRunner, WhatTheRunsMeasureLeadsToEachOutcome) {
    struct Case {
        const char* name;
        std::function<Reading(const std::string&)> hot;
        Outcome outcome;
    };
    const Case cases[] = {
        {"tracks better",
         [](const std::string& s) { return s == "11" ? at(71.5, 0.5, 0.1) : at(73); }, Outcome::betterTracking},
        {"same heat, less fan",
         [](const std::string& s) { return s == "11" ? at(73, 0.4, -0.1) : at(73, 0.5); }, Outcome::lessFanActivity},
        {"never over target", [](const std::string& s) { return at(70.3, 0.5, s == "11" ? 0.1 : 0); },
         Outcome::insufficientStress},
        {"corrects without gain", [](const std::string& s) { return at(73, 0.5, s == "11" ? 0.1 : 0); },
         Outcome::notBetter},
        {"never corrects", [](const std::string&) { return at(73); }, Outcome::notExercised},
    };
    for (const auto& c : cases) {
        Bench bench;
        bench.run(mac(c.hot));
        auto verdict = bench.runner->verdict();
        ASSERT_TRUE(verdict) << c.name;
        EXPECT_EQ(verdict->outcome, c.outcome) << c.name;
        EXPECT_EQ(verdict->gateC, c.outcome == Outcome::betterTracking) << c.name;
    }
}

TEST(ThermalBenchmarkRunner, CoolDownsThatNeverReachTheirAimStartAfter600sUnmatchedAndLeaveNoConclusion) {
    Bench bench;
    bench.run([](const ThermalBenchmarkRunner& r) {
        if (r.phase() != Phase::cooling) return at(73, 0.5, r.currentSetup() == "11" ? 0.1 : 0);
        return at(r.cooldownTemperature() ? 65 : 60); // the first aim is 60 °C, never reached again
    });
    const auto& runs = bench.runner->runs();
    ASSERT_EQ(runs.size(), 12u);
    EXPECT_TRUE(runs[0].matched);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_FALSE(runs[i].matched);
        EXPECT_EQ(runs[i].startTemperature, 65);
    }
    auto verdict = bench.runner->verdict();
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->outcome, Outcome::incomplete);
    EXPECT_EQ(verdict->valid, false);
}

TEST(ThermalBenchmarkRunner, TheFirstCoolDownWaitsFor60sWithin05DegreesOfItsReference) {
    Bench bench;
    const double start = bench.uptime;
    // 55 °C, then 55.4 °C (within the band), then 55.6 °C after 30 s: a new reference, and the wait starts again.
    auto temperature = [&] { return bench.uptime - start < 15 ? 55 : bench.uptime - start < 30 ? 55.4 : 55.6; };
    std::optional<double> working;
    bench.run([&](const ThermalBenchmarkRunner& r) {
        if (!working && r.phase() == Phase::working) working = bench.uptime - 1.5 - start; // the tick before
        return at(temperature());
    }, 150);
    ASSERT_TRUE(working);
    EXPECT_GE(*working, 30 + 60);
    EXPECT_LT(*working, 30 + 60 + 1.5);
    EXPECT_EQ(bench.runner->cooldownTemperature(), 55.6);
}

TEST(ThermalBenchmarkRunner, EachStopEndsTheRunAtOnceWithItsReasonAndNoVerdict) {
    struct Case {
        const char* reason;
        std::function<void(Bench&, Reading&)> cause;
    };
    const Case cases[] = {
        {"battery", [](Bench&, Reading& r) { r.pluggedIn = false; }},
        {"hold ended", [](Bench&, Reading& r) { r.holding = false; }},
        {"thermal pressure", [](Bench& b, Reading&) { b.thermal = ThermalState::serious; }},
        {"thermal pressure", [](Bench& b, Reading&) { b.thermal = ThermalState::critical; }},
        {"too hot", [](Bench&, Reading& r) { r.temperature = 85.01; }},
        {"stopped", [](Bench& b, Reading&) { b.runner->stop("stopped"); }},
    };
    for (const auto& c : cases) {
        Bench bench;
        // Into the working phase of the third step ("burst" under "11").
        bench.runUntil([](const ThermalBenchmarkRunner& r) { return r.index() == 2 && r.phase() == Phase::working; },
                       mac([](const std::string&) { return at(72); }));
        bench.runner->tick(at(72));
        bench.uptime += 1.5;
        ASSERT_EQ(bench.runner->index(), 2);
        ASSERT_EQ(bench.runner->phase(), Phase::working);
        ASSERT_GT(bench.load->cpu, 0);
        Reading reading = at(85); // exactly 15 °C over target still goes on
        EXPECT_TRUE(bench.runner->tick(reading));
        bench.uptime += 1.5;
        c.cause(bench, reading);
        EXPECT_FALSE(bench.runner->tick(reading)) << c.reason;
        EXPECT_EQ(bench.runner->stopReason(), c.reason);
        EXPECT_EQ(bench.runner->phase(), Phase::done);
        EXPECT_TRUE(bench.load->halted);
        EXPECT_EQ(bench.runner->runs().size(), 2u);
        EXPECT_EQ(bench.runner->currentSetup(), "11");
        EXPECT_FALSE(bench.runner->verdict());
        EXPECT_EQ(bench.runner->remainingSeconds(), 0);
    }
}

TEST(ThermalBenchmarkRunner, AMissingTemperatureIsNoReadingAndASustainedAbsenceStopsTheRun) {
    // Every fourth tick of the first step's working phase and tail comes without a temperature and with the fans
    // at full: none of it may enter the run.
    Bench gappy;
    int tick = 0;
    gappy.runUntil(firstStepDone, [&](const ThermalBenchmarkRunner& r) {
        if (r.phase() == Phase::cooling) return at(60);
        Reading reading = at(73, 0.5);
        if (++tick % 4 == 0) reading = {true, true, std::nullopt, 1.0, 0.2};
        return reading;
    });
    Bench steady;
    steady.runUntil(firstStepDone, mac([](const std::string&) { return at(73, 0.5); }));
    ASSERT_EQ(gappy.runner->runs().size(), 1u);
    const auto& run = gappy.runner->runs()[0];
    EXPECT_EQ(run.averageFan, 0.5);
    EXPECT_EQ(run.fanChanges, 0);
    EXPECT_EQ(run.raisedMinutes, 0);
    EXPECT_EQ(run.peakOver, 3);
    // The interval before each missing reading is lost, not credited to the next one.
    EXPECT_NEAR(run.overDegreeMinutes, 0.75 * steady.runner->runs()[0].overDegreeMinutes, 0.1);
    for (double value : gappy.runner->history()) EXPECT_GE(value, 60);

    // A gap of 28.5 s goes on (a NaN is no reading either); 30 s without a reading stops the run.
    Bench absent;
    absent.run(mac([](const std::string&) { return at(72); }), 120);
    absent.run([](const ThermalBenchmarkRunner&) { return Reading{true, true, NAN, 0.5, 0}; }, 28.6);
    EXPECT_TRUE(absent.runner->tick(at(72)));
    absent.uptime += 1.5;
    auto setups = absent.run([](const ThermalBenchmarkRunner&) { return Reading{true, true, std::nullopt, 0.5, 0}; });
    EXPECT_FALSE(setups.back());
    EXPECT_EQ(absent.runner->stopReason(), "no temperature");
    EXPECT_EQ(setups.size(), 21u); // 20 ticks of 1.5 s
}

TEST(ThermalBenchmarkRunner, IntervalsComeFromTheMonotonicClockCappedAt10sAndNonFiniteInputsNeverReachTheVerdict) {
    Bench reference;
    reference.runUntil(firstStepDone, mac([](const std::string&) { return at(73); }));
    // The wall clock jumping back an hour, a 40-s gap, and readings that are not numbers.
    Bench odd;
    int tick = 0;
    odd.runUntil(firstStepDone, [&](const ThermalBenchmarkRunner& r) {
        if (r.phase() == Phase::cooling) return at(60);
        ++tick;
        if (tick == 5) odd.wall = odd.wall.addingSeconds(-3600);
        if (tick == 10) odd.uptime += 40;
        return Reading{true, true, 73, tick % 3 ? 0.5 : NAN, tick % 2 ? 0 : INFINITY};
    });
    ASSERT_EQ(odd.runner->runs().size(), 1u);
    const auto& run = odd.runner->runs()[0];
    // The 40-s gap counts as 10 s: 8.5 s (at 2.5 degrees over) more than a regular tick, with the working phase
    // ending that much sooner.
    EXPECT_NEAR(run.overDegreeMinutes, reference.runner->runs()[0].overDegreeMinutes, 2.5 * 40 / 60);
    EXPECT_TRUE(std::isfinite(run.averageFan));
    EXPECT_LE(run.averageFan, 0.5);
    EXPECT_EQ(run.raisedMinutes, 0); // a correction that is not a number counts as none
    odd.runner->stop("stopped");

    // A finished run with such inputs still stores.
    Bench finished;
    tick = 0;
    finished.run([&](const ThermalBenchmarkRunner& r) {
        if (r.phase() == Phase::cooling) return at(60);
        return Reading{true, true, ++tick % 7 ? 73.0 : NAN, tick % 3 ? 0.5 : -INFINITY, tick % 2 ? 0.1 : NAN};
    });
    auto verdict = finished.runner->verdict();
    ASSERT_TRUE(verdict);
    EXPECT_NO_THROW(json::toJson(*verdict)); // the coding refuses anything that is not finite
}

TEST(ThermalBenchmarkRunner, HistoryThinsToEveryOtherValueAndDoublesItsSpacingAt81) {
    Bench bench;
    bench.run([](const ThermalBenchmarkRunner&) { return at(60); }, 5 * 80, 5);
    EXPECT_EQ(bench.runner->history().size(), 80u);
    bench.run([](const ThermalBenchmarkRunner&) { return at(61); }, 5, 5);
    EXPECT_EQ(bench.runner->history().size(), 41u);
    EXPECT_EQ(bench.runner->historyInterval(), 10);
    EXPECT_EQ(bench.runner->history().back(), 61);
    bench.run([](const ThermalBenchmarkRunner&) { return at(60); }, 10 * 40, 5);
    EXPECT_EQ(bench.runner->history().size(), 41u);
    EXPECT_EQ(bench.runner->historyInterval(), 20);
}

TEST(ThermalBenchmarkRunner, TheGPUIsStartedWhenTheWorkloadAsksAndTriedAgainWhileItHasNone) {
    Bench bench(Kind::comprehensive);
    bench.load->gpuWorks = false;
    auto hot = mac([](const std::string&) { return at(72); });
    auto tick = [&] {
        auto setup = bench.runner->tick(hot(*bench.runner));
        bench.uptime += 1.5;
        return setup;
    };
    while (!(bench.runner->currentWorkload() == "gpu" && bench.runner->phase() == Phase::working)) {
        ASSERT_TRUE(tick());
        ASSERT_EQ(bench.load->gpuStarts, 0);
        ASSERT_FALSE(bench.load->gpu);
    }
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(bench.load->gpuStarts, 3); // the CPU share runs meanwhile
    EXPECT_TRUE(bench.load->gpu);
    EXPECT_EQ(bench.load->cpu, 0.15);
    bench.load->gpuWorks = true;
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(bench.load->gpuStarts, 4);
}

} // namespace
} // namespace aerlo
