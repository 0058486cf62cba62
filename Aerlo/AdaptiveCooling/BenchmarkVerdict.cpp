/*
 * Judges a finished benchmark by comparing the matched "00" and "11" runs of each workload, then
 * reads and writes the result as JSON. The evaluation adds per-workload means into totals, notes
 * pair and peak violations on the way, and derives the outcome and gates from them at the end. The
 * helpers work on pointers into the caller's list of runs, so that list must stay in place until
 * the figures are complete.
 */
#include "AdaptiveCooling/BenchmarkVerdict.h"

#include "Platform/JsonCoding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>

namespace aerlo {
namespace {

using Run = BenchmarkVerdict::Run;
using Outcome = BenchmarkVerdict::Outcome;

// Zero for an empty list avoids a division by zero; the correction means rely on this when no
// workload could be compared.
template <class Field> double mean(const std::vector<const Run*>& runs, Field field) {
    if (runs.empty()) return 0;
    double sum = 0;
    for (const Run* run : runs) sum += field(*run);
    return sum / static_cast<double>(runs.size());
}

// The pointers refer to elements of `runs` and are valid only while that vector is neither changed
// nor destroyed.
std::vector<const Run*> matchedRuns(const std::vector<Run>& runs, const std::string& workload, const char* setup) {
    std::vector<const Run*> result;
    for (const auto& run : runs)
        if (run.workload == workload && run.setup == setup && run.matched) result.push_back(&run);
    return result;
}

// The standard run nearest in schedule order; the earlier one on a tie.
const Run& partner(const Run& plus, const std::vector<const Run*>& base) {
    // `base` must not be empty. With "00" at orders 0 and 3 and "11" at 1 and 2, run 1 is paired
    // with 0 and run 2 with 3.
    const Run* best = base.front();
    for (const Run* candidate : base)
        if (std::llabs(candidate->order - plus.order) < std::llabs(best->order - plus.order)) best = candidate;
    return *best;
}

// Minutes a run spent with a correction raising or lowering the fans.
double correctionMinutes(const Run& run) { return run.raisedMinutes.value_or(0) + run.reducedMinutes.value_or(0); }

// Starts from the first run and not from zero because a peak can be negative; the list must
// therefore not be empty.
double highestPeak(const std::vector<const Run*>& runs) {
    double peak = runs.front()->peakOver;
    for (const Run* run : runs) peak = std::max(peak, run->peakOver);
    return peak;
}

} // namespace

BenchmarkVerdict BenchmarkVerdict::evaluate(Kind kind, std::int64_t source, std::vector<Run> runs,
                                            std::optional<std::string> context, Date date, double target) {
    std::set<std::string> workloads; // plain character order
    for (const auto& run : runs) workloads.insert(run.workload);
    bool isValid = !workloads.empty();
    double B = 0, P = 0, FB = 0, FP = 0;
    bool pairsOK = true, peakOK = true;
    std::vector<const Run*> compared;
    auto over = [](const Run& r) { return r.overDegreeMinutes; };
    auto fan = [](const Run& r) { return r.averageFan; };
    for (const auto& workload : workloads) {
        auto base = matchedRuns(runs, workload, "00");
        auto plus = matchedRuns(runs, workload, "11");
        // One workload without a matched run on both sides makes the whole verdict incomplete. It
        // adds nothing to the sums, and the loop goes on with the others.
        if (base.empty() || plus.empty()) {
            isValid = false;
            continue;
        }
        B += mean(base, over);
        P += mean(plus, over);
        FB += mean(base, fan);
        FP += mean(plus, fan);
        // Each "11" run is held against its own nearest "00" run, so a good mean cannot hide one
        // bad run. A partner at 2.0 allows up to 2.4; the fixed 0.2 leaves some room when the
        // partner is near zero.
        for (const Run* p : plus)
            if (p->overDegreeMinutes > 1.1 * partner(*p, base).overDegreeMinutes + 0.2) pairsOK = false;
        compared.insert(compared.end(), plus.begin(), plus.end());
        // A peak says something of the corrections only where they acted: a "11" run without a correction
        // minute was the standard control, and its peak is no verdict on them.
        std::vector<const Run*> corrected;
        std::copy_if(plus.begin(), plus.end(), std::back_inserter(corrected),
                     [](const Run* r) { return correctionMinutes(*r) > 0; });
        if (!corrected.empty() && highestPeak(corrected) > highestPeak(base) + 1.0) peakOK = false;
    }
    // B and P stay sums over the workloads, while the fan figures become averages per workload.
    // The lower bound of 1 keeps the division defined when there are no runs.
    double n = std::max<double>(1, static_cast<double>(workloads.size()));
    double Fb = FB / n, Fp = FP / n;
    double raisedMean = mean(compared, [](const Run& r) { return r.raisedMinutes.value_or(0); });
    double reducedMean = mean(compared, [](const Run& r) { return r.reducedMinutes.value_or(0); });
    double A = raisedMean + reducedMean; // minutes of correction in an average "11" run

    // The larger of the two applies: B = 5 tolerates a difference of 0.5, B = 1 one of 0.2.
    double tolerance = std::max(0.1 * B, 0.2);
    bool close = std::abs(P - B) <= tolerance;
    bool improved = A >= 0.5 && B >= 1.0 && P <= 0.9 * B;
    // The first condition that holds wins, so the order matters. With A = 1, B = 4 and P = 3.5 the
    // tracking improved (3.5 <= 3.6), but if the fan rose by more than 0.05 the chain goes on: 3.5
    // is not within 0.4 of 4 and B is at least 1, which ends at notBetter.
    Outcome outcome = !isValid                          ? Outcome::incomplete
                      : improved && Fp <= Fb + 0.05     ? Outcome::betterTracking
                      : A < 0.5                         ? Outcome::notExercised
                      : close && Fp <= Fb - 0.03        ? Outcome::lessFanActivity
                      : B < 1.0                         ? Outcome::insufficientStress
                                                        : Outcome::notBetter;

    BenchmarkVerdict verdict;
    verdict.date = date;
    verdict.kind = kind;
    verdict.source = source;
    verdict.target = target;
    verdict.runs = std::move(runs);
    verdict.gateC = outcome == Outcome::betterTracking;
    verdict.gateD = isValid && A >= 0.5 && pairsOK;
    // A quick benchmark leaves this gate empty, which differs from a failed one. With Fb = 0.50
    // the fan mean may be at most 0.485.
    if (kind == Kind::comprehensive)
        verdict.gateE = isValid && reducedMean >= 0.5 && Fp <= 0.97 * Fb && P <= 1.05 * B + 0.2;
    verdict.gateF = !isValid || peakOK;
    verdict.context = std::move(context);
    verdict.outcome = outcome;
    verdict.valid = isValid;
    return verdict;
}

void encode(json::Writer& w, const BenchmarkVerdict& v) {
    w("date", v.date);
    w("kind", v.kind);
    w("source", v.source);
    w("target", v.target);
    w("runs", v.runs);
    w("gateC", v.gateC);
    w("gateD", v.gateD);
    w("gateE", v.gateE);
    w("gateF", v.gateF);
    w("context", v.context);
    w("outcome", v.outcome);
    w("valid", v.valid);
}

void decode(const json::Reader& r, BenchmarkVerdict& v) {
    // Resetting first means nothing from an earlier verdict survives. A throw further down leaves
    // `v` partly filled.
    v = {};
    r("date", v.date);
    r("kind", v.kind);
    r("source", v.source);
    // The source is an index, so a stored value outside 0 to 5 is refused before the rest is read.
    if (v.source < 0 || v.source > 5) throw json::DecodingError("source", "index out of range");
    r("target", v.target);
    r("runs", v.runs);
    r("gateC", v.gateC);
    r("gateD", v.gateD);
    r("gateE", v.gateE);
    r("gateF", v.gateF);
    r("context", v.context);
    r("outcome", v.outcome);
    r("valid", v.valid);
}

} // namespace aerlo
