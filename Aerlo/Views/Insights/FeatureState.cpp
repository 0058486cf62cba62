/*
 * Decides which status and one-line explanation each learning feature shows. Every feature has two
 * overloads: one collects values from the FanModel into an inputs struct, the other applies the
 * rules to that struct alone. The rules are chains of early returns, so the order of the checks is
 * their precedence. Anticipate Workloads builds on the statuses of Sustained Workloads and Usage
 * Patterns, so a change to either can change it too. No state is kept, and each call reads the
 * model afresh.
 */
#include "Views/Insights/FeatureState.h"

#include "Formatting/Quantities.h"
#include "Model/FanModel.h"

#include <QCoreApplication>
#include <algorithm>

namespace aerlo {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::FeatureState", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }

// Both this count and the days below must be reached before the text says the first training is
// ready.
constexpr int surgeNotesNeeded = 100;
constexpr int surgeDaysNeeded = 5;
// Serves both as the cap on the hours shown and as the total they are counted towards.
constexpr double traceHoursNeeded = 3;
// The confidence at which one workload entry counts as well known.
constexpr double confidentActivity = 0.3;

} // namespace

// Outside the class the catalogue files these under the namespace.
QString title(FeatureStatus status) {
    switch (status) {
    case FeatureStatus::learning: return QCoreApplication::translate("aerlo", "Learning");
    case FeatureStatus::training: return QCoreApplication::translate("aerlo", "Training");
    case FeatureStatus::validating: return QCoreApplication::translate("aerlo", "Validating");
    case FeatureStatus::observing: return QCoreApplication::translate("aerlo", "Observing");
    case FeatureStatus::active: return QCoreApplication::translate("aerlo", "Active");
    case FeatureStatus::refining: return QCoreApplication::translate("aerlo", "Refining");
    case FeatureStatus::paused: return QCoreApplication::translate("aerlo", "Paused");
    case FeatureStatus::off: return QCoreApplication::translate("aerlo", "Off");
    case FeatureStatus::unavailable: return QCoreApplication::translate("aerlo", "Unavailable");
    }
    // Only a value outside the enumeration gets here, and it shows as an empty title.
    return {};
}

StatusLook look(FeatureStatus status) {
    switch (status) {
    case FeatureStatus::training:
    case FeatureStatus::validating: return {"blue", false};
    case FeatureStatus::observing: return {"orange", false};
    case FeatureStatus::active:
    case FeatureStatus::refining: return {"green", true};
    // Learning, paused, off and unavailable share this neutral look, and a newly added status
    // would fall into it without a compiler warning.
    default: return {"secondaryLabel", false};
    }
}

// The model's error has to be more than a tenth below the baseline's: against a baseline of 2.0,
// an error of 1.7 qualifies and 1.8 does not. With a baseline of 0, no error of 0 or more can
// qualify.
bool FeatureState::qualifies(const SurgeModel::Report& report) { return report.modelError < 0.9 * report.baselineError(); }

FeatureState FeatureState::adaptiveCooling(const AdaptiveCoolingInputs& in) {
    if (!in.on) return {FeatureStatus::off, tr("Turned off. Aerlo keeps learning, so turning it on takes effect at once.")};
    // A channel that set the standard model aside but rolled back to an earlier one hands the helper that
    // earlier model, so the standard cooling is not what runs.
    if (in.channelDemoted && !in.channelRollback)
        return {FeatureStatus::observing,
                tr("Its predictions weren't reliable enough, so standard cooling is used while it keeps learning.")};
    // Implausible learning changes only the explanation, and only while the model isn't usable;
    // the status is learning either way.
    if (!in.usable)
        return {FeatureStatus::learning,
                in.implausible ? tr("Not confident enough to use yet.") : tr("Learning how your Mac responds to heat.")};
    // Comes before the rollback wording, so while an evaluation runs the text doesn't mention that
    // an earlier version is in use.
    if (in.evaluating) return {FeatureStatus::refining, tr("In use while its latest learning is checked.")};
    return {FeatureStatus::active, in.channelRollback ? tr("Using an earlier version that predicted better.")
                                                      : tr("Tunes fan speed with what it has learned.")};
}

FeatureState FeatureState::sustainedWorkloads(const SustainedWorkloadsInputs& in) {
    // Once a report exists, the note and day counts no longer matter. Accuracy is tested before
    // the switch, so a model that doesn't qualify reads as learning even when the feature is
    // turned off.
    if (in.report) {
        if (!qualifies(*in.report))
            return {FeatureStatus::learning,
                    tr("Not yet more accurate than simpler methods. Checked again as more workloads are seen.")};
        if (!in.on) return {FeatureStatus::off, tr("Turned off. Keeps learning in the background.")};
        return {FeatureStatus::active, tr("Forecasts how demanding work develops once it starts. Keeps improving.")};
    }
    // Without a report the switch isn't consulted at all, and progress is shown whether the
    // feature is on or off.
    if (in.notes >= surgeNotesNeeded && in.days >= surgeDaysNeeded)
        return {FeatureStatus::learning, tr("Ready for its first training while your Mac is idle and plugged in.")};
    // Days become the figure shown only after the notes suffice: 120 notes over 3 days read "3 of
    // 5 days", while 40 notes over 9 days read "40 of 100" observations.
    if (in.notes >= surgeNotesNeeded)
        return {FeatureStatus::learning, tr("%1 of %2 days of observations before its first training.")
                                             .arg(std::min(in.days, surgeDaysNeeded))
                                             .arg(surgeDaysNeeded)};
    return {FeatureStatus::learning,
            tr("%1 of %2 workload observations before its first training.").arg(in.notes).arg(surgeNotesNeeded)};
}

FeatureState FeatureState::usagePatterns(const UsagePatternsInputs& in) {
    // Training is let through even when the feature is off, so a run in progress stays visible;
    // every other stage is hidden behind the off status.
    if (!in.on && in.lifecycle != PatternLifecycle::training)
        return {FeatureStatus::off, tr("Turned off. Keeps learning in the background.")};
    switch (in.lifecycle) {
    case PatternLifecycle::collecting:
        return {FeatureStatus::learning, tr("Collecting notes on how you use this Mac.")};
    case PatternLifecycle::training: return {FeatureStatus::training, tr("This takes a few seconds.")};
    case PatternLifecycle::observeOnly:
        return {FeatureStatus::observing,
                tr("Predicting upcoming work without affecting the fans until it proves accurate.")};
    case PatternLifecycle::reducedFrequency:
        return {FeatureStatus::learning,
                tr("Recent training didn't help, so it waits for more new evidence before trying again.")};
    case PatternLifecycle::validating:
        return {FeatureStatus::validating, tr("Checking its live predictions and their effect on cooling.")};
    // Qualified still reads as observing, because the predictions don't contribute until the
    // active stage.
    case PatternLifecycle::qualified:
        return {FeatureStatus::observing, tr("Qualified. It contributes once Advanced Optimisation is active.")};
    case PatternLifecycle::active: return {FeatureStatus::active, tr("Gives early warning of upcoming heavy work.")};
    }
    // A lifecycle value that matches no case yields a default-constructed state.
    return {};
}

FeatureState FeatureState::anticipateWorkloads(const AnticipateWorkloadsInputs& in) {
    if (!in.on) return {FeatureStatus::off, tr("Turned off. Aerlo keeps learning, so turning it on takes effect at once.")};
    // Refining counts as well as active, since a feature being refined is still in use.
    const auto proven = [](FeatureStatus s) { return s == FeatureStatus::active || s == FeatureStatus::refining; };
    const bool forecastsProven = proven(in.sustainedWorkloads) || proven(in.usagePatterns);
    // One workload at or above the threshold is enough; an empty list gives false and leads to the
    // learning text.
    const bool knowsActivity = std::any_of(in.workloads.begin(), in.workloads.end(), [](const auto& entry) {
        return entry.all.confidence() >= confidentActivity;
    });
    // Proven forecasts are tested first because they allow the broader claim. Known apps alone
    // also make the feature active, but the wording then says the forecasts are still learning.
    if (forecastsProven) return {FeatureStatus::active, tr("Prepares cooling for work it has learned to expect.")};
    if (knowsActivity)
        return {FeatureStatus::active, tr("Prepares cooling for apps it knows well; its forecasts are still learning.")};
    return {FeatureStatus::learning, tr("Learning how demanding workloads develop.")};
}

FeatureState FeatureState::advancedOptimisation(const AdvancedOptimisationInputs& in) {
    // A running benchmark outranks whatever the readiness says, including off and unsupported.
    if (in.benchmarkRuns) return {FeatureStatus::validating, tr("The Thermal Benchmark is running.")};
    switch (in.readiness) {
    case PlusReadiness::collecting: {
        // Each trace counts as ten seconds, so 540 traces show as 1.5 hours and 1080 reach the
        // full 3. The cap keeps the text from reading more than the total when recording runs on
        // before the check starts.
        const double hours = std::min(in.traceCount * 10.0 / 3600, traceHoursNeeded);
        return {FeatureStatus::learning,
                tr("Recording how your Mac heats and cools: %1 of %2 hours before its first check.")
                    .arg(text(formatNumber(hours, 1)))
                    .arg(int(traceHoursNeeded))};
    }
    case PlusReadiness::checking:
        return {FeatureStatus::validating, tr("Checking its predictions against your recorded temperatures.")};
    case PlusReadiness::observing:
        // The status is the same in both cases; the explanation differs because corrections depend
        // on Anticipate Workloads being on.
        return {FeatureStatus::observing,
                in.anticipatesWorkloads
                    ? tr("Predicting without changing fan speed until its predictions prove accurate.")
                    : tr("Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive "
                         "Cooling alone works as before.")};
    case PlusReadiness::correcting:
        // The percentage is derived from the evidence's current level, so the sentence changes
        // with it.
        return {FeatureStatus::active, tr("Makes small, checked corrections of up to %1 of fan speed.")
                                           .arg(text(formatPercent(PlusEvidence::authorityAt(in.level))))};
    case PlusReadiness::off: return {FeatureStatus::off, tr("Turns on with Adaptive Cooling or Anticipate Workloads.")};
    case PlusReadiness::unsupported: return {FeatureStatus::unavailable, tr("This Mac doesn't report what it needs.")};
    // Leaves the switch for the return below it, which a value matching no case would reach too.
    case PlusReadiness::notBetter: break;
    }
    return {FeatureStatus::observing, tr("Not better than standard cooling on this Mac yet, so it only observes.")};
}

FeatureState FeatureState::adaptiveCooling(const FanModel& model) {
    const auto& manifest = model.thermalManifest();
    // The channel belongs to the temperature source in use, the same one whose learned status is
    // read next. Without a manifest or a channel for that source, both channel flags below come
    // out false.
    const auto channel = manifest ? manifest->channel(model.temperatureSource()) : std::nullopt;
    const auto learned = model.learnedCoolingStatus(model.temperatureSource());
    return adaptiveCooling({.on = model.usesLearnedCooling(),
                            .channelDemoted = channel && channel->legacyDemoted,
                            .channelRollback = channel && channel->rollback,
                            .usable = learned.usable,
                            .implausible = learned.implausible,
                            .evaluating = model.isEvaluatingThermal()});
}

FeatureState FeatureState::sustainedWorkloads(const FanModel& model) {
    // The report is passed on as an optional, and its absence is what switches the rules to the
    // note and day counts.
    return sustainedWorkloads({.report = model.surgeModelReport(),
                               .notes = model.surgeNoteCount(),
                               .days = model.surgeNoteDays(),
                               .on = model.anticipatesWorkloads()});
}

FeatureState FeatureState::usagePatterns(const FanModel& model) {
    return usagePatterns({.lifecycle = model.patternLifecycle(), .on = model.anticipatesWorkloads()});
}

FeatureState FeatureState::anticipateWorkloads(const FanModel& model) {
    // The two statuses are worked out afresh through their own model overloads, so this feature
    // relies on the same rules that those features show. Both also read the same switch as this
    // one.
    return anticipateWorkloads({.on = model.anticipatesWorkloads(),
                                .sustainedWorkloads = sustainedWorkloads(model).status,
                                .usagePatterns = usagePatterns(model).status,
                                .workloads = model.workloads()});
}

FeatureState FeatureState::advancedOptimisation(const FanModel& model) {
    // A benchmark counts as running for as long as the model holds one; its progress or result
    // isn't looked at here.
    return advancedOptimisation({.benchmarkRuns = model.benchmark() != nullptr,
                                 .readiness = model.plusReadiness(),
                                 .traceCount = model.traceCount(),
                                 .anticipatesWorkloads = model.anticipatesWorkloads(),
                                 .level = model.plusEvidence().level});
}

} // namespace aerlo
