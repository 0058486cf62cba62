/*
 * Turns the model's learning records into the titles, values and tints of a diagnostics page.
 * inputs() gathers what the checklist needs from FanModel into a plain struct, and the other
 * functions work from such structs or single records, so they share no mutable state and need no
 * order of calls. The checklist compares the records with the thresholds at the top, while the
 * channel functions word one manifest channel at a time. Pass and fail tests use the unrounded
 * numbers; rounding happens in the text.
 */
#include "Views/Insights/PlusDiagnosticsPage.h"
#include "Model/SourceTitles.h"

#include "Formatting/Quantities.h"
#include "Model/BenchmarkTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace aerlo {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::PlusDiagnosticsPage", text); }
// A count's plural form ("%n records"); English has no catalogue, so its singular is a message of its own.
QString tr(const char* text, const char* comment, int n) {
    // translate puts n in place of %n itself, so callers chain arg only for %1 and up.
    return QCoreApplication::translate("aerlo::PlusDiagnosticsPage", text, comment, n);
}
// fromStdString reads the bytes as UTF-8, which the "·" in the formatted rows depends on.
QString text(const std::string& value) { return QString::fromStdString(value); }
QString format(const std::string& value) { return text(value); }
// One decimal in the running language's style ("12.5", "12,5").
std::string tenths(double value) { return formatDecimal(value, 1, false); }
// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
long whole(double value) { return std::lround(value); }
const QString dash = QStringLiteral("—");

// Hours, sessions and events are limits of this page alone, while the last two are taken from
// PlusEvidence so that the checklist cannot drift from the limits kept there.
constexpr double hoursNeeded = 3;
constexpr int sessionsNeeded = 5;
constexpr int eventsNeeded = 10;
constexpr int eventSessionsNeeded = 2;
constexpr int checksNeeded = PlusEvidence::minimumChecks;
constexpr double skillNeeded = PlusEvidence::minimumSkill;

bool enoughEvents(const GateB::EventCount& count) {
    // Both limits must hold: 12 events from a single session are not enough, nor are 9 events from
    // three.
    return count.events >= eventsNeeded && count.sessions >= eventSessionsNeeded;
}

// The item with the smallest key, the first one on a tie, or null for an empty vector. The pointer
// refers into items, so it must not outlive the vector or a change to it.
template <class T, class Key> const T* lowest(const std::vector<T>& items, Key key) {
    const auto found = std::min_element(items.begin(), items.end(),
                                        [&](const T& a, const T& b) { return key(a) < key(b); });
    return found == items.end() ? nullptr : &*found;
}

// The live predictions' gain over assuming no change; 0 without a persistence error to compare with.
double checkSkill(const PlusEvidence& evidence) {
    // An error of 0.6 against a persistence error of 0.8 gives 1 - 0.75 = 0.25. The result is
    // negative when the predictions do worse than assuming no change.
    return evidence.checkPersistenceError > 0 ? 1 - evidence.checkError / evidence.checkPersistenceError : 0;
}

} // namespace

// Only the channel of the current temperature source is taken along; without a manifest it stays
// empty and the checklist falls back on the trace count.
PlusDiagnosticsPage::Inputs PlusDiagnosticsPage::inputs(const FanModel& model) {
    const auto& manifest = model.thermalManifest();
    return {.source = model.temperatureSource(),
            .channel = manifest ? manifest->channel(model.temperatureSource()) : std::nullopt,
            .traceCount = model.traceCount(),
            .anticipatesWorkloads = model.anticipatesWorkloads(),
            .evidence = model.plusEvidence(),
            .benchmarkRuns = model.benchmark() != nullptr};
}

const std::vector<double>& PlusDiagnosticsPage::horizons(int source) {
    // The range is checked before the cast because the index is a plain int. This relies on the
    // sources being numbered from 0 without gaps.
    if (source < 0 || source >= int(allTemperatureSources.size()))
        return ThermalManifest::horizons(TemperatureSource::overall);
    return ThermalManifest::horizons(TemperatureSource(source));
}

QString PlusDiagnosticsPage::sourceName(int source) {
    if (source < 0 || source >= int(allTemperatureSources.size())) return QString::number(source);
    return sourceTitle(TemperatureSource(source));
}

QString PlusDiagnosticsPage::skillText(double skill) {
    // The sign is chosen after rounding, so 0.004 and -0.004 both read "0%" and no signed zero can
    // appear. A skill of 0.124 reads "+12%", and -0.052 becomes -5, negated again to follow the
    // minus sign.
    const long n = whole(skill * 100);
    if (n >= 1) return QStringLiteral("+%1%").arg(n);
    if (n == 0) return QStringLiteral("0%");
    return QStringLiteral("\u2212%1%").arg(-n);
}

// Builds the checklist in display order. Recordings, temperature changes, predictions and live
// checks each add exactly one row whatever the data, so the list has four rows, or five while
// Anticipate Workloads is off.
std::vector<PlusDiagnosticsPage::Requirement> PlusDiagnosticsPage::requirements(const Inputs& in) {
    std::vector<Requirement> rows;
    const auto& channel = in.channel;
    if (!in.anticipatesWorkloads) rows.push_back({tr("Anticipate Workloads on"), tr("Off"), false, std::nullopt, false});

    const int sessions = channel ? channel->sessions : 0;
    // Without a channel each trace counts as ten seconds, so 1080 traces make 3 hours. Sessions
    // are then 0, which keeps the row open and its bar at zero however many traces there are.
    const double hours = channel ? channel->hours : in.traceCount * 10.0 / 3600;
    const bool recorded = hours >= hoursNeeded && sessions >= sessionsNeeded;
    // The bar follows whichever need is further behind: 1.5 hours and 4 sessions give min(0.5,
    // 0.8) = 0.5. A finished row has no bar.
    rows.push_back({tr("Enough recordings"), (sessions == 1 ? tr("1 session · %1 h") : tr("%n sessions · %1 h", "", sessions)).arg(whole(hours)), recorded,
                    recorded ? std::nullopt
                             : std::optional(std::min({hours / hoursNeeded, double(sessions) / sessionsNeeded, 1.0})),
                    false});

    // An empty list is treated like a missing one. Otherwise lowest() would return null for the
    // dereference below, and all_of would hold for a list with no counts.
    const auto* events = channel && channel->events && !channel->events->empty() ? &*channel->events : nullptr;
    if (!events) {
        rows.push_back({tr("Temperature changes seen"), recorded ? tr("Counted at the next check") : dash, false,
                        std::nullopt, false});
    } else {
        // The row speaks for the look-ahead with the fewest events, but it is done only when each
        // look-ahead passes enoughEvents.
        const auto& fewest = *lowest(*events, [](const GateB::EventCount& e) { return e.events; });
        if (std::all_of(events->begin(), events->end(), enoughEvents)) {
            rows.push_back({tr("Temperature changes seen"), QString::number(fewest.events), true, std::nullopt, false});
        } else {
            // Capped so the bar never passes 1. With 7 events the row reads "7 of 10" at 0.7; with
            // 12 events from one session the events suffice, so the text names the sessions
            // instead: "From 1 of 2 sessions".
            const int seen = std::min(fewest.events, eventsNeeded);
            const QString value = fewest.events >= eventsNeeded && fewest.sessions <= 1
                                      ? tr("From %1 of %2 sessions").arg(fewest.sessions).arg(eventSessionsNeeded)
                                      : tr("%1 of %2").arg(seen).arg(eventsNeeded);
            rows.push_back({tr("Temperature changes seen"), value, false, double(seen) / eventsNeeded, false});
        }
    }

    // Only the active state counts as passed; good scores alone do not close this row.
    const bool predicts = channel && channel->state == ThermalManifest::State::active;
    QString prediction = tr("Waiting for data");
    if (predicts) {
        prediction = tr("Passed");
    } else if (channel && !channel->scores.empty() &&
               channel->scores.size() >= ThermalManifest::horizons(in.source).size()) {
        // Reached once there are at least as many scores as look-aheads for the source. With
        // fewer, the weakest of them could mislead, so the row keeps saying it waits for data.
        const auto& weakest = *lowest(channel->scores, [](const PlantScore& s) { return s.skill; });
        prediction = tr("%1 min: %2").arg(whole(weakest.horizon)).arg(skillText(weakest.skill));
    }
    rows.push_back({tr("Predictions beat \"no change\""), prediction, predicts, std::nullopt, false});

    const auto& e = in.evidence;
    // checkSkill gives 0 when there is no persistence error, so the separate test keeps that 0
    // from being taken for a measured skill.
    const bool checked = e.checks >= checksNeeded && e.checkPersistenceError > 0 && checkSkill(e) >= skillNeeded;
    // Tested before the channel's state, so live checks that have passed stay passed even while
    // the channel is not active.
    if (checked) {
        rows.push_back({tr("Live prediction checks"), tr("Passed"), true, std::nullopt, false});
    } else if (predicts) {
        // The count is capped at the number needed. A full count without "Passed" means that the
        // skill is still short or has nothing to be compared with.
        const int seen = std::min(e.checks, checksNeeded);
        rows.push_back({tr("Live prediction checks"), tr("%1 of %2").arg(seen).arg(checksNeeded), false,
                        double(seen) / checksNeeded, false});
    } else {
        rows.push_back({tr("Live prediction checks"), tr("After predictions pass"), false, std::nullopt, false});
    }
    return rows;
}

// A running benchmark hides any earlier verdict and leaves the row open. After that an applicable
// verdict decides through gateF, and a benchmark without such a verdict reads as out of date. The
// row is marked optional in each case.
PlusDiagnosticsPage::Requirement PlusDiagnosticsPage::benchmarkCheck(const PlusEvidence& evidence, bool benchmarkRuns) {
    Requirement row{tr("Thermal Benchmark"), {}, false, std::nullopt, true};
    if (benchmarkRuns) {
        row.value = tr("Running…");
    } else if (const auto verdict = evidence.applicableVerdict()) {
        row.value = benchmarkTexts::summary(*verdict);
        row.done = verdict->gateF;
    } else {
        row.value = evidence.benchmark ? tr("Out of date") : tr("Not run");
    }
    return row;
}

std::optional<QString> PlusDiagnosticsPage::requirementsFooter(const Inputs& in) {
    // Uses the same test as the checklist row, so 12 events from one session still keep the
    // footer.
    if (in.channel && in.channel->events &&
        std::all_of(in.channel->events->begin(), in.channel->events->end(), enoughEvents))
        return std::nullopt;
    if (in.source == TemperatureSource::overall) return tr("Overall rarely changes by 1 °C, so this can take a while.");
    return tr("%1 needs %2 changes of at least 1 °C in its latest recordings.")
        .arg(sourceTitle(in.source))
        .arg(eventsNeeded);
}

bool PlusDiagnosticsPage::canCheckNow(int workloadSamples, int surgeNotes, int surgeDays, int traceCount) {
    // Surge notes need both number and spread: 250 notes from 2 days do not count. One workload
    // sample or one trace is enough without them.
    const bool surgeReady = surgeNotes >= 100 && surgeDays >= 5;
    return workloadSamples > 0 || surgeReady || traceCount > 0;
}

PlusDiagnosticsPage::Look PlusDiagnosticsPage::channelState(const ThermalManifest::Channel& channel) {
    using State = ThermalManifest::State;
    switch (channel.state) {
    case State::collecting: return {tr("Learning"), "secondaryLabel"};
    case State::active: return {tr("Ready"), "green"};
    case State::observeOnly: {
        // The sizes are compared first because all_of also holds for an empty list; a channel with
        // no scores would otherwise look nearly ready.
        const bool nearly = channel.scores.size() == horizons(channel.source).size() &&
                            std::all_of(channel.scores.begin(), channel.scores.end(),
                                        [](const PlantScore& s) { return s.skill >= skillNeeded; });
        return nearly ? Look{tr("Nearly ready"), "orange"} : Look{tr("Observing"), "secondaryLabel"};
    }
    case State::notImproving: return {tr("Not better"), "secondaryLabel"};
    }
    return {};
}

PlusDiagnosticsPage::Look PlusDiagnosticsPage::weakestPrediction(const ThermalManifest::Channel& channel) {
    const auto* weakest = lowest(channel.scores, [](const PlantScore& s) { return s.skill; });
    // lowest() returns null when the channel has no scores yet.
    if (!weakest) return {tr("Not enough data"), "secondaryLabel"};
    // Green from skillNeeded up, orange from 0 to just below it, red for a negative skill. The
    // unrounded skill decides.
    const QString tint = weakest->skill >= skillNeeded ? "green" : weakest->skill >= 0 ? "orange" : "red";
    return {tr("%1 min: %2").arg(whole(weakest->horizon)).arg(skillText(weakest->skill)), tint};
}

PlusDiagnosticsPage::Line PlusDiagnosticsPage::horizonLine(const ThermalManifest::Channel& channel, double horizon) {
    const QString label = tr("%1 min ahead").arg(whole(horizon));
    // Horizons are matched by exact equality, so the caller must pass the very value the scores
    // are stored under, as the lists from horizons() are meant to provide.
    const auto score = std::find_if(channel.scores.begin(), channel.scores.end(),
                                    [&](const PlantScore& s) { return s.horizon == horizon; });
    const GateB::EventCount* count = nullptr;
    if (channel.events)
        for (const auto& e : *channel.events)
            if (e.horizon == horizon) {
                count = &e;
                break;
            }
    // An unscored look-ahead shows how many changes it has gathered, or a dash if nothing was
    // counted, and is marked secondary in both cases.
    if (score == channel.scores.end()) {
        if (!count) return {label, dash, true};
        return {label, tr("%1 of %2 temperature changes seen").arg(count->events).arg(eventsNeeded), true};
    }
    // The score's own counts come first, since they belong to the skill shown. The channel's count
    // for the same horizon fills in when the score carries none, and 0 when neither does.
    const int events = score->events.value_or(count ? count->events : 0);
    const int sessions = score->sessions.value_or(count ? count->sessions : 0);
    //: The temperature changes a model was scored on.
    const QString changes = events == 1 ? tr("1 change") : tr("%n changes", "", events);
    const QString recorded = sessions == 1 ? tr("1 session") : tr("%n sessions", "", sessions);
    //: %1 the model's skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.
    return {label,
            tr("%1, at worst %2 · %3 · %4")
                .arg(skillText(score->skill), skillText(score->skillLow), changes, recorded),
            false};
}

QString PlusDiagnosticsPage::kindTitle(ThermalPlant::Kind kind) {
    switch (kind) {
    case ThermalPlant::Kind::legacy: return tr("Standard model");
    case ThermalPlant::Kind::previous: return tr("Earlier standard model");
    case ThermalPlant::Kind::firstOrder: return tr("One-stage model");
    case ThermalPlant::Kind::twoState: return tr("Two-stage model");
    }
    // Reached only for a value outside the cases above, and yields an empty title.
    return {};
}

QString PlusDiagnosticsPage::channelSummary(const ThermalManifest::Channel& channel) {
    const QString champion = channel.champion ? kindTitle(*channel.champion) : tr("No model yet");
    const int n = channel.sessions;
    const bool one = n == 1;
    QString summary;
    // legacyDemoted wins when rollback is set as well. Each branch holds whole sentences, in
    // singular and plural, so translators never have to join fragments.
    if (channel.legacyDemoted)
        summary = one ? tr("1 session, %1 h recorded · %2 · Standard model set aside")
                      : tr("%n sessions, %1 h recorded · %2 · Standard model set aside", "", n);
    else if (channel.rollback)
        summary = one ? tr("1 session, %1 h recorded · %2 · Standard model rolled back")
                      : tr("%n sessions, %1 h recorded · %2 · Standard model rolled back", "", n);
    else
        summary = one ? tr("1 session, %1 h recorded · %2 · Standard model in use")
                      : tr("%n sessions, %1 h recorded · %2 · Standard model in use", "", n);
    // %n is already filled in, leaving %1 and %2. Four sessions, 6.3 hours, a twoState champion
    // and neither flag give "4 sessions, 6 h recorded · Two-stage model · Standard model in use".
    return summary.arg(whole(channel.hours)).arg(champion);
}

std::vector<PlusDiagnosticsPage::Row> PlusDiagnosticsPage::controlRows(const ControlInputs& in) {
    const auto& e = in.evidence;
    const auto verdict = e.applicableVerdict();
    // Needs level 2, a verdict that still applies and a gateE that is present and true; a missing
    // gateE counts as not passed.
    const bool reductions = e.level >= 2 && verdict && verdict->gateE.value_or(false);
    const auto p95 = e.planningTimeP95();
    // Rows without a value show a dash, so the list keeps its length. delta is a fraction: 0.08
    // reads "+8%", and the sign is printed for increases too.
    return {
        {tr("Advanced Optimisation"), title(in.advancedOptimisation)},
        {tr("Correction limit"), text(formatPercent(PlusEvidence::authorityAt(e.level)))},
        {tr("Reductions allowed"), reductions ? tr("Yes") : tr("No")},
        {tr("Last correction"), in.lastPlan ? format(fmt::format("{:+.0f}%", in.lastPlan->delta * 100)) : dash},
        {tr("Planning time (95th percentile)"), p95 ? text(formatDecimal(*p95, 1, false) + " ms") : dash},
        {tr("Prediction checks"),
         e.checks >= 1 ? tr("%1 · skill %2").arg(e.checks).arg(text(formatPercent(checkSkill(e)))) : dash},
    };
}

std::vector<PlusDiagnosticsPage::Row> PlusDiagnosticsPage::surgeRows(const SurgeModel::Report& r,
                                                                    const std::optional<FanModel::SurgeLive>& live) {
    std::vector<Row> rows{
        {tr("Champion"), r.champion ? text(*r.champion) : dash},
        {tr("15-minute error"), format(fmt::format("{} W (stays {}, reverts {}, usual {})", tenths(r.modelError), tenths(r.stayError),
                                                   tenths(r.backError), tenths(r.usualError.value_or(0))))},
        {tr("Gate A"), FeatureState::qualifies(r) ? tr("Passed") : tr("Not passed")},
        {tr("Duration model"), r.durationActive.value_or(false) ? tr("Passed") : tr("Not passed")},
        {tr("Observations"), format(fmt::format("{} (+{} cut short)", r.notes, r.censored.value_or(0)))},
        {tr("Live forecasts"),
         live ? format(fmt::format("{} · {} W vs {} W", live->count, tenths(live->modelError), tenths(live->stayError))) : dash},
    };
    // A report without heads adds nothing to the six fixed rows. value_or returns a vector by
    // value, which the loop keeps alive until it ends.
    for (const auto& head : r.heads.value_or(std::vector<SurgeModel::Report::Head>{}))
        rows.push_back({text(head.name), format(fmt::format("{} W vs {} W", tenths(head.modelError), tenths(head.baselineError)))});
    return rows;
}

QString PlusDiagnosticsPage::replayText(const PatternModel::Report& report) {
    // Origins are shown only together with a benefit; alone they yield the dash.
    if (!report.thermalBenefit) return dash;
    return text(formatPercent(*report.thermalBenefit)) + " · " + QString::number(report.thermalOrigins);
}

std::vector<PlusDiagnosticsPage::Row> PlusDiagnosticsPage::patternRows(FeatureStatus status,
                                                                      const std::optional<PatternModel::Report>& report,
                                                                      const std::optional<FanModel::PatternLive>& live,
                                                                      int failures) {
    // Without a report the status is the one row, and the failures are left out as well.
    if (!report) return {{tr("Status"), title(status)}};
    const auto& p = *report;
    // Skill, precision and recall are fractions scaled here, so 0.42 prints as 42%. The
    // calibration error and the live figures stay unscaled with three decimals, as small
    // differences matter there.
    return {
        {tr("Status"), title(status)},
        {tr("Skill"), format(fmt::format("{:.0f}% vs {} (low {:.0f}%)", p.skill * 100, p.baseline, p.skillLow * 100))},
        {tr("Precision · recall"), format(fmt::format("{:.0f}% · {:.0f}%", p.precision * 100, p.recall * 100))},
        {tr("False alarms"), text(formatPercent(p.falsePositiveRate))},
        {tr("Calibration error"), text(formatDecimal(p.calibrationError, 3, false))},
        {tr("Typical warning"), p.lead ? text(durationText(*p.lead / 60)) : dash},
        {tr("Thermal replay"), replayText(p)},
        {tr("Live predictions"),
         live ? format(fmt::format("{} · {} vs {}", live->count, formatDecimal(live->model, 3, false), formatDecimal(live->baseline, 3, false))) : dash},
        {tr("Training attempts without improvement"), QString::number(failures)},
    };
}

} // namespace aerlo
