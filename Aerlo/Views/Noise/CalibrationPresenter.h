#pragma once

#include "Model/FanModel.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The calibration sheet's view of the app model and its calibrator: which of its four states it is in (ready,
// failed, measuring, result), what the progress views and the result show, and the sheet's actions. Every
// property follows the calibrator and the model through one `changed` signal.
class CalibrationPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its FanModel")

    // "" while no sheet is wanted, else the purpose: "calibration", "improvement", "healthCheck".
    Q_PROPERTY(QString sheetPurpose READ sheetPurpose NOTIFY changed)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)
    Q_PROPERTY(bool helperReady READ helperReady NOTIFY changed)
    Q_PROPERTY(bool isCheckingMicrophone READ isCheckingMicrophone NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    // Progress.
    Q_PROPERTY(QVariantMap stage READ stage NOTIFY changed)
    Q_PROPERTY(QVariantMap activity READ activity NOTIFY changed)
    Q_PROPERTY(QVariant currentFraction READ currentFraction NOTIFY changed)
    Q_PROPERTY(QVariantList takes READ takes NOTIFY changed)
    Q_PROPERTY(QVariant liveLevel READ liveLevel NOTIFY changed)
    Q_PROPERTY(bool isClipping READ isClipping NOTIFY changed)
    Q_PROPERTY(QVariantList livePoints READ livePoints NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QVariant remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QVariantList fanRPMs READ fanRPMs NOTIFY changed)
    Q_PROPERTY(QVariant currentRPM READ currentRPM NOTIFY changed)
    Q_PROPERTY(QVariant maxRPM READ maxRPM NOTIFY changed)
    // Result: the calibration (a NoiseCalibration) and its rows {symbol, tint, title, subtitle, value}.
    Q_PROPERTY(QVariant result READ result NOTIFY changed)
    Q_PROPERTY(QVariantList resultRows READ resultRows NOTIFY changed)
    // Microphone section.
    Q_PROPERTY(QString microphoneName READ microphoneName NOTIFY changed)
    Q_PROPERTY(QVariantMap microphoneVerdict READ microphoneVerdict NOTIFY changed)
    Q_PROPERTY(QString inputLevel READ inputLevel NOTIFY changed)
    // {symbol, tint, subtitle} of the "Since Calibrating" row; empty without a drift to show.
    Q_PROPERTY(QVariantMap sinceCalibrating READ sinceCalibrating NOTIFY changed)
    Q_PROPERTY(QString checkError READ checkError NOTIFY changed)

public:
    explicit CalibrationPresenter(FanModel& model, QObject* parent = nullptr);

    QString sheetPurpose() const;
    QString state() const;
    QString failureMessage() const;
    bool helperReady() const;
    bool isCheckingMicrophone() const;
    bool canStart() const;
    QString startText() const;
    QVariantMap stage() const;
    QVariantMap activity() const;
    QVariant currentFraction() const;
    QVariantList takes() const;
    QVariant liveLevel() const;
    bool isClipping() const;
    QVariantList livePoints() const;
    double progress() const;
    QVariant remainingSeconds() const;
    QString note() const;
    QVariantList fanRPMs() const;
    QVariant currentRPM() const;
    QVariant maxRPM() const;
    QVariant result() const;
    QVariantList resultRows() const;
    QString microphoneName() const;
    QVariantMap microphoneVerdict() const;
    QString inputLevel() const;
    QVariantMap sinceCalibrating() const;
    QString checkError() const;

    // {symbol, tint, title, explanation, footer} of a purpose.
    Q_INVOKABLE QVariantMap look(const QString& purpose) const;

    // Opens the sheet for a purpose; while a run is under way it re-opens on that run's purpose instead.
    Q_INVOKABLE void open(const QString& purpose);
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // Cancel, and the confirmed Delete: nothing is stored.
    Q_INVOKABLE void discard();
    Q_INVOKABLE void save();
    Q_INVOKABLE void checkMicrophone();

    // The result's rows, the comparison with the first check worked out from `records` plus the result.
    static QVariantList rowsFor(const NoiseCalibration& result, CalibrationRecord::Purpose purpose,
                                const std::vector<CalibrationRecord>& records, const std::optional<std::string>& note);

    // "Input level 80% · -6.0 dB", either part alone, or what is missing.
    static QString inputLevelText(const std::optional<InputVolume>& volume);
    // How far the microphone's new check reads from the calibration day's, in dB; none without both checks,
    // when they are the same check, or without both offsets.
    static std::optional<double> drift(const std::optional<MicrophoneCheck>& lastCheck,
                                       const std::optional<NoiseCalibration>& calibration);
    static QVariantMap driftRow(double drift);

    Q_SIGNAL void changed();

private:
    FanModel& model_;
    NoiseCalibrator& calibrator_;
};

} // namespace aerlo
