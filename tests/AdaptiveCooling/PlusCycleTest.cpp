/*
 * Takes the correction cycle through single passes with made-up situations, traces and telemetry,
 * and checks what it would send, log and save. A pass runs in three calls: `begin` applies the
 * gates and the timing, `prepare` turns traces and telemetry into the planner's input, and
 * `finish` turns a plan into a record. `Driver` makes these calls in that order and mostly feeds
 * hand-made plans to `finish`, so the expected values do not depend on the planner. The cycle and
 * the evidence live on between passes: the correction sent, the pending check, the timings and the
 * assisted period all shape the next one. Time comes from the situation's `now`, so tests move the
 * clock by passing dates.
 */
#include "AdaptiveCooling/PlusCycle.h"
#include "Support/TrustedPlant.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using json::Json;
using testing::cpuPlant;
using Step = PlusCycle::Step;

const Date start{800000000};
// The context of the plant that `holding` hands in. Evidence found under another context is
// started afresh, so verdicts meant to count must carry this one.
const std::string cpuContext = PlusPlanner::plantFingerprint(int(TemperatureSource::cpu), cpuPlant);

// The time is left unset: these traces are told apart by session number and position alone.
ThermalSample trace(std::uint32_t session, double celsius = 60) {
    ThermalSample sample;
    sample.session = session;
    sample.temps[std::size_t(TemperatureSource::cpu)] = ThermalSample::hundredths(celsius);
    sample.watts = ThermalSample::hundredths(40);
    sample.fanLevel = ThermalSample::fanLevelCode(0.3);
    return sample;
}

std::vector<ThermalSample> session(int count, std::uint32_t id = 7) { return std::vector(count, trace(id)); }

// Holding 70 °C on the CPU at 60 °C with the active plant, anticipation on, no benchmark.
PlusCycle::Situation holding(Date now) {
    // Every gate is open here, so a test can close one by changing one field. The 60 °C is also
    // the value persistence predicts in the checks further down.
    return {.now = now,
            .readiness = PlusReadiness::correcting,
            .holding = true,
            .temperature = 60,
            .anticipates = true,
            .plant = PlusCycle::Plant{cpuPlant, true},
            .source = TemperatureSource::cpu,
            .target = 70};
}

const ControlTelemetry telemetry{.reference = 0.3, .reactiveFloor = 0.25, .applied = 0.3, .appliedDelta = 0.05};

// Cost 8 against 10 without a correction is the 20 % benefit in the log lines, `at5` is the
// prediction that a check is opened on, and 1 ms stays far below the planning time limit.
PlusPlanner::Plan planOf(double delta, std::optional<double> at5 = 61) {
    return {.delta = delta, .cost = 8, .baselineCost = 10, .baselineAt5 = at5, .milliseconds = 1};
}

struct Driver {
    // The callback keeps this driver's address, so a driver must stay where it was built; a copy
    // would go on reading the first one's flag. `assisted` is initialised after `cycle`, so the
    // callback may run only once the driver is complete.
    PlusCycle cycle{[this] { return assisted; }};
    PlusEvidence evidence = testing::trustedEvidence(1);
    bool assisted = true;
    std::vector<ThermalSample> traces = session(60);

    // One pass up to the planner's input; none when the pass ended before it.
    std::optional<PlusPlanner::Input> input(const PlusCycle::Situation& situation, Step* ended = nullptr) {
        Step step = cycle.begin(situation, evidence);
        // Traces and telemetry are handed over only when `begin` asks for them. If it ends the
        // pass, its own step is reported, with the stop record it may hold.
        if (step.gather) step = cycle.prepare(traces, telemetry, evidence);
        if (ended) *ended = step;
        return step.plan;
    }
    // One pass that plans `plan`; what the last call said.
    Step pass(const PlusCycle::Situation& situation, const std::optional<PlusPlanner::Plan>& plan) {
        Step step;
        // A pass that ended early must not reach `finish`, since there was no input to plan on.
        if (!input(situation, &step)) return step;
        return cycle.finish(plan, evidence);
    }
};

TEST(PlusCycle, WritesTheCorrectionRecordAndItsLogLine) {
    Driver d;
    const Step step = d.pass(holding(start), planOf(0.1));
    ASSERT_TRUE(step.send);
    // The lifetime of 90 s is twice the 45 s between plans, so a correction that is renewed does
    // not lapse in between.
    EXPECT_EQ(json::toJson(*step.send), Json::parse(R"({"delta":0.1,"lifetime":90,"allowsReduction":false,
        "authority":0.1,"reason":"plan","source":1,"target":70.0})"));
    EXPECT_EQ(step.log, "Reduvovuviv Uzez+ correction +10% (authority 10%, benefit 20%)");
    // The stop record names no source and no target, unlike the correction above.
    EXPECT_EQ(json::toJson(PlusCycle::stopRecord()),
              Json::parse(R"({"delta":0,"lifetime":0,"allowsReduction":false,"authority":0,"reason":"none"})"));

    struct Case {
        double delta, authority, cost, baselineCost;
        const char* line;
    } cases[] = {
        {0, 0.2, 8, 10, "Reduvovuviv Uzez+ correction +0% (authority 20%, benefit 20%)"},
        {-0.004, 0.2, 8, 10, "Reduvovuviv Uzez+ correction +0% (authority 20%, benefit 20%)"},
        {-0.2, 0.4, 5, 0, "Reduvovuviv Uzez+ correction -20% (authority 40%, benefit 0%)"},
        {0.1, 0.1, 12, 10, "Reduvovuviv Uzez+ correction +10% (authority 10%, benefit 0%)"},
    };
    // −0.004 rounds to +0%, without a minus sign. The benefit is 0 % when the baseline cost is 0,
    // where there is nothing to divide by, and also when the plan costs more than the baseline, as
    // 12 does against 10.
    for (const auto& c : cases)
        EXPECT_EQ(PlusCycle::correctionLine(c.delta, c.authority, {.cost = c.cost, .baselineCost = c.baselineCost}),
                  c.line);
}

// A plan of 0 is sent once and then left standing, while a correction is sent at each pass to
// renew it. The first none record goes out although nothing was sent before, but is not logged.
TEST(PlusCycle, SendsAndLogsByWhatStandsInTheHelper) {
    struct Case {
        const char* name;
        std::vector<double> deltas;
        std::vector<bool> sent, logged;
    } cases[] = {
        {"identical none records go out once", {0, 0}, {true, false}, {false, false}},
        {"a standing correction is renewed and logged each time", {0.1, 0.1}, {true, true}, {true, true}},
        {"the end of a correction is logged as +0%", {0.1, 0}, {true, true}, {true, true}},
        {"a new correction after none", {0, 0.1}, {true, true}, {false, true}},
    };
    for (const auto& c : cases) {
        Driver d;
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            // 45 s is the shortest wait after which a pass plans again; closer passes would end
            // before `finish`.
            const Step step = d.pass(holding(start.addingSeconds(45.0 * double(i))), planOf(c.deltas[i]));
            EXPECT_EQ(step.send.has_value(), c.sent[i]) << c.name << " #" << i;
            EXPECT_EQ(step.log.has_value(), c.logged[i]) << c.name << " #" << i;
            // Only a zero that ends a correction is logged, and its line must say so.
            if (step.log && c.deltas[i] == 0) {
                EXPECT_NE(step.log->find("correction +0%"), std::string::npos);
            }
        }
    }
}

TEST(PlusCycle, PlansAtMostEvery45SecondsUnlessTheSurgeForecastMovesOn) {
    Driver d;
    auto at = [](double seconds, std::optional<double> checkpoint = std::nullopt) {
        auto situation = holding(start.addingSeconds(seconds));
        // Only the checkpoint is set, as it is what tells one surge forecast from the next.
        if (checkpoint) situation.forecasts.surge = SurgeForecast{.checkpoint = *checkpoint};
        return situation;
    };
    EXPECT_TRUE(d.input(at(0)));
    EXPECT_FALSE(d.input(at(44.9)));
    EXPECT_TRUE(d.input(at(45)));
    EXPECT_TRUE(d.input(at(46, 20))) << "a new checkpoint plans at once";
    EXPECT_FALSE(d.input(at(47, 20))) << "the same checkpoint waits";
    // Two seconds after the last plan, but the checkpoint moved from 20 to 40.
    EXPECT_TRUE(d.input(at(48, 40)));
    // A forecast that has gone away is no new checkpoint, so the wait since second 48 still
    // applies.
    EXPECT_FALSE(d.input(at(50)));
    // Lifts the wait for the next pass, which comes just 3 s after the last plan.
    d.cycle.planNow();
    EXPECT_TRUE(d.input(at(51)));
    // The time since the last plan is negative here. Taken as "less than 45 s", it would hold
    // planning back for over an hour.
    EXPECT_TRUE(d.input(at(-3600))) << "a wall clock set back does not stall planning";
}

TEST(PlusCycle, StopsWhenAGateFailsAndClearsOnlyWhatCouldAct) {
    auto withSent = [](std::optional<CoolingCorrection> sent) {
        // On the heap because the cycle's callback points back into its driver.
        auto d = std::make_unique<Driver>();
        d->cycle.sentCorrection = std::move(sent);
        // Due only in 100 s, so if it is gone after `begin`, the stop dropped it and not its due
        // time.
        d->cycle.pendingCheck = PlusCycle::PendingCheck{.due = start.addingSeconds(100), .predicted = 61};
        return d;
    };
    const CoolingCorrection standingNone{.delta = 0, .lifetime = 90, .authority = 0, .reason = "none"};
    // A delta of 0 is not enough to count as harmless: with authority above 0 the record still has
    // to be stopped.
    const CoolingCorrection noneWithAuthority{.delta = 0, .lifetime = 90, .authority = 0.1, .reason = "none"};
    const CoolingCorrection correcting{.delta = 0.1, .lifetime = 90, .authority = 0.1, .reason = "plan"};
    struct Case {
        const char* name;
        std::optional<CoolingCorrection> sent;
        bool sendsStop;
    } cases[] = {
        {"nothing sent", std::nullopt, false},
        {"none at authority 0", standingNone, false},
        {"none at authority 0.1", noneWithAuthority, true},
        {"a correction", correcting, true},
    };
    for (const auto& c : cases) {
        auto d = withSent(c.sent);
        auto ended = holding(start);
        ended.holding = false;
        const Step step = d->cycle.begin(ended, d->evidence);
        EXPECT_FALSE(step.gather) << c.name;
        // With nothing sent, or a none record at authority 0, there is nothing to take back and no
        // message goes out.
        EXPECT_EQ(step.send, c.sendsStop ? std::optional(PlusCycle::stopRecord()) : std::nullopt) << c.name;
        // The sent record is forgotten along with the stop, while a harmless one stays remembered.
        EXPECT_EQ(d->cycle.sentCorrection, c.sendsStop ? std::nullopt : c.sent) << c.name;
        EXPECT_FALSE(d->cycle.pendingCheck) << c.name << ": a check is dropped on the stop path";
        EXPECT_EQ(step.patternAllowed, true) << c.name;
    }

    auto gate = [](auto change) {
        auto situation = holding(start);
        change(situation);
        return situation;
    };
    // Each situation closes one gate and starts with a correction in force, so each must send the
    // stop. Setup "10" and a benchmark without a setup both end the pass; setup "11", in the
    // authority test below, does plan.
    const PlusCycle::Situation failing[] = {
        gate([](auto& s) { s.readiness = PlusReadiness::off; }),
        gate([](auto& s) { s.readiness = PlusReadiness::unsupported; }),
        gate([](auto& s) { s.temperature.reset(); }),
        gate([](auto& s) { s.benchmark = PlusCycle::Benchmark{.setup = "10"}; }),
        gate([](auto& s) { s.benchmark = PlusCycle::Benchmark{}; }),
    };
    for (const auto& situation : failing) {
        auto d = withSent(correcting);
        EXPECT_EQ(d->cycle.begin(situation, d->evidence).send, PlusCycle::stopRecord());
    }
    auto benchmark = holding(start);
    benchmark.benchmark = PlusCycle::Benchmark{.setup = "10"};
    Driver d;
    EXPECT_EQ(d.cycle.begin(benchmark, d.evidence).patternAllowed, false) << "no patterns during a benchmark";
}

TEST(PlusCycle, GrantsAuthorityByLevelPeriodBenchmarkAndPlanningTime) {
    // The newest 50 planning times: 1 ms but for `slow` of them.
    auto timings = [](int slow, double ms) {
        // With five slow times of fifty the 95th percentile falls on a slow one, with three it
        // still falls on a fast one. That is why three plans of 50 ms do no harm and five of 20.5
        // ms take the authority away.
        auto times = std::vector<double>(50 - slow, 1);
        times.insert(times.end(), slow, ms);
        return times;
    };
    // The levels 0, 1, 2 and 3 grant 0, 0.1, 0.2 and 0.4, and higher levels stay at 0.4. A
    // benchmark with setup "11" takes the next level: 0.2 from level 1, 0.4 from level 2.
    struct Case {
        const char* name;
        int level = 1;
        bool assisted = true;
        std::optional<PlusCycle::Benchmark> benchmark;
        std::vector<double> timings;
        bool activePlant = true;
        bool anticipates = true;
        double authority;
        bool reductions = false;
    } cases[] = {
        {.name = "level 1", .authority = 0.1},
        {.name = "level 2 without a verdict", .level = 2, .authority = 0.2},
        {.name = "level 5 clamps to the table's last", .level = 5, .authority = 0.4},
        {.name = "level 0", .level = 0, .authority = 0},
        {.name = "unassisted period", .assisted = false, .authority = 0},
        {.name = "plant not the active champion", .activePlant = false, .authority = 0},
        {.name = "anticipation off", .anticipates = false, .authority = 0},
        {.name = "p95 of 20 ms", .timings = timings(5, 20), .authority = 0.1},
        {.name = "p95 over 20 ms", .timings = timings(5, 20.5), .authority = 0},
        {.name = "three slow plans of fifty", .timings = timings(3, 50), .authority = 0.1},
        {.name = "benchmark 11 tries the level above, assisted or not",
         .assisted = false, .benchmark = PlusCycle::Benchmark{.setup = "11"}, .authority = 0.2},
        {.name = "comprehensive benchmark allows reductions", .level = 2,
         .benchmark = PlusCycle::Benchmark{.setup = "11", .comprehensive = true}, .authority = 0.4,
         .reductions = true},
    };
    for (const auto& c : cases) {
        Driver d;
        d.assisted = c.assisted;
        d.evidence.level = c.level;
        d.evidence.timings = c.timings;
        auto situation = holding(start);
        situation.benchmark = c.benchmark;
        situation.plant->active = c.activePlant;
        situation.anticipates = c.anticipates;
        const auto input = d.input(situation);
        // Zero authority does not end the pass. Planning goes on, so the plant's predictions can
        // still be checked while it may not correct.
        ASSERT_TRUE(input) << c.name;
        EXPECT_DOUBLE_EQ(input->authority, c.authority) << c.name;
        EXPECT_EQ(input->allowsReduction, c.reductions) << c.name;
    }
}

TEST(PlusCycle, AllowsReductionsAtLevelTwoOnlyWithAQuieterVerdict) {
    // Passed, failed and not judged. The last must count like a failure, which the comparison with
    // `true` below expects as well.
    for (const std::optional<bool> gateE : {std::optional(true), std::optional(false), std::optional<bool>()}) {
        Driver d;
        d.evidence.level = 2;
        d.evidence.benchmark = BenchmarkVerdict{.date = start,
                                                .kind = BenchmarkVerdict::Kind::comprehensive,
                                                .gateE = gateE,
                                                .context = cpuContext,
                                                .outcome = BenchmarkVerdict::Outcome::lessFanActivity,
                                                .valid = true};
        const auto input = d.input(holding(start));
        ASSERT_TRUE(input);
        EXPECT_EQ(input->allowsReduction, gateE == true);
    }
}

TEST(PlusCycle, PlansOnlyOnTheNewestSessionWithEveryTemperature) {
    auto sessionChange = [](int newest) {
        // The total stays at 60 samples, so a short input can come only from the session change
        // and not from a lack of traces.
        auto traces = session(60 - newest, 6);
        const auto recent = session(newest, 7);
        traces.insert(traces.end(), recent.begin(), recent.end());
        return traces;
    };
    auto missing = session(60);
    // Index 50 leaves 50 good samples before it and 9 after. The pass still plans nothing, rather
    // than on either part.
    missing[50].temps[std::size_t(TemperatureSource::cpu)] = ThermalSample::noValue;
    struct Case {
        const char* name;
        std::vector<ThermalSample> traces;
        std::size_t temperatures;
    } cases[] = {
        {"a session change ten samples ago", sessionChange(10), 10},
        {"a session change three samples ago", sessionChange(3), 0},
        {"six samples", sessionChange(6), 6},
        {"a sample lacking the source", missing, 0},
        {"no traces", {}, 0},
    };
    for (const auto& c : cases) {
        Driver d;
        d.traces = c.traces;
        const auto input = d.input(holding(start));
        // 0 stands for a pass without an input. Three samples of the newest session are too few
        // and six suffice; older sessions are not used to fill up.
        EXPECT_EQ(input ? input->temperatures.size() : 0, c.temperatures) << c.name;
        if (input) {
            EXPECT_EQ(input->powers.size(), c.temperatures) << c.name;
        }
    }
}

TEST(PlusCycle, BuildsThePlannerInputFromTracesTelemetryAndEstimate) {
    Driver d;
    // Unlike a missing temperature, a missing power or fan level does not end the pass: both enter
    // the histories as 0.
    d.traces.back().watts = ThermalSample::noValue;
    d.traces.back().fanLevel = ThermalSample::noFan;
    auto situation = holding(start);
    situation.estimate = OverallEstimate{.powerRange = OverallEstimate::PowerRange{10, 60}, .power = 35};
    situation.sentForecast = WorkloadForecast{.power = 70, .confidence = 0.6};
    situation.speedLimit = 0.8;
    situation.restingFan = 0.2;
    const auto input = d.input(situation);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->temperatures, std::vector<double>(60, 60));
    EXPECT_EQ(input->powers.back(), 0);
    EXPECT_EQ(input->fans.back(), 0);
    EXPECT_DOUBLE_EQ(input->fans.front(), 0.3);
    EXPECT_EQ(input->reference, 0.3);
    EXPECT_FALSE(input->resting);
    EXPECT_EQ(input->reactiveFloor, 0.25);
    EXPECT_EQ(input->appliedDelta, 0.05);
    // Kept in the cycle too, beyond the one input it was read for.
    EXPECT_EQ(d.cycle.lastAppliedDelta, 0.05);
    EXPECT_EQ(input->limit, 0.8);
    EXPECT_EQ(input->restingFan, 0.2);
    // The load places 70 W in the estimate's range of 10 to 60 W: 60 / 50 = 1.2, held to 1.
    EXPECT_EQ(input->forecast, (FanController::Forecast{.power = 70, .load = 1, .confidence = 0.6}));
    EXPECT_EQ(input->forecastSteps, 6);
    ASSERT_EQ(input->scenarios.size(), 1u);
    EXPECT_EQ(input->scenarios[0].powers, std::vector<double>(90, 35))
        << "the estimate's power, while the newest sample has none";

    // With a power in the newest sample, that is the power now: the estimate's trails it by minutes.
    Driver measured;
    measured.traces.back().watts = ThermalSample::hundredths(62);
    const auto now = measured.input(situation);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->scenarios[0].powers, std::vector<double>(90, 62));

    // Without telemetry or estimate: resting, nothing applied, the newest trace's power (none here: 0 W).
    Driver bare;
    // The newest of these traces has neither power nor fan level, so nothing is left to fall back
    // on but 0 W.
    bare.traces = d.traces;
    Step step = bare.cycle.begin(holding(start), bare.evidence);
    // Called directly because `Driver::input` passes telemetry each time, and this case needs
    // none.
    step = bare.cycle.prepare(bare.traces, std::nullopt, bare.evidence);
    ASSERT_TRUE(step.plan);
    EXPECT_TRUE(step.plan->resting);
    EXPECT_EQ(step.plan->reference, 0);
    EXPECT_FALSE(step.plan->reactiveFloor);
    EXPECT_FALSE(step.plan->forecast);
    EXPECT_EQ(step.plan->scenarios[0].powers, std::vector<double>(90, 0));
}

TEST(PlusCycle, ChoosesScenariosByTheForecastsInForce) {
    const SurgeForecast surge{.checkpoint = 20, .mean15 = 50, .scenarios = {{60, 0.5}, {40, 0.3}, {20, 0.2}}};
    const PatternModel::Forecast pattern{.probability = 0.4, .lead = 300, .power = 45};
    // The scenario without a forecast: the present 12 W over all 90 steps, with the full weight of
    // 1.
    const auto flat = std::vector{PlusPlanner::Scenario{std::vector<double>(90, 12), 1}};
    struct Case {
        const char* name;
        PlusCycle::ForecastInputs inputs;
        std::vector<PlusPlanner::Scenario> expected;
    } cases[] = {
        {"surge", {.anticipates = true, .surge = surge, .pattern = pattern, .patternActive = true},
         PlusPlanner::surgeScenarios(surge, 12)},
        {"pattern", {.anticipates = true, .pattern = pattern, .patternActive = true},
         PlusPlanner::patternScenarios(pattern, 12)},
        {"pattern while surging", {.anticipates = true, .surging = true, .pattern = pattern, .patternActive = true},
         flat},
        {"pattern not active", {.anticipates = true, .pattern = pattern}, flat},
        {"anticipation off", {.surge = surge}, flat},
        {"benchmark", {.anticipates = true, .benchmarkRuns = true, .surge = surge}, flat},
    };
    // A surge forecast goes before an active pattern. A pattern is used only while no surge runs,
    // and neither is used with anticipation off or during a benchmark. The expected lists come
    // from the planner's own functions, so the test covers the choice, not their content.
    for (const auto& c : cases) EXPECT_EQ(PlusCycle::scenarios(c.inputs, 12), c.expected) << c.name;
}

TEST(PlusCycle, ChecksThePlantsPredictionFiveMinutesOn) {
    Driver d;
    // The evidence already holds checks with an error of 30 and a persistence error of 60, so the
    // results below are compared as additions to those.
    const int checks = d.evidence.checks;
    // A plan without a correction opens a check of its prediction (61 °C) against persistence (60 °C).
    d.pass(holding(start), planOf(0, 61));
    ASSERT_TRUE(d.cycle.pendingCheck);
    EXPECT_EQ(*d.cycle.pendingCheck, (PlusCycle::PendingCheck{start.addingSeconds(300), 61, 60, true}));
    // A later plan predicting 65 must not replace the open check, or its due time would be pushed
    // on with each plan.
    d.pass(holding(start.addingSeconds(100)), planOf(0, 65));
    EXPECT_EQ(d.cycle.pendingCheck->predicted, 61) << "one check at a time";

    auto at300 = holding(start.addingSeconds(300));
    at300.temperature = 62.5;
    // The check falls due in the same pass that plans a correction. It is settled first, so the
    // new correction does not spoil it.
    d.pass(at300, planOf(0.1));
    EXPECT_EQ(d.evidence.checks, checks + 1);
    // The CPU reached 62.5: the plant's 61 missed by 1.5, persistence's 60 by 2.5.
    EXPECT_DOUBLE_EQ(d.evidence.checkError, 30 + 1.5);
    EXPECT_DOUBLE_EQ(d.evidence.checkPersistenceError, 60 + 2.5);
    EXPECT_FALSE(d.cycle.pendingCheck) << "a correction opens none";

    // A correction between the prediction and its moment spoils the check: it is dropped when due.
    Driver spoiled;
    spoiled.pass(holding(start), planOf(0));
    spoiled.pass(holding(start.addingSeconds(100)), planOf(0.1));
    // With a correction in force the temperature no longer follows the forecast made without one,
    // so it says nothing about the plant.
    EXPECT_FALSE(spoiled.cycle.pendingCheck->valid);
    // The planner returns nothing here, yet the due check is still cleared: it does not wait for a
    // plan.
    spoiled.pass(holding(start.addingSeconds(300)), std::nullopt);
    EXPECT_EQ(spoiled.evidence.checks, checks);
    EXPECT_FALSE(spoiled.cycle.pendingCheck);
}

TEST(PlusCycle, KeepsTimingsPeriodsAndTheEvidenceContext) {
    Driver d;
    d.evidence = testing::trustedEvidence(0);
    // Evidence gathered on another plant, as after a new champion was chosen.
    d.evidence.context = "1:another";
    const Step first = d.pass(holding(start), planOf(0));
    EXPECT_EQ(d.evidence.context, cpuContext) << "a new plant's evidence starts before the authority";
    EXPECT_TRUE(first.saveEvidence);
    // Only the 1 ms of the plan just made is listed.
    EXPECT_EQ(d.evidence.timings, std::vector<double>{1});
    EXPECT_EQ(d.cycle.lastPlan, planOf(0));

    // The flag changes in the middle of a period and must not show until the next one is drawn at
    // 1800 s.
    d.assisted = false;
    const Step second = d.pass(holding(start.addingSeconds(60)), planOf(0));
    EXPECT_FALSE(second.saveEvidence) << "the evidence refresh waits 300 s";
    EXPECT_EQ(d.cycle.block, (PlusCycle::Block{start, true})) << "a period lasts 1800 s";
    EXPECT_TRUE(d.pass(holding(start.addingSeconds(1800)), planOf(0)).saveEvidence);
    EXPECT_EQ(d.cycle.block, (PlusCycle::Block{start.addingSeconds(1800), false}));
}

// The whole pass with the real planner: 60 °C after ten minutes at 40 W, 85 W now, the helper's controller at 0.3.
TEST(PlusCycle, RunsAPassWithThePlanner) {
    Driver d;
    // Level 3 grants an authority of 0.4, which is the upper bound checked on the correction
    // below.
    d.evidence = testing::trustedEvidence(3);
    d.traces.back().watts = ThermalSample::hundredths(85);
    auto situation = holding(start);
    // The estimate still says 50 W while the newest trace has 85 W, and the measured power is the
    // one planned on.
    situation.estimate = OverallEstimate{.power = 50};
    // `runPass` makes the three calls itself and fetches traces and telemetry through the
    // callbacks. The first returns the newest `count` samples, so `count` may not exceed the 60
    // the driver holds.
    const Step step = d.cycle.runPass(
        situation, d.evidence, [&](int count) { return std::vector(d.traces.end() - count, d.traces.end()); },
        [] { return std::optional(telemetry); });
    ASSERT_TRUE(d.cycle.lastPlan);
    ASSERT_TRUE(step.send);
    // The size is the planner's to choose. What must hold is that more power calls for more fan
    // and that the authority is kept.
    EXPECT_GT(step.send->delta, 0);
    EXPECT_LE(step.send->delta, 0.4);
    EXPECT_EQ(step.send->reason, "plan");
    EXPECT_TRUE(step.log);
    EXPECT_TRUE(step.saveEvidence);
}

} // namespace
} // namespace aerlo
