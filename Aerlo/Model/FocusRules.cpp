/*
 * Keeps the Focus rule in the user defaults and mirrors what the desktop reports about Focus.
 * FocusRule::load fills a rule key by key, falling back to a default where a key is missing, and
 * save writes the same keys back. FocusMonitor turns the authorisation into an access level and
 * reports a Focus only while access is allowed.
 */
#include "Model/FocusRules.h"

#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

namespace key {
const SettingsKey enabled{"focusRuleEnabled"};
const SettingsKey speedLimit{"focusSpeedLimit"};
const SettingsKey responsiveness{"focusResponsiveness"};
const SettingsKey noiseLimit{"focusNoiseLimit"};
} // namespace key

FocusMonitor::Access accessFor(FocusAuthorization authorization) {
    switch (authorization) {
    case FocusAuthorization::authorized: return FocusMonitor::Access::allowed;
    case FocusAuthorization::notDetermined: return FocusMonitor::Access::notDetermined;
    case FocusAuthorization::denied:
    case FocusAuthorization::restricted: break;
    }
    return FocusMonitor::Access::denied;
}

} // namespace

FocusRule FocusRule::load(const UserDefaults& defaults) {
    FocusRule rule;
    rule.isEnabled = defaults.boolean(key::enabled).value_or(false);
    if (auto stored = defaults.real(key::speedLimit)) rule.speedLimit = std::clamp(*stored, 0.2, 1.0);
    // A missing or unknown number gives gradual, the same as a stored 1.
    switch (defaults.integer(key::responsiveness).value_or(1)) {
    case 0: rule.responsiveness = Responsiveness::automatic; break;
    case 2: rule.responsiveness = Responsiveness::fast; break;
    default: rule.responsiveness = Responsiveness::gradual;
    }
    rule.noiseLimit = defaults.real(key::noiseLimit);
    return rule;
}

void FocusRule::save(UserDefaults& defaults) const {
    defaults.set(key::enabled, isEnabled);
    defaults.set(key::speedLimit, speedLimit);
    defaults.set(key::responsiveness, static_cast<int>(responsiveness));
    // An absent limit is stored as a missing key, which load reads back as no limit.
    if (noiseLimit && std::isfinite(*noiseLimit)) defaults.set(key::noiseLimit, *noiseLimit);
    else defaults.remove(key::noiseLimit);
}

FocusMonitor::FocusMonitor(std::shared_ptr<FocusStatus> status, QObject* parent)
    : QObject(parent), status_(std::move(status)) {
    access_ = status_ ? accessFor(status_->authorizationStatus()) : Access::denied;
}

void FocusMonitor::refresh() {
    setAccess(status_ ? accessFor(status_->authorizationStatus()) : Access::denied);
    // Access must be set first. It is denied without a status, so the null pointer is not reached
    // here.
    setIsFocused(access_ == Access::allowed && status_->isFocused());
}

QCoro::Task<> FocusMonitor::requestAccess() {
    if (status_) {
        auto [answered, promise] = Pending<FocusAuthorization>::make();
        status_->requestAuthorization([promise](FocusAuthorization status) { promise.finish(status); });
        co_await tasks_(answered);
    }
    // The answer only ends the wait; refresh reads the authorisation itself.
    refresh();
}

} // namespace aerlo
