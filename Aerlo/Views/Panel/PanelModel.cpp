/*
 * Turns the app model into plain values for QML and passes the controls' requests back to it.
 * Change signals of the FanModel and its Focus object all lead to one slot, which reads the
 * properties through Qt's meta-object system, compares them with the copies kept from last time
 * and emits the signals of those that moved. While the window is hidden the slot only notes that
 * something changed, and going live again runs it once. Requests take the other way, and those
 * naming a fan or carrying a number to set are checked before they reach the model.
 */
#include "Views/Panel/PanelModel.h"

#include "Helper/HelperClient.h"
#include "Model/FanModel.h"
#include "Platform/JsonCoding.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Views/Kit/ViewValues.h"
#include "Platform/SettingsKey.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <cmath>

namespace aerlo {
namespace {

const SettingsKey showIndividualFansKey{"showIndividualFans"};

QVariant optional(const std::optional<double>& value) {
    // A value that is not finite becomes undefined just like an absent one, so QML has a single
    // case of "no reading" to handle.
    if (!value || !std::isfinite(*value)) return {};
    return *value;
}

QString text(const std::optional<std::string>& value) { return value ? QString::fromStdString(*value) : QString(); }

template <class E> QString raw(E value) { return QString::fromUtf8(json::rawValue(value).data()); }

// Calls `slot` of `panel` on every change signal of `source`.
void forwardChanges(const QObject& source, PanelModel& panel, const QMetaMethod& slot) {
    const QMetaObject* meta = source.metaObject();
    // Starts at the class's own methods, leaving out inherited ones. A signal is picked up only if
    // it takes no parameters and its name ends in "Changed"; one declared otherwise on the model
    // would not refresh the panel.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0 &&
            method.name().endsWith("Changed"))
            QObject::connect(&source, method, &panel, slot);
    }
}

// The properties compared after each change of the model: all but `isLive`, which is the window's.
bool isTold(const QMetaProperty& property) {
    // A constant property has no notify signal and is skipped by the first test. The signal of
    // `isLive` is emitted by setIsLive itself.
    return property.hasNotifySignal() && qstrcmp(property.name(), "isLive") != 0;
}

} // namespace

PanelModel::PanelModel(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    const QMetaObject* meta = metaObject();
    // Every property gets an entry, even those that are not compared, because tellChanges finds an
    // entry by the property's index. The values read here are the baseline, so nothing is told
    // until something differs from them.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) told_.append(meta->property(i).read(this));
    // The slot is looked up by its text signature, so renaming tellChanges or changing its
    // parameters must be repeated here; the compiler would not notice a mismatch.
    const QMetaMethod slot = meta->method(meta->indexOfSlot("tellChanges()"));
    forwardChanges(model_, *this, slot);
    forwardChanges(model_.focus(), *this, slot);
}

void PanelModel::setIsLive(bool live) {
    if (live == isLive_) return;
    isLive_ = live;
    Q_EMIT isLiveChanged();
    // Catches up only if a change came in while the window was hidden. The flag must already be
    // set by now, or tellChanges would just mark the panel stale again.
    if (isLive_ && isStale_) tellChanges();
}

void PanelModel::tellChanges() {
    if (!isLive_) {
        isStale_ = true;
        return;
    }
    isStale_ = false;
    const QMetaObject* meta = metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!isTold(property)) continue;
        QVariant value = property.read(this);
        QVariant& told = told_[i - meta->propertyOffset()];
        // Lists compare by content, so one fan's new reading makes the whole fan list count as
        // changed, while an identical list stays silent.
        if (value == told) continue;
        // Stored before the signal goes out, so a handler that leads back into this method finds
        // the new value and does not tell it twice.
        told = std::move(value);
        property.notifySignal().invoke(this);
    }
}

bool PanelModel::helperIsSystemService() const {
    return model_.helper().service().setup().mode == ServiceMode::system;
}

QString PanelModel::helperStatus() const {
    // Gives the enumerator's own name, which PanelLogic::helperBanner compares with its literals.
    return QString::fromLatin1(QMetaEnum::fromType<FanModel::HelperStatus>().valueToKey(int(model_.helperStatus())));
}

QString PanelModel::errorMessage() const { return text(model_.errorMessage()); }

QString PanelModel::saveProblem() const { return text(model_.saveProblem()); }
QString PanelModel::settingsNotice() const { return text(model_.settingsNotice()); }
bool PanelModel::hasLoaded() const { return model_.hasLoaded(); }
bool PanelModel::smcUnreachable() const { return model_.smcUnreachable(); }
QString PanelModel::smcAddress() const { return QString::fromStdString(Paths::smcSocket().string()); }

QVariantList PanelModel::fans() const {
    QVariantList list;
    for (const Fan& fan : model_.fans())
        list << QVariantMap{{QStringLiteral("id"), fan.id},           {QStringLiteral("actual"), fan.actual},
                            {QStringLiteral("minimum"), fan.minimum}, {QStringLiteral("maximum"), fan.maximum},
                            {QStringLiteral("target"), fan.target},   {QStringLiteral("isManual"), fan.isManual}};
    return list;
}

QString PanelModel::controlMode() const { return raw(model_.controlMode()); }

void PanelModel::setControlMode(const QString& mode) {
    // A word that names no control mode is ignored and the current mode stays.
    if (const auto value = json::fromRawValue<ControlMode>(mode.toStdString())) model_.setControlMode(*value);
}

QString PanelModel::temperatureSource() const {
    return QString::fromStdString(sourceWord(int(model_.temperatureSource())));
}

QString PanelModel::temperatureUnit() const { return raw(model_.temperatureUnit()); }
QVariant PanelModel::currentTemperature() const { return optional(model_.currentTemperature()); }
QVariant PanelModel::cpuTemperature() const { return optional(model_.cpuTemperature()); }
double PanelModel::targetTemperature() const { return model_.targetTemperature(); }
bool PanelModel::isHoldingTemperature() const { return model_.isHoldingTemperature(); }
QString PanelModel::holdStatusText() const { return text(model_.holdStatusText()); }
bool PanelModel::hasNoiseCalibration() const { return model_.noiseCalibration().has_value(); }

QVariant PanelModel::noiseCalibration() const {
    if (!model_.noiseCalibration()) return {};
    return QVariant::fromValue(*model_.noiseCalibration());
}

// 0 stands for "no calibration"; PanelLogic::noiseSliderUpper raises it so the slider keeps a
// range.
double PanelModel::noiseRange() const { return model_.noiseCalibration() ? model_.noiseCalibration()->range() : 0; }
double PanelModel::noiseTarget() const { return model_.noiseTarget(); }
bool PanelModel::holdsNoise() const { return model_.holdsNoise(); }
bool PanelModel::isCalibrating() const { return model_.isCalibrating(); }
QVariant PanelModel::currentNoiseLevel() const { return optional(model_.currentNoiseLevel()); }

QVariant PanelModel::noiseCeiling() const {
    const auto ceiling = model_.noiseCeiling();
    // Undefined both when no ceiling is in force and when its level is not a finite number.
    return ceiling ? optional(ceiling->decibels) : QVariant();
}

bool PanelModel::noiseCeilingByFocus() const {
    const auto ceiling = model_.noiseCeiling();
    return ceiling && ceiling->isFocus;
}

QString PanelModel::limitNotes() const { return QString::fromStdString(model_.limitNotes()); }
QString PanelModel::limitSummary() const { return text(model_.limitSummary()); }
double PanelModel::speedLimit() const { return model_.speedLimit(); }
bool PanelModel::isLimitedByFocus() const { return model_.isLimitedByFocus(); }
bool PanelModel::isFocusRuleActive() const { return model_.isFocusRuleActive(); }
double PanelModel::focusSpeedLimit() const { return model_.focusRule().speedLimit; }

bool PanelModel::showIndividualFans() const {
    // The rows stay collapsed until a choice has been stored.
    return model_.defaults().boolean(showIndividualFansKey).value_or(false);
}

void PanelModel::setShowIndividualFans(bool show) {
    // An unchanged value is skipped only if it is already stored: choosing false for the first
    // time equals the default but is still written.
    if (show == showIndividualFans() && model_.defaults().contains(showIndividualFansKey)) return;
    model_.defaults().set(showIndividualFansKey, show);
    tellChanges();
}

void PanelModel::setAvailableVersion(const QString& version) {
    if (version == availableVersion_) return;
    availableVersion_ = version;
    // The version is kept in this object, so no signal of the model announces it. Going through
    // tellChanges instead of emitting directly keeps a hidden window silent until it is shown.
    tellChanges();
}

const Fan* PanelModel::fanWithId(int id) const {
    for (const Fan& fan : model_.fans())
        if (fan.id == id) return &fan;
    // Null for an id that no fan has, for instance from a row whose fan is gone; the callers then
    // do nothing.
    return nullptr;
}

void PanelModel::returnToAuto() { model_.returnToAuto(); }

void PanelModel::setAllFans(double fraction) {
    // Arithmetic on undefined in QML gives NaN, which is dropped here. A finite fraction is passed
    // on as it is, without clamping to 0…1.
    if (std::isfinite(fraction)) model_.setAllFans(fraction);
}

void PanelModel::setFanSpeed(int fanId, double rpm) {
    // Both the fan and the number must hold up; a finite speed outside the fan's limits is still
    // handed to the model unchanged.
    if (const Fan* fan = fanWithId(fanId); fan != nullptr && std::isfinite(rpm)) model_.setFanSpeed(*fan, rpm);
}

void PanelModel::setFanAuto(int fanId) {
    if (const Fan* fan = fanWithId(fanId)) model_.setFanAuto(*fan);
}

void PanelModel::holdTemperature(double celsius) {
    // Passes the value on unclamped; clampedTargetTemperature is a separate call that only
    // computes and starts no hold.
    if (std::isfinite(celsius)) model_.holdTemperature(celsius);
}

double PanelModel::clampedTargetTemperature(double celsius) const { return model_.clampedTargetTemperature(celsius); }

void PanelModel::setNoiseTarget(double decibels) {
    if (std::isfinite(decibels)) model_.setNoiseTarget(decibels);
}

void PanelModel::installHelper() { model_.installHelper(); }

void PanelModel::openNoiseSettings() {
    // The tab and path are set before the window is requested, so the destination is already in
    // place when the app acts on the signal.
    model_.setSettingsTab(SettingsTab::fanControl);
    model_.setSettingsPath({SettingsDestination::noise});
    Q_EMIT windowRequested(QStringLiteral("settings"));
}

} // namespace aerlo
