// What assigning each setting does beyond storing it.
#include "Model/FanModel.h"

#include "Model/FailureTexts.h"
#include "Model/SettingsKeys.h"
#include "Platform/LoginItem.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

// Passes each new value to store along with its change signal, then does what follows from it:
// writing it to the defaults and, in some setters, correcting dependent settings, republishing the
// widget snapshot or sending the running control again. Some setters stop when store returns
// false, others carry on and save either way. Setters also call one another, so losing the noise
// calibration runs on through the noise cap into the limits. Control sent again goes through
// withTrigger, which names the cause while the call runs. The functions at the end shape what the
// helper gets: the thermal profile and the limited fan speeds.
void FanModel::setControlMode(const ControlMode& value) {
    store(controlMode_, value, &FanModel::controlModeChanged);
    defaults_.set(settingsKey::controlMode, std::string(json::rawValue(value)));
}

void FanModel::setTemperatureSource(const TemperatureSource& value) {
    if (!store(temperatureSource_, value, &FanModel::temperatureSourceChanged)) return;
    defaults_.set(settingsKey::temperatureSource, static_cast<int>(value));
    // The target is loaded for the new source before the hold below is issued again, because that
    // hold reads targetTemperature_. In the other order it would carry over the old source's
    // target.
    setTargetTemperature(loadTargetTemperature(value));
    // This setter also saves the clamped value and forces a widget snapshot, so the source change
    // needs no publish of its own.
    setWidgetTargetTemperature(clampTarget(value, widgetTargetTemperature_));
    if (isHoldingTemperature_) withTrigger(ControlTrigger::settings, [this] { holdTemperature(targetTemperature_); });
}

void FanModel::setResponsiveness(const Responsiveness& value) {
    if (!store(responsiveness_, value, &FanModel::responsivenessChanged)) return;
    defaults_.set(settingsKey::responsiveness, static_cast<int>(value));
    if (isHoldingTemperature_) withTrigger(ControlTrigger::settings, [this] { holdTemperature(targetTemperature_); });
}

void FanModel::setAutoOnSleep(const bool& value) {
    store(autoOnSleep_, value, &FanModel::autoOnSleepChanged);
    // The refresh cycle passes the setting on to the helper.
    defaults_.set(settingsKey::autoOnSleep, value);
}

void FanModel::setTemperatureUnit(const TemperatureUnit& value) {
    store(temperatureUnit_, value, &FanModel::temperatureUnitChanged);
    defaults_.set(settingsKey::temperatureUnit, std::string(json::rawValue(value)));
    // Forced, so the snapshot is written even if the last one is under a minute old.
    publishWidgetSnapshot(true);
}

void FanModel::setNoiseCap(const OptionalReal& value) {
    if (!store(noiseCap_, value, &FanModel::noiseCapChanged)) return;
    // A cap that is not finite stays in memory but is stored as no cap.
    if (value && std::isfinite(*value)) defaults_.set(settingsKey::noiseCap, *value);
    else defaults_.remove(settingsKey::noiseCap);
    reapplyLimits();
}

void FanModel::setNoiseCalibration(const std::optional<NoiseCalibration>& value) {
    store(noiseCalibration_, value, &FanModel::noiseCalibrationChanged);
    NoiseCalibration::save(value, defaults_);
    // Without a calibration no noise limit can be measured.
    if (!value) {
        setNoiseCap(std::nullopt);
        // Edited as a copy and assigned through the setter, so whatever hangs on a rule change
        // runs here too.
        auto rule = focusRule_;
        rule.noiseLimit.reset();
        setFocusRule(rule);
    }
}

void FanModel::setHoldsNoise(const bool& value) {
    store(holdsNoise_, value, &FanModel::holdsNoiseChanged);
    defaults_.set(settingsKey::holdsNoise, value);
}

void FanModel::setCalibrationRecords(const std::vector<CalibrationRecord>& value) {
    // Only what is stored counts, so the health report and the curve never lean on a record gone at restart.
    store(calibrationRecords_, CalibrationRecord::newest(value), &FanModel::calibrationRecordsChanged);
    CalibrationRecord::saveAll(calibrationRecords_, defaults_);
    setFanHealth(FanHealthReport(calibrationRecords_, topSpeeds_.topSpeeds()));
    // Before the model has started, the health is computed but not narrated.
    if (started_) narrateFanHealth();
    rescheduleFanCheckReminder();
}

void FanModel::setTopSpeeds(const TopSpeedHistory& value) {
    store(topSpeeds_, value, &FanModel::topSpeedsChanged);
    TopSpeedHistory::save(value, defaults_);
    setFanHealth(FanHealthReport(calibrationRecords_, topSpeeds_.topSpeeds()));
    if (started_) narrateFanHealth();
}

void FanModel::setUsesLearnedCooling(const bool& value) {
    store(usesLearnedCooling_, value, &FanModel::usesLearnedCoolingChanged);
    defaults_.set(settingsKey::usesLearnedCooling, value);
    // The setting decides whether the profile carries its cooling part, so a profile already at
    // hand is sent again in its new shape.
    if (thermalProfile_) sendThermalProfile(*thermalProfile_);
}

void FanModel::setAnticipatesWorkloads(const bool& value) {
    store(anticipatesWorkloads_, value, &FanModel::anticipatesWorkloadsChanged);
    defaults_.set(settingsKey::anticipatesWorkloads, value);
    // The next forecast counts as new and is sent.
    forecastSchedule.reset();
}

void FanModel::setPlusPreference(const PlusPreference& value) {
    store(plusPreference_, value, &FanModel::plusPreferenceChanged);
    savePlusPreference(defaults_, value);
    plusCycle.planNow();
}

void FanModel::setWidgetTargetTemperature(const double& value) {
    store(widgetTargetTemperature_, value, &FanModel::widgetTargetTemperatureChanged);
    // A value that is not finite leaves the previously stored target in place; the noise cap
    // removes its key instead.
    if (std::isfinite(value)) defaults_.set(settingsKey::widgetTargetTemperature, value);
    publishWidgetSnapshot(true);
}

void FanModel::setWidgetSlots(const WidgetSlots& value) {
    store(widgetSlots_, value, &FanModel::widgetSlotsChanged);
    saveWidgetSlots();
}

void FanModel::setKeepsCoolingStandby(const bool& value) {
    store(keepsCoolingStandby_, value, &FanModel::keepsCoolingStandbyChanged);
    defaults_.set(settingsKey::coolingStandby, value);
    refreshLiveActivity();
}

void FanModel::setShowsDockIcon(const bool& value) {
    // Read before store overwrites the field; the comparison below needs the earlier value.
    const bool old = showsDockIcon_;
    store(showsDockIcon_, value, &FanModel::showsDockIconChanged);
    if (value == old) return;
    if (!value && !showsMenuBarIcon_) {
        // Hiding both icons would leave no way back into the app.
        setShowsDockIcon(true);
        return;
    }
    defaults_.set(settingsKey::showsDockIcon, value);
    applyDockIconPolicy();
}

void FanModel::setShowsMenuBarIcon(const bool& value) {
    const bool old = showsMenuBarIcon_;
    store(showsMenuBarIcon_, value, &FanModel::showsMenuBarIconChanged);
    if (value == old) return;
    // The same rule from the other side: with the Dock icon hidden, the menu bar icon goes back
    // on.
    if (!value && !showsDockIcon_) {
        setShowsMenuBarIcon(true);
        return;
    }
    defaults_.set(settingsKey::showsMenuBarIcon, value);
}

void FanModel::applyDockIconPolicy() {
    if (applyActivationPolicy) applyActivationPolicy(showsDockIcon_);
}

void FanModel::setLaunchesAtLogin(const bool& value) {
    const bool old = launchesAtLogin_;
    store(launchesAtLogin_, value, &FanModel::launchesAtLoginChanged);
    // A login item already in the wanted state is not registered or unregistered again.
    if (value == old || loginItem_.isEnabled() == value) return;
    try {
        if (value) loginItem_.registerItem();
        else loginItem_.unregisterItem();
    } catch (const std::exception& error) {
        setErrorMessage(
            tr("Couldn't change Launch at Login: %1").arg(failureTexts::loginItemText(error)).toStdString());
        // The switch shows the real state; this second assignment agrees with it and so changes nothing.
        setLaunchesAtLogin(loginItem_.isEnabled());
    }
}

void FanModel::setSettingsTab(const SettingsTab& value) {
    if (store(settingsTab_, value, &FanModel::settingsTabChanged)) setSettingsPath({});
}

// Sets the trigger for the length of the action and puts the previous one back, even when the
// action throws or calls are nested. Only what runs before the action returns sees it; work put
// off until later finds the restored trigger.
void FanModel::withTrigger(ControlTrigger trigger, const std::function<void()>& action) {
    struct Restore {
        ControlTrigger& field;
        ControlTrigger previous;
        ~Restore() { field = previous; }
    } restore{controlTrigger, controlTrigger};
    controlTrigger = trigger;
    action();
}

bool FanModel::effectiveFeatureSetting(FeatureSwitch which) const {
    return featureInForce(which, which == FeatureSwitch::usesLearnedCooling ? usesLearnedCooling_ : anticipatesWorkloads_,
                          benchmarkSetup);
}

// Without a benchmark setup the stored switch counts. Otherwise the first character answers for
// learned cooling and the last for the other switch: "10" turns learned cooling on and workload
// anticipation off. An empty setup turns both off, and must be caught before front() and back()
// are called.
bool FanModel::featureInForce(FeatureSwitch which, bool stored, const std::optional<std::string>& benchmarkSetup) {
    if (!benchmarkSetup) return stored;
    if (benchmarkSetup->empty()) return false;
    return (which == FeatureSwitch::usesLearnedCooling ? benchmarkSetup->front() : benchmarkSetup->back()) == '1';
}

void FanModel::sendThermalProfile(const ThermalProfile& profile) {
    // Shaped as a copy, so the caller's profile keeps its cooling models for when the switch is
    // turned on again.
    auto shaped = profile;
    if (!effectiveFeatureSetting(FeatureSwitch::usesLearnedCooling)) shaped.cooling.reset();
    else if (shaped.cooling) shaped.cooling = ThermalManifest::helperCoolingModels(*shaped.cooling, thermalManifest_);
    // The client re-sends the remembered profile before every target, so a helper that is not ready yet
    // still gets it in time.
    helper_->rememberProfile(std::move(shaped));
    // The answer is not used: the next hold re-sends the profile anyway.
    if (helperStatus_ == HelperStatus::ready) helper_->setThermalProfile();
}

void FanModel::reapplyLimits() {
    // Noted before the early returns, so the limits count as seen even when nothing can be sent
    // now.
    lastLimits = {isFocusRuleActive(), speedLimit()};
    if (helperStatus_ != HelperStatus::ready || isCalibrating_ || isAsleep) return;
    if (isHoldingTemperature_) {
        withTrigger(ControlTrigger::focus, [this] { holdTemperature(targetTemperature_); });
        return;
    }
    if (holdsNoise_) {
        withTrigger(ControlTrigger::focus, [this] { setNoiseTarget(noiseTarget_); });
        return;
    }
    // A saved temperature hold takes precedence over saved speeds, even while no hold is running.
    if (saved.manualSpeeds.empty() || saved.holdsTemperature) return;
    // Worked out from the saved speeds rather than the fans' present ones, so a loosened limit
    // lets the fans rise again.
    withTrigger(ControlTrigger::focus,
                [this] { sendSpeeds(limitedSavedSpeeds(fans_, saved.manualSpeeds, speedLimit())); });
}

std::vector<std::pair<int, double>> FanModel::limitedSavedSpeeds(const Fans& fans,
                                                                 const std::map<int, double>& savedSpeeds,
                                                                 double speedLimit) {
    // A limit of zero, below zero or not a number gives a share of 0, which caps a fan at its
    // minimum; one above 1 counts as 1.
    const double share = speedLimit > 0 ? std::min(speedLimit, 1.0) : 0;
    std::vector<std::pair<int, double>> speeds;
    for (const auto& fan : fans) {
        auto saved = savedSpeeds.find(fan.id);
        // A fan without a saved speed is left out of the command.
        if (saved == savedSpeeds.end()) continue;
        const double speed = saved->second;
        // A fan saved at full speed stays there: Max is never limited.
        const bool isMax = speed >= fan.maximum - 1;
        // The share applies to the range above the minimum. For a fan from 1200 to 6000 and a
        // limit of 0.5 the cap is 1200 + 4800 * 0.5 = 3600: a saved 4500 becomes 3600, 3000 stays,
        // and 5999 passes as full speed.
        speeds.emplace_back(fan.id, isMax ? speed : std::min(speed, fan.minimum + (fan.maximum - fan.minimum) * share));
    }
    return speeds;
}

} // namespace aerlo
