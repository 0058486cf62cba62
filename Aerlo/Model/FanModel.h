#pragma once

#include "AdaptiveCooling/HoldPerformance.h"
#include "AdaptiveCooling/PlusCycle.h"
#include "AdaptiveCooling/PlusReplayResult.h"
#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/PlusPreference.h"
#include "AdaptiveCooling/ThermalBenchmarkRunner.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "Formatting/Formatting.h"
#include "Health/FanHealthReport.h"
#include "Health/TopSpeedHistory.h"
#include "Health/TopSpeedWatcher.h"
#include "Helper/CoolingCorrection.h"
#include "Helper/FanController.h"
#include "Helper/HelperClient.h"
#include "Helper/HelperProtocol.h"
#include "Helper/PowerForecastSchedule.h"
#include "Model/ControlLog.h"
#include "Model/Fan.h"
#include "Model/FocusRules.h"
#include "Model/LimitRules.h"
#include "Model/LiveActivityContent.h"
#include "Model/NoiseCalibrator.h"
#include "Model/Observed.h"
#include "Model/SavedControl.h"
#include "Model/SendOperation.h"
#include "Model/SettingsNavigation.h"
#include "Model/TaskScope.h"
#include "Model/Throttle.h"
#include "Model/UninstallStage.h"
#include "Model/UsageSharing.h"
#include "Noise/CalibrationRecord.h"
#include "Noise/NoiseCalibration.h"
#include "Platform/Clock.h"
#include "Platform/HostInfo.h"
#include "Platform/LanguageModel.h"
#include "Platform/SerialQueue.h"
#include "Platform/SystemActivity.h"
#include "Sensing/CoolingModel.h"
#include "Sensing/OverallEstimate.h"
#include "Sensing/ProfileGeneration.h"
#include "Sensing/SensorProfile.h"
#include "Sensing/SensorReader.h"
#include "Sensing/TemperatureSensors.h"
#include "Sensing/TemperatureSource.h"
#include "Sensing/ThermalProfile.h"
#include "Widgets/LiveActivityCenter.h"
#include "Widgets/QuickAction.h"
#include "Widgets/WidgetSnapshot.h"
#include "Workloads/PatternState.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/WorkloadForecast.h"
#include "Workloads/WorkloadModel.h"
#include "Workloads/WorkloadPredictor.h"
#include "Workloads/WorkloadSetting.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace aerlo {

class LanguageModel;
class LoginItem;
class NotificationCenter;
class UserDefaults;

// The app's one model, on the main thread: settings and their persistence, the readings of the last sampling
// pass and the state of fan control. Views read its properties and call its operations; a property notifies
// only when its value changes, while the side effects of assigning a setting run as each setter says.
class FanModel final : public QObject, public CalibrationHost {
    Q_OBJECT

public:
    // notResponding: registered and reached, but silent past its bound (stopped or hung), not outdated.
    enum class HelperStatus { checking, ready, notInstalled, needsApproval, outdated, installing, notResponding };
    Q_ENUM(HelperStatus)

    using SavedControl = aerlo::SavedControl;
    using Fans = std::vector<Fan>;
    using Temperatures = std::map<TemperatureSource, double>;
    using WidgetSlots = std::map<WidgetSize, std::vector<std::optional<QuickAction>>>;
    using OptionalReal = std::optional<double>;
    using OptionalText = std::optional<std::string>;
    using OptionalPurpose = std::optional<CalibrationRecord::Purpose>;

    struct PatternLive {
        double model = 0;
        double baseline = 0;
        int count = 0;
        bool operator==(const PatternLive&) const = default;
    };
    struct SurgeLive {
        int count = 0;
        double modelError = 0;
        double stayError = 0;
        bool operator==(const SurgeLive&) const = default;
    };
    // The sleep setting last sent to the helper, and the helper connection it went out on.
    struct SleepSetting {
        int connection = 0;
        bool releases = false;
    };
    struct Limits {
        bool focus = false;
        double speed = 1;
    };
    // What has been learned of how a source cools.
    struct LearnedCoolingStatus {
        bool usable = false;      // a learned model summary exists
        bool implausible = false; // the model is mature yet still gives no summary
        double progress = 0;      // 0…1
        bool operator==(const LearnedCoolingStatus&) const = default;
    };
    enum class FeatureSwitch { usesLearnedCooling, anticipatesWorkloads };

    // The platform services construction reads. The model keeps references: they must outlive it.
    struct Services {
        UserDefaults& defaults;
        LoginItem& loginItem;
        std::function<ThermalState()> thermalState = HostInfo::thermalState;
        // How the helper is reached; the installed daemon when none.
        std::optional<ServiceManager::Setup> helperSetup;
        // Whether a Focus is on; none when the desktop offers no Focus status.
        std::shared_ptr<FocusStatus> focusStatus;
        // The usage context of this moment; from the power supply, with no external display, when none.
        std::function<WorkloadSetting()> workloadSetting;
        // The application in front, asked off the main thread before each pass; the one the simulated Mac's
        // workload names when none.
        std::function<std::optional<std::string>()> frontmostApplication;
        // The sensor reader's platform services (the SMC transport, its clocks, the usage learners over their
        // process table); the system's when none. The reader always keeps its learning in the model's defaults.
        std::optional<SensorReader::Services> reader;
        // Seconds since the user last touched the keyboard or pointer; none when the desktop does not say.
        std::function<std::optional<double>()> idleSeconds;
        // The noise calibrator with its microphone; one that finds no microphone when none.
        std::function<std::unique_ptr<NoiseCalibrator>()> makeCalibrator;
        // The language model that narrates fan health and fine-tunes the thermal profile, and the localisation
        // it writes in; none narrates nothing and keeps the standard profile.
        std::shared_ptr<LanguageModel> languageModel;
        std::string localization = "en";
        // Activity assertions and the wake after a sleep; none asserts nothing and hears no wake.
        std::shared_ptr<SystemActivity> systemActivity;
        // Where the fan-check reminder waits; none plans no reminder.
        std::shared_ptr<NotificationCenter> notifications;
        // The system uptime, s.
        std::function<double()> uptime;
        // Asks the user where to save the diagnostic report, suggesting a file name; none when cancelled.
        std::function<std::optional<std::filesystem::path>(const std::string& suggestedName)> chooseReportLocation;
        // The Thermal Benchmark's heat source for each run; this machine's processors and GPU when none.
        std::function<std::unique_ptr<BenchmarkLoad>()> benchmarkLoad;
        // Tells the widget that a new snapshot is in its file; none tells nobody.
        std::function<void()> reloadWidget;
        // Where live activities show, the system's version (they exist from 27.3 on) and whether the app is in
        // front; no backend shows none.
        std::shared_ptr<ActivityBackend> activityBackend;
        std::optional<std::string> systemVersion;
        std::function<bool()> isApplicationActive;
        // Runs the changes to live activities one after another; a queue of their own when none.
        std::function<void(std::function<void()>)> activityChain;
        // Posts one report (address, JSON body), true only for the status 200; blocks, so it runs off the main
        // thread. None sends no report.
        std::function<bool(const std::string& url, const std::string& body)> postReport;
        // Crash records and the hang watchdog of usage sharing; none counts neither.
        std::shared_ptr<CrashCollector> crashCollector;
        // How long each call to the helper waits for its reply, s.
        double helperCallTimeout = HelperClient::defaultCallTimeout;
    };

    // Reads every setting and stored record; never fails, whatever is missing or unreadable. Talks to no helper
    // and starts nothing.
    explicit FanModel(Services services, QObject* parent = nullptr);

    // Readings of the last sampling pass.
    AERLO_OBSERVED(Fans, fans, setFans)
    AERLO_OBSERVED(bool, hasLoaded, setHasLoaded)
    AERLO_OBSERVED(OptionalReal, cpuTemperature, setCpuTemperature)
    AERLO_OBSERVED(Temperatures, temperatures, setTemperatures)
    AERLO_OBSERVED(std::optional<TemperatureSensors>, sensors, setSensors)
    AERLO_OBSERVED(std::optional<OverallEstimate>, overallEstimate, setOverallEstimate)

    // The helper link.
    AERLO_OBSERVED(HelperStatus, helperStatus, setHelperStatus)
    AERLO_OBSERVED(OptionalText, errorMessage, setErrorMessage)
    // The last pass could not reach the SMC at all (as opposed to a Mac that reports no fans).
    AERLO_OBSERVED(bool, smcUnreachable, setSmcUnreachable)
    // Why changes cannot be saved now (a full or read-only disk), while they cannot; the settings are written
    // again every pass until they are.
    AERLO_OBSERVED(OptionalText, saveProblem, setSaveProblem)
    // Settings left out as the app started (a file past its bound, one that did not read), said in the main
    // panel for the run: a notice, not a failure, so the widget never hears of it.
    AERLO_OBSERVED(OptionalText, settingsNotice, setSettingsNotice)
    AERLO_OBSERVED(bool, started, setStarted)

    // Control settings.
    AERLO_OBSERVED_WITH_EFFECTS(ControlMode, controlMode, setControlMode)
    AERLO_OBSERVED_WITH_EFFECTS(TemperatureSource, temperatureSource, setTemperatureSource)
    AERLO_OBSERVED(double, targetTemperature, setTargetTemperature)
    AERLO_OBSERVED_WITH_EFFECTS(Responsiveness, responsiveness, setResponsiveness)
    AERLO_OBSERVED(bool, isHoldingTemperature, setIsHoldingTemperature)
    AERLO_OBSERVED(std::optional<FanController::State>, holdState, setHoldState)
    AERLO_OBSERVED_WITH_EFFECTS(bool, autoOnSleep, setAutoOnSleep)
    AERLO_OBSERVED_WITH_EFFECTS(TemperatureUnit, temperatureUnit, setTemperatureUnit)

    // Limits.
    AERLO_OBSERVED_WITH_EFFECTS(OptionalReal, noiseCap, setNoiseCap)
    AERLO_OBSERVED_WITH_EFFECTS(FocusRule, focusRule, setFocusRule)

    // Noise and calibration.
    AERLO_OBSERVED_WITH_EFFECTS(std::optional<NoiseCalibration>, noiseCalibration, setNoiseCalibration)
    AERLO_OBSERVED(double, noiseTarget, assignNoiseTarget)
    AERLO_OBSERVED_WITH_EFFECTS(bool, holdsNoise, setHoldsNoise)
    AERLO_OBSERVED(bool, isCalibrating, setIsCalibrating)
    AERLO_OBSERVED(OptionalPurpose, calibrationSheet, setCalibrationSheet)
    AERLO_OBSERVED_WITH_EFFECTS(std::vector<CalibrationRecord>, calibrationRecords, setCalibrationRecords)

    // Fan health.
    AERLO_OBSERVED_WITH_EFFECTS(TopSpeedHistory, topSpeeds, setTopSpeeds)
    AERLO_OBSERVED(FanHealthReport, fanHealth, setFanHealth)
    AERLO_OBSERVED(OptionalText, fanHealthSummary, setFanHealthSummary)

    // Learning.
    AERLO_OBSERVED(std::optional<ThermalProfile>, thermalProfile, setThermalProfile)
    AERLO_OBSERVED(bool, isGeneratingThermalProfile, setIsGeneratingThermalProfile)
    AERLO_OBSERVED(std::optional<ProfileNote>, thermalProfileNote, setThermalProfileNote)
    AERLO_OBSERVED(std::vector<CoolingModel>, coolingModels, setCoolingModels)
    AERLO_OBSERVED_WITH_EFFECTS(bool, usesLearnedCooling, setUsesLearnedCooling)
    AERLO_OBSERVED_WITH_EFFECTS(bool, anticipatesWorkloads, setAnticipatesWorkloads)
    AERLO_OBSERVED_WITH_EFFECTS(PlusPreference, plusPreference, setPlusPreference)
    AERLO_OBSERVED(PlusEvidence, plusEvidence, setPlusEvidence)
    AERLO_OBSERVED(HoldPerformance, holdPerformance, setHoldPerformance)
    // The correction cycle's last plan; none before the first and after a thermal reset.
    AERLO_OBSERVED(std::optional<PlusPlanner::Plan>, lastPlan, setLastPlan)
    AERLO_OBSERVED(int, traceCount, setTraceCount)
    AERLO_OBSERVED(bool, isEvaluatingThermal, setIsEvaluatingThermal)
    AERLO_OBSERVED(std::optional<ThermalManifest>, thermalManifest, setThermalManifest)
    AERLO_OBSERVED(OptionalText, benchmarkStatus, setBenchmarkStatus)
    // The running Thermal Benchmark; `benchmarkChanged` also tells of every tick. None while none runs.
    AERLO_OBSERVED(std::shared_ptr<ThermalBenchmarkRunner>, benchmark, setBenchmark)
    AERLO_OBSERVED(std::vector<WorkloadPredictor::Entry>, workloads, setWorkloads)
    AERLO_OBSERVED(std::optional<WorkloadForecast>, workloadForecast, setWorkloadForecast)
    AERLO_OBSERVED(int, workloadSampleCount, setWorkloadSampleCount)
    AERLO_OBSERVED(int, workloadNoteDays, setWorkloadNoteDays)
    AERLO_OBSERVED(std::optional<WorkloadModel::Report>, workloadModelReport, setWorkloadModelReport)
    AERLO_OBSERVED(bool, isTrainingWorkloadModel, setIsTrainingWorkloadModel)
    AERLO_OBSERVED(int, surgeNoteCount, setSurgeNoteCount)
    AERLO_OBSERVED(int, surgeNoteTotal, setSurgeNoteTotal)
    AERLO_OBSERVED(int, surgeNoteDays, setSurgeNoteDays)
    AERLO_OBSERVED(std::optional<SurgeLive>, surgeLive, setSurgeLive)
    AERLO_OBSERVED(std::optional<SurgeModel::Report>, surgeModelReport, setSurgeModelReport)
    AERLO_OBSERVED(std::optional<SurgeForecast>, surgeDetail, setSurgeDetail)
    AERLO_OBSERVED(std::optional<PatternModel::Forecast>, patternForecast, setPatternForecast)
    AERLO_OBSERVED(PatternLifecycle, patternLifecycle, setPatternLifecycle)
    AERLO_OBSERVED(std::optional<PatternModel::Report>, patternReport, setPatternReport)
    AERLO_OBSERVED(std::optional<PatternLive>, patternLive, setPatternLive)
    AERLO_OBSERVED(int, patternFailures, setPatternFailures)

    // The widget.
    AERLO_OBSERVED_WITH_EFFECTS(double, widgetTargetTemperature, setWidgetTargetTemperature)
    AERLO_OBSERVED_WITH_EFFECTS(WidgetSlots, widgetSlots, setWidgetSlots)
    AERLO_OBSERVED_WITH_EFFECTS(bool, keepsCoolingStandby, setKeepsCoolingStandby)

    // App presence. The Dock and menu-bar icons are never both hidden.
    AERLO_OBSERVED_WITH_EFFECTS(bool, showsDockIcon, setShowsDockIcon)
    AERLO_OBSERVED_WITH_EFFECTS(bool, showsMenuBarIcon, setShowsMenuBarIcon)
    AERLO_OBSERVED_WITH_EFFECTS(bool, launchesAtLogin, setLaunchesAtLogin)

    // Navigation of the Settings window.
    AERLO_OBSERVED_WITH_EFFECTS(SettingsTab, settingsTab, setSettingsTab)
    AERLO_OBSERVED(std::vector<SettingsDestination>, settingsPath, setSettingsPath)
    AERLO_OBSERVED(bool, presentsReleaseNotes, setPresentsReleaseNotes)
    // The uninstall under way, shown by the Settings window's uninstall sheet; none when there is none.
    AERLO_OBSERVED(std::optional<UninstallStage>, uninstallStage, setUninstallStage)

public:
    // Plain state that no view tracks.
    bool hasPowerTelemetry = false;
    // The learned idle and busy reading of each temperature key, as the reader last reported it.
    SensorProfile sensorProfile;
    Date lastHelperRecheck = distantPast;
    Date lastHandoverPoll = distantPast;
    Date lastHandoverLogged = distantPast;
    std::optional<SleepSetting> sentSleepSetting;
    Date lastControlChange = distantPast;
    ControlTrigger controlTrigger = ControlTrigger::window;
    bool didRestore = false;
    // Between the system's "about to sleep" and the wake: nothing takes the fans while the Mac sleeps.
    bool isAsleep = false;
    // The user chose Auto while the helper was silent: sent once it answers again, unless a later change goes first.
    bool autoAwaitsHelper = false;
    // A check of a silent helper runs apart from the passes, so none waits for its bound.
    bool recheckingHelper = false;
    // The error text of the last sampling pass that had one, until a pass reads again.
    std::optional<std::string> readerError;
    // The helper's reply to a refused widget press (its change was not saved): a restore or resume of the saved
    // control leaves it standing; the user's next change or another error replaces it.
    std::optional<std::string> refusalShown;
    bool isUninstalling = false;
    SavedControl saved;
    Limits lastLimits;
    bool isApplyingNoise = false;
    CalibrationRecord::Purpose calibrationPurpose = CalibrationRecord::Purpose::calibration;
    TopSpeedWatcher topSpeedWatcher;
    Date lastReminderSchedule = distantPast;
    // Held while the app controls the fans, and while a Thermal Benchmark runs.
    std::unique_ptr<ActivityToken> controlActivity;
    std::unique_ptr<ActivityToken> benchmarkAwake;
    // The correction cycle's state and decisions; `runPlusCycle` drives it once per pass.
    PlusCycle plusCycle;
    // Uptime (s) of the previous tally pass while holding; none while not holding.
    std::optional<double> lastHoldNote;
    Date lastHoldResume = distantPast;
    // Uptime (s) of the last store of the tallies.
    std::optional<double> lastHoldSave;
    // The learning jobs' spacings, on the system uptime.
    Throttle coolingSave{60};
    // What went to the helper as the power forecast; a reset makes the next pass send afresh.
    PowerForecastSchedule forecastSchedule;
    // The running Thermal Benchmark's setup in force ("00", "10", "01" or "11": Adaptive Cooling, then
    // Anticipate Workloads); none while no benchmark runs.
    std::optional<std::string> benchmarkSetup;
    // Starts closed: the first unforced save comes 300 s after the model is made.
    Throttle learningSave{300};
    bool surging = false;
    Throttle trainingCheck{60};
    Throttle surgeLiveCheck{600};
    // Resets so far: a training or evaluation that began before the latest reset of its kind is dropped, so
    // nothing erased comes back.
    int thermalResets = 0;
    int usageResets = 0;
    // Surge trainings that failed in a row, and the uptime before which the gate tries no other; in memory
    // only, so a relaunch tries again.
    int surgeFailures = 0;
    std::optional<double> surgeRetryAt;
    // The widget's trend of the source it belongs to, oldest first; in memory only.
    std::vector<WidgetSnapshot::Sample> widgetSamples;
    std::optional<TemperatureSource> widgetSampleSource;
    Date lastWidgetPublish = distantPast;
    // The snapshot last written, against which a pass decides whether the widget must hear of it at once.
    std::optional<WidgetSnapshot> lastWidgetSnapshot;
    bool widgetActionInProgress = false;
    // What the running press waits for, and its number: a press answered at its bound is let go, so that a
    // later one runs, and stops at its next step.
    enum class WidgetActionWait { helper, mac, nothing };
    WidgetActionWait widgetActionWaitsFor = WidgetActionWait::nothing;
    int widgetActionNumber = 0;
    // `didRestore` as the running press found it: put back when the press fails, so the refresh restores again.
    bool didRestoreBeforePress = false;
    CoolingEpisode coolingEpisode;
    CoolingStandby coolingStandby;
    std::optional<std::string> calibrationActivityID;
    bool calibrationActivityEnded = false;

    // Set by the app shell: applies the Dock icon's presence (shown or not) to the running application.
    std::function<void(bool showsDockIcon)> applyActivationPolicy;

    // Stored targets and slots.
    double loadTargetTemperature(TemperatureSource source) const;
    // Stores `target` as the current source's target under "targetTemperatures".
    void storeTargetTemperature(double target);
    double loadWidgetTargetTemperature();
    WidgetSlots loadWidgetSlots() const;
    std::vector<WorkloadPredictor::Entry> loadWorkloads() const;

    // Whether a learning switch is on now (a running Thermal Benchmark's setup decides while it runs).
    bool effectiveFeatureSetting(FeatureSwitch which) const;
    static bool featureInForce(FeatureSwitch which, bool stored, const std::optional<std::string>& benchmarkSetup);
    // The activity the fans are getting ready for while they follow a target: the forecast's, when it is sure
    // enough and brings more than 5 W beyond the power now.
    std::optional<std::string> anticipatedActivity() const;
    // Hands the profile, shaped by the Adaptive Cooling switch, to the helper link.
    void sendThermalProfile(const ThermalProfile& profile);

    // The thermal profile. Without force a stored profile made for this Mac stays when the language model made
    // it or cannot be asked; otherwise the standard profile is put in use and the model asked for a better one.
    QCoro::Task<> generateThermalProfile(bool force);
    // Puts a profile in use (keeping the power and cooling observed under a stored profile for this Mac).
    void applyThermalProfile(const ThermalProfile& profile);
    // Follows the Overall estimate's power range once it moves 0.5 W (idle) or 1 W (sustained).
    void updateProfilePower(const std::optional<OverallEstimate::PowerRange>& range);
    // This Mac as the profile sees it: identity, fans and the discovered sensors.
    MachineDescription machineDescription() const;
    // Records the limits in force and re-applies the current control under them.
    void reapplyLimits();

    // Speeds to re-send for the saved fixed speeds under a speed limit, in the order of `fans`: a fan saved at
    // full speed keeps it, any other saved speed is capped at the limit's share of the fan's range.
    static std::vector<std::pair<int, double>> limitedSavedSpeeds(const Fans& fans,
                                                                   const std::map<int, double>& savedSpeeds,
                                                                   double speedLimit);

    // Derived values.
    std::optional<double> currentTemperature() const;
    // Rounded to a whole degree in the display unit, then held within the current source's range.
    double clampedTargetTemperature(double celsius) const;
    // The Temperature-mode status line; none while the fans follow the target or no target is held.
    std::optional<std::string> holdStatusText() const;
    // The highest fan speed as plain digits; empty without fans.
    std::string menuBarSpeedText() const;
    // "Temperature 70 °C, cpu": always in °C.
    static std::string temperatureHoldLabel(TemperatureSource source, double celsius);

    // Control actions. Each needs the helper ready (beyond what it stores first), writes one control-log entry
    // and hands its helper calls to `sendToHelper`.
    // While the helper is silent, Auto is kept (stored and logged) and sent once it answers.
    void returnToAuto();
    // All fans to a share of their range; from 1 up, Max.
    void setAllFans(double fraction);
    void setFanSpeed(const Fan& fan, double rpm);
    void setFanAuto(const Fan& fan);
    // Temperature mode: the target, held within the source's range, is stored even while the helper is not ready.
    void holdTemperature(double target);
    // Noise mode, at a level in dB above the quietest calibrated speed.
    void setNoiseTarget(double level);
    // Re-applies the saved control (Noise mode, Temperature mode or the saved speeds).
    void restoreSavedControl();
    // Sends the speeds as they are (the limits re-applied to saved speeds).
    void sendSpeeds(const std::vector<std::pair<int, double>>& speeds);
    // The gate every control change goes through: needs the helper ready; sends run one after another in the
    // order they were asked for, then the answer is shown, the model refreshed and the widget republished.
    void sendToHelper(SendOperation operation);
    // The noise the fans make now, in dB above the quietest calibrated speed.
    std::optional<double> currentNoiseLevel() const;
    // The app's uninstaller: every fan back to macOS, then the daemon unregistered; reports nothing.
    QCoro::Task<> uninstallHelper();

    // Noise calibration. The calibrator borrows the fans through the host operations; the helper calls go
    // straight to the helper, outside the send gate.
    NoiseCalibrator& calibrator() const { return *calibrator_; }
    // Logs the start, marks the model as calibrating and returns the fans to Auto; throws NoiseFailure with the
    // helper's text (the mark cleared again) when refused.
    QCoro::Task<> beginCalibration() override;
    // Every fan at minimum + fraction (clamped to 0...1) x its range, no limit applied; the first refusal.
    QCoro::Task<std::optional<std::string>> driveFansForCalibration(double fraction) override;
    QCoro::Task<std::optional<std::string>> releaseFansForCalibration() override;
    // When calibrating: logs the end, fans to Auto, the mark cleared, the saved control restored. Then a refresh.
    QCoro::Task<> endCalibration() override;
    // Keeps the calibrator's result as a record of the current purpose, resets it and closes the sheet.
    void saveCalibrationResult();
    // Stops a running calibration, forgets its result and closes the sheet.
    void discardCalibration();
    // A new record in the curve; a new calibration takes every other record out of it, an improvement or health
    // check only those it cannot be combined with.
    void addCalibrationRecord(const NoiseCalibration& calibration);
    // The active calibration from the records in the curve.
    void rebuildNoiseCalibration();
    void deleteCalibrationRecord(const Uuid& id);
    // Takes every record out of the curve (keeping them) and clears the active calibration with its limits.
    void removeNoiseCalibration();

    // Limits, from the Focus rule while a Focus is on and the noise cap.
    FocusMonitor& focus() const { return *focus_; }
    LimitRules limitRules() const { return {focusRule_, focus_->isFocused(), noiseCap_, noiseCalibration_}; }
    bool isFocusRuleActive() const { return limitRules().isFocusRuleActive(); }
    std::optional<double> noiseLimit() const { return limitRules().noiseLimit(); }
    double speedLimit() const { return limitRules().speedLimit(); }
    double speedFraction(double decibels) const { return limitRules().speedFraction(decibels); }
    bool isLimitedByFocus() const { return limitRules().isLimitedByFocus(); }
    std::optional<NoiseCeiling> noiseCeiling() const { return limitRules().noiseCeiling(); }
    std::string limitNotes() const { return limitRules().notes(); }
    std::optional<std::string> limitSummary() const { return limitRules().summary(); }

    // The helper's installation and status.
    // Decides `helperStatus` from the service's state and a version handshake; `patience` bounds the wait for a
    // registered helper's answer (s).
    QCoro::Task<> checkHelper(double patience = 15);
    // Registers the daemon; returns at once.
    void installHelper();
    // Settings' "Uninstall Helper": fans back to macOS, the daemon unregistered, the status checked again.
    QCoro::Task<> removeHelper();

    // The refresh cycle.
    // Once: loads the workloads, then starts the helper check and the refresh loop.
    void start();
    // One pass: the sampling pass applied, the helper's gated jobs, the upkeep.
    QCoro::Task<> refresh();
    // After each pass, for work that can ride on its wakeup rather than wake the app on a clock of its own.
    Q_SIGNAL void passed();
    // The part of a pass that follows the sampling pass: its readings into the properties.
    void applySnapshot(const SensorReader::Snapshot& snapshot);
    // Re-applies a saved control that the helper dropped.
    void resumeSavedControl();
    // Writes the helper's new hand-over records to the control log; `immediate`: the helper just dropped a
    // hold, so a missing record is logged as a hand-over without a reason.
    QCoro::Task<> fetchHandoverLog(bool immediate);
    // Sends "Set to Auto on Sleep" unless the helper confirmed it on the present connection.
    QCoro::Task<> sendSleepSetting();
    // The Mac is about to sleep: no restore, resumption or limit takes the fans until it wakes.
    void willSleep();
    // The Mac woke: the saved control is restored again when "Set to Auto on Sleep" handed the fans back.
    void didWake();

    // Lifecycle hooks (FanModelLifecycle.cpp).
    // The app is quitting: the learning state saved at once, the run marked as ended cleanly, the widget told
    // the fans run automatic again and the live activities ended (waiting a second at most).
    void prepareForTermination();
    // Each holds its assertion exactly while `active`.
    void updateControlActivity(bool active);
    void updateBenchmarkActivity(bool active);
    // Fans held at their top speed go into today's top-speed history.
    void recordTopSpeeds();
    // Every fan in manual mode at its maximum.
    bool allFansAtMax() const;
    // What the fans are doing, for usage counting: 0 auto, 1 speed, 2 max, 3 temperature, 4 noise, 5 calibrating.
    int controlKind() const;
    // Plans the one fan-check reminder from the newest calibration record (also when its settings change).
    void rescheduleFanCheckReminder();
    // The diagnostic sensor report, saved where the user chooses; what went wrong goes to `errorMessage`.
    QCoro::Task<> exportDiagnosticReport();
    // The name proposed for the report of a Mac, in the running language: "Aerlo Sensors Mac15-6.json" for
    // "Mac15,6" in English; no "/" or control character, whatever the catalogue says.
    static std::string diagnosticReportName(std::string modelIdentifier);

    // The widget (FanModelWidget.cpp).
    // A size's slots: the stored list (the default slots when none), padded with empty slots or cut to the
    // size's count.
    std::vector<std::optional<QuickAction>> quickActionSlots(WidgetSize size) const;
    // Puts `action` (none: an empty slot) at `index` of the size's slots; an index outside them does nothing.
    void setQuickActionSlot(const std::optional<QuickAction>& action, int index, WidgetSize size);
    // Stores every size's slots under "widgetSlots" (nothing when they cannot be encoded), then publishes at once.
    void saveWidgetSlots();
    // A filled slot as the widget's button: its value, label, symbol and whether the fans are doing it now.
    WidgetActionItem widgetActionItem(const QuickAction& slot) const;
    // At least one fan, every fan manual within 0.03 of `fraction` of its range.
    bool allFansAtFraction(double fraction) const;
    // The temperatures of the widget's trend, oldest first.
    std::vector<double> recentTemperatures() const;
    // What the widget shows of the model at `now`, with the trend as it stands.
    WidgetSnapshot widgetSnapshot(Date now) const;
    // Keeps the trend on every call; then, when forced, 60 s after the last publish or when the widget would
    // show something other than fresher readings (`WidgetSnapshot::differsInWhatItShows`), writes the snapshot and
    // tells the widget. A failed write is tried again on the next call.
    void publishWidgetSnapshot(bool force);
    // As the app quits: the helper hands the fans back once the app lets go of it, so the widget is told they run
    // automatic rather than keep showing a hold no one keeps.
    void publishHandedBackWidgetSnapshot();
    // A widget button or the quick-action call, one at a time: the model started and the helper checked, the
    // fans set and the change logged and saved. Throws WidgetActionError; a call while one runs does nothing.
    QCoro::Task<> performWidgetAction(WidgetAction action, std::optional<double> value);
    // A press is answered within one helper call's bound, whatever the helper or the Mac does. The returned call
    // answers `done` once; when the action has not answered by the bound, the model answers for it: success
    // once the helper took the change, else with what the action still waits for (the Mac's readings, the
    // helper), and the action then stops before its next step. A change answered as failed never takes effect:
    // what of it reached the helper is withdrawn (`withdrawFailedChange`).
    using WidgetActionDone = std::function<void(std::optional<WidgetActionError>)>;
    static constexpr double widgetActionBound = HelperClient::defaultCallTimeout;
    WidgetActionDone boundWidgetAnswer(WidgetActionDone done);
    // A press's answer when the helper took its call and stays silent, whichever bound ends the wait.
    static std::string helperSilentText();

    // Live activities (FanModelLiveActivity.cpp): after every pass, the one activity that fits the model's state
    // started, updated or ended; and the card a Thermal Benchmark leaves when it ends.
    void refreshLiveActivity();
    void finishBenchmarkActivity(const ThermalBenchmarkRunner& runner);
    LiveActivityCenter& liveActivities() const { return *liveActivities_; }

    // The learning cycle's jobs the refresh runs. Unless forced, saving acts at most every 300 s and training
    // decides at most every 60 s. The power forecast goes to the helper while it holds a target and
    // anticipation is in force; zeros once when that ends.
    void storeCoolingModels(const std::vector<CoolingModel>& models);
    void saveLearning(bool force);
    void considerTraining(bool force);
    // Three hours of traces and 20 hours since the last evaluation.
    bool thermalEvaluationDue() const;
    // Whether the installed surge model, which did not beat its baselines when trained, now beats staying put
    // on the jumps it forecast live.
    bool surgeImproving() const;
    // One training run started by `considerTraining`.
    QCoro::Task<> runTraining(bool thermal, bool force, bool surge);
    // Trains the usage-pattern model in the background when the pattern state says it is due (or `force`), and
    // hands the result to the reader, whose pattern state installs it or counts it as a failure.
    QCoro::Task<> trainPatterns(bool force);
    // The plant to plan with for the held source and whether it is its channel's active champion: the manifest's
    // plant, else the steady-state summary of the source's first learned cooling model; none without either.
    using CurrentPlant = PlusCycle::Plant;
    std::optional<CurrentPlant> currentPlant() const;
    // Whether the manifest's channel of the held source is active.
    bool heldChannelActive() const;
    // The summary of the first learned cooling model of the held source.
    std::optional<CoolingModel::Summary> learnedCoolingSummary() const;
    // The pattern fields of a snapshot, and the reader told whether the pattern model may act.
    void applyPatternSnapshot(const SensorReader::Snapshot& snapshot);
    // Trains the surge model on the reader's notes in the background and installs it in the reader; a failure
    // holds the next unforced attempt back, longer after each failure in a row.
    QCoro::Task<> trainSurge();
    bool surgeRetryWaiting() const;
    // At most every 600 s while a surge model report exists: the live score of the installed model.
    QCoro::Task<> checkSurgeLive();
    // Evaluates the thermal plants in the background, then saves and keeps the new manifest, has the cycle plan at
    // once, replays the planner with the new plant into the evidence and re-sends the thermal profile so that the
    // helper gets the cooling models it chooses.
    QCoro::Task<> evaluateThermal();
    // The planner replayed over the traces with the held source's new plant; none without one.
    QCoro::Task<std::optional<PlusReplay::Result>> replayPlans(std::shared_ptr<const std::vector<ThermalSample>> samples);
    // Asks the language model for a summary of the fan-health report once per distinct report; the summary is
    // kept only while that report is still the current one.
    QCoro::Task<> narrateFanHealth();
    // Forgets the traces, the manifest, the learned cooling models, the evidence and the hold tallies.
    void resetThermalLearning();
    // Forgets the learned activities, workload samples, surge notes and models, and the usage patterns.
    void resetUsageLearning();
    // Once per pass, after the helper's target and control state are read: how well the target is held, into
    // the adaptive or standard tally and, during the correction trial's periods, into the evidence.
    void tallyHoldPerformance();
    // For the first learned cooling model of `source`; nothing learned without one.
    LearnedCoolingStatus learnedCoolingStatus(TemperatureSource source) const;
    // For the thermal reset: each back to empty, its stored key removed.
    void resetPlusEvidence();
    void resetHoldPerformance();
    // How far the corrections are along for the held source (the status pages' readiness).
    PlusReadiness plusReadiness() const;
    // The power futures the planner weighs from `power` (W) on.
    std::vector<PlusPlanner::Scenario> planScenarios(double power) const;
    // Once per pass, after the helper's target and control state are read: the correction cycle, its plan made off
    // the main thread, its record sent to the helper and its line logged.
    QCoro::Task<> runPlusCycle();

    // The Thermal Benchmark (FanModelBenchmark.cpp). A start needs the helper ready, a target held, no benchmark
    // running and AC power; it is ignored otherwise.
    bool canStartBenchmark() const;
    void startBenchmark(BenchmarkVerdict::Kind kind);
    // The user's Stop: the run ends at once, and the next step tears it down.
    void stopBenchmark();
    // Ticks a running benchmark once; the refresh calls it on every pass, whatever the helper's state.
    QCoro::Task<> stepBenchmark();
    // The plant fingerprint of a source with the plant in force, which a verdict must match to count.
    std::optional<std::string> benchmarkContext(TemperatureSource source) const;
    // The last benchmark's verdict, as the evidence ledger keeps it (its changes notify `plusEvidenceChanged`).
    const std::optional<BenchmarkVerdict>& benchmarkVerdict() const { return plusEvidence_.benchmark; }
    static std::unique_ptr<BenchmarkLoad> machineBenchmarkLoad();
    QCoro::Task<> sendPowerForecast();

    UserDefaults& defaults() const { return defaults_; }
    // The usage and improvement reports, their counters and their uploads.
    UsageSharing& sharing() const { return *sharing_; }
    // What the reports say of the model now.
    ReportFacts reportFacts() const;
    HelperClient& helper() const { return *helper_; }
    SensorReader& reader() const { return *reader_; }

private:
    template <class T> bool store(T& field, const T& value, void (FanModel::*changed)()) {
        if (field == value) return false;
        field = value;
        Q_EMIT(this->*changed)();
        return true;
    }
    // Calls `action` with `controlTrigger` set to `trigger`, then puts the previous trigger back.
    void withTrigger(ControlTrigger trigger, const std::function<void()>& action);
    void applyDockIconPolicy();
    void observeSystem();
    // Puts a benchmark setup (none: the stored switches) in force at the helper, the forecast and the planner.
    void applyBenchmarkSetup(const std::optional<std::string>& setup);
    void storeBenchmarkVerdict(const BenchmarkVerdict& verdict);
    PlusCycle::ForecastInputs plusForecasts() const;
    PlusCycle::Situation plusSituation() const;
    // The evidence a cycle step left, saved when it says so; its log line, pattern permission and record.
    QCoro::Task<> actOnPlusStep(PlusCycle::Step step, PlusEvidence evidence);
    // Saves the profile, hands it to the reader and sends it to the helper.
    void installThermalProfile(const ThermalProfile& profile);

    QCoro::Task<> runSend(SendOperation operation);
    // Waits for the sends asked for before it, then sends, while `wanted` holds (each fan's call asks again);
    // the helper's answer. With `wanted`, a change refused or no longer wanted once a part of it may have reached
    // the fans is withdrawn (`withdrawFailedChange`) before the next send's turn; the answer comes meanwhile.
    QCoro::Task<std::optional<std::string>> sendInTurn(SendOperation operation, std::function<bool()> wanted = {});
    // The helper's answer, and whether a part of the change may have reached the fans: false when nothing was
    // sent, or the first call was refused before the helper touched a fan.
    struct SendOutcome {
        std::optional<std::string> answer;
        bool mayHaveActed = false;
    };
    QCoro::Task<SendOutcome> perform(const SendOperation& operation, const std::function<bool()>& wanted);
    // A call's answer: unless the client never heard from the helper, the helper answers again.
    void noteAnswer(const std::optional<std::string>& answer);
    // The helper answered (a call, or its check found it ready): the text saying it is silent goes.
    void helperAnswered();
    // Within the failed change's turn: the fans go back to the saved control (Auto when there is none); then the
    // turn is handed on.
    QCoro::Task<> withdrawFailedChange(Pending<bool>::Promise turn);
    // One pass, then the widget told at once.
    QCoro::Task<> refreshAndPublish();
    SendOperation::Hold holdFor(double target) const;
    void saveHoldsTemperature(bool holds);
    void clearManualSpeeds();
    // Auto stored and logged as `change`, sent once the silent helper answers again.
    void keepAutoUntilHelperAnswers(const std::string& change);
    QCoro::Task<> recheckSilentHelper();
    QCoro::Task<ServiceStatus> serviceStatus();
    std::vector<FanSpeed> calibrationFans() override;
    QCoro::Task<> refreshFans() override;
    bool canDriveFans() override;
    QCoro::Task<> runInstallation(HelperStatus previous);
    QCoro::Task<> refreshLoop();
    QCoro::Task<> pollHelper();
    void upkeep();
    static WorkloadSetting systemWorkloadSetting();
    QCoro::Task<> feedBenchmarkLoad(std::shared_ptr<ThermalBenchmarkRunner> runner);

    UserDefaults& defaults_;
    LoginItem& loginItem_;
    std::function<ThermalState()> thermalState_;
    std::unique_ptr<HelperClient> helper_;
    std::unique_ptr<FocusMonitor> focus_;
    std::unique_ptr<SensorReader> reader_;
    std::function<WorkloadSetting()> workloadSetting_;
    std::function<std::optional<std::string>()> frontmost_;
    std::function<std::optional<double>()> idleSeconds_;
    std::shared_ptr<SystemActivity> systemActivity_;
    std::shared_ptr<NotificationCenter> notifications_;
    std::function<double()> uptime_;
    std::function<std::optional<std::filesystem::path>(const std::string&)> chooseReportLocation_;
    std::function<std::unique_ptr<BenchmarkLoad>()> benchmarkLoad_;
    std::function<void()> reloadWidget_;
    // Waits for the reader's sampling passes, and asks which app is in front, so the main thread never does.
    SerialQueue snapshotWaiter_{"aerlo.sensors.await"};
    // The service manager's status read off the main thread (it may run systemctl).
    SerialQueue serviceQueue_{"aerlo.helper.status"};
    // Done when the last control send has finished with the helper; the next one waits for it.
    Pending<bool> lastSend_ = Pending<bool>::ready(true);
    // Learning work off the main thread.
    SerialQueue learningQueue_{"aerlo.learning"};
    // The correction planner, off the main thread and apart from long learning work.
    SerialQueue planQueue_{"aerlo.plan"};
    // Fan-health narration: the model writes off the main thread; the report last asked about.
    SerialQueue narrationQueue_{"aerlo.narration"};
    std::shared_ptr<LanguageModel> languageModel_;
    std::string localization_;
    std::optional<FanHealthReport> narratedReport_;
    // The language model's profile requests, which may take minutes.
    SerialQueue profileQueue_{"aerlo.profile"};
    std::unique_ptr<LiveActivityCenter> liveActivities_;
    std::unique_ptr<UsageSharing> sharing_;
    // Just before the tasks: a run still going when the model goes ends while everything else is there.
    std::unique_ptr<NoiseCalibrator> calibrator_;
    // Declared last, so it ends first: suspended tasks unwind while everything they use is still there.
    TaskScope tasks_;
};

} // namespace aerlo
