// The control actions: every way the user changes how the fans are driven, and the one gate to the helper.
#include "Model/FanModel.h"

#include "Model/ControlTexts.h"
#include "Model/FailureTexts.h"
#include "Model/SettingsKeys.h"
#include "Noise/Curve.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// The answer of a send its asker stopped (a press answered meanwhile); never shown.
const std::string notSent = "not sent";

} // namespace

void FanModel::saveHoldsTemperature(bool holds) {
    saved.holdsTemperature = holds;
    defaults_.set(settingsKey::holdsTemperature, holds);
}

void FanModel::clearManualSpeeds() {
    saved.manualSpeeds.clear();
    saved.saveManualSpeeds(defaults_);
}

SendOperation::Hold FanModel::holdFor(double target) const {
    const auto responsiveness = isFocusRuleActive() ? focusRule_.responsiveness : responsiveness_;
    return {target, temperatureSource_, responsiveness, speedLimit()};
}

void FanModel::keepAutoUntilHelperAnswers() {
    ControlLog::record(defaults_, controlText::automatic, controlTrigger);
    setHoldsNoise(false);
    saveHoldsTemperature(false);
    clearManualSpeeds();
    autoAwaitsHelper = true;
}

void FanModel::returnToAuto() {
    if (helperStatus_ == HelperStatus::notResponding) {
        keepAutoUntilHelperAnswers();
        return;
    }
    if (helperStatus_ != HelperStatus::ready) return;
    ControlLog::record(defaults_, controlText::automatic, controlTrigger);
    setHoldsNoise(false);
    saveHoldsTemperature(false);
    clearManualSpeeds();
    sendToHelper(SendOperation::allFansAuto());
}

void FanModel::setAllFans(double fraction) {
    if (helperStatus_ != HelperStatus::ready || isCalibrating_ || std::isnan(fraction)) return;
    if (!isApplyingNoise) ControlLog::record(defaults_, controlText::allFans(fraction), controlTrigger);
    saveHoldsTemperature(false);
    setHoldsNoise(false);
    const double share = std::clamp(fraction, 0.0, 1.0);
    std::map<int, double> requested;
    for (const auto& fan : fans_) requested[fan.id] = fan.minimum + share * (fan.maximum - fan.minimum);
    // Entries of fans not present now stay saved.
    for (const auto& [id, rpm] : requested) saved.manualSpeeds[id] = rpm;
    saved.saveManualSpeeds(defaults_);
    sendToHelper(SendOperation::fanSpeeds(limitedSavedSpeeds(fans_, requested, speedLimit())));
}

void FanModel::setFanSpeed(const Fan& fan, double rpm) {
    if (helperStatus_ != HelperStatus::ready || !std::isfinite(rpm)) return;
    ControlLog::record(defaults_, controlText::fanSpeed(fan, rpm), controlTrigger);
    saveHoldsTemperature(false);
    setHoldsNoise(false);
    saved.manualSpeeds[fan.id] = rpm;
    saved.saveManualSpeeds(defaults_);
    sendToHelper(SendOperation::fanSpeeds(limitedSavedSpeeds({fan}, {{fan.id, rpm}}, speedLimit())));
}

void FanModel::setFanAuto(const Fan& fan) {
    if (helperStatus_ != HelperStatus::ready) return;
    const bool endsTemperatureMode = saved.holdsTemperature;
    ControlLog::record(defaults_, controlText::fanAuto(fan, endsTemperatureMode), controlTrigger);
    // The helper hands every fan back when a target was held, so no other fan keeps a speed either.
    if (endsTemperatureMode) saved.manualSpeeds.clear();
    saveHoldsTemperature(false);
    setHoldsNoise(false);
    saved.manualSpeeds.erase(fan.id);
    saved.saveManualSpeeds(defaults_);
    sendToHelper(SendOperation::fanAutomatic(fan.id));
}

void FanModel::holdTemperature(double target) {
    const double held = clampTarget(temperatureSource_, target);
    setTargetTemperature(held);
    storeTargetTemperature(held);
    if (helperStatus_ != HelperStatus::ready) return;
    ControlLog::record(defaults_, temperatureHoldLabel(temperatureSource_, held), controlTrigger);
    setHoldsNoise(false);
    saveHoldsTemperature(true);
    clearManualSpeeds();
    // Whether the helper holds it shows in the next refresh, from the target the helper reports.
    sendToHelper(SendOperation::holdTarget(holdFor(held)));
}

void FanModel::setNoiseTarget(double level) {
    if (!noiseCalibration_ || std::isnan(level)) return;
    const double clamped = std::clamp(level, 0.0, noiseCalibration_->range());
    assignNoiseTarget(clamped);
    defaults_.set(settingsKey::noiseTarget, clamped);
    if (helperStatus_ != HelperStatus::ready || isCalibrating_) return;
    ControlLog::record(defaults_, controlText::noiseLevel(noiseTarget_), controlTrigger);
    double allowed = noiseTarget_;
    if (auto ceiling = noiseCeiling()) allowed = std::min(ceiling->decibels, noiseTarget_);
    // setAllFans writes no entry of its own for this, and caps by the speed limit, which includes the noise limit.
    isApplyingNoise = true;
    setAllFans(largestFractionWithin(*noiseCalibration_, allowed));
    isApplyingNoise = false;
    setHoldsNoise(true);
}

void FanModel::restoreSavedControl() {
    if (holdsNoise_ && noiseCalibration_) {
        setNoiseTarget(noiseTarget_);
        return;
    }
    if (saved.holdsTemperature) {
        ControlLog::record(defaults_, temperatureHoldLabel(temperatureSource_, targetTemperature_), controlTrigger);
        sendToHelper(SendOperation::holdTarget(holdFor(targetTemperature_)));
        return;
    }
    if (saved.manualSpeeds.empty()) return;
    ControlLog::record(defaults_, controlText::savedSpeeds(saved.manualSpeeds), controlTrigger);
    // One send per fan; saved speeds of fans not present now are logged but not sent.
    for (const auto& [id, rpm] : limitedSavedSpeeds(fans_, saved.manualSpeeds, speedLimit()))
        sendToHelper(SendOperation::fanSpeed(id, rpm));
}

void FanModel::sendSpeeds(const std::vector<std::pair<int, double>>& speeds) {
    sendToHelper(SendOperation::fanSpeeds(speeds));
}

std::optional<double> FanModel::currentNoiseLevel() const {
    if (!noiseCalibration_ || fans_.empty()) return std::nullopt;
    double sum = 0;
    for (const auto& fan : fans_) {
        const double span = fan.maximum - fan.minimum;
        sum += span > 0 ? std::clamp((fan.actual - fan.minimum) / span, 0.0, 1.0) : 0;
    }
    const double level = sum / double(fans_.size());
    return Curve(noiseCalibration_->points).level(level) - noiseCalibration_->quietest();
}

void FanModel::sendToHelper(SendOperation operation) {
    if (helperStatus_ != HelperStatus::ready) return;
    // A change the helper takes replaces an Auto kept while it was silent.
    autoAwaitsHelper = false;
    lastControlChange = Date::now();
    runSend(std::move(operation));
}

QCoro::Task<std::optional<std::string>> FanModel::sendInTurn(SendOperation operation, std::function<bool()> wanted) {
    // Each send waits until the one asked for before it is done with the helper, so the helper sees the
    // changes in the user's order: Max then Auto, quickly, ends in Auto and never with a fan left at Max.
    auto [done, finish] = Pending<bool>::make();
    const auto previous = std::exchange(lastSend_, done);
    co_await tasks_(previous);
    const auto answer = co_await perform(operation, wanted);
    finish.finish(true);
    co_return answer;
}

QCoro::Task<> FanModel::withdrawFailedChange() {
    if (holdsNoise_ || saved.holdsTemperature) {
        withTrigger(ControlTrigger::restore, [this] { restoreSavedControl(); });
        co_return;
    }
    if (saved.manualSpeeds.empty() || fans_.empty()) {
        co_await sendInTurn(SendOperation::allFansAuto());
        co_return;
    }
    for (const auto& fan : fans_)
        if (!saved.manualSpeeds.contains(fan.id)) co_await sendInTurn(SendOperation::fanAutomatic(fan.id));
    // Fans with a saved speed get it again.
    withTrigger(ControlTrigger::restore, [this] { restoreSavedControl(); });
}

QCoro::Task<> FanModel::runSend(SendOperation operation) {
    const auto answer = co_await sendInTurn(std::move(operation));
    setErrorMessage(failureTexts::shown(answer));
    if (answer) sharing_->noteEvent(UsageSharing::Event::helperError);
    if (answer && helperFailureOf(*answer).isUnavailable()) co_await checkHelper();
    co_await refresh();
    publishWidgetSnapshot(true);
}

QCoro::Task<std::optional<std::string>> FanModel::perform(const SendOperation& operation,
                                                          const std::function<bool()>& wanted) {
    // Not sent: the one who asked has been answered meanwhile.
    if (wanted && !wanted()) co_return notSent;
    auto& client = helper();
    switch (operation.kind) {
    case SendOperation::Kind::allAuto: co_return co_await tasks_(client.setAllAuto());
    case SendOperation::Kind::speeds:
        for (const auto& [fan, rpm] : operation.speeds) {
            if (wanted && !wanted()) co_return notSent;
            auto refused = co_await tasks_(client.setFan(fan, rpm));
            if (refused) co_return refused;
        }
        co_return std::nullopt;
    case SendOperation::Kind::fanAuto: co_return co_await tasks_(client.setAuto(operation.fan));
    case SendOperation::Kind::hold: {
        const auto& hold = operation.hold;
        co_return co_await tasks_(client.holdTarget(hold.target, hold.source, hold.responsiveness, hold.speedLimit));
    }
    }
    co_return std::nullopt;
}

QCoro::Task<> FanModel::uninstallHelper() {
    co_await tasks_(helper().setAllAuto());
    co_await tasks_(helper().uninstall());
}

} // namespace aerlo
