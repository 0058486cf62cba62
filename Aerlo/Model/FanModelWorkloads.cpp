// Workload anticipation in the model: the learned activities saved with the reader's learning files, the
// power forecast sent to the helper, and the activity named while the fans get ready for it.
#include "Model/FanModel.h"

#include "Model/SettingsKeys.h"
#include "Platform/UserDefaults.h"

namespace aerlo {
namespace {

constexpr double namedConfidence = 0.3;
constexpr double namedRise = 5; // W above the power now

} // namespace

void FanModel::saveLearning(bool force) {
    if (isUninstalling) return;
    if (force) learningSave.restart(uptime_());
    else if (!learningSave.pass(uptime_())) return;
    defaults_.setRecordIfEncodable(settingsKey::workloads, workloads_);
    reader_->saveLearning(force);
}

QCoro::Task<> FanModel::sendPowerForecast() {
    std::optional<WorkloadForecast> offered;
    if (effectiveFeatureSetting(FeatureSwitch::anticipatesWorkloads) && isHoldingTemperature_)
        offered = workloadForecast_;
    if (!forecastSchedule.shouldSend(offered, uptime())) co_return;
    // The answer is not used: an unchanged forecast goes out again after 5 s anyway.
    co_await tasks_(helper().sendPowerForecast(offered));
}

std::optional<std::string> FanModel::anticipatedActivity() const {
    if (!anticipatesWorkloads_ || !isHoldingTemperature_ || !workloadForecast_ ||
        workloadForecast_->confidence < namedConfidence)
        return std::nullopt;
    // Without a power reading the forecast is compared with 0 W.
    const double now = overallEstimate_ ? overallEstimate_->power.value_or(0) : 0;
    if (!(workloadForecast_->power > now + namedRise)) return std::nullopt;
    return workloadForecast_->activity;
}

} // namespace aerlo
