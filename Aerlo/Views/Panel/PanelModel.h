#pragma once

#include "Model/Fan.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// What the main panel reads of the app model, in values QML holds (fans as maps, a missing reading as
// undefined, enumerations as their names), and the operations its controls call. Most properties derive from
// several fields of the model, so each change of the model compares every property with the value last told
// and notifies those that moved, each through its own signal: a refresh that changes only the readings
// re-evaluates only the bindings that show them.
//
// Each window holds its own panel model and keeps it live only while it is shown: a hidden window's model
// tells nothing, and catches up when it is shown again.
//
// Actions that belong to the app (windows, updates, quitting) go out as signals for the app to carry out.
class PanelModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its FanModel")

    Q_PROPERTY(QString helperStatus READ helperStatus NOTIFY helperStatusChanged)
    // Whether the helper is a system service (installed with an administrator's approval) or runs in the session.
    Q_PROPERTY(bool helperIsSystemService READ helperIsSystemService CONSTANT)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    // Why changes cannot be saved now; empty while they can.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)
    Q_PROPERTY(QString settingsNotice READ settingsNotice NOTIFY settingsNoticeChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    Q_PROPERTY(bool smcUnreachable READ smcUnreachable NOTIFY smcUnreachableChanged)
    Q_PROPERTY(QString smcAddress READ smcAddress NOTIFY smcAddressChanged)
    Q_PROPERTY(QVariantList fans READ fans NOTIFY fansChanged)
    Q_PROPERTY(QString controlMode READ controlMode WRITE setControlMode NOTIFY controlModeChanged)
    Q_PROPERTY(QString temperatureSource READ temperatureSource NOTIFY temperatureSourceChanged)
    Q_PROPERTY(QString temperatureUnit READ temperatureUnit NOTIFY temperatureUnitChanged)
    Q_PROPERTY(QVariant currentTemperature READ currentTemperature NOTIFY currentTemperatureChanged)
    Q_PROPERTY(QVariant cpuTemperature READ cpuTemperature NOTIFY cpuTemperatureChanged)
    Q_PROPERTY(double targetTemperature READ targetTemperature NOTIFY targetTemperatureChanged)
    Q_PROPERTY(bool isHoldingTemperature READ isHoldingTemperature NOTIFY isHoldingTemperatureChanged)
    Q_PROPERTY(QString holdStatusText READ holdStatusText NOTIFY holdStatusTextChanged)
    Q_PROPERTY(bool hasNoiseCalibration READ hasNoiseCalibration NOTIFY hasNoiseCalibrationChanged)
    Q_PROPERTY(QVariant noiseCalibration READ noiseCalibration NOTIFY noiseCalibrationChanged)
    Q_PROPERTY(double noiseRange READ noiseRange NOTIFY noiseRangeChanged)
    Q_PROPERTY(double noiseTarget READ noiseTarget NOTIFY noiseTargetChanged)
    Q_PROPERTY(bool holdsNoise READ holdsNoise NOTIFY holdsNoiseChanged)
    Q_PROPERTY(bool isCalibrating READ isCalibrating NOTIFY isCalibratingChanged)
    Q_PROPERTY(QVariant currentNoiseLevel READ currentNoiseLevel NOTIFY currentNoiseLevelChanged)
    Q_PROPERTY(QVariant noiseCeiling READ noiseCeiling NOTIFY noiseCeilingChanged)
    Q_PROPERTY(bool noiseCeilingByFocus READ noiseCeilingByFocus NOTIFY noiseCeilingByFocusChanged)
    Q_PROPERTY(QString limitNotes READ limitNotes NOTIFY limitNotesChanged)
    Q_PROPERTY(QString limitSummary READ limitSummary NOTIFY limitSummaryChanged)
    Q_PROPERTY(double speedLimit READ speedLimit NOTIFY speedLimitChanged)
    Q_PROPERTY(bool isLimitedByFocus READ isLimitedByFocus NOTIFY isLimitedByFocusChanged)
    Q_PROPERTY(bool isFocusRuleActive READ isFocusRuleActive NOTIFY isFocusRuleActiveChanged)
    Q_PROPERTY(double focusSpeedLimit READ focusSpeedLimit NOTIFY focusSpeedLimitChanged)
    Q_PROPERTY(bool showIndividualFans READ showIndividualFans WRITE setShowIndividualFans NOTIFY showIndividualFansChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion WRITE setAvailableVersion NOTIFY availableVersionChanged)
    // Whether the window showing this model is shown; while not, nothing is told.
    Q_PROPERTY(bool isLive READ isLive WRITE setIsLive NOTIFY isLiveChanged)

public:
    explicit PanelModel(FanModel& model, QObject* parent = nullptr);

    QString helperStatus() const;
    bool helperIsSystemService() const;
    QString errorMessage() const;
    QString saveProblem() const;
    QString settingsNotice() const;
    bool hasLoaded() const;
    bool smcUnreachable() const;
    // Where the SMC is looked for: the simulated Mac's socket.
    QString smcAddress() const;
    QVariantList fans() const;
    QString controlMode() const;
    void setControlMode(const QString& mode);
    QString temperatureSource() const;
    QString temperatureUnit() const;
    QVariant currentTemperature() const;
    QVariant cpuTemperature() const;
    double targetTemperature() const;
    bool isHoldingTemperature() const;
    QString holdStatusText() const;
    bool hasNoiseCalibration() const;
    QVariant noiseCalibration() const;
    double noiseRange() const;
    double noiseTarget() const;
    bool holdsNoise() const;
    bool isCalibrating() const;
    QVariant currentNoiseLevel() const;
    QVariant noiseCeiling() const;
    bool noiseCeilingByFocus() const;
    QString limitNotes() const;
    QString limitSummary() const;
    double speedLimit() const;
    bool isLimitedByFocus() const;
    bool isFocusRuleActive() const;
    double focusSpeedLimit() const;
    // The Speed panel's expansion, stored under "showIndividualFans".
    bool showIndividualFans() const;
    void setShowIndividualFans(bool show);
    QString availableVersion() const { return availableVersion_; }
    void setAvailableVersion(const QString& version);
    bool isLive() const { return isLive_; }
    void setIsLive(bool live);

    // Fan control; each does nothing unless the helper is ready.
    Q_INVOKABLE void returnToAuto();
    Q_INVOKABLE void setAllFans(double fraction);
    Q_INVOKABLE void setFanSpeed(int fanId, double rpm);
    Q_INVOKABLE void setFanAuto(int fanId);
    Q_INVOKABLE void holdTemperature(double celsius);
    Q_INVOKABLE double clampedTargetTemperature(double celsius) const;
    Q_INVOKABLE void setNoiseTarget(double decibels);
    // Registers the helper, asking the administrator's approval; also the needs-approval banner's "Ask Again".
    Q_INVOKABLE void installHelper();

    // The app's part.
    Q_INVOKABLE void openWindow(const QString& id) { Q_EMIT windowRequested(id); }
    Q_INVOKABLE void openSettings() { Q_EMIT windowRequested(QStringLiteral("settings")); }
    // The Settings window at Fan Control › Noise, where a calibration starts.
    Q_INVOKABLE void openNoiseSettings();
    Q_INVOKABLE void checkForUpdates() { Q_EMIT updateCheckRequested(); }
    Q_INVOKABLE void quit() { Q_EMIT quitRequested(); }

    Q_SIGNAL void helperStatusChanged();
    Q_SIGNAL void errorMessageChanged();
    Q_SIGNAL void saveProblemChanged();
    Q_SIGNAL void settingsNoticeChanged();
    Q_SIGNAL void hasLoadedChanged();
    Q_SIGNAL void smcUnreachableChanged();
    Q_SIGNAL void smcAddressChanged();
    Q_SIGNAL void fansChanged();
    Q_SIGNAL void controlModeChanged();
    Q_SIGNAL void temperatureSourceChanged();
    Q_SIGNAL void temperatureUnitChanged();
    Q_SIGNAL void currentTemperatureChanged();
    Q_SIGNAL void cpuTemperatureChanged();
    Q_SIGNAL void targetTemperatureChanged();
    Q_SIGNAL void isHoldingTemperatureChanged();
    Q_SIGNAL void holdStatusTextChanged();
    Q_SIGNAL void hasNoiseCalibrationChanged();
    Q_SIGNAL void noiseCalibrationChanged();
    Q_SIGNAL void noiseRangeChanged();
    Q_SIGNAL void noiseTargetChanged();
    Q_SIGNAL void holdsNoiseChanged();
    Q_SIGNAL void isCalibratingChanged();
    Q_SIGNAL void currentNoiseLevelChanged();
    Q_SIGNAL void noiseCeilingChanged();
    Q_SIGNAL void noiseCeilingByFocusChanged();
    Q_SIGNAL void limitNotesChanged();
    Q_SIGNAL void limitSummaryChanged();
    Q_SIGNAL void speedLimitChanged();
    Q_SIGNAL void isLimitedByFocusChanged();
    Q_SIGNAL void isFocusRuleActiveChanged();
    Q_SIGNAL void focusSpeedLimitChanged();
    Q_SIGNAL void showIndividualFansChanged();
    Q_SIGNAL void availableVersionChanged();
    Q_SIGNAL void isLiveChanged();
    // Open (and bring to the front) the window "main" or "settings".
    Q_SIGNAL void windowRequested(const QString& id);
    Q_SIGNAL void updateCheckRequested();
    Q_SIGNAL void quitRequested();

private:
    const Fan* fanWithId(int id) const;
    // Reads every property and notifies those that differ from what was last told.
    Q_SLOT void tellChanges();

    FanModel& model_;
    QString availableVersion_;
    bool isLive_ = true;
    bool isStale_ = false;
    // The value last told of each property, by its index among this class's properties.
    QVariantList told_;
};

} // namespace aerlo
