// The refresh cycle: every 1.5 s after the previous pass has finished, one sampling pass applied, the helper's
// gated jobs, and the per-pass upkeep. Everything here runs on the main thread; each await suspends the pass
// without blocking it.
#include "Model/FanModel.h"

#include "Model/ControlTexts.h"
#include "Model/SettingsKeys.h"
#include "Platform/Displays.h"
#include "Platform/Notifications.h"
#include "Platform/PowerSource.h"
#include "Platform/StoredFile.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace aerlo {
namespace {

constexpr double refreshInterval = 1.5;
constexpr double outdatedRecheckInterval = 30;
constexpr double silentRecheckInterval = 5;
constexpr double handoverPollInterval = 60;
// A control the helper dropped is re-applied only once the user's last change has had time to land, and
// not more often than this.
constexpr double resumeAfterControlChange = 10;
constexpr double resumeInterval = 30;
constexpr double reminderReplanInterval = 6 * 3600;

bool anyManual(const FanModel::Fans& fans) {
    return std::any_of(fans.begin(), fans.end(), [](const Fan& fan) { return fan.isManual; });
}

// A desktop that names no displays: the usage context then counts none as external.
class NoDisplays final : public DisplayList {
public:
    std::optional<std::vector<ActiveDisplay>> activeDisplays(std::size_t) const override { return std::nullopt; }
};

// Every stored file set aside since the last pass gets a control-log line.
void logSetAsideFiles(UserDefaults& defaults) {
    for (const auto& note : takeStoredFileNotes())
        ControlLog::record(defaults, controlText::storedFileNote(note), ControlTrigger::settings);
}

// The keys a settings file was trimmed of, as the file names them: "\"blob\", \"x\", …" when there were more.
QString keyNames(const LeftOutKeys& keys) {
    QStringList names;
    for (const auto& key : keys.named) names << QString::fromStdString(key);
    if (keys.more > 0) names << QStringLiteral("…");
    return names.join(QStringLiteral(", "));
}

} // namespace

WorkloadSetting FanModel::systemWorkloadSetting() {
    static const SysfsPowerSource power;
    static const NoDisplays displays;
    return WorkloadSetting::current(power, displays);
}

void FanModel::start() {
    if (started_) return;
    setStarted(true);
    // The quit hook from here on: before the start nothing is loaded, and a save would write that over the
    // stored learning.
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &FanModel::prepareForTermination);
    // Settings left out at load (a file trimmed past its bound, one that no longer read) are said once, on screen,
    // also when the file as it was could not be kept.
    const auto aside = defaults_.setAsidePath();
    const QString kept = aside ? QString::fromStdString(aside->string()) : QString();
    if (const auto leftOut = defaults_.leftOutKeys(); leftOut && aside)
        setSettingsNotice(tr("Some settings were left out of the settings file: %1. All the others were kept, and the "
                             "file as it was is kept as %2.")
                              .arg(keyNames(*leftOut), kept)
                              .toStdString());
    else if (leftOut)
        setSettingsNotice(tr("Some settings were left out of the settings file: %1. All the others were kept, but the "
                             "file as it was couldn't be kept aside.")
                              .arg(keyNames(*leftOut))
                              .toStdString());
    else if (aside)
        setSettingsNotice(tr("Some settings couldn't be read and were set aside. The settings file as it was is kept "
                             "as %1.")
                              .arg(kept)
                              .toStdString());
    setWorkloads(loadWorkloads());
    // The reader's queue is serial: the learning is loaded before the first sampling pass.
    reader_->loadLearning(workloads_);
    observeSystem();
    liveActivities_->endLeftoverActivities();
    sharing_->start();
    if (!showsDockIcon_) applyDockIconPolicy();
    checkHelper();
    narrateFanHealth();
    refreshLoop();
}

QCoro::Task<> FanModel::refreshLoop() {
    for (;;) {
        co_await refresh();
        emit passed();
        co_await tasks_.sleep(refreshInterval);
    }
}

QCoro::Task<> FanModel::refresh() {
    if (isUninstalling) co_return;
    // The sensor profiler follows the usage-sharing choice; on unless the user turned it off.
    const bool profileSensors = defaults_.boolean(settingsKey::sharesImprovementData).value_or(true);
    // One job asks which app is in front (off the main thread: it may wait on the desktop) and hands the pass to
    // the reader, which delivers the snapshot itself: each thread wakes once for it and none waits for another.
    // The waiter ends before the reader goes (declared after it).
    // Shared, since a pending outcome keeps a copy of what it hands on.
    auto [passed, delivered] = Pending<std::shared_ptr<const SensorReader::Snapshot>>::make();
    snapshotWaiter_.submit([ask = frontmost_, reader = reader_.get(), setting = workloadSetting_(), profileSensors,
                            delivered] {
        reader->snapshot(ask(), setting, profileSensors, [delivered](SensorReader::Snapshot snapshot) {
            delivered.finish(std::make_shared<const SensorReader::Snapshot>(std::move(snapshot)));
        });
    });
    const auto passedSnapshot = co_await tasks_(std::move(passed));
    const SensorReader::Snapshot& snapshot = *passedSnapshot;
    applySnapshot(snapshot);

    if (helperStatus_ == HelperStatus::needsApproval) {
        co_await checkHelper();
    } else if (helperStatus_ == HelperStatus::outdated &&
               Date::now().hasElapsedSince(lastHelperRecheck, outdatedRecheckInterval)) {
        const auto service = co_await serviceStatus();
        if (service == ServiceStatus::enabled) {
            lastHelperRecheck = Date::now();
            co_await checkHelper();
        }
    } else if (helperStatus_ == HelperStatus::notResponding && !recheckingHelper &&
               Date::now().hasElapsedSince(lastHelperRecheck, silentRecheckInterval)) {
        lastHelperRecheck = Date::now();
        recheckSilentHelper();
    }
    if (helperStatus_ == HelperStatus::ready && autoAwaitsHelper)
        sendToHelper(SendOperation::allFansAuto()); // logged when it was chosen

    if (helperStatus_ == HelperStatus::ready && !didRestore && !isAsleep && !snapshot.fans.empty()) {
        didRestore = true;
        withTrigger(ControlTrigger::restore, [this] { restoreSavedControl(); });
    }
    if (helperStatus_ == HelperStatus::ready) co_await pollHelper();
    else co_await stepBenchmark(); // a benchmark must hear that the helper is gone
    upkeep();
}

void FanModel::applySnapshot(const SensorReader::Snapshot& snapshot) {
    logSetAsideFiles(defaults_);
    defaults_.saveAgainIfFailed();
    if (notifications_) notifications_->saveAgainIfFailed();
    setFans(snapshot.fans);
    setCpuTemperature(snapshot.cpuTemperature);
    setTemperatures(snapshot.temperatures);
    setOverallEstimate(snapshot.overall);
    updateProfilePower(snapshot.overall ? snapshot.overall->powerRange : std::nullopt);
    static const std::vector<CoolingModel> noModels;
    const auto& cooling = snapshot.cooling ? *snapshot.cooling : noModels;
    setCoolingModels(cooling);
    storeCoolingModels(cooling);
    setWorkloads(snapshot.workloads);
    setWorkloadForecast(snapshot.forecast);
    setWorkloadSampleCount(snapshot.workloadSamples);
    setWorkloadNoteDays(snapshot.workloadDays);
    setWorkloadModelReport(snapshot.workloadModel);
    setSurgeNoteCount(snapshot.surgeNotes);
    setSurgeNoteTotal(snapshot.surgeTotal);
    setSurgeNoteDays(snapshot.surgeDays);
    setSurgeDetail(snapshot.surge);
    surging = snapshot.surging;
    applyPatternSnapshot(snapshot);
    setTraceCount(snapshot.traceCount);
    if (snapshot.sensorProfile) sensorProfile = *snapshot.sensorProfile;
    saveLearning(false);
    checkSurgeLive();
    considerTraining(false);
    if (Date::now().hasElapsedSince(lastReminderSchedule, reminderReplanInterval)) rescheduleFanCheckReminder();
    hasPowerTelemetry = snapshot.hasPowerTelemetry;
    if (snapshot.sensors && !sensors_) {
        setSensors(*snapshot.sensors);
        generateThermalProfile(false);
    }
    setSmcUnreachable(snapshot.smcUnreachable);
    setHasLoaded(true);
    setSaveProblem(storedFileSaveProblem());
    // A pass without an error leaves an earlier message standing, except the reader's own: once the SMC
    // reads again, saying it cannot be read is no longer true.
    if (snapshot.error) {
        setErrorMessage(snapshot.error);
        readerError = snapshot.error;
    } else if (readerError) {
        if (errorMessage_ == readerError) setErrorMessage(std::nullopt);
        readerError.reset();
    }
}

QCoro::Task<> FanModel::pollHelper() {
    auto& client = helper();
    const double target = co_await tasks_(client.targetTemperature());
    // The helper dropped a hold the user still wants: say so at once, with its reason when it gave one.
    if (isHoldingTemperature_ && !(target > 0) && saved.holdsTemperature) co_await fetchHandoverLog(true);
    setIsHoldingTemperature(target > 0);
    if (Date::now().hasElapsedSince(lastHandoverPoll, handoverPollInterval)) {
        lastHandoverPoll = Date::now();
        co_await fetchHandoverLog(false);
    }
    std::optional<FanController::State> state;
    if (target > 0) {
        const auto raw = co_await tasks_(client.controlState());
        if (raw >= 0 && raw <= 3) state = static_cast<FanController::State>(raw);
    }
    setHoldState(state);
    tallyHoldPerformance();
    resumeSavedControl();
    co_await stepBenchmark();
    co_await runPlusCycle();
    co_await sendPowerForecast();
    co_await sendSleepSetting();
}

void FanModel::upkeep() {
    const bool ready = helperStatus_ == HelperStatus::ready;
    updateControlActivity(ready && (isHoldingTemperature_ || anyManual(fans_)));
    updateBenchmarkActivity(ready && benchmark_ && benchmark_->phase() != ThermalBenchmarkRunner::Phase::done);
    // Tells the cooling learner that the fan level is the app's choice.
    reader_->setFansSetByAerlo(ready && anyManual(fans_));
    recordTopSpeeds();
    sharing_->tick(controlKindFromIndex(controlKind()));
    sharing_->sendIfDue(*this);
    focus_->refresh();
    if (lastLimits.focus != isFocusRuleActive() || lastLimits.speed != speedLimit()) reapplyLimits();
    publishWidgetSnapshot(false);
    refreshLiveActivity();
}

void FanModel::resumeSavedControl() {
    // The helper hands the fans back for a sleep: they stay with the system until the wake.
    if (!didRestore || isAsleep || helperStatus_ != HelperStatus::ready || isCalibrating_) return;
    const Date now = Date::now();
    if (!now.hasElapsedSince(lastControlChange, resumeAfterControlChange) ||
        !now.hasElapsedSince(lastHoldResume, resumeInterval))
        return;
    if (saved.holdsTemperature && !holdsNoise_) {
        if (isHoldingTemperature_) return;
    } else {
        if (holdsNoise_) {
            if (anyManual(fans_)) return;
        } else if (!saved.manualSpeeds.empty()) {
            const bool someReleased = std::any_of(fans_.begin(), fans_.end(), [this](const Fan& fan) {
                return saved.manualSpeeds.count(fan.id) > 0 && !fan.isManual;
            });
            if (!someReleased) return;
        } else {
            return;
        }
        // The helper refuses manual speeds while the Mac is this hot.
        const auto thermal = thermalState_();
        if (thermal == ThermalState::serious || thermal == ThermalState::critical) return;
    }
    lastHoldResume = Date::now();
    withTrigger(ControlTrigger::resume, [this] { restoreSavedControl(); });
}

QCoro::Task<> FanModel::fetchHandoverLog(bool immediate) {
    const auto records = co_await tasks_(helper().handoverLog());
    const Date logged = lastHandoverLogged;
    bool any = false;
    for (const auto& record : records) {
        if (!(record.date > logged)) continue;
        any = true;
        ControlLog::record(defaults_, controlText::handover(record), ControlTrigger::helper, record.date);
        lastHandoverLogged = std::max(lastHandoverLogged, record.date);
    }
    if (!any && immediate) ControlLog::record(defaults_, controlText::handoverWithoutReason, ControlTrigger::helper);
}

QCoro::Task<> FanModel::sendSleepSetting() {
    const int connection = helper().connectionCount();
    const bool releases = autoOnSleep_;
    if (sentSleepSetting && sentSleepSetting->connection == connection && sentSleepSetting->releases == releases)
        co_return;
    const auto refused = co_await tasks_(helper().setReleasesFansOnSleep(releases));
    if (refused) co_return; // tried again next pass
    // The value that went out, even when the switch moved meanwhile: a newer value is then sent next pass.
    sentSleepSetting = SleepSetting{connection, releases};
}

} // namespace aerlo
