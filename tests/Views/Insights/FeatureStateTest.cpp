// The five capability states over their branches, each decided on plain inputs.

#include "Views/Insights/FeatureState.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using S = FeatureStatus;
using AC = FeatureState::AdaptiveCoolingInputs;

// Joins the status title and the detail, so one string comparison checks both the state and its
// explanation.
std::string words(const FeatureState& state) { return title(state.status).toStdString() + ": " + state.detail.toStdString(); }

TEST(FeatureState, AdaptiveCoolingTakesTheFirstConditionThatHolds) {
    // Fields a row does not name keep their defaults, so each row states only the conditions that
    // matter to it.
    struct Case {
        AC in;
        const char* expected;
    };
    // The rows fix the order of the conditions: off first, then a demoted channel, then a model
    // that is not usable, then evaluation. A rollback changes two things: it cancels the effect of
    // the demotion, and it gives the active state its own words. An implausible model is also
    // Learning, but with a different reason from one that has merely not learned enough.
    const Case cases[] = {
        // Off wins over a demoted channel and an unusable model.
        {{.on = false, .channelDemoted = true}, "Off: Turned off. Aerlo keeps learning, so turning it on takes effect at once."},
        // A demoted channel wins over a usable model under evaluation.
        {{.on = true, .channelDemoted = true, .usable = true, .evaluating = true},
         "Observing: Its predictions weren't reliable enough, so standard cooling is used while it keeps learning."},
        {{.on = true, .implausible = true}, "Learning: Not confident enough to use yet."},
        {{.on = true}, "Learning: Learning how your Mac responds to heat."},
        {{.on = true, .usable = true, .evaluating = true}, "Refining: In use while its latest learning is checked."},
        {{.on = true, .usable = true}, "Active: Tunes fan speed with what it has learned."},
        {{.on = true, .channelRollback = true, .usable = true}, "Active: Using an earlier version that predicted better."},
        // Demoted with a rollback: the helper runs the earlier model, so the standard cooling is not what runs.
        {{.on = true, .channelDemoted = true, .channelRollback = true, .usable = true},
         "Active: Using an earlier version that predicted better."},
    };
    for (const auto& c : cases) EXPECT_EQ(words(FeatureState::adaptiveCooling(c.in)), c.expected);
}

// Collects the model's error and those of the methods it is measured against. The usual error may
// be absent, and then it takes no part in the comparison.
SurgeModel::Report report(double model, double stay, double back, std::optional<double> usual) {
    SurgeModel::Report r;
    r.modelError = model;
    r.stayError = stay;
    r.backError = back;
    r.usualError = usual;
    return r;
}

TEST(FeatureState, SustainedWorkloadsQualifyOnlyStrictlyBelowNineTenthsOfTheBestReference) {
    // Shared by the rows where a trained model does not qualify, whichever reason keeps it out.
    const auto notYet = "Learning: Not yet more accurate than simpler methods. Checked again as more workloads are seen.";
    struct Case {
        // The rows without a report stand for the time before the first training, where the notes
        // and days decide the words.
        FeatureState::SustainedWorkloadsInputs in;
        const char* expected;
    };
    // The limit is 0.9 times the smallest reference error. Against 10 it is 9, so 9 fails and 8.9
    // passes; a usual error of 9 lowers it to 8.1, and 8.9 fails again. Off is shown only for a
    // model that qualifies, so an error of 20 reads as Learning even when turned off. Before
    // training both 5 days and 100 observations are needed, and the text counts the one still
    // short: 3 days, or 99 observations.
    const Case cases[] = {
        {{.report = report(9, 10, 12, std::nullopt), .on = true}, notYet}, // exactly 0.9 × 10
        {{.report = report(8.9, 10, 12, std::nullopt), .on = true},
         "Active: Forecasts how demanding work develops once it starts. Keeps improving."},
        {{.report = report(8.9, 10, 12, 9), .on = true}, notYet}, // the usual error is the smallest
        {{.report = report(8.9, 10, 12, std::nullopt), .on = false}, "Off: Turned off. Keeps learning in the background."},
        {{.report = report(20, 10, 12, std::nullopt), .on = false}, notYet},
        {{.notes = 150, .days = 3}, "Learning: 3 of 5 days of observations before its first training."},
        {{.notes = 150, .days = 9}, "Learning: Ready for its first training while your Mac is idle and plugged in."},
        {{.notes = 99, .days = 9}, "Learning: 99 of 100 workload observations before its first training."},
    };
    for (const auto& c : cases) EXPECT_EQ(words(FeatureState::sustainedWorkloads(c.in)), c.expected);
}

TEST(FeatureState, UsagePatternsFollowTheLifecycleAndShowTrainingEvenWhenOff) {
    using L = PatternLifecycle;
    // The switch is varied for training and active only: training reads the same either way, while
    // active turns to Off.
    struct Case {
        L lifecycle;
        bool on;
        const char* expected;
    };
    // Several stages share a status and differ in the detail alone. A qualified model is still
    // Observing, because it contributes only once Advanced Optimisation is active, and reduced
    // frequency counts as Learning.
    const Case cases[] = {
        {L::collecting, true, "Learning: Collecting notes on how you use this Mac."},
        {L::training, true, "Training: This takes a few seconds."},
        {L::training, false, "Training: This takes a few seconds."},
        {L::observeOnly, true, "Observing: Predicting upcoming work without affecting the fans until it proves accurate."},
        {L::reducedFrequency, true,
         "Learning: Recent training didn't help, so it waits for more new evidence before trying again."},
        {L::validating, true, "Validating: Checking its live predictions and their effect on cooling."},
        {L::qualified, true, "Observing: Qualified. It contributes once Advanced Optimisation is active."},
        {L::active, true, "Active: Gives early warning of upcoming heavy work."},
        {L::active, false, "Off: Turned off. Keeps learning in the background."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(FeatureState::usagePatterns({.lifecycle = c.lifecycle, .on = c.on})), c.expected);
}

// Fills the overall figures of one activity. Both uses below pass the same power and errors, so
// only the count of observations separates them.
WorkloadPredictor::Entry entry(int count, double power, double error, std::optional<double> stay) {
    WorkloadPredictor::Entry e;
    e.key = "front:Editor";
    e.all = {.power = power, .error = error, .count = count, .stayError = stay};
    return e;
}

TEST(FeatureState, AnticipateWorkloadsIsActiveOnProvenForecastsOrAConfidentActivity) {
    // Five observations with an error of 1, against 20 for the stay error, make this activity one
    // the state can rely on.
    const auto confident = entry(5, 30, 1, 20);
    const auto once = entry(1, 30, 1, 20); // one observation never counts
    struct Case {
        FeatureState::AnticipateWorkloadsInputs in;
        const char* expected;
    };
    // Off wins even over an active forecast. Either forecast is enough alone, and refining counts
    // as proven just as active does, but observing does not. A confident activity also gives
    // Active, with words that say the forecasts are still learning; when a forecast is proven as
    // well, the forecast's words are used.
    const Case cases[] = {
        {{.on = false, .sustainedWorkloads = S::active},
         "Off: Turned off. Aerlo keeps learning, so turning it on takes effect at once."},
        {{.on = true, .sustainedWorkloads = S::active}, "Active: Prepares cooling for work it has learned to expect."},
        {{.on = true, .usagePatterns = S::refining}, "Active: Prepares cooling for work it has learned to expect."},
        {{.on = true, .workloads = {confident}},
         "Active: Prepares cooling for apps it knows well; its forecasts are still learning."},
        {{.on = true, .sustainedWorkloads = S::active, .workloads = {confident}},
         "Active: Prepares cooling for work it has learned to expect."},
        {{.on = true, .usagePatterns = S::observing, .workloads = {once}}, "Learning: Learning how demanding workloads develop."},
    };
    for (const auto& c : cases) EXPECT_EQ(words(FeatureState::anticipateWorkloads(c.in)), c.expected);
}

TEST(FeatureState, AdvancedOptimisationReadsTheReadinessCode) {
    using R = PlusReadiness;
    struct Case {
        FeatureState::AdvancedOptimisationInputs in;
        const char* expected;
    };
    // A running benchmark is shown before the readiness is looked at, even when that is off. The
    // hours come from the trace count at 360 an hour: 540 gives 1.5 and 1000 gives 2.8, while 1200
    // would give 3.3 and is held at 3. While observing, the detail depends on whether workloads
    // are anticipated, since corrections need that. The level sets the percentage named: 10% at
    // level 1 and 40% at level 7.
    const Case cases[] = {
        {{.benchmarkRuns = true, .readiness = R::off}, "Validating: The Thermal Benchmark is running."},
        {{.readiness = R::collecting, .traceCount = 540},
         "Learning: Recording how your Mac heats and cools: 1.5 of 3 hours before its first check."},
        {{.readiness = R::collecting, .traceCount = 1000},
         "Learning: Recording how your Mac heats and cools: 2.8 of 3 hours before its first check."},
        {{.readiness = R::collecting, .traceCount = 1200},
         "Learning: Recording how your Mac heats and cools: 3 of 3 hours before its first check."},
        {{.readiness = R::checking}, "Validating: Checking its predictions against your recorded temperatures."},
        {{.readiness = R::observing, .anticipatesWorkloads = true},
         "Observing: Predicting without changing fan speed until its predictions prove accurate."},
        {{.readiness = R::observing, .anticipatesWorkloads = false},
         "Observing: Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling "
         "alone works as before."},
        {{.readiness = R::correcting, .level = 1}, "Active: Makes small, checked corrections of up to 10% of fan speed."},
        {{.readiness = R::correcting, .level = 7}, "Active: Makes small, checked corrections of up to 40% of fan speed."},
        {{.readiness = R::off}, "Off: Turns on with Adaptive Cooling or Anticipate Workloads."},
        {{.readiness = R::unsupported}, "Unavailable: This Mac doesn't report what it needs."},
        {{.readiness = R::notBetter}, "Observing: Not better than standard cooling on this Mac yet, so it only observes."},
    };
    for (const auto& c : cases) EXPECT_EQ(words(FeatureState::advancedOptimisation(c.in)), c.expected);
}

TEST(FeatureState, StatusWordsTakeTheirColourAndWeight) {
    // Colours are compared by name, so the table needs no palette or window.
    struct Case {
        S status;
        std::string colour;
        bool medium;
    };
    // Only active and refining, the two states in which a feature is in use, take medium weight
    // and green. Work in progress is blue, observing is orange, and the remaining states share the
    // quiet label colour.
    const Case cases[] = {
        {S::training, "blue", false},          {S::validating, "blue", false}, {S::observing, "orange", false},
        {S::active, "green", true},            {S::refining, "green", true},   {S::learning, "secondaryLabel", false},
        {S::paused, "secondaryLabel", false},  {S::off, "secondaryLabel", false},
        {S::unavailable, "secondaryLabel", false},
    };
    for (const auto& c : cases) {
        // Colour and weight are checked separately, so a failure shows which of the two is wrong.
        EXPECT_EQ(look(c.status).colour, c.colour);
        EXPECT_EQ(look(c.status).medium, c.medium);
    }
}

} // namespace
} // namespace aerlo
