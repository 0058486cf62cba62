// The Thermal Benchmark in the model: whether one may start, the start, the step after each pass's helper reads,
// the setup it puts in force, and its end in a verdict or a stop reason.
#include "Model/FanModel.h"
#include "Platform/Load/ProcessorLoad.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

std::string gate(bool value) { return value ? "true" : "false"; }

constexpr double benchmarkFeedInterval = 2; // s, well inside the load's watchdog

} // namespace

std::unique_ptr<BenchmarkLoad> FanModel::machineBenchmarkLoad() { return std::make_unique<ProcessorLoad>(); }

bool FanModel::canStartBenchmark() const {
    return helperStatus_ == HelperStatus::ready && isHoldingTemperature_ && !benchmark_ && workloadSetting_().pluggedIn;
}

void FanModel::startBenchmark(BenchmarkVerdict::Kind kind) {
    if (!canStartBenchmark()) return;
    reader_->setBenchmarkActive(true);
    auto runner = std::make_shared<ThermalBenchmarkRunner>(
        kind, temperatureSource_, targetTemperature_, benchmarkContext(temperatureSource_),
        ThermalBenchmarkRunner::Services{benchmarkLoad_(), uptime_, [] { return Date::now(); }, thermalState_});
    setBenchmark(runner);
    setBenchmarkStatus(std::nullopt);
    ControlLog::record(defaults_, "Thermal Benchmark started (" + std::string(json::rawValue(kind)) + ")",
                       ControlTrigger::plus);
    // The first step's setup holds from the start, so the helper must not keep the stored switches meanwhile.
    applyBenchmarkSetup(runner->currentSetup());
    feedBenchmarkLoad(runner);
}

// A pass may wait on the helper far longer than the load's watchdog allows between demands; meanwhile the
// load hears the last demand again, as long as the main thread runs.
QCoro::Task<> FanModel::feedBenchmarkLoad(std::shared_ptr<ThermalBenchmarkRunner> runner) {
    while (benchmark_ == runner) {
        runner->keepFed();
        co_await tasks_.sleep(benchmarkFeedInterval);
    }
}

void FanModel::stopBenchmark() {
    if (benchmark_) benchmark_->stop(ThermalBenchmarkRunner::stopped);
    Q_EMIT benchmarkChanged();
}

QCoro::Task<> FanModel::stepBenchmark() {
    if (!benchmark_) co_return;
    const auto runner = benchmark_;
    const auto before = runner->currentSetup();
    const bool ready = helperStatus_ == HelperStatus::ready;
    double appliedDelta = 0;
    if (ready) {
        const auto telemetry = co_await tasks_(helper_->controlTelemetry());
        if (telemetry) appliedDelta = telemetry->appliedDelta;
    }
    if (benchmark_ != runner) co_return; // ended while the helper answered
    // A helper that is gone holds nothing, whatever it last said.
    const auto after = runner->tick({ready && isHoldingTemperature_, workloadSetting_().pluggedIn,
                                     currentTemperature(), meanFanLevel(fans_), appliedDelta});
    Q_EMIT benchmarkChanged();
    if (before && after && *before == *after) co_return;
    applyBenchmarkSetup(after);
    if (after) co_return;

    setBenchmark(nullptr);
    reader_->setBenchmarkActive(false);
    if (auto verdict = runner->verdict()) {
        storeBenchmarkVerdict(*verdict);
        setBenchmarkStatus(std::nullopt);
        ControlLog::record(defaults_,
                           "Thermal Benchmark finished: C " + gate(verdict->gateC) + ", D " + gate(verdict->gateD) +
                               ", E " + (verdict->gateE ? gate(*verdict->gateE) : "-") + ", F " + gate(verdict->gateF),
                           ControlTrigger::plus);
    } else {
        setBenchmarkStatus(runner->stopReason());
        ControlLog::record(defaults_, "Thermal Benchmark stopped: " + runner->stopReason().value_or("unknown"),
                           ControlTrigger::plus);
    }
    finishBenchmarkActivity(*runner);
}

void FanModel::applyBenchmarkSetup(const std::optional<std::string>& setup) {
    benchmarkSetup = setup;
    if (thermalProfile_) sendThermalProfile(*thermalProfile_);
    forecastSchedule.reset();
    plusCycle.planNow();
}

// Kept in the evidence ledger, which the next correction cycle weighs it in.
void FanModel::storeBenchmarkVerdict(const BenchmarkVerdict& verdict) {
    auto evidence = plusEvidence_;
    evidence.benchmark = verdict;
    evidence.update(heldChannelActive(), benchmarkContext(temperatureSource_), Date::now());
    setPlusEvidence(evidence);
    PlusEvidence::save(defaults_, plusEvidence_);
}

} // namespace aerlo
