#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Noise page's view of the model: the noise limit, how the calibration in use stands and what the page
// says about it, and its removal. The calibration sheet opens through the sheet's own presenter. `changed`
// fires whenever the calibration, the limit, the helper or the fans move.
class NoiseSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(bool isCalibrated READ isCalibrated NOTIFY changed)
    Q_PROPERTY(bool helperReady READ helperReady NOTIFY changed)
    // The calibration in use (a NoiseCalibration) for the picker and the chart; undefined without one.
    Q_PROPERTY(QVariant calibration READ calibration NOTIFY changed)
    // dB above the quietest speed; undefined for no limit.
    Q_PROPERTY(QVariant noiseCap READ noiseCap NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString accuracy READ accuracy NOTIFY changed)
    Q_PROPERTY(QString improveSubtitle READ improveSubtitle NOTIFY changed)
    Q_PROPERTY(QString statusFooter READ statusFooter NOTIFY changed)
    Q_PROPERTY(QString chartFooter READ chartFooter NOTIFY changed)

public:
    explicit NoiseSettings(FanModel& model, QObject* parent = nullptr);

    bool isCalibrated() const;
    bool helperReady() const;
    QVariant calibration() const;
    QVariant noiseCap() const;
    QString summary() const;
    QString accuracy() const;
    QString improveSubtitle() const;
    QString statusFooter() const;
    QString chartFooter() const;

    // Anything that is not a finite number means no limit.
    Q_INVOKABLE void setNoiseCap(const QVariant& limit);
    // The records stay (in Health); the curve, Noise mode and the noise limits go.
    Q_INVOKABLE void removeCalibration();

    Q_SIGNAL void changed();

private:
    // Asked each time, as the default input can change under the app.
    std::string microphone() const;

    FanModel& model_;
};

} // namespace aerlo
