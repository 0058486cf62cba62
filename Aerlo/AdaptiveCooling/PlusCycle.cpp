/*
 * Decides on each refresh pass whether to plan a fan correction, how much authority it gets and
 * whether the helper needs a new record. The opening call copies the situation, and the later
 * calls work from that copy, so all three judge the same moment. The middle call turns recent
 * samples into planner input and settles context and authority, which the last call writes into
 * the record. Between passes the object remembers the last record, the running random period and
 * one open forecast check. The evidence ledger is passed in: it limits authority, and receives
 * check results and planning times in return.
 */
#include "AdaptiveCooling/PlusCycle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace aerlo {
namespace {

// Only records whose numbers are all finite are handed out for sending; a missing target is fine.
bool encodable(const CoolingCorrection& record) {
    return std::isfinite(record.delta) && std::isfinite(record.lifetime) && std::isfinite(record.authority) &&
           (!record.target || std::isfinite(*record.target));
}

// A percentage that rounds to zero prints as +0, never -0.
double shownPercent(double fraction) {
    const double percent = fraction * 100;
    return std::round(percent) == 0 ? 0 : percent;
}

// Expresses the sent power as a position in the estimate's range: 30 W in a range of 10 to 50 W is
// a load of 0.5, and powers outside it are clamped to 0 or 1.
std::optional<FanController::Forecast> controllerForecast(const std::optional<WorkloadForecast>& sent,
                                                          const std::optional<OverallEstimate>& estimate) {
    if (!sent || !estimate || !estimate->powerRange) return std::nullopt;
    const auto [low, high] = *estimate->powerRange;
    // Rejects an empty range, which would divide by zero below, and also one with a NaN bound.
    if (!(low < high)) return std::nullopt;
    return FanController::Forecast{.power = sent->power,
                                   .load = std::clamp((sent->power - low) / (high - low), 0.0, 1.0),
                                   .confidence = sent->confidence};
}

// Outputs of a later call replace earlier ones only where it has any, and a request to save
// evidence sticks. The gather and plan requests are always overwritten, so one already served does
// not remain in the merged step.
void merge(PlusCycle::Step& into, PlusCycle::Step step) {
    if (step.send) into.send = std::move(step.send);
    if (step.log) into.log = std::move(step.log);
    if (step.patternAllowed) into.patternAllowed = step.patternAllowed;
    into.saveEvidence = into.saveEvidence || step.saveEvidence;
    into.gather = step.gather;
    into.plan = std::move(step.plan);
}

} // namespace

// The order of the tests decides the answer: switches first, then hardware, then the manifest's
// channel, and the evidence only once the channel is active. A blocked ledger therefore shows as
// notBetter even with anticipation off.
PlusReadiness PlusCycle::readiness(const ReadinessInputs& in, const PlusEvidence& evidence) {
    using State = ThermalManifest::State;
    if (!in.usesLearnedCooling && !in.anticipatesWorkloads) return PlusReadiness::off;
    if (!in.hasPowerTelemetry && in.source == TemperatureSource::overall) return PlusReadiness::unsupported;
    if (!in.hasFans) return PlusReadiness::unsupported;
    if (!in.channel) return in.traceCount >= checkedTraces ? PlusReadiness::checking : PlusReadiness::collecting;
    switch (*in.channel) {
    case State::collecting: return PlusReadiness::collecting;
    case State::observeOnly: return PlusReadiness::observing;
    case State::notImproving: return PlusReadiness::notBetter;
    case State::active: break;
    }
    if (evidence.isBlocked()) return PlusReadiness::notBetter;
    if (!in.anticipatesWorkloads) return PlusReadiness::observing;
    return evidence.level > 0 ? PlusReadiness::correcting : PlusReadiness::observing;
}

std::vector<PlusPlanner::Scenario> PlusCycle::scenarios(const ForecastInputs& f, double power) {
    if (f.anticipates && !f.benchmarkRuns) {
        if (f.surge) return PlusPlanner::surgeScenarios(f.surge, power);
        // While surging without a surge forecast the pattern is passed over too, and the flat
        // future below is used.
        if (!f.surging && f.pattern && f.patternActive) return PlusPlanner::patternScenarios(*f.pattern, power);
    }
    return {{std::vector<double>(PlusPlanner::horizonSteps, power), 1}};
}

PlusCycle::PlusCycle(std::function<bool()> coin) : coin_(std::move(coin)) {
    if (!coin_) {
        // The engine lives inside the lambda and is seeded once; mutable lets it advance, so
        // successive calls give new flips. Filling in an empty coin here means prepare can call it
        // without a test.
        coin_ = [engine = std::mt19937(std::random_device{}())]() mutable {
            return std::bernoulli_distribution(0.5)(engine);
        };
    }
}

CoolingCorrection PlusCycle::stopRecord() {
    return {.delta = 0, .lifetime = 0, .allowsReduction = false, .authority = 0, .reason = "none"};
}

std::string PlusCycle::correctionLine(double delta, double authority, const PlusPlanner::Plan& plan) {
    // A plan costing 44 against a baseline of 50 shows a 12% benefit. A costlier plan shows 0, as
    // does a baseline that is not positive, which could not be divided by.
    const double benefit = plan.baselineCost > 0 ? std::max(1 - plan.cost / plan.baselineCost, 0.0) : 0;
    char text[160];
    std::snprintf(text, sizeof text, "Reduvovuviv Uzez+ correction %+.0f%% (authority %.0f%%, benefit %.0f%%)",
                  shownPercent(delta), shownPercent(authority), shownPercent(benefit));
    return text;
}

bool PlusCycle::patternAllowed() const { return pass_.anticipates && !pass_.benchmark; }

// Ends the pass without planning. The open check is dropped, because its prediction assumed that
// holding went on uninterrupted.
PlusCycle::Step PlusCycle::stop() {
    pendingCheck.reset();
    Step step{.patternAllowed = patternAllowed()};
    // A standing "none" at authority 0 asks nothing of the helper; anything else is cleared at once.
    if (sentCorrection && (sentCorrection->delta != 0 || sentCorrection->authority > 0)) {
        // Forgetting the record makes the clearing a single message: the next stop finds nothing
        // to clear.
        sentCorrection.reset();
        step.send = stopRecord();
    }
    return step;
}

// Runs on every pass, though most of it concerns whether planning is due. A check that has fallen
// due is settled first, so it is scored even on passes that plan nothing.
PlusCycle::Step PlusCycle::begin(const Situation& situation, PlusEvidence& evidence) {
    pass_ = situation;
    const Date now = situation.now;
    const bool benchmarkStops = situation.benchmark && situation.benchmark->setup != "11";
    if (situation.readiness == PlusReadiness::off || situation.readiness == PlusReadiness::unsupported ||
        benchmarkStops || !situation.holding || !situation.temperature)
        return stop();
    temperature_ = *situation.temperature;

    if (pendingCheck && now >= pendingCheck->due) {
        const auto check = *pendingCheck;
        pendingCheck.reset();
        // With 61 °C predicted from 60 °C and 62 °C now, the errors are 1 for the plant and 2 for
        // persistence. A spoiled check is dropped unscored.
        if (check.valid)
            evidence.recordCheck(std::abs(check.predicted - temperature_), std::abs(check.persistence - temperature_));
    }

    const auto& surge = situation.forecasts.surge;
    const std::optional<double> checkpoint = surge ? std::optional(surge->checkpoint) : std::nullopt;
    // A checkpoint not yet planned for skips the 45 s wait; the same one seen again does not.
    const bool newCheckpoint = checkpoint && checkpoint != lastSurgeCheckpoint;
    if (!newCheckpoint && !now.hasElapsedSince(lastPlanAt, planInterval)) return {};
    // Noted before the plant is looked at, so a pass without a plant also uses up the interval.
    lastPlanAt = now;
    lastSurgeCheckpoint = checkpoint;
    if (!situation.plant) return {};
    return Step{.gather = true};
}

// Relies on begin having asked for the traces, since only then is a plant certain to be in the
// stored situation. Expects the newest sample last, and keeps just the samples of its session, so
// that the planner sees no jump between sessions.
PlusCycle::Step PlusCycle::prepare(const std::vector<ThermalSample>& traces,
                                   const std::optional<ControlTelemetry>& telemetry, PlusEvidence& evidence) {
    if (traces.empty()) return {};
    const auto session = traces.back().session;
    const auto index = std::size_t(pass_.source);
    std::vector<ThermalSample> kept;
    for (const auto& sample : traces)
        if (sample.session == session) kept.push_back(sample);
    PlusPlanner::Input input;
    for (const auto& sample : kept) {
        if (sample.temps[index] == ThermalSample::noValue) continue;
        input.temperatures.push_back(sample.temps[index] / 100.0);
    }
    // A single missing temperature ends the pass. This keeps temperatures, powers and fans equally
    // long, with the same index meaning the same sample.
    if (input.temperatures.size() < std::size_t(fewestTemperatures) || input.temperatures.size() < kept.size())
        return {};

    lastAppliedDelta = telemetry ? telemetry->appliedDelta : 0;
    const auto& newest = kept.back();
    // The power now is the newest sample's: the estimate's is filtered over 180 s, and a flat future at it
    // would still see a job that ended minutes ago (or miss one that began), which loses the field checks to
    // persistence. The estimate's stands in when the sample has none.
    double power = newest.watts != ThermalSample::noValue ? newest.watts / 100.0
                   : pass_.estimate && pass_.estimate->power ? *pass_.estimate->power
                                                             : NAN;
    if (!std::isfinite(power)) power = 0;

    const Date now = pass_.now;
    // The coin is flipped once per period, not per plan, so assistance stays on or off for the
    // whole period. A new period starts at the first plan after the old one has run out.
    if (!block || now.hasElapsedSince(block->start, periodLength))
        block = Block{.start = now, .assisted = coin_()};

    const Plant& plant = *pass_.plant;
    context_ = PlusPlanner::plantFingerprint(int(pass_.source), plant.plant);
    Step step;
    // Must come before grantAuthority, which gives nothing while the ledger's context differs from
    // this plant's.
    if (!evidence.context || *evidence.context != context_) {
        evidence.update(plant.active, context_, now);
        step.saveEvidence = true;
    }
    grantAuthority(evidence);

    for (const auto& sample : kept) {
        // Missing powers and fan levels become 0 to keep the arrays aligned. Stored values are
        // scaled: 1250 becomes 12.5 W, and a fan level of 125 becomes 0.5.
        input.powers.push_back(sample.watts == ThermalSample::noValue ? 0 : sample.watts / 100.0);
        input.fans.push_back(sample.fanLevel == ThermalSample::noFan ? 0 : sample.fanLevel / 250.0);
    }
    input.plant = plant.plant;
    input.source = pass_.source;
    input.responsiveness = pass_.responsiveness;
    input.cooling = pass_.cooling;
    input.target = pass_.target;
    input.limit = pass_.speedLimit;
    const auto reference = telemetry ? telemetry->reference : std::nullopt;
    input.reference = reference.value_or(0);
    input.scenarios = scenarios(pass_.forecasts, power);
    input.authority = authority_;
    input.allowsReduction = allowsReduction_;
    input.preference = pass_.preference;
    // Without a reference from the helper the fans count as resting, and the 0 passed as reference
    // above is only a filler.
    input.resting = !reference;
    input.restingFan = pass_.restingFan;
    input.reactiveFloor = telemetry ? telemetry->reactiveFloor : std::nullopt;
    input.appliedDelta = lastAppliedDelta;
    input.powerRange = pass_.estimate ? pass_.estimate->powerRange : std::nullopt;
    input.forecast = controllerForecast(pass_.sentForecast, pass_.estimate);
    input.forecastSteps = forecastSteps;
    step.plan = std::move(input);
    return step;
}

// Starts from no authority, so each early return refuses the correction. An inactive plant,
// evidence for another context or slow planning refuses it in a benchmark too; with no planning
// times recorded yet, speed is no obstacle.
void PlusCycle::grantAuthority(const PlusEvidence& evidence) {
    authority_ = 0;
    allowsReduction_ = false;
    const auto p95 = evidence.planningTimeP95();
    if (!pass_.anticipates || !pass_.plant->active || evidence.context != context_ || (p95 && *p95 > slowestP95))
        return;
    if (!pass_.benchmark) {
        if (!block || !block->assisted) return;
        authority_ = PlusEvidence::authorityAt(evidence.level);
        const auto verdict = evidence.applicableVerdict();
        // Reduction needs more than authority: level 2 or higher and an applicable verdict whose
        // gateE is true.
        allowsReduction_ = evidence.level >= 2 && verdict && verdict->gateE == true;
        return;
    }
    // A benchmark's corrected run tries the level above, whatever the period.
    if (evidence.isBlocked() && evidence.block->reason == PlusEvidence::Block::Reason::benchmark) return;
    // At level 1 this grants the authority of level 2, so a benchmark can test a step before the
    // evidence has reached it.
    authority_ = PlusEvidence::authorityAt(evidence.level + 1);
    allowsReduction_ = pass_.benchmark->comprehensive;
}

// Uses the context and authority left by prepare, so it belongs after prepare in the same pass.
// Without a plan it changes nothing.
PlusCycle::Step PlusCycle::finish(const std::optional<PlusPlanner::Plan>& plan, PlusEvidence& evidence) {
    if (!plan) return {};
    const Date now = pass_.now;
    lastPlan = plan;
    evidence.recordPlanningTime(plan->milliseconds);

    if (plan->delta != 0) {
        // The check predicted an uncorrected course, so a correction spoils it. It stays in place
        // until due, which delays the next check until then.
        if (pendingCheck) pendingCheck->valid = false;
    } else if (!pendingCheck && plan->baselineAt5) {
        // Only an uncorrected plan opens a check, and only one is open at a time. It falls due 300
        // s later, when begin compares both guesses with the reading.
        pendingCheck = PendingCheck{.due = now.addingSeconds(checkDelay), .predicted = *plan->baselineAt5,
                                    .persistence = temperature_, .valid = true};
    }

    const CoolingCorrection record{.delta = plan->delta,
                                   .lifetime = lifetime,
                                   .allowsReduction = allowsReduction_,
                                   .authority = authority_,
                                   .reason = plan->delta != 0 ? "plan" : "none",
                                   .source = int(pass_.source),
                                   .target = pass_.target};
    bool sends = true;
    bool logs = plan->delta != 0;
    // Renewal matters because a record lives 90 s and plans come about every 45 s: an unchanged
    // correction would otherwise lapse in the helper. A record that differs in any way is sent,
    // even with delta 0.
    if (sentCorrection && *sentCorrection == record) {
        // A standing correction is renewed at every plan; an unchanged "none" needs nothing.
        sends = plan->delta != 0;
    } else if (plan->delta == 0 && sentCorrection && sentCorrection->delta != 0) {
        logs = true; // the correction ends: +0%
    }

    Step step{.patternAllowed = patternAllowed()};
    if (logs) step.log = correctionLine(plan->delta, authority_, *plan);
    if (sends) {
        sentCorrection = record;
        if (encodable(record)) step.send = record;
    }
    // The last save starts in the distant past, so the first finished plan stores the ledger and
    // later ones do so at most every 300 s.
    if (now.hasElapsedSince(lastEvidenceSave, evidenceInterval)) {
        lastEvidenceSave = now;
        evidence.update(pass_.plant->active, context_, now);
        step.saveEvidence = true;
    }
    return step;
}

// Traces and telemetry are fetched only once begin asks for them, so passes between plans stay
// cheap. Each return hands back what has been merged so far, which keeps a save requested by
// prepare even if finish adds nothing.
PlusCycle::Step PlusCycle::runPass(const Situation& situation, PlusEvidence& evidence,
                                   const std::function<std::vector<ThermalSample>(int)>& traces,
                                   const std::function<std::optional<ControlTelemetry>()>& telemetry) {
    Step merged = begin(situation, evidence);
    if (!merged.gather) return merged;
    const auto samples = traces(traceCount);
    merge(merged, prepare(samples, telemetry(), evidence));
    if (!merged.plan) return merged;
    const auto plan = PlusPlanner::plan(*merged.plan);
    merge(merged, finish(plan, evidence));
    return merged;
}

} // namespace aerlo
