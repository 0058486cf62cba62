#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Focus page's view of the model: whether Aerlo may see a Focus and whether one is on, and the Focus rule's
// fields. Each control writes only its own field through the model's rule setter, which saves the rule and
// applies the limits again. `changed` fires whenever the rule, the Focus monitor or the noise calibration moves.
class FocusSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(QString access READ access NOTIFY changed)
    Q_PROPERTY(bool isFocused READ isFocused NOTIFY changed)
    Q_PROPERTY(QString statusSubtitle READ statusSubtitle NOTIFY changed)
    Q_PROPERTY(QString statusValue READ statusValue NOTIFY changed)
    Q_PROPERTY(QString rulesFooter READ rulesFooter CONSTANT)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(QStringList speedOptions READ speedOptions CONSTANT)
    Q_PROPERTY(int speedIndex READ speedIndex WRITE setSpeedIndex NOTIFY changed)
    Q_PROPERTY(int responsiveness READ responsiveness WRITE setResponsiveness NOTIFY changed)
    Q_PROPERTY(bool isCalibrated READ isCalibrated NOTIFY changed)
    Q_PROPERTY(QString noiseFooter READ noiseFooter NOTIFY changed)
    Q_PROPERTY(QVariant calibration READ calibration NOTIFY changed)
    Q_PROPERTY(QVariant noiseLimit READ noiseLimit NOTIFY changed)

public:
    // The speed limits offered, fastest first.
    static constexpr std::array<double, 4> speedLimits{1.0, 0.8, 0.6, 0.4};

    explicit FocusSettings(FanModel& model, QObject* parent = nullptr);

    // "notDetermined", "allowed" or "denied".
    QString access() const;
    bool isFocused() const;
    QString statusSubtitle() const;
    // Empty while access is still to be asked for.
    QString statusValue() const;
    QString rulesFooter() const;
    bool isEnabled() const;
    // Turning the rule on asks for access when it has not been asked for yet.
    void setEnabled(bool on);
    QStringList speedOptions() const;
    // The offered limit stored, or -1 when the stored one is none of them.
    int speedIndex() const;
    void setSpeedIndex(int index);
    int responsiveness() const;
    void setResponsiveness(int index);
    bool isCalibrated() const;
    QString noiseFooter() const;
    // The model's NoiseCalibration for the picker; undefined without one.
    QVariant calibration() const;
    // dB above the quietest speed; undefined for no limit.
    QVariant noiseLimit() const;
    // Anything that is not a finite number means no limit.
    Q_INVOKABLE void setNoiseLimit(const QVariant& limit);

    Q_INVOKABLE void requestAccess();
    // Leaves for the Noise page, where a calibration is made.
    Q_INVOKABLE void calibrate();

    Q_SIGNAL void changed();

private:
    template <class Change> void changeRule(Change change);

    FanModel& model_;
};

} // namespace aerlo
