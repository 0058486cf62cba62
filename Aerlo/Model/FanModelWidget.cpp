// The desktop widget's side of the model: the button slots, the snapshot it reads and the quick actions its
// buttons run.
#include "Model/FanModel.h"

#include "Model/FailureTexts.h"
#include "Model/SettingsKeys.h"
#include "Platform/UserDefaults.h"

#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace aerlo {

std::vector<std::optional<QuickAction>> FanModel::quickActionSlots(WidgetSize size) const {
    const auto stored = widgetSlots_.find(size);
    auto list = stored != widgetSlots_.end() ? stored->second : QuickAction::defaultSlots(size);
    list.resize(std::size_t(slotCount(size)));
    return list;
}

void FanModel::setQuickActionSlot(const std::optional<QuickAction>& action, int index, WidgetSize size) {
    auto list = quickActionSlots(size);
    if (index < 0 || index >= int(list.size())) return;
    list[std::size_t(index)] = action;
    auto all = widgetSlots_;
    all[size] = std::move(list);
    setWidgetSlots(all);
}

void FanModel::saveWidgetSlots() {
    std::map<std::string, std::vector<std::optional<QuickAction>>> byName;
    for (const auto& [size, list] : widgetSlots_) byName[std::string(json::rawValue(size))] = list;
    try {
        defaults_.set(settingsKey::widgetSlots, json::toJson(byName));
    } catch (const json::EncodingError&) {
        // A value that is not a number: the previous slots stay stored, these live in memory.
    }
    publishWidgetSnapshot(true);
}

bool FanModel::allFansAtFraction(double fraction) const {
    return !fans_.empty() && std::all_of(fans_.begin(), fans_.end(), [fraction](const Fan& fan) {
        const double span = fan.maximum - fan.minimum;
        const double level = span > 0 ? std::clamp((fan.target - fan.minimum) / span, 0.0, 1.0) : 0;
        return fan.isManual && std::abs(level - fraction) <= 0.03;
    });
}

WidgetActionItem FanModel::widgetActionItem(const QuickAction& slot) const {
    const bool someManual = std::any_of(fans_.begin(), fans_.end(), [](const Fan& fan) { return fan.isManual; });
    // Selected is the action in force: a hold or a noise target is neither Auto (before its first fan turns
    // manual) nor Max (when it drives the fans to the top).
    const bool holding = isHoldingTemperature_ || holdsNoise_;
    switch (slot.action) {
    case WidgetAction::automatic:
        return {slot.action, std::nullopt, tr("Auto").toStdString(), "fan", !holding && !someManual};
    case WidgetAction::maximum:
        return {slot.action, std::nullopt, tr("Max").toStdString(), "wind", !holding && allFansAtMax()};
    case WidgetAction::hold: {
        const double target = clampTarget(temperatureSource_, slot.value.value_or(widgetTargetTemperature_));
        return {slot.action, target,
                tr("Hold %1").arg(QString::fromStdString(formatDegrees(target, temperatureUnit_))).toStdString(),
                "thermometer.medium",
                isHoldingTemperature_ && std::abs(targetTemperature_ - target) < 0.5};
    }
    case WidgetAction::speed: {
        const double given = slot.value.value_or(0.5);
        const double fraction = std::isfinite(given) ? std::clamp(given, 0.0, 1.0) : 0.5;
        return {slot.action, fraction, formatPercent(fraction), "gauge.with.dots.needle.50percent",
                !isHoldingTemperature_ && !holdsNoise_ && allFansAtFraction(fraction)};
    }
    case WidgetAction::noise: {
        const double level = slot.value.value_or(3);
        return {slot.action, level, tr("+%1 dB").arg(std::llround(level)).toStdString(), "waveform",
                holdsNoise_ && std::abs(noiseTarget_ - level) < 0.5};
    }
    }
    return {};
}

std::vector<double> FanModel::recentTemperatures() const {
    std::vector<double> temperatures;
    for (const auto& sample : widgetSamples) temperatures.push_back(sample.temperature);
    return temperatures;
}

WidgetSnapshot FanModel::widgetSnapshot(Date now) const {
    WidgetSnapshot snapshot;
    snapshot.date = now;
    if (const auto t = currentTemperature(); t && std::isfinite(*t)) snapshot.temperature = t;
    snapshot.source = displayName(temperatureSource_);
    snapshot.sourceID = static_cast<int>(temperatureSource_);
    snapshot.fahrenheit = temperatureUnit_ == TemperatureUnit::fahrenheit;
    for (const auto& fan : fans_) snapshot.fans.push_back({fan.id, fan.actual});
    snapshot.samples = widgetSamples;
    const bool someManual = std::any_of(fans_.begin(), fans_.end(), [](const Fan& fan) { return fan.isManual; });
    snapshot.mode = isHoldingTemperature_ ? "Hold" : allFansAtMax() ? "Max" : someManual ? "Manual" : "Auto";
    snapshot.target = widgetTargetTemperature_;
    snapshot.canControl = helperStatus_ == HelperStatus::ready;
    snapshot.error = errorMessage_;
    if (isHoldingTemperature_) snapshot.heldTarget = targetTemperature_;
    auto& actions = snapshot.actions.emplace();
    for (auto size : allWidgetSizes) {
        auto& items = actions[std::string(json::rawValue(size))];
        for (const auto& slot : quickActionSlots(size))
            if (slot) items.push_back(widgetActionItem(*slot));
    }
    return snapshot;
}

void FanModel::publishWidgetSnapshot(bool force) {
    const Date now = Date::now();
    if (widgetSampleSource != temperatureSource_) {
        widgetSamples.clear();
        widgetSampleSource = temperatureSource_;
    }
    recordWidgetSample(widgetSamples, now, currentTemperature());
    auto snapshot = widgetSnapshot(now);
    if (!force && !now.hasElapsedSince(lastWidgetPublish, 60) && lastWidgetSnapshot &&
        !lastWidgetSnapshot->differsInWhatItShows(snapshot))
        return;
    try {
        snapshot.write();
    } catch (const std::exception&) {
        // No folder, a full disk or a value that is not a number: the next pass tries again.
        return;
    }
    lastWidgetPublish = now;
    lastWidgetSnapshot = std::move(snapshot);
    if (reloadWidget_) reloadWidget_();
}

void FanModel::publishHandedBackWidgetSnapshot() {
    try {
        widgetSnapshot(Date::now()).handedBack().write();
    } catch (const std::exception&) {
        return; // the widget turns the old snapshot stale in time
    }
    if (reloadWidget_) reloadWidget_();
}

std::string FanModel::helperSilentText() {
    return tr("Aerlo's helper isn't answering. Try again in a moment.").toStdString();
}

FanModel::WidgetActionDone FanModel::boundWidgetAnswer(WidgetActionDone done) {
    auto pending = std::make_shared<WidgetActionDone>(std::move(done));
    // A press that does not start (one runs) is answered at once, so one still unanswered here is the one running.
    QTimer::singleShot(std::chrono::milliseconds(std::lround(widgetActionBound * 1000)), this, [this, pending] {
        auto answer = std::exchange(*pending, nullptr);
        if (!answer) return;
        const auto waited = widgetActionWaitsFor;
        widgetActionInProgress = false;
        widgetActionWaitsFor = WidgetActionWait::nothing;
        ++widgetActionNumber;
        // Settled here, as a press that fails is: the press let go never touches it again, so a later press keeps
        // the refresh from restoring in its middle.
        if (waited != WidgetActionWait::nothing) didRestore = didRestoreBeforePress;
        switch (waited) {
        case WidgetActionWait::nothing: answer(std::nullopt); return; // the helper took the change
        case WidgetActionWait::mac:
            answer(WidgetActionError::failed(tr("Your Mac isn't answering. Try again in a moment.").toStdString()));
            return;
        case WidgetActionWait::helper:
            // Shown and published as when the helper call's own deadline ends the wait first; no refusal, it goes
            // once the helper answers again.
            setErrorMessage(helperSilentText());
            refusalShown.reset();
            publishWidgetSnapshot(true);
            answer(WidgetActionError::failed(helperSilentText()));
            return;
        }
    });
    return [pending](std::optional<WidgetActionError> outcome) {
        if (auto answer = std::exchange(*pending, nullptr)) answer(std::move(outcome));
    };
}

QCoro::Task<> FanModel::performWidgetAction(WidgetAction action, std::optional<double> value) {
    // A second press while one runs changes nothing and is no failure: the first one's outcome follows.
    if (widgetActionInProgress) co_return;
    if (value && !std::isfinite(*value))
        throw WidgetActionError::failed(tr("The value must be a number.").toStdString());
    widgetActionInProgress = true;
    widgetActionWaitsFor = WidgetActionWait::helper;
    const int number = ++widgetActionNumber;
    // False once the press was answered at its bound and let go: it takes no further step.
    const auto current = [this, number] { return number == widgetActionNumber; };
    didRestoreBeforePress = std::exchange(didRestore, true);
    bool succeeded = false;
    // Every way out ends the action; one that did not succeed also lets the refresh restore the saved control. A
    // press answered at its bound was settled there.
    const auto settle = qScopeGuard([&] {
        if (!current()) return;
        if (!succeeded) didRestore = didRestoreBeforePress;
        widgetActionInProgress = false;
        widgetActionWaitsFor = WidgetActionWait::nothing;
    });

    if (!started_) start();
    // Within one call's bound: a helper that takes the call and stays silent is not asked twice.
    co_await checkHelper(HelperClient::defaultCallTimeout);
    if (!current()) co_return;
    // Auto needs no readings: it goes to the helper even while the Mac's readings do not come.
    if (action != WidgetAction::automatic) {
        widgetActionWaitsFor = WidgetActionWait::mac;
        co_await refresh();
        if (!current()) co_return;
        widgetActionWaitsFor = WidgetActionWait::helper;
    }
    // The helper handed the fans back for the sleep: they stay with the Mac until the wake, as with every change.
    if (isAsleep)
        throw WidgetActionError::failed(
            tr("Your Mac is asleep, so the fans stay with it. Try again once it wakes.").toStdString());
    if (helperStatus_ == HelperStatus::notResponding) {
        if (action != WidgetAction::automatic) throw WidgetActionError::failed(helperSilentText());
        withTrigger(ControlTrigger::widget,
                    [this] { keepAutoUntilHelperAnswers(std::string(json::rawValue(WidgetAction::automatic))); });
        succeeded = true;
        publishWidgetSnapshot(true);
        throw WidgetActionError::failed(
            tr("Aerlo's helper isn't answering. Auto applies as soon as it answers again.").toStdString());
    }
    if (helperStatus_ == HelperStatus::ready && action != WidgetAction::automatic && fans_.empty() &&
        (smcUnreachable_ || readerError))
        throw WidgetActionError::failed(tr("Your Mac isn't answering. Try again in a moment.").toStdString());
    if (helperStatus_ != HelperStatus::ready || (fans_.empty() && action != WidgetAction::automatic))
        throw WidgetActionError::unavailable();

    const double held = clampTarget(temperatureSource_, value.value_or(widgetTargetTemperature_));
    const double level = value ? std::clamp(*value, 0.0, 1.0) : 0.5;
    std::map<int, double> manualSpeeds;
    std::optional<SendOperation> operation;
    switch (action) {
    case WidgetAction::automatic: operation = SendOperation::allFansAuto(); break;
    case WidgetAction::maximum: {
        std::vector<std::pair<int, double>> speeds;
        for (const auto& fan : fans_) {
            speeds.emplace_back(fan.id, fan.maximum);
            manualSpeeds[fan.id] = fan.maximum;
        }
        operation = SendOperation::fanSpeeds(std::move(speeds));
        break;
    }
    case WidgetAction::hold: operation = SendOperation::holdTarget(holdFor(held)); break;
    case WidgetAction::speed:
        for (const auto& fan : fans_) manualSpeeds[fan.id] = fan.minimum + level * (fan.maximum - fan.minimum);
        operation = SendOperation::fanSpeeds(limitedSavedSpeeds(fans_, manualSpeeds, speedLimit()));
        break;
    case WidgetAction::noise:
        if (!noiseCalibration_)
            throw WidgetActionError::failed(tr("Calibrate Noise mode in Aerlo first").toStdString());
        break;
    }

    std::optional<std::string> answer;
    if (operation) {
        autoAwaitsHelper = false;
        lastControlChange = Date::now();
        // Answered as failed, at the bound or by the helper's refusal, the change never takes effect: what of it
        // may have reached the fans is withdrawn in its turn, and it is neither logged nor saved. A press answered
        // at its bound takes no step after it.
        answer = co_await sendInTurn(*operation, current);
        if (!current()) co_return;
    }
    // Taken by the helper: a press answered at its bound from here on has succeeded.
    if (!answer) widgetActionWaitsFor = WidgetActionWait::nothing;
    // A call the helper took and never answered is said as the bound says it, whichever ended the wait.
    const auto failure = answer ? std::optional(helperFailureOf(*answer)) : std::nullopt;
    const bool helperSilent = failure && failure->kind == HelperFailure::Kind::timedOut;
    setErrorMessage(helperSilent ? std::optional(helperSilentText()) : failureTexts::shown(answer));
    // Only the helper's own reply refuses the press; a silence or a lost link is not true once a send goes through.
    refusalShown = failure && !failure->isUnavailable() ? errorMessage_ : std::nullopt;
    if (answer) {
        // Answered with the reply at once; the pass after it may wait on the withdrawal, and runs on its own.
        publishWidgetSnapshot(true);
        refreshAndPublish();
        throw WidgetActionError::failed(*errorMessage_);
    }

    withTrigger(ControlTrigger::widget, [&] {
        ControlLog::record(defaults_,
                           action == WidgetAction::hold ? temperatureHoldLabel(temperatureSource_, held)
                                                        : std::string(json::rawValue(action)),
                           ControlTrigger::widget);
        saveHoldsTemperature(action == WidgetAction::hold);
        setHoldsNoise(false);
        if (action == WidgetAction::hold) {
            setTargetTemperature(held);
            storeTargetTemperature(held);
        }
        saved.manualSpeeds = manualSpeeds;
        saved.saveManualSpeeds(defaults_);
        if (action == WidgetAction::noise && value) setNoiseTarget(*value);
    });
    succeeded = true;
    co_await refresh();
    publishWidgetSnapshot(true);
}

} // namespace aerlo
