/*
 * Puts the app's model together from the stored settings and the platform services, and loads or
 * stores the records whose format needs care: targets per source, widget slots and learned
 * workloads. The constructor assigns the fields directly instead of through the setters, so no
 * change signal and no setter's side effect runs while the object is half built. Missing or
 * unreadable settings fall back to defaults. The loaders treat an older single-value key as the
 * fallback for the newer record, and a stored target counts only while it lies within its source's
 * range.
 */
#include "Model/FanModel.h"

#include "AdaptiveCooling/TraceRecorder.h"
#include "Model/SettingsKeys.h"
#include "Platform/FrontmostApplication.h"
#include "Platform/LanguageModel.h"
#include "Platform/LoginItem.h"
#include "Platform/SettingsSetAside.h"
#include "Platform/UserDefaults.h"
#include "Sharing/UploadRules.h"
#include "Workloads/UsageLearners.h"
#include "Workloads/WorkloadModel.h"

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

double defaultTarget(TemperatureSource source) {
    // clampTarget answers a source's usual target when given no number.
    return clampTarget(source, std::numeric_limits<double>::quiet_NaN());
}

// `celsius` when it lies within the source's range, bounds included; the source's usual target otherwise.
double targetWithinRange(TemperatureSource source, double celsius) {
    // A value out of range is replaced, not moved to the nearer bound: in a range of 50 to 90, a
    // stored 95 gives the usual target rather than 90. NaN fails both comparisons and ends there
    // too.
    const auto range = targetRange(source);
    return celsius >= range.lower && celsius <= range.upper ? celsius : defaultTarget(source);
}

// A missing index reads as 0, and an index that belongs to no source gives overall.
TemperatureSource storedSource(const UserDefaults& defaults) {
    const auto index = defaults.integer(settingsKey::temperatureSource).value_or(0);
    return temperatureSourceFromIndex(index).value_or(TemperatureSource::overall);
}

// The per-source targets by the source's index as text. An entry that is not a number is skipped, so one bad
// entry never costs the others.
std::map<std::string, double> storedTargets(const UserDefaults& defaults) {
    std::map<std::string, double> targets;
    auto stored = defaults.value(settingsKey::targetTemperatures);
    // Without an object there are no targets at all, and loadTargetTemperature then turns to the
    // legacy key.
    if (!stored || !stored->is_object()) return targets;
    for (const auto& [key, value] : stored->items())
        if (value.is_number()) targets[key] = value.get<double>();
    return targets;
}

} // namespace

FanModel::FanModel(Services services, QObject* parent)
    : QObject(parent), defaults_(services.defaults), loginItem_(services.loginItem),
      thermalState_(std::move(services.thermalState)) {
    const auto& d = defaults_;
    thermalProfile_ = ThermalProfile::load(d);
    plusPreference_ = loadPlusPreference(d);
    plusEvidence_ = PlusEvidence::load(d);
    holdPerformance_ = HoldPerformance::load(d);
    usesLearnedCooling_ = d.boolean(settingsKey::usesLearnedCooling).value_or(true);
    anticipatesWorkloads_ = d.boolean(settingsKey::anticipatesWorkloads).value_or(true);
    focus_ = std::make_unique<FocusMonitor>(std::move(services.focusStatus));
    focusRule_ = FocusRule::load(d);

    calibrationRecords_ = CalibrationRecord::loadAll(defaults_);
    topSpeeds_ = TopSpeedHistory::load(defaults_);
    // Built from the two records above, so both must be loaded first.
    fanHealth_ = FanHealthReport(calibrationRecords_, topSpeeds_.topSpeeds());
    noiseCalibration_ = NoiseCalibration::load(defaults_);
    noiseCap_ = d.real(settingsKey::noiseCap);
    noiseTarget_ = d.real(settingsKey::noiseTarget).value_or(3);
    holdsNoise_ = d.boolean(settingsKey::holdsNoise).value_or(false);
    keepsCoolingStandby_ = d.boolean(settingsKey::coolingStandby).value_or(false);

    // Stays at checking until checkHelper decides; construction asks the helper nothing.
    helperStatus_ = HelperStatus::checking;
    settingsTab_ = SettingsTab::general;
    // Only the exact text "fahrenheit" selects Fahrenheit; anything else, or nothing stored, means
    // Celsius.
    temperatureUnit_ = d.string(settingsKey::temperatureUnit) == "fahrenheit" ? TemperatureUnit::fahrenheit
                                                                              : TemperatureUnit::celsius;
    // Runs before temperatureSource_ is assigned, which is why the loader reads the source from
    // the defaults and not from the field.
    widgetTargetTemperature_ = loadWidgetTargetTemperature();
    widgetSlots_ = loadWidgetSlots();
    temperatureSource_ = storedSource(d);
    switch (d.integer(settingsKey::responsiveness).value_or(0)) {
    case 2: responsiveness_ = Responsiveness::fast; break;
    case 1: responsiveness_ = Responsiveness::gradual; break;
    default: responsiveness_ = Responsiveness::automatic;
    }

    // Kept as an optional because the menu-bar rule below needs the stored value. With both icons
    // stored as false, the menu-bar icon comes up shown; with only the menu-bar icon stored as
    // false, it stays hidden beside the Dock icon.
    const auto storedDockIcon = d.boolean(settingsKey::showsDockIcon);
    showsDockIcon_ = storedDockIcon.value_or(true);
    // The menu-bar icon starts hidden only when the Dock icon is not stored hidden too.
    showsMenuBarIcon_ = d.boolean(settingsKey::showsMenuBarIcon).value_or(true) ||
                        (storedDockIcon.has_value() && !*storedDockIcon);
    // Asked of the login item itself rather than read from the defaults, so the switch starts out
    // showing the system's state.
    launchesAtLogin_ = loginItem_.isEnabled();

    const auto mode = d.string(settingsKey::controlMode);
    controlMode_ = mode ? json::fromRawValue<ControlMode>(*mode).value_or(ControlMode::speed) : ControlMode::speed;
    targetTemperature_ = loadTargetTemperature(storedSource(d));
    saved.holdsTemperature = d.boolean(settingsKey::holdsTemperature).value_or(false);
    saved.manualSpeeds = SavedControl::loadManualSpeeds(d);
    autoOnSleep_ = d.boolean(settingsKey::autoOnSleep).value_or(true);
    SensorReader::Services reading = services.reader.value_or(SensorReader::Services{});
    // Set after the copy, so it replaces whatever defaults the given reader services carried. The
    // learners and recorder below are filled in only where none was given, and all of it must be
    // done before the struct is moved into the reader.
    reading.defaults = &defaults_;
    if (!reading.usage) reading.usage = std::make_shared<UsageLearners>();
    if (!reading.traces) reading.traces = std::make_shared<TraceRecorder>();
    reader_ = std::make_unique<SensorReader>(std::move(reading));
    idleSeconds_ = std::move(services.idleSeconds);
    systemActivity_ = std::move(services.systemActivity);
    notifications_ = std::move(services.notifications);
    chooseReportLocation_ = std::move(services.chooseReportLocation);
    // Must be set before learningSave restarts below, which calls it; calling an empty
    // std::function throws.
    uptime_ = services.uptime ? std::move(services.uptime) : [] { return uptime(); };
    benchmarkLoad_ = services.benchmarkLoad ? std::move(services.benchmarkLoad) : machineBenchmarkLoad;
    reloadWidget_ = std::move(services.reloadWidget);
    // Closes the throttle from now on: a model made at an uptime of 1000 s makes its first
    // unforced save at about 1300 s.
    learningSave.restart(uptime_());
    sensorProfile = SensorProfile::load(defaults_);
    thermalManifest_ = ThermalManifest::load();
    surgeModelReport_ = SurgeModel::loadReport(WorkloadModel::directory());
    workloadSetting_ = services.workloadSetting ? std::move(services.workloadSetting) : systemWorkloadSetting;
    // The default lambda owns one object that serves every call. Holding it by shared pointer
    // keeps the lambda copyable, as std::function requires.
    frontmost_ = services.frontmostApplication
                     ? std::move(services.frontmostApplication)
                     : [front = std::make_shared<SimulatedOrDesktopFrontmost>()] { return front->name(); };
    helper_ = std::make_unique<HelperClient>(services.helperSetup ? std::move(*services.helperSetup)
                                                                  : ServiceManager::installedSetup(helperPlistName()),
                                             services.helperCallTimeout);
    calibrator_ = services.makeCalibrator ? services.makeCalibrator() : NoiseCalibrator::withoutMicrophone();
    // Without a model given, an object that reports itself unavailable takes its place, so the
    // pointer is not left null.
    languageModel_ = services.languageModel
                         ? std::move(services.languageModel)
                         : std::make_shared<UnavailableLanguageModel>(LanguageModelUnavailableReason::deviceNotEligible);
    localization_ = std::move(services.localization);
    liveActivities_ = std::make_unique<LiveActivityCenter>(
        LiveActivityCenter::Services{.backend = std::move(services.activityBackend),
                                     .supported = liveActivitiesSupported(services.systemVersion),
                                     .isApplicationActive = std::move(services.isApplicationActive),
                                     .chain = std::move(services.activityChain)});
    sharing_ = std::make_unique<UsageSharing>(UsageSharing::Services{.defaults = defaults_,
                                                                     .endpoint = reportEndpoint::configured(defaults_),
                                                                     .post = std::move(services.postReport),
                                                                     .crashes = std::move(services.crashCollector)});
}

// Looks for the source's own entry, then the legacy target shared by all sources, then the usual
// target. An own entry that is out of range gives the usual target and does not fall back to the
// legacy one.
double FanModel::loadTargetTemperature(TemperatureSource source) const {
    const auto targets = storedTargets(defaults_);
    const auto entry = targets.find(std::to_string(static_cast<int>(source)));
    std::optional<double> stored;
    if (entry != targets.end()) stored = entry->second;
    else stored = defaults_.real(settingsKey::legacyTargetTemperature);
    return stored ? targetWithinRange(source, *stored) : defaultTarget(source);
}

void FanModel::storeTargetTemperature(double target) {
    // JSON has no number for NaN or infinity, so such a target leaves the stored one untouched.
    if (!std::isfinite(target)) return;
    // Entries this version cannot read stay as they are.
    auto targets = defaults_.value(settingsKey::targetTemperatures).value_or(json::Json::object());
    // A stored value that is no object cannot take a key and is replaced whole.
    if (!targets.is_object()) targets = json::Json::object();
    // The key is the source current at this moment, so a target must be stored while its own
    // source is still selected. The range is not checked here but on loading.
    targets[std::to_string(static_cast<int>(temperatureSource_))] = target;
    defaults_.set(settingsKey::targetTemperatures, std::move(targets));
}

// Falls back from the widget's own key to the legacy target and then to 0, which becomes the usual
// target as long as the source's range starts above 0.
double FanModel::loadWidgetTargetTemperature() {
    const auto stored = defaults_.real(settingsKey::widgetTargetTemperature)
                            .value_or(defaults_.real(settingsKey::legacyTargetTemperature).value_or(0));
    const double target = targetWithinRange(storedSource(defaults_), stored);
    // Writing the result back gives the widget its own value from the first load on, so later
    // loads no longer consult the legacy key.
    defaults_.set(settingsKey::widgetTargetTemperature, target);
    return target;
}

FanModel::WidgetSlots FanModel::loadWidgetSlots() const {
    using StoredSlots = std::map<std::string, std::vector<std::optional<QuickAction>>>;
    // A record that decodes wins even when it is empty; the legacy list is read only without one.
    if (auto stored = defaults_.record<StoredSlots>(settingsKey::widgetSlots)) {
        WidgetSlots bySize;
        // Sizes whose name is unknown are dropped, and the other sizes keep their slots.
        for (auto& [name, list] : *stored)
            if (auto size = json::fromRawValue<WidgetSize>(name)) bySize[*size] = std::move(list);
        return bySize;
    }
    // Earlier versions kept one list for every size: each size takes as many as it has slots.
    auto legacy = defaults_.record<std::vector<QuickAction>>(settingsKey::legacyWidgetQuickActions);
    // An empty map means nothing is stored, for which quickActionSlots shows the default slots.
    if (!legacy || legacy->empty()) return {};
    WidgetSlots bySize;
    for (auto size : allWidgetSizes) {
        auto& list = bySize[size];
        // With three legacy actions, a size of two slots takes the first two, and a size of four
        // takes all three and one empty slot.
        for (int i = 0; i < slotCount(size); ++i)
            list.push_back(i < int(legacy->size()) ? std::optional<QuickAction>((*legacy)[i]) : std::nullopt);
    }
    return bySize;
}

// One entry that no longer decodes costs only itself; a value that is no list at all is copied aside before
// the next save replaces it. An entry seen after now (a clock set back since) would never age out.
std::vector<WorkloadPredictor::Entry> FanModel::loadWorkloads() const {
    std::vector<WorkloadPredictor::Entry> entries;
    const auto stored = defaults_.value(settingsKey::workloads);
    // Nothing stored is no damage, so nothing is set aside.
    if (!stored) return entries;
    if (!stored->is_array()) {
        setAsideSettingsValue(defaults_, settingsKey::workloads);
        return entries;
    }
    // Read once, so all entries are measured against the same moment; one last seen exactly now is
    // kept.
    const Date now = Date::now();
    for (const auto& element : *stored)
        if (auto entry = json::tryDecode<WorkloadPredictor::Entry>(element); entry && !(entry->lastSeen > now))
            entries.push_back(std::move(*entry));
    return entries;
}

} // namespace aerlo
