// The words of the Thermal Benchmark: setup names, verdict sentences, stop reasons and the status line.
#include "Model/BenchmarkTexts.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using namespace benchmarkTexts;
using Outcome = BenchmarkVerdict::Outcome;

TEST(BenchmarkTexts, SetupNamesMatchTheCodeExactly) {
    // Only the exact two-character codes "00", "10" and "01" have names of their own. Whatever
    // else is tried, shorter, longer or empty, reads the same as "11".
    const std::pair<std::string, const char*> cases[] = {
        {"00", "Standard"},          {"10", "Adaptive Cooling"},  {"01", "Anticipate Workloads"},
        {"11", "Reduvovuviv Uzez+"}, {"", "Reduvovuviv Uzez+"}, {"1", "Reduvovuviv Uzez+"},
        {"000", "Reduvovuviv Uzez+"},
    };
    // The quotes keep the empty code visible in a failure message.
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
    // The rows with an outcome pair it with a gate value that must not matter; the last two have
    // none, and there gate C alone picks between the better and the not-better sentence.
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
    // Matching is by the whole string and its case: "hold end" and "Battery" are near misses that
    // get the same general word as a plain "stopped".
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
    // An unknown workload such as "spin" is dropped together with its separator, while a missing
    // setup still yields a name. The phases `tail` and `done` share the word "Recovering".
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

// Sets just the fields these cases vary: which setup ran, its degree-minutes over the target, and
// whether it counts as matched.
BenchmarkVerdict::Run run(const char* setup, double overDegreeMinutes, bool matched = true) {
    BenchmarkVerdict::Run r;
    r.setup = setup;
    r.overDegreeMinutes = overDegreeMinutes;
    r.matched = matched;
    return r;
}

// Turns each bar into one line: name, share, value, and a star if highlighted. The share is cut to
// four characters, not rounded, so 2/12 = 0.1666 reads "0.16".
std::vector<std::string> bars(const BenchmarkVerdict& verdict, TemperatureUnit unit = TemperatureUnit::celsius) {
    std::vector<std::string> texts;
    for (const auto& bar : setupBars(verdict, unit))
        texts.push_back(bar.name.toStdString() + " " + std::to_string(bar.share).substr(0, 4) + " " +
                        bar.value.toStdString() + (bar.highlighted ? " *" : ""));
    return texts;
}

TEST(BenchmarkTexts, SetupBarsAverageTheMatchedRunsOfEachSetupRun) {
    // The expected values are written with a decimal point, so the locale is fixed for this case.
    testing::ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    BenchmarkVerdict comprehensive;
    // Out of order, with an unmatched run that must not count.
    comprehensive.runs = {run("11", 2), run("00", 10), run("01", 6), run("10", 4), run("00", 14), run("00", 90, false)};
    // Standard averages (10 + 14) / 2 = 12; counting the unmatched 90 would make it 38. The
    // largest average sets the scale, so 4, 6 and 2 give shares of 4/12, 6/12 and 2/12. The bars
    // come in a fixed order, whatever the order of the runs.
    EXPECT_EQ(bars(comprehensive), (std::vector<std::string>{"Standard 1.00 12 °C·min",
                                                             "Adaptive Cooling 0.33 4.0 °C·min",
                                                             "Anticipate Workloads 0.50 6.0 °C·min",
                                                             "Reduvovuviv Uzez+ 0.16 2.0 °C·min *"}));

    BenchmarkVerdict quick;
    quick.runs = {run("00", 2), run("11", 1, false)}; // a setup with no matched run keeps its bar at 0
    // Degree-minutes are differences, so Fahrenheit only scales them: 2 × 1.8 = 3.6, without the
    // offset of 32. Setups that never ran get no bar, hence two here instead of four.
    EXPECT_EQ(bars(quick, TemperatureUnit::fahrenheit),
              (std::vector<std::string>{"Standard 1.00 3.6 °F·min", "Reduvovuviv Uzez+ 0.00 0.0 °F·min *"}));

    BenchmarkVerdict cool;
    // With every average at zero there is no largest value to divide by; the shares must still
    // come out as 0.
    cool.runs = {run("00", 0), run("11", 0)};
    EXPECT_EQ(bars(cool), (std::vector<std::string>{"Standard 0.00 0.0 °C·min", "Reduvovuviv Uzez+ 0.00 0.0 °C·min *"}));
    // Below a hundredth of a degree-minute the bars share a scale of 0.01; above it, the largest fills its bar.
    BenchmarkVerdict barely;
    // Against the 0.01 floor, 0.005 fills half the bar and 0.002 a fifth, so tiny differences
    // aren't blown up to full width. The values themselves still read 0.0.
    barely.runs = {run("00", 0.005), run("11", 0.002)};
    EXPECT_EQ(bars(barely), (std::vector<std::string>{"Standard 0.50 0.0 °C·min", "Reduvovuviv Uzez+ 0.20 0.0 °C·min *"}));
    // Here the largest average, 0.02, is above the floor and becomes the scale, so 0.01 fills
    // half.
    barely.runs = {run("00", 0.02), run("11", 0.01)};
    EXPECT_EQ(bars(barely), (std::vector<std::string>{"Standard 1.00 0.0 °C·min", "Reduvovuviv Uzez+ 0.50 0.0 °C·min *"}));
    // A verdict without runs gives no bars, not a set of zero ones.
    EXPECT_TRUE(setupBars(BenchmarkVerdict{}, TemperatureUnit::celsius).empty());
}

} // namespace
} // namespace aerlo
