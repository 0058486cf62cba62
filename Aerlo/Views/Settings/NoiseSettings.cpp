/*
 * Turns the fan model's noise state into values and sentences that QML can bind to. Nothing is
 * cached: each getter reads the model afresh, and one shared signal, changed, tells the page to
 * read them all again. Edits go straight to the model and come back through its signals. The model
 * is held by reference, so it must outlive this object.
 */
#include "Views/Settings/NoiseSettings.h"

#include "Model/FanModel.h"
#include "Views/Kit/ViewValues.h"
#include "Views/Settings/NoiseSettingsTexts.h"

namespace aerlo {

NoiseSettings::NoiseSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    // The list works because these signals share one pointer type; a signal with other parameters,
    // or one from another class like the calibrator's below, needs a connect of its own.
    for (auto signal : {&FanModel::noiseCalibrationChanged, &FanModel::noiseCapChanged, &FanModel::helperStatusChanged,
                        &FanModel::fansChanged})
        connect(&model_, signal, this, &NoiseSettings::changed);
    connect(&model_.calibrator(), &NoiseCalibrator::microphoneNameChanged, this, &NoiseSettings::changed);
}

// Each read asks the audio server again in the background; the page changes when it answers.
std::string NoiseSettings::microphone() const {
    // The name returned is the one known now. A newer one arrives later through
    // microphoneNameChanged, which the constructor passes on as changed.
    model_.calibrator().refreshInput();
    return model_.calibrator().microphoneName();
}

bool NoiseSettings::isCalibrated() const { return model_.noiseCalibration().has_value(); }
bool NoiseSettings::helperReady() const { return model_.helperStatus() == FanModel::HelperStatus::ready; }

QVariant NoiseSettings::calibration() const {
    const auto& calibration = model_.noiseCalibration();
    // The variant holds its own copy of the calibration, and an invalid QVariant is what QML sees
    // as undefined.
    return calibration ? QVariant::fromValue(*calibration) : QVariant();
}

QVariant NoiseSettings::noiseCap() const {
    const auto cap = model_.noiseCap();
    return cap ? QVariant(*cap) : QVariant();
}

QString NoiseSettings::summary() const {
    const auto& calibration = model_.noiseCalibration();
    return calibration ? noiseSettingsTexts::summary(*calibration) : QString();
}

QString NoiseSettings::accuracy() const {
    const auto& calibration = model_.noiseCalibration();
    return calibration ? noiseSettingsTexts::accuracy(*calibration) : QString();
}

QString NoiseSettings::improveSubtitle() const {
    const auto& calibration = model_.noiseCalibration();
    // The microphone is asked for only when there is a calibration to compare it with, whereas
    // statusFooter asks on each read, as its arguments are worked out before the call.
    return calibration ? noiseSettingsTexts::improveSubtitle(*calibration, microphone()) : QString();
}

QString NoiseSettings::statusFooter() const {
    return noiseSettingsTexts::statusFooter(model_.noiseCalibration(), helperReady(), microphone(),
                                            model_.fans().size());
}

QString NoiseSettings::chartFooter() const {
    const auto& calibration = model_.noiseCalibration();
    return calibration ? noiseSettingsTexts::chartFooter(*calibration) : QString();
}

void NoiseSettings::setNoiseCap(const QVariant& limit) { model_.setNoiseCap(views::reading(limit)); }
void NoiseSettings::removeCalibration() { model_.removeNoiseCalibration(); }

} // namespace aerlo
