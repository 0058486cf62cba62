// The correction cycle in the model: the app's state handed to the cycle's decisions (`PlusCycle`), the reader's
// traces and the helper's telemetry awaited, the plan made off the main thread, and what the cycle decided
// saved, logged and sent.
#include "Model/FanModel.h"

#include "Platform/UserDefaults.h"

namespace aerlo {

// A missing manifest and a manifest without a channel for this source look the same to the cycle:
// no channel state.
PlusReadiness FanModel::plusReadiness() const {
    const auto channel = thermalManifest_ ? thermalManifest_->channel(temperatureSource_) : std::nullopt;
    return PlusCycle::readiness({.usesLearnedCooling = usesLearnedCooling_,
                                 .anticipatesWorkloads = anticipatesWorkloads_,
                                 .hasPowerTelemetry = hasPowerTelemetry,
                                 .source = temperatureSource_,
                                 .hasFans = !fans_.empty(),
                                 .channel = channel ? std::optional(channel->state) : std::nullopt,
                                 .traceCount = traceCount_},
                                plusEvidence_);
}

// Uses the effective setting, which may differ from the stored switch that plusReadiness() passes
// on.
PlusCycle::ForecastInputs FanModel::plusForecasts() const {
    return {.anticipates = effectiveFeatureSetting(FeatureSwitch::anticipatesWorkloads),
            .benchmarkRuns = benchmark_ != nullptr,
            .surge = surgeDetail_,
            .surging = surging,
            .pattern = patternForecast_,
            .patternActive = patternLifecycle_ == PatternLifecycle::active};
}

std::vector<PlusPlanner::Scenario> FanModel::planScenarios(double power) const {
    return PlusCycle::scenarios(plusForecasts(), power);
}

PlusCycle::Situation FanModel::plusSituation() const {
    std::optional<PlusCycle::Benchmark> running;
    if (benchmark_)
        running = PlusCycle::Benchmark{.setup = benchmarkSetup,
                                       .comprehensive = benchmark_->kind() == BenchmarkVerdict::Kind::comprehensive};
    return {.now = Date::now(),
            .readiness = plusReadiness(),
            .benchmark = running,
            .holding = isHoldingTemperature_,
            .temperature = currentTemperature(),
            .anticipates = effectiveFeatureSetting(FeatureSwitch::anticipatesWorkloads),
            .plant = currentPlant(),
            .source = temperatureSource_,
            .target = targetTemperature_,
            .responsiveness = holdFor(targetTemperature_).responsiveness,
            .cooling = learnedCoolingSummary(),
            .speedLimit = speedLimit(),
            .restingFan = meanFanLevel(fans_),
            .preference = plusPreference_,
            .estimate = overallEstimate_,
            .sentForecast = forecastSchedule.sentForecast(),
            .forecasts = plusForecasts()};
}

// The evidence is installed first because the save below writes the member, not the parameter.
QCoro::Task<> FanModel::actOnPlusStep(PlusCycle::Step step, PlusEvidence evidence) {
    setPlusEvidence(evidence);
    if (step.saveEvidence) PlusEvidence::save(defaults_, plusEvidence_);
    if (step.log) ControlLog::record(defaults_, *step.log, ControlTrigger::plus);
    if (step.patternAllowed) reader_->setPatternAllowed(*step.patternAllowed);
    // The answer is not acted on: the next plan decides again.
    if (step.send) co_await tasks_(helper_->setCoolingCorrection(*step.send));
}

// Runs in three stages: begin decides whether to gather, prepare turns traces and telemetry into a
// plan input, finish judges the plan. Each stage works on a copy of the evidence, which
// actOnPlusStep() then writes back together with the step's other effects.
QCoro::Task<> FanModel::runPlusCycle() {
    // Sent before any early end, so the reader hears of a changed or dropped target on every pass,
    // also when the cycle gathers nothing.
    reader_->setHoldTarget(isHoldingTemperature_ ? std::optional(targetTemperature_) : std::nullopt);
    // A thermal reset while the cycle waits erases what it planned with: the pass ends there.
    const int resets = thermalResets;
    auto evidence = plusEvidence_;
    auto step = plusCycle.begin(plusSituation(), evidence);
    // Read now, since the step is moved away on the next line.
    const bool gather = step.gather;
    co_await actOnPlusStep(std::move(step), std::move(evidence));
    if (!gather) co_return;

    auto traces = std::make_shared<std::future<std::vector<ThermalSample>>>(reader_->recentTraces(PlusCycle::traceCount));
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto fetched = pendingOn(snapshotWaiter_, [traces] { return traces->get(); });
    const auto samples = co_await tasks_(std::move(fetched));
    const auto telemetry = co_await tasks_(helper_->controlTelemetry());
    // One check covers every wait so far, including the one for the first step's correction,
    // because the counter was read before all of them.
    if (resets != thermalResets) co_return;
    // Copied afresh after the waits: writing back the copy from the first stage would undo
    // whatever changed the evidence in the meantime.
    evidence = plusEvidence_;
    step = plusCycle.prepare(samples, telemetry, evidence);
    // Taken out before the step is moved into actOnPlusStep(), which does not use the plan input.
    auto input = std::move(step.plan);
    co_await actOnPlusStep(std::move(step), std::move(evidence));
    if (!input) co_return;

    // The job owns its input and reads nothing from the model, so the main thread may go on
    // changing the model's state while the planner works.
    auto planning = pendingOn(planQueue_, [input = std::move(*input)] { return PlusPlanner::plan(input); });
    const auto plan = co_await tasks_(std::move(planning));
    // A reset during the planning drops the plan before finish sees it, so the evidence, the last
    // plan and the helper's correction are left alone.
    if (resets != thermalResets) co_return;
    evidence = plusEvidence_;
    step = plusCycle.finish(plan, evidence);
    // Published before the step is acted on, so the new plan is in the model while the helper's
    // answer is still awaited.
    setLastPlan(plusCycle.lastPlan);
    co_await actOnPlusStep(std::move(step), std::move(evidence));
}

} // namespace aerlo
