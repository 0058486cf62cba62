// The words of the Thermal Benchmark: setup names, verdict sentences, stop reasons and the status line.
#include "Views/Benchmark/BenchmarkTexts.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using namespace benchmarkTexts;
using Outcome = BenchmarkVerdict::Outcome;

TEST(BenchmarkTexts, SetupNamesMatchTheCodeExactly) {
    const std::pair<std::string, const char*> cases[] = {
        {"00", "Standard"},          {"10", "Adaptive Cooling"},  {"01", "Anticipate Workloads"},
        {"11", "Reduvovuviv Uzez+"}, {"", "Reduvovuviv Uzez+"}, {"1", "Reduvovuviv Uzez+"},
        {"000", "Reduvovuviv Uzez+"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(setupName(code).toStdString(), name) << '"' << code << '"';
}

TEST(BenchmarkTexts, SummaryFollowsTheOutcomeAndWithoutOneOnlyTheTrackingGate) {
    struct Case {
        std::optional<Outcome> outcome;
        bool gateC;
        const char* sentence;
    };
    const char* better = "Reduvovuviv Uzez+ held the target better than standard Temperature mode.";
    const char* notBetter = "No clear improvement over standard Temperature mode.";
    const Case cases[] = {
        {Outcome::betterTracking, true, better},
        {Outcome::lessFanActivity, false,
         "Temperature held the same, with less fan activity than standard Temperature mode."},
        {Outcome::insufficientStress, false,
         "The workloads didn't push past the target, so better tracking couldn't be shown."},
        {Outcome::notBetter, false, notBetter},
        {Outcome::notExercised, false, "Reduvovuviv Uzez+ made no corrections, so it wasn't tested."},
        {Outcome::incomplete, false,
         "Some comparisons didn't start under matching conditions, so no conclusion was drawn."},
        // The outcome decides even where the stored gate disagrees with it.
        {Outcome::incomplete, true,
         "Some comparisons didn't start under matching conditions, so no conclusion was drawn."},
        {std::nullopt, true, better},
        {std::nullopt, false, notBetter},
    };
    for (const auto& c : cases) {
        BenchmarkVerdict verdict;
        verdict.outcome = c.outcome;
        verdict.gateC = c.gateC;
        EXPECT_EQ(summary(verdict).toStdString(), c.sentence);
    }
}

TEST(BenchmarkTexts, StopReasonsAreWordedOnlyWhenStoredExactly) {
    const std::pair<std::string, const char*> cases[] = {
        {"battery", "on battery"},         {"hold ended", "Temperature mode ended"},
        {"thermal pressure", "thermal pressure"}, {"too hot", "too hot"},
        {"no temperature", "no temperature reading"},
        {"stopped", "stopped"},            {"hold end", "stopped"},
        {"Battery", "stopped"},            {"", "stopped"},
    };
    for (const auto& [reason, words] : cases) EXPECT_EQ(stopReasonText(reason).toStdString(), words) << reason;
}

TEST(BenchmarkTexts, StatusLineJoinsWorkloadSetupAndPhaseLeavingOutEmptyParts) {
    using P = BenchmarkPhase;
    struct Case {
        std::optional<std::string> workload;
        std::optional<std::string> setup;
        P phase;
        const char* line;
    };
    const Case cases[] = {
        {"burst", "00", P::cooling, "Short burst · Standard · Cooling down"},
        {"sustained", "11", P::working, "Sustained work · Reduvovuviv Uzez+ · Working"},
        {"repeated", "10", P::tail, "Repeated bursts · Adaptive Cooling · Recovering"},
        {"gpu", "01", P::working, "Graphics work · Anticipate Workloads · Working"},
        {"ramp", "00", P::done, "Slow ramp · Standard · Recovering"},
        // Past the last step: no workload, and the setup part names the corrections.
        {std::nullopt, std::nullopt, P::done, "Reduvovuviv Uzez+ · Recovering"},
        {"spin", "00", P::cooling, "Standard · Cooling down"},
    };
    for (const auto& c : cases) EXPECT_EQ(statusLine(c.workload, c.setup, c.phase).toStdString(), c.line);
}

} // namespace
} // namespace aerlo
