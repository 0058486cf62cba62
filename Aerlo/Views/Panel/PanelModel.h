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
// undefined, enumerations as their names), and the operations its controls call. Every property changes with
// the one `changed` signal, sent whenever any observed field of the model changes, since most of them are
// derived from several fields.
//
// The panel's QML sees only this surface, so its tests drive the views with a plain QML object in its place.
// Actions that belong to the app (windows, updates, quitting) go out as signals for the app to carry out.
class PanelModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its FanModel")

    Q_PROPERTY(QString helperStatus READ helperStatus NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(QVariantList fans READ fans NOTIFY changed)
    Q_PROPERTY(QString controlMode READ controlMode WRITE setControlMode NOTIFY changed)
    Q_PROPERTY(QString temperatureSource READ temperatureSource NOTIFY changed)
    Q_PROPERTY(QString temperatureUnit READ temperatureUnit NOTIFY changed)
    Q_PROPERTY(QVariant currentTemperature READ currentTemperature NOTIFY changed)
    Q_PROPERTY(QVariant cpuTemperature READ cpuTemperature NOTIFY changed)
    Q_PROPERTY(double targetTemperature READ targetTemperature NOTIFY changed)
    Q_PROPERTY(bool isHoldingTemperature READ isHoldingTemperature NOTIFY changed)
    Q_PROPERTY(QString holdStatusText READ holdStatusText NOTIFY changed)
    Q_PROPERTY(bool hasNoiseCalibration READ hasNoiseCalibration NOTIFY changed)
    Q_PROPERTY(QVariant noiseCalibration READ noiseCalibration NOTIFY changed)
    Q_PROPERTY(double noiseRange READ noiseRange NOTIFY changed)
    Q_PROPERTY(double noiseTarget READ noiseTarget NOTIFY changed)
    Q_PROPERTY(bool holdsNoise READ holdsNoise NOTIFY changed)
    Q_PROPERTY(bool isCalibrating READ isCalibrating NOTIFY changed)
    Q_PROPERTY(QVariant currentNoiseLevel READ currentNoiseLevel NOTIFY changed)
    Q_PROPERTY(QVariant noiseCeiling READ noiseCeiling NOTIFY changed)
    Q_PROPERTY(bool noiseCeilingByFocus READ noiseCeilingByFocus NOTIFY changed)
    Q_PROPERTY(QString limitNotes READ limitNotes NOTIFY changed)
    Q_PROPERTY(QString limitSummary READ limitSummary NOTIFY changed)
    Q_PROPERTY(double speedLimit READ speedLimit NOTIFY changed)
    Q_PROPERTY(bool isLimitedByFocus READ isLimitedByFocus NOTIFY changed)
    Q_PROPERTY(bool isFocusRuleActive READ isFocusRuleActive NOTIFY changed)
    Q_PROPERTY(double focusSpeedLimit READ focusSpeedLimit NOTIFY changed)
    Q_PROPERTY(bool showIndividualFans READ showIndividualFans WRITE setShowIndividualFans NOTIFY changed)
    Q_PROPERTY(QString availableVersion READ availableVersion WRITE setAvailableVersion NOTIFY changed)

public:
    explicit PanelModel(FanModel& model, QObject* parent = nullptr);

    QString helperStatus() const;
    QString errorMessage() const;
    bool hasLoaded() const;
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

    // Fan control; each does nothing unless the helper is ready.
    Q_INVOKABLE void returnToAuto();
    Q_INVOKABLE void setAllFans(double fraction);
    Q_INVOKABLE void setFanSpeed(int fanId, double rpm);
    Q_INVOKABLE void setFanAuto(int fanId);
    Q_INVOKABLE void holdTemperature(double celsius);
    Q_INVOKABLE double clampedTargetTemperature(double celsius) const;
    Q_INVOKABLE void setNoiseTarget(double decibels);
    Q_INVOKABLE void installHelper();

    // The app's part.
    Q_INVOKABLE void openLoginItems() { Q_EMIT loginItemsRequested(); }
    Q_INVOKABLE void openWindow(const QString& id) { Q_EMIT windowRequested(id); }
    Q_INVOKABLE void openSettings() { Q_EMIT windowRequested(QStringLiteral("settings")); }
    // The Settings window at Fan Control › Noise, where a calibration starts.
    Q_INVOKABLE void openNoiseSettings();
    Q_INVOKABLE void checkForUpdates() { Q_EMIT updateCheckRequested(); }
    Q_INVOKABLE void quit() { Q_EMIT quitRequested(); }

    Q_SIGNAL void changed();
    // Open (and bring to the front) the window "main" or "settings".
    Q_SIGNAL void windowRequested(const QString& id);
    Q_SIGNAL void loginItemsRequested();
    Q_SIGNAL void updateCheckRequested();
    Q_SIGNAL void quitRequested();

private:
    const Fan* fanWithId(int id) const;

    FanModel& model_;
    QString availableVersion_;
};

} // namespace aerlo
