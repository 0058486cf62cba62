// The learning cycle: storing the learned cooling models, the training gate, the thermal evaluation in the
// background and the thermal reset. The surge model's training is in FanModelSurge.cpp.
#include "Model/FanModel.h"

#include "AdaptiveCooling/PlusReplay.h"
#include "Model/SettingsKeys.h"
#include "Platform/UserDefaults.h"

namespace aerlo {
namespace {

constexpr double idleBeforeTraining = 300;
constexpr int tracesForEvaluation = 1080; // three hours of 10-s samples
constexpr double evaluationInterval = 72000;
constexpr int surgeNotesForTraining = 100;
constexpr int surgeDaysForTraining = 5;
constexpr int newSurgeNotesForTraining = 20;
constexpr double surgeTrainingInterval = 72000;
constexpr int replayedOrigins = 60;

} // namespace

void FanModel::storeCoolingModels(const std::vector<CoolingModel>& models) {
    if (models.empty() || !thermalProfile_ || isGeneratingThermalProfile_) return;
    if (!coolingSave.pass(uptime_())) return;
    auto profile = *thermalProfile_;
    profile.cooling = models;
    installThermalProfile(profile);
}

bool FanModel::thermalEvaluationDue() const {
    const Date evaluated = thermalManifest_ ? thermalManifest_->evaluated : distantPast;
    return traceCount_ >= tracesForEvaluation && Date::now().hasElapsedSince(evaluated, evaluationInterval);
}

void FanModel::considerTraining(bool force) {
    if (isTrainingWorkloadModel_) return;
    const bool surgeCandidate = surgeNoteCount_ >= surgeNotesForTraining && surgeNoteDays_ >= surgeDaysForTraining;
    bool thermal = thermalEvaluationDue();
    bool surge = false;
    if (force) {
        thermal = thermal || traceCount_ > 0;
        surge = surgeCandidate;
    } else {
        // The spacing restarts before the checks below, so the platform is asked at most once a minute.
        if (!trainingCheck.pass(uptime_())) return;
        const Date now = Date::now();
        // A desktop that does not say how long the user has been away does not hold training back.
        if (idleSeconds_) {
            const auto idle = idleSeconds_();
            if (idle && *idle < idleBeforeTraining) return;
        }
        if (!workloadSetting_().pluggedIn) return;
        if (thermalState_() > ThermalState::fair) return;
        if (surgeCandidate) {
            const auto& report = surgeModelReport_;
            const int trained = report ? report->totalAtTraining.value_or(report->notes + report->censored.value_or(0)) : 0;
            const bool worthIt = surgeNoteTotal_ - trained >= newSurgeNotesForTraining || surgeImproving();
            surge = worthIt && now.hasElapsedSince(report ? report->trained : distantPast, surgeTrainingInterval) &&
                    !surgeRetryWaiting();
        }
        if (workloadSampleCount_ <= 0 && !thermal && !surge) return;
    }
    setIsTrainingWorkloadModel(true);
    runTraining(thermal, force, surge);
}

QCoro::Task<> FanModel::runTraining(bool thermal, bool force, bool surge) {
    if (thermal) co_await evaluateThermal();
    co_await trainPatterns(force);
    if (surge) co_await trainSurge();
    setIsTrainingWorkloadModel(false);
}

QCoro::Task<> FanModel::evaluateThermal() {
    if (isEvaluatingThermal_) co_return;
    setIsEvaluatingThermal(true);
    const int resets = thermalResets;
    auto traces = std::make_shared<std::future<std::vector<ThermalSample>>>(reader_->traces());
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto fetched = pendingOn(snapshotWaiter_, [traces] { return traces->get(); });
    const auto samples = std::make_shared<const std::vector<ThermalSample>>(co_await tasks_(std::move(fetched)));
    auto evaluation = pendingOn(learningQueue_, [samples, models = coolingModels_, previous = thermalManifest_,
                                                 now = Date::now()] {
        return ThermalManifest::evaluate(*samples, models, previous, now);
    });
    const auto manifest = co_await tasks_(std::move(evaluation));
    // Traces read before a reset describe learning the user erased: the result is dropped, not saved.
    if (resets == thermalResets) {
        ThermalManifest::save(manifest);
        setThermalManifest(manifest);
        plusCycle.planNow();
        const auto replay = co_await replayPlans(samples);
        if (resets == thermalResets) {
            if (thermalProfile_) sendThermalProfile(*thermalProfile_);
            // The replay belongs to the new plant: stored after its context is taken, which clears the old one's.
            auto evidence = plusEvidence_;
            evidence.storeReplay(replay, heldChannelActive(), benchmarkContext(temperatureSource_), Date::now());
            setPlusEvidence(evidence);
            PlusEvidence::save(defaults_, plusEvidence_);
            for (const auto& channel : manifest.channels)
                if (channel.state != ThermalManifest::State::collecting)
                    ControlLog::record(defaults_, ThermalManifest::checkLine(channel), ControlTrigger::plus);
        }
    }
    setIsEvaluatingThermal(false);
}

QCoro::Task<std::optional<PlusReplay::Result>> FanModel::replayPlans(
    std::shared_ptr<const std::vector<ThermalSample>> samples) {
    const auto channel = thermalManifest_ ? thermalManifest_->channel(temperatureSource_) : std::nullopt;
    if (!channel || !channel->plant) co_return std::nullopt;
    // With the authority of the level above the present one, so the replay shows what promotion would bring.
    auto replay = pendingOn(learningQueue_, [samples, plant = *channel->plant, source = temperatureSource_,
                                             cooling = learnedCoolingSummary(),
                                             responsiveness = holdFor(targetTemperature_).responsiveness,
                                             preference = plusPreference_,
                                             authority = PlusEvidence::authorityAt(plusEvidence_.level + 1)] {
        return PlusReplay::run(*samples, plant, source, cooling, responsiveness, preference, replayedOrigins,
                               authority);
    });
    co_return co_await tasks_(std::move(replay));
}

void FanModel::resetThermalLearning() {
    ++thermalResets;
    reader_->resetThermal();
    setThermalManifest(std::nullopt);
    resetPlusEvidence();
    plusCycle.lastPlan.reset();
    setLastPlan(std::nullopt);
    setCoolingModels({});
    resetHoldPerformance();
    if (thermalProfile_) {
        auto profile = *thermalProfile_;
        profile.cooling.reset();
        installThermalProfile(profile);
    }
}

void FanModel::resetUsageLearning() {
    ++usageResets;
    reader_->resetUsage();
    setWorkloads({});
    setWorkloadForecast(std::nullopt);
    setWorkloadSampleCount(0);
    setWorkloadNoteDays(0);
    setSurgeModelReport(std::nullopt);
    setSurgeNoteCount(0);
    setSurgeNoteDays(0);
    // The sharing facts read this report; it goes now rather than with the reader's next snapshot.
    setWorkloadModelReport(std::nullopt);
    defaults_.remove(settingsKey::workloads);
    // A surge model that failed on the erased notes says nothing about the next ones.
    surgeFailures = 0;
    surgeRetryAt.reset();
}

} // namespace aerlo
