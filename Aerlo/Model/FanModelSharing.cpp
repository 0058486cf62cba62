// What the usage and improvement reports say of the model.
#include "Model/FanModel.h"

namespace aerlo {
namespace {

// One of the six names report servers know. A registered helper that stops answering is reported as the
// outdated one it counts as there; only the app itself tells the two apart.
std::string helperStatusName(FanModel::HelperStatus status) {
    switch (status) {
    case FanModel::HelperStatus::checking: return "checking";
    case FanModel::HelperStatus::ready: return "ready";
    case FanModel::HelperStatus::notInstalled: return "notInstalled";
    case FanModel::HelperStatus::needsApproval: return "needsApproval";
    case FanModel::HelperStatus::outdated:
    case FanModel::HelperStatus::notResponding: return "outdated";
    case FanModel::HelperStatus::installing: return "installing";
    }
    return "checking";
}

} // namespace

ReportFacts FanModel::reportFacts() const {
    ReportFacts facts;
    facts.app = AppInfo::current();
    facts.mac = MacInfo::current(int(fans_.size()));
    facts.language = localization_.empty() ? "en" : localization_;
    facts.helper = helperStatusName(helperStatus_);
    facts.source = temperatureSource_;
    facts.responsiveness = responsiveness_;
    facts.anticipatesWorkloads = anticipatesWorkloads_;
    facts.focusRule = focusRule_.isEnabled;
    facts.autoOnSleep = autoOnSleep_;
    facts.menuBarIcon = showsMenuBarIcon_;
    facts.dockIcon = showsDockIcon_;
    for (const auto& fan : fans_) facts.fans.push_back({fan.minimum, fan.maximum});
    facts.calibration = noiseCalibration_;
    for (const auto& record : calibrationRecords_) facts.recordPurposes.push_back(record.purpose);
    facts.workloadSamples = workloadSampleCount_;
    facts.workloadDays = workloadNoteDays_;
    facts.workloadModel = workloadModelReport_;
    facts.sensors = sensors_;
    facts.sensorProfile = sensorProfile;
    return facts;
}

} // namespace aerlo
