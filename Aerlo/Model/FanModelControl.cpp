// The control actions: every way the user changes how the fans are driven, and the one gate to the helper.
#include "Model/FanModel.h"

#include "Model/ControlTexts.h"
#include "Model/FailureTexts.h"
#include "Model/SettingsKeys.h"
#include "Noise/Curve.h"
#include "Platform/UserDefaults.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// The answer of a send its asker stopped (a press answered meanwhile); never shown.
const std::string notSent = "not sent";

// Whether a call answered this way may have moved a fan: not when the client never reached the helper, nor when
// the helper refused before touching the fans (its checks of the SMC, the fan, the value and the Mac's heat).
bool mayHaveActed(const std::optional<std::string>& answer) {
    if (!answer) return true;
    using Kind = HelperFailure::Kind;
    switch (helperFailureOf(*answer).kind) {
    case Kind::notRunning:
    case Kind::foreignSocket:
    case Kind::notPermitted:
    case Kind::connectFailed:
    case Kind::smcUnavailable:
    case Kind::noSuchFan:
    case Kind::fanLimitsUnreadable:
    case Kind::thermalPressure:
    case Kind::noSensor:
    case Kind::invalidTemperature:
    case Kind::invalidProfile:
    case Kind::fanCountUndecodable:
    case Kind::fanCountImplausible: return false;
    default: return true;
    }
}

// A change the user made: in the window, the menu, the widget or Settings (another source or responsiveness).
bool isUsersChange(ControlTrigger trigger) {
    return trigger == ControlTrigger::window || trigger == ControlTrigger::menu || trigger == ControlTrigger::widget ||
           trigger == ControlTrigger::settings;
}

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

void FanModel::keepAutoUntilHelperAnswers(const std::string& change) {
    ControlLog::record(defaults_, change, controlTrigger);
    setHoldsNoise(false);
    saveHoldsTemperature(false);
    clearManualSpeeds();
    autoAwaitsHelper = true;
}

void FanModel::returnToAuto() {
    if (helperStatus_ == HelperStatus::notResponding) {
        keepAutoUntilHelperAnswers(controlText::automatic);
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
    auto [done, turn] = Pending<bool>::make();
    const auto previous = std::exchange(lastSend_, done);
    co_await tasks_(previous);
    const auto sent = co_await perform(operation, wanted);
    // Refused, or let go by its asker, once a part of it may have reached the fans: withdrawn before the turn is
    // handed on, so no later change comes between the two and none is undone by it. The asker has its answer
    // meanwhile: however long the withdrawal takes, the helper's reply is what it answers.
    if (wanted && (sent.answer || !wanted()) && sent.mayHaveActed) withdrawFailedChange(turn);
    else turn.finish(true);
    co_return sent.answer;
}

QCoro::Task<> FanModel::withdrawFailedChange(Pending<bool>::Promise turn) {
    const auto handOn = qScopeGuard([&turn] { turn.finish(true); });
    // The saved control again, sent as it is and neither logged nor shown: nothing the user asked for changed.
    if (saved.holdsTemperature) {
        co_await perform(SendOperation::holdTarget(holdFor(targetTemperature_)), {});
        co_return;
    }
    if (saved.manualSpeeds.empty() || fans_.empty()) {
        co_await perform(SendOperation::allFansAuto(), {});
        co_return;
    }
    for (const auto& fan : fans_)
        if (!saved.manualSpeeds.contains(fan.id)) co_await perform(SendOperation::fanAutomatic(fan.id), {});
    // One call per fan, so a refusal for one leaves the others their speed.
    for (const auto& [id, rpm] : limitedSavedSpeeds(fans_, saved.manualSpeeds, speedLimit()))
        co_await perform(SendOperation::fanSpeed(id, rpm), {});
}

QCoro::Task<> FanModel::runSend(SendOperation operation) {
    const bool usersChange = isUsersChange(controlTrigger);
    const auto answer = co_await sendInTurn(std::move(operation));
    // A refused press saved nothing, so the saved control taking effect (a restore, a resume) answers nothing it
    // asked: its error stays until the user's next change or another error. Any other success clears the error.
    const bool leavesPressRefusal = !answer && !usersChange && refusalShown && errorMessage_ == refusalShown;
    if (!leavesPressRefusal) {
        setErrorMessage(failureTexts::shown(answer));
        refusalShown.reset();
    }
    if (answer) sharing_->noteEvent(UsageSharing::Event::helperError);
    if (answer && helperFailureOf(*answer).isUnavailable()) co_await checkHelper();
    co_await refreshAndPublish();
}

QCoro::Task<> FanModel::refreshAndPublish() {
    co_await refresh();
    publishWidgetSnapshot(true);
}

QCoro::Task<FanModel::SendOutcome> FanModel::perform(const SendOperation& operation,
                                                     const std::function<bool()>& wanted) {
    // Not sent: the one who asked has been answered meanwhile.
    if (wanted && !wanted()) co_return SendOutcome{notSent, false};
    auto& client = helper();
    std::optional<std::string> answer;
    switch (operation.kind) {
    case SendOperation::Kind::allAuto: answer = co_await tasks_(client.setAllAuto()); break;
    case SendOperation::Kind::speeds: {
        bool acted = false;
        for (const auto& [fan, rpm] : operation.speeds) {
            if (wanted && !wanted()) co_return SendOutcome{notSent, acted};
            auto refused = co_await tasks_(client.setFan(fan, rpm));
            noteAnswer(refused);
            if (refused) co_return SendOutcome{refused, acted || mayHaveActed(refused)};
            acted = true;
        }
        co_return SendOutcome{std::nullopt, acted};
    }
    case SendOperation::Kind::fanAuto: answer = co_await tasks_(client.setAuto(operation.fan)); break;
    case SendOperation::Kind::hold: {
        const auto& hold = operation.hold;
        answer = co_await tasks_(client.holdTarget(hold.target, hold.source, hold.responsiveness, hold.speedLimit));
        break;
    }
    }
    noteAnswer(answer);
    co_return SendOutcome{answer, mayHaveActed(answer)};
}

void FanModel::noteAnswer(const std::optional<std::string>& answer) {
    if (!answer || !helperFailureOf(*answer).isUnavailable()) helperAnswered();
}

void FanModel::helperAnswered() {
    // Saying the helper is silent is no longer true; any other error stands.
    if (errorMessage_ != helperSilentText()) return;
    setErrorMessage(std::nullopt);
    if (hasLoaded_) publishWidgetSnapshot(true);
}

QCoro::Task<> FanModel::uninstallHelper() {
    co_await tasks_(helper().setAllAuto());
    co_await tasks_(helper().uninstall());
}

} // namespace aerlo
