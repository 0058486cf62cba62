/*
 * Presents the model's Focus rule, Focus monitor and noise calibration as properties, and turns
 * edits into rule changes. Getters read the model afresh and the rule's setters go through
 * changeRule(). No setter emits changed itself: it comes back through the four signals connected
 * in the constructor, so a change made elsewhere in the model refreshes the page in the same way.
 */
#include "Views/Settings/FocusSettings.h"

#include "Model/FanModel.h"
#include "Views/Kit/ViewValues.h"
#include "Views/Settings/FocusTexts.h"

#include <QCoro/QCoroTask>

namespace aerlo {

FocusSettings::FocusSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    connect(&model_, &FanModel::focusRuleChanged, this, &FocusSettings::changed);
    connect(&model_, &FanModel::noiseCalibrationChanged, this, &FocusSettings::changed);
    connect(&model_.focus(), &FocusMonitor::isFocusedChanged, this, &FocusSettings::changed);
    connect(&model_.focus(), &FocusMonitor::accessChanged, this, &FocusSettings::changed);
}

// Works on a copy of the current rule and hands the whole of it back, so the fields that the
// change leaves alone keep their stored values.
template <class Change> void FocusSettings::changeRule(Change change) {
    FocusRule rule = model_.focusRule();
    change(rule);
    model_.setFocusRule(rule);
}

QString FocusSettings::access() const {
    switch (model_.focus().access()) {
    case FocusMonitor::Access::notDetermined: return QStringLiteral("notDetermined");
    case FocusMonitor::Access::allowed: return QStringLiteral("allowed");
    case FocusMonitor::Access::denied: return QStringLiteral("denied");
    }
    return {};
}

bool FocusSettings::isFocused() const { return model_.focus().isFocused(); }

QString FocusSettings::statusSubtitle() const {
    return focusTexts::statusSubtitle(model_.focus().access(), isFocused(), model_.isFocusRuleActive());
}

QString FocusSettings::statusValue() const {
    return focusTexts::statusValue(model_.focus().access(), isFocused()).value_or(QString());
}

QString FocusSettings::rulesFooter() const { return focusTexts::rulesFooter(); }

bool FocusSettings::isEnabled() const { return model_.focusRule().isEnabled; }

void FocusSettings::setEnabled(bool on) {
    changeRule([on](FocusRule& rule) { rule.isEnabled = on; });
    // Asks only while the answer is still open; with access already allowed or denied, turning the
    // rule on just stores it.
    if (on && model_.focus().access() == FocusMonitor::Access::notDetermined) requestAccess();
}

QStringList FocusSettings::speedOptions() const {
    QStringList titles;
    for (double limit : speedLimits) titles.append(focusTexts::speedLimitTitle(limit));
    return titles;
}

int FocusSettings::speedIndex() const {
    const double stored = model_.focusRule().speedLimit;
    // Compared with a tolerance because the stored limit is a double: 0.8000000001 still gives
    // index 1, while 0.7 is near none of the limits and gives -1.
    for (size_t i = 0; i < speedLimits.size(); ++i)
        if (std::abs(speedLimits[i] - stored) < 1e-9) return int(i);
    return -1;
}

void FocusSettings::setSpeedIndex(int index) {
    // Also drops the -1 that speedIndex() gives for a limit not on offer, so writing that back
    // leaves the stored limit alone.
    if (index < 0 || index >= int(speedLimits.size())) return;
    changeRule([index](FocusRule& rule) { rule.speedLimit = speedLimits[index]; });
}

// The enum's number serves as the index, while the setter looks the index up in allResponsiveness.
// The two agree as long as that array lists the values in numeric order from 0.
int FocusSettings::responsiveness() const { return static_cast<int>(model_.focusRule().responsiveness); }

void FocusSettings::setResponsiveness(int index) {
    if (index < 0 || index >= int(allResponsiveness.size())) return;
    changeRule([index](FocusRule& rule) { rule.responsiveness = allResponsiveness[index]; });
}

bool FocusSettings::isCalibrated() const { return model_.noiseCalibration().has_value(); }
QString FocusSettings::noiseFooter() const { return focusTexts::noiseFooter(isCalibrated()); }

QVariant FocusSettings::calibration() const {
    const auto& calibration = model_.noiseCalibration();
    return calibration ? QVariant::fromValue(*calibration) : QVariant();
}

QVariant FocusSettings::noiseLimit() const {
    const auto limit = model_.focusRule().noiseLimit;
    // Tests whether a limit is present, not its size, so a limit of 0 is passed on as 0 and only a
    // missing one becomes an invalid QVariant.
    return limit ? QVariant(*limit) : QVariant();
}

void FocusSettings::setNoiseLimit(const QVariant& limit) {
    changeRule([value = views::reading(limit)](FocusRule& rule) { rule.noiseLimit = value; });
}

void FocusSettings::requestAccess() { QCoro::connect(model_.focus().requestAccess(), this, [] {}); }

void FocusSettings::calibrate() { model_.setSettingsPath({SettingsDestination::noise}); }

} // namespace aerlo
