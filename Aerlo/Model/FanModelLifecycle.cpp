// What ties the model to the system and to the other subsystems around the refresh cycle: termination and
// wake, the activity assertions, fans held at their top speed, the control kind, and the fan-check reminder.
#include "Model/FanModel.h"

#include "Health/FanCheckReminder.h"
#include "Model/FanCheckReminderTexts.h"
#include "Model/SettingsKeys.h"
#include "Platform/AtomicFile.h"
#include "Platform/Calendar.h"
#include "Platform/Notifications.h"
#include "Platform/UserDefaults.h"

#include <QPointer>
#include <algorithm>

namespace aerlo {
namespace {

constexpr const char* controllingReason = "Aerlo is controlling the fans";
constexpr const char* benchmarkReason = "Aerlo is running the Thermal Benchmark";

} // namespace

void FanModel::observeSystem() {
    if (!systemActivity_) return;
    systemActivity_->observeSleep([self = QPointer<FanModel>(this)] {
        if (self) self->willSleep();
    });
    systemActivity_->observeWake([self = QPointer<FanModel>(this)] {
        if (self) self->didWake();
    });
}

void FanModel::prepareForTermination() {
    // After an uninstall (the app stays when it could not be moved to the Trash) nothing is written back.
    if (isUninstalling) return;
    HoldPerformance::save(defaults_, holdPerformance_);
    // The tallies the last passes added to the evidence would otherwise wait for the next correction cycle.
    PlusEvidence::save(defaults_, plusEvidence_);
    saveLearning(true);
    // Cleared at a clean end, so the next start can tell an unclean exit.
    defaults_.set(settingsKey::sharingRunning, false);
    sharing_->saveUsage();
    publishHandedBackWidgetSnapshot();
    liveActivities_->endAllBeforeQuit();
}

void FanModel::willSleep() { isAsleep = true; }

void FanModel::didWake() {
    isAsleep = false;
    if (autoOnSleep_ && !isCalibrating_) {
        didRestore = false;
        sharing_->noteEvent(UsageSharing::Event::wakeRestore);
    }
    // A reminder that fell due during the sleep shows now, not when a timer stopped by the sleep comes round.
    if (notifications_) notifications_->deliverDue(Date::now());
}

namespace {

void updateActivity(std::unique_ptr<ActivityToken>& token, bool active, SystemActivity* system, ActivityKind kind,
                    const char* reason) {
    if (active && !token && system) token = system->beginActivity(kind, reason);
    else if (!active) token.reset();
}

} // namespace

void FanModel::updateControlActivity(bool active) {
    updateActivity(controlActivity, active, systemActivity_.get(), ActivityKind::allowingIdleSleep, controllingReason);
}

void FanModel::updateBenchmarkActivity(bool active) {
    updateActivity(benchmarkAwake, active, systemActivity_.get(), ActivityKind::keepingAwake, benchmarkReason);
}

void FanModel::recordTopSpeeds() {
    const auto observations = topSpeedWatcher.observe(fans_, uptime_());
    if (observations.empty()) return;
    auto history = topSpeeds_;
    const Date now = Date::now();
    const Calendar calendar = Calendar::current();
    bool changed = false;
    for (const auto& [fan, rpm] : observations) changed = history.record(fan, rpm, now, calendar) || changed;
    // An observation that raised nothing saves nothing and leaves the health report as it is.
    if (changed) setTopSpeeds(history);
}

bool FanModel::allFansAtMax() const {
    return !fans_.empty() && std::all_of(fans_.begin(), fans_.end(), [](const Fan& fan) {
        return fan.isManual && fan.target >= fan.maximum - 1;
    });
}

int FanModel::controlKind() const {
    const bool someManual = std::any_of(fans_.begin(), fans_.end(), [](const Fan& fan) { return fan.isManual; });
    if (isCalibrating_) return 5;
    if (isHoldingTemperature_) return 3;
    if (holdsNoise_ && someManual) return 4;
    if (allFansAtMax()) return 2;
    return someManual ? 1 : 0;
}

void FanModel::rescheduleFanCheckReminder() {
    lastReminderSchedule = Date::now();
    std::optional<Date> lastCheck;
    for (const auto& record : calibrationRecords_)
        if (!lastCheck || record.calibration.date > *lastCheck) lastCheck = record.calibration.date;
    if (notifications_)
        FanCheckReminder::schedule(lastCheck, *notifications_, defaults_, lastReminderSchedule,
                                   fanCheckReminderTexts::wording);
}

std::string FanModel::diagnosticReportName(std::string modelIdentifier) {
    std::replace(modelIdentifier.begin(), modelIdentifier.end(), ',', '-');
    //: The start of the diagnostic report's proposed file name, before the Mac's model identifier and ".json".
    QString name = tr("Aerlo Sensors ") + QString::fromStdString(modelIdentifier) + QStringLiteral(".json");
    // Whatever a translation or the Mac's identity holds, the proposal stays one file name on one line.
    for (QChar& c : name)
        if (c == u'/' || c.category() == QChar::Other_Control) c = u'-';
    return name.toStdString();
}

QCoro::Task<> FanModel::exportDiagnosticReport() {
    std::vector<SensorReport::LogEntry> log;
    for (const auto& entry : ControlLog::load(defaults_))
        log.push_back({entry.date, entry.change, std::string(json::rawValue(entry.trigger))});
    auto report = std::make_shared<std::future<std::optional<std::string>>>(
        reader_->diagnosticReport(anticipatesWorkloads_, std::move(log)));
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto built = pendingOn(snapshotWaiter_, [report] { return report->get(); });
    const auto data = co_await tasks_(std::move(built));
    if (!data) {
        setErrorMessage(tr("The sensors couldn't be read, so there is no report to export.").toStdString());
        co_return;
    }
    if (!chooseReportLocation_) co_return;
    const auto location = chooseReportLocation_(diagnosticReportName(HardwareInfo::current().model));
    if (!location) co_return; // cancelled
    try {
        writeFileAtomically(*location, *data);
    } catch (const std::exception& error) {
        setErrorMessage(tr("The report couldn't be saved: %1").arg(QString::fromStdString(error.what())).toStdString());
    }
}

} // namespace aerlo
