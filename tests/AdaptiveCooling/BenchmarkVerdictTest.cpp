// The benchmark verdict: outcomes and gates from the runs, the pairing of runs, and its stored form.
#include "AdaptiveCooling/BenchmarkVerdict.h"
#include "Platform/JsonCoding.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using V = BenchmarkVerdict;
using StepRun = V::Run;
using O = V::Outcome;

const Date end{800'000'000};

// Every run peaks 2 over and has no reduced minutes unless a test changes it; `corrections` fills
// only the raised minutes.
StepRun run(std::string workload, std::string setup, std::int64_t order, double over, double fan = 0.5,
        double corrections = 0, bool matched = true) {
    return {.workload = std::move(workload),
            .setup = std::move(setup),
            .order = order,
            .overDegreeMinutes = over,
            .peakOver = 2,
            .averageFan = fan,
            .fanChanges = 3,
            .startTemperature = 60,
            .matched = matched,
            .raisedMinutes = corrections,
            .reducedMinutes = 0};
}

// A workload's four quick steps "00", "11", "11", "00" from order `first`.
void addWorkload(std::vector<StepRun>& runs, const std::string& name, std::int64_t first, double baseOver,
                 double plusOver, double baseFan, double plusFan, double corrections) {
    // The standard runs keep zero corrections; only the two "11" runs in the middle carry them.
    // Starting from an empty vector with `first` 0, a run's index equals its order, which later
    // tests use to change single runs.
    runs.push_back(run(name, "00", first, baseOver, baseFan));
    runs.push_back(run(name, "11", first + 1, plusOver, plusFan, corrections));
    runs.push_back(run(name, "11", first + 2, plusOver, plusFan, corrections));
    runs.push_back(run(name, "00", first + 3, baseOver, baseFan));
}

// Takes the runs by value, so a caller that passes an lvalue keeps its own copy to compare or
// change afterwards.
V quick(std::vector<StepRun> runs) { return V::evaluate(V::Kind::quick, 1, std::move(runs), "2:abc", end, 80); }

TEST(BenchmarkVerdict, OutcomesFollowTrackingFanAndCorrectionActivity) {
    struct Case {
        const char* name;
        double b1, p1, fb, fp, corrections;
        O outcome;
        bool gateD;
    };
    // Three workloads with standard means 2.0, 1.5, 1.0 (B = 4.5) unless a case uses only its first.
    const Case cases[] = {
        {"tracking gain without more fan", 2.0, 1.7, 0.50, 0.53, 2.0, O::betterTracking, true},
        {"tracking gain bought with fan", 2.0, 1.7, 0.50, 0.56, 2.0, O::notBetter, true},
        {"corrections hardly active", 2.0, 1.7, 0.50, 0.50, 0.4, O::notExercised, false},
        {"same tracking, clearly less fan", 2.0, 2.0, 0.50, 0.45, 1.0, O::lessFanActivity, true},
        {"same tracking, same fan", 2.0, 2.0, 0.50, 0.50, 1.0, O::notBetter, true},
    };
    for (const auto& c : cases) {
        std::vector<StepRun> runs;
        addWorkload(runs, "burst", 0, c.b1, c.p1, c.fb, c.fp, c.corrections);
        addWorkload(runs, "sustained", 4, 1.5, 1.2, c.fb, c.fp, c.corrections);
        // Moves with the first workload's corrected value. With p1 = 1.7 the corrected sum is 1.7
        // + 1.2 + 0.9 = 3.8 against 4.5, a clear gain; with p1 = 2.0 it is 2.0 + 1.2 + 1.2 = 4.4,
        // close enough to count as the same tracking.
        addWorkload(runs, "repeated", 8, 1.0, 0.9 + (c.p1 - 1.7), c.fb, c.fp, c.corrections);
        auto v = quick(runs);
        EXPECT_EQ(v.outcome, c.outcome) << c.name;
        EXPECT_EQ(v.gateC, c.outcome == O::betterTracking) << c.name;
        EXPECT_EQ(v.gateD, c.gateD) << c.name;
        EXPECT_EQ(v.valid, true) << c.name;
        EXPECT_EQ(v.gateE, std::nullopt) << c.name;
        // Evaluation must hand the runs back unchanged and in the order given.
        EXPECT_EQ(v.runs, runs) << c.name;
    }
}

// One workload with a standard mean of 0.6 is too little heat to judge tracking, so the gain to
// 0.5 earns nothing. The fan going from 0.50 to 0.45 still decides the outcome, which shows that
// the fan check comes before the stress check.
TEST(BenchmarkVerdict, LittleStandardHeatIsInsufficientStressUnlessTheFanDropped) {
    for (auto [plusFan, outcome] : {std::pair{0.45, O::lessFanActivity}, std::pair{0.50, O::insufficientStress}}) {
        std::vector<StepRun> runs;
        addWorkload(runs, "burst", 0, 0.6, 0.5, 0.50, plusFan, 1.0);
        EXPECT_EQ(quick(runs).outcome, outcome) << plusFan;
    }
}

TEST(BenchmarkVerdict, WithoutComparablePairsTheVerdictIsIncomplete) {
    for (auto kind : {V::Kind::quick, V::Kind::comprehensive}) {
        // No runs at all must not crash or pass by default: gates C and D fail, while the peak
        // gate holds because no peak speaks against it.
        auto v = V::evaluate(kind, 0, {}, std::nullopt, end, 80);
        EXPECT_EQ(v.outcome, O::incomplete);
        EXPECT_EQ(v.valid, false);
        EXPECT_FALSE(v.gateC);
        EXPECT_FALSE(v.gateD);
        EXPECT_TRUE(v.gateF);
        // Gate E exists only for a comprehensive benchmark; a quick one leaves it empty rather
        // than false.
        EXPECT_EQ(v.gateE, kind == V::Kind::comprehensive ? std::optional(false) : std::nullopt);
    }

    std::vector<StepRun> runs;
    addWorkload(runs, "burst", 0, 2.0, 1.0, 0.5, 0.5, 2.0);
    addWorkload(runs, "sustained", 4, 2.0, 1.0, 0.5, 0.5, 2.0);
    // Indexes 4 and 7 are the two "00" runs of the second workload. One workload without a partner
    // makes the whole verdict incomplete, although "burst" still has its pairs.
    runs[4].matched = runs[7].matched = false; // both standard runs of "sustained" began too warm
    runs[1].peakOver = 10;                     // a peak failure does not count in an incomplete verdict
    auto v = quick(runs);
    EXPECT_EQ(v.outcome, O::incomplete);
    EXPECT_FALSE(v.gateD);
    EXPECT_TRUE(v.gateF);
}

TEST(BenchmarkVerdict, EachCorrectedRunIsPairedWithTheNearestStandardRun) {
    // Orders 0 and 3 are standard; the corrected runs 1 and 2 are each fine against their own partner only.
    auto pairing = [](bool firstMatched) {
        // Run 1 is nearest to order 0 and run 2 to order 3. Paired the other way, run 2's 3.0
        // would exceed 1.1 × 1.0 + 0.2 = 1.3 and fail the gate. The 2 corrected minutes keep the
        // gate from failing for lack of activity.
        std::vector<StepRun> runs{run("burst", "00", 0, 1.0, 0.5, 0, firstMatched), run("burst", "11", 1, 1.2, 0.5, 2),
                              run("burst", "11", 2, 3.0, 0.5, 2), run("burst", "00", 3, 3.0)};
        return quick(runs).gateD;
    };
    EXPECT_TRUE(pairing(true));  // 1.2 ≤ 1.1 × 1.0 + 0.2 and 3.0 ≤ 1.1 × 3.0 + 0.2
    EXPECT_TRUE(pairing(false)); // both against order 3

    // Order 1 lies equally far from 0 and 2. Against order 0 the limit is 1.3 and 1.4 fails;
    // against order 2 it would be 5.7 and pass, so only the earlier partner gives false.
    std::vector<StepRun> tie{run("burst", "00", 0, 1.0), run("burst", "11", 1, 1.4, 0.5, 2), run("burst", "00", 2, 5.0)};
    EXPECT_FALSE(quick(tie).gateD) << "a tie takes the earlier standard run";
}

TEST(BenchmarkVerdict, PeakGateComparesTheHighestPeaksOfAWorkload) {
    // The corrected peak may exceed the standard one by 1 at most, with the limit itself allowed:
    // 3.0 against 2.0 passes and 3.1 does not.
    for (auto [plusPeak, gateF] : {std::pair{3.0, true}, std::pair{3.1, false}}) {
        std::vector<StepRun> runs;
        addWorkload(runs, "burst", 0, 2.0, 1.0, 0.5, 0.5, 2.0);
        runs[3].peakOver = 2.0;
        runs[2].peakOver = plusPeak;
        EXPECT_EQ(quick(runs).gateF, gateF) << plusPeak;
    }
}

// Only runs in which a correction acted speak for the corrections: a "11" run that never corrected ran the
// standard control, however hot it peaked.
TEST(BenchmarkVerdict, PeakGateJudgesOnlyRunsThatCorrected) {
    // The hot run peaks at 6 against the standard 2. It fails the gate only when it corrected
    // itself, even for half a minute; in the second case the other "11" run corrected, but its own
    // peak is just 2.
    const struct {
        double hotCorrections, otherCorrections;
        bool gateF;
    } cases[] = {{0, 0, true}, {0, 2, true}, {0.5, 0, false}, {2, 2, false}};
    for (const auto& c : cases) {
        std::vector<StepRun> runs;
        addWorkload(runs, "burst", 0, 2.0, 1.0, 0.5, 0.5, 0);
        runs[1].raisedMinutes = c.hotCorrections;
        runs[1].peakOver = 6;
        runs[2].raisedMinutes = c.otherCorrections;
        EXPECT_EQ(quick(runs).gateF, c.gateF) << c.hotCorrections << " " << c.otherCorrections;
    }
}

TEST(BenchmarkVerdict, QuieterGateAndOtherSetupsInAComprehensiveBenchmark) {
    struct Case {
        double plusOver, plusFan, reduced;
        bool gateE;
    };
    // The first case passes, and each of the others spoils one condition: a fan only 0.01 lower,
    // too few reduced minutes, or tracking worse by 0.4.
    for (auto c : {Case{2.0, 0.45, 1.0, true}, Case{2.0, 0.49, 1.0, false}, Case{2.0, 0.45, 0.4, false},
                   Case{2.4, 0.45, 1.0, false}}) {
        std::vector<StepRun> runs;
        for (const char* setup : {"00", "10", "01", "11", "11", "01", "10", "00"}) {
            // The vector's size before the push is the run's order, so the eight runs get 0 to 7.
            auto r = run("burst", setup, static_cast<std::int64_t>(runs.size()), 2.0, 0.5);
            if (std::string(setup) == "11") {
                r.overDegreeMinutes = c.plusOver;
                r.averageFan = c.plusFan;
                // The raised minutes stay 0, so reduced minutes alone have to count as activity
                // for this gate.
                r.reducedMinutes = c.reduced;
            } else if (std::string(setup) != "00") {
                // Values this extreme would upset the result if the "10" or "01" runs entered a
                // comparison.
                r.overDegreeMinutes = 50; // never compared
                r.averageFan = 1;
            }
            runs.push_back(r);
        }
        auto v = V::evaluate(V::Kind::comprehensive, 1, runs, std::nullopt, end, 80);
        EXPECT_EQ(v.gateE, c.gateE) << c.plusOver << " " << c.plusFan << " " << c.reduced;
        // The runs that are not compared are still kept in the verdict.
        EXPECT_EQ(v.runs.size(), 8u);
    }
}

TEST(BenchmarkVerdict, StoredFormRoundTripsAndRefusesWhatIsUnreadable) {
    std::vector<StepRun> runs;
    addWorkload(runs, "burst", 0, 2.0, 1.0, 0.5, 0.5, 2.0);
    // An empty optional must be left out of the stored form and come back empty, not as 0.
    runs[0].raisedMinutes.reset();
    auto v = quick(runs);
    auto stored = json::toJson(v);
    EXPECT_EQ(json::tryDecode<V>(stored), v);
    EXPECT_EQ(stored["kind"], "quick");
    EXPECT_EQ(stored["outcome"], "betterTracking");
    EXPECT_EQ(stored["date"], 800'000'000.0);
    EXPECT_FALSE(stored.contains("gateE"));
    EXPECT_FALSE(stored["runs"][0].contains("raisedMinutes"));
    EXPECT_EQ(stored["runs"][1]["raisedMinutes"], 2.0);

    // A verdict stored without the outcome and validity still reads, with both empty, and an
    // unknown key is ignored.
    auto older = stored;
    older.erase("outcome");
    older.erase("valid");
    older["unknown"] = 1;
    auto read = json::tryDecode<V>(older);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->outcome, std::nullopt);
    EXPECT_EQ(read->valid, std::nullopt);

    // A key that may be missing must still be readable when present: "outcome" can be erased, as
    // above, but an unknown word in it refuses the whole verdict.
    std::vector<std::pair<const char*, json::Json>> broken{{"kind", "thorough"}, {"outcome", "better"},
                                                           {"source", 6},        {"runs", "none"}};
    for (const char* required : {"date", "kind", "source", "target", "runs", "gateC", "gateD", "gateF"})
        broken.push_back({required, nullptr});
    // A null value marks a key to remove; it is not written as JSON null. Each round starts from a
    // fresh copy, so one fault at a time is tested.
    for (const auto& [key, value] : broken) {
        auto bad = stored;
        if (value.is_null()) bad.erase(key);
        else bad[key] = value;
        EXPECT_EQ(json::tryDecode<V>(bad), std::nullopt) << key;
    }
}

} // namespace
} // namespace aerlo
