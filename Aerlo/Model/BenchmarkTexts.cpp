/*
 * Maps benchmark codes, enums and verdicts to translated display text, and reduces a verdict's
 * runs to bars scaled against each other. The functions keep no state; the status line and the
 * bars both take their setup names from the same lookup, so the wording agrees.
 */
#include "Model/BenchmarkTexts.h"

#include "Formatting/Quantities.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace aerlo::benchmarkTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::benchmarkTexts", text); }

} // namespace

QString setupName(const std::string& setup) {
    if (setup == "00") return tr("Standard");
    if (setup == "10") return tr("Adaptive Cooling");
    if (setup == "01") return tr("Anticipate Workloads");
    return tr("Reduvovuviv Uzez+");
}

QString summary(const BenchmarkVerdict& verdict) {
    using O = BenchmarkVerdict::Outcome;
    // Without a stored outcome only two sentences are possible: `gateC` true gives better
    // tracking, false gives no clear improvement.
    const O outcome = verdict.outcome.value_or(verdict.gateC ? O::betterTracking : O::notBetter);
    switch (outcome) {
    case O::betterTracking: return tr("Reduvovuviv Uzez+ held the target better than standard Temperature mode.");
    case O::lessFanActivity:
        return tr("Temperature held the same, with less fan activity than standard Temperature mode.");
    case O::insufficientStress:
        return tr("The workloads didn't push past the target, so better tracking couldn't be shown.");
    case O::notBetter: return tr("No clear improvement over standard Temperature mode.");
    case O::notExercised: return tr("Reduvovuviv Uzez+ made no corrections, so it wasn't tested.");
    case O::incomplete:
        return tr("Some comparisons didn't start under matching conditions, so no conclusion was drawn.");
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn when a new outcome has no sentence.
    return {};
}

// The match is exact, so "Battery" with a capital would read as "stopped".
QString stopReasonText(const std::string& reason) {
    if (reason == "battery") return tr("on battery");
    if (reason == "hold ended") return tr("Temperature mode ended");
    if (reason == "thermal pressure") return tr("thermal pressure");
    if (reason == "too hot") return tr("too hot");
    if (reason == "no temperature") return tr("no temperature reading");
    return tr("stopped");
}

QString workloadName(const std::string& workload) {
    if (workload == "burst") return tr("Short burst");
    if (workload == "sustained") return tr("Sustained work");
    if (workload == "repeated") return tr("Repeated bursts");
    if (workload == "gpu") return tr("Graphics work");
    if (workload == "ramp") return tr("Slow ramp");
    return {};
}

QString phaseName(BenchmarkPhase phase) {
    switch (phase) {
    case BenchmarkPhase::cooling: return tr("Cooling down");
    case BenchmarkPhase::working: return tr("Working");
    case BenchmarkPhase::tail:
    case BenchmarkPhase::done: return tr("Recovering");
    }
    return {};
}

QString statusLine(const std::optional<std::string>& workload, const std::optional<std::string>& setup,
                   BenchmarkPhase phase) {
    QStringList parts{workload ? workloadName(*workload) : QString(), setupName(setup.value_or("11")),
                      phaseName(phase)};
    // A null QString equals an empty one, so this drops a missing workload and an unrecognised one
    // alike, before the join could leave a stray separator.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::vector<SetupBar> setupBars(const BenchmarkVerdict& verdict, TemperatureUnit unit) {
    struct Kept {
        std::string setup;
        double mean = 0;
    };
    std::vector<Kept> kept;
    // This list fixes the order of the bars, whatever order the runs are in; runs with another
    // code are passed over.
    for (const char* setup : {"00", "10", "01", "11"}) {
        double sum = 0;
        int matched = 0;
        bool ran = false;
        for (const auto& run : verdict.runs) {
            if (run.setup != setup) continue;
            ran = true;
            // An unmatched run still earns its setup a bar but stays out of the average: matched
            // runs of 4 and 8 beside an unmatched 30 give 6.
            if (!run.matched) continue;
            sum += run.overDegreeMinutes;
            ++matched;
        }
        // With no matched run the mean is set to 0, which avoids dividing by zero.
        if (ran) kept.push_back({setup, matched > 0 ? sum / matched : 0});
    }
    double scale = 1;
    if (!kept.empty())
        scale = std::max_element(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.mean < b.mean; })
                    ->mean;
    // The floor keeps the division below defined when every mean is 0, and keeps tiny values from
    // filling the bar: a largest mean of 0.004 gets a share of 0.4, not 1. Above it, means of 6
    // and 3 give shares of 1 and 0.5.
    if (scale <= 0.01) scale = 0.01;
    std::vector<SetupBar> bars;
    for (const auto& k : kept)
        bars.push_back({k.setup, setupName(k.setup), k.mean / scale,
                        QString::fromStdString(temperatureDifferenceText(unit, k.mean)) + QStringLiteral("·min"),
                        k.setup == "11"});
    return bars;
}

} // namespace aerlo::benchmarkTexts
