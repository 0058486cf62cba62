// The Temperature and Noise panels: status lines, the noise slider's label and the marks on their sliders.
#include "Views/Kit/ViewValues.h"
#include "Views/Panel/PanelLogic.h"

#include <algorithm>

namespace aerlo {

using namespace views;

namespace {

// The list is taken by value so the summary can be appended to it; an empty summary is skipped so
// that no separator trails.
QString joined(QStringList parts, const QString& summary) {
    if (!summary.isEmpty()) parts << summary;
    return parts.join(QStringLiteral(" · "));
}

QString decibels(double value) { return QStringLiteral("+") + whole(value) + QStringLiteral(" dB"); }

// The noise level a hold aims at: the target, or the ceiling in force when that is lower.
double heldNoise(double target, const std::optional<double>& ceiling) {
    // With a target of 12, a ceiling of 8 gives 8, while a ceiling of 15 or none gives 12.
    return ceiling ? std::min(target, *ceiling) : target;
}

} // namespace

QString PanelLogic::temperatureTitle(const QString& key) const {
    return tr("Target %1 Temperature").arg(sourceName(key));
}

QVariant PanelLogic::temperatureMark(const QString& key, const QVariant& celsius, const QString& unitName) const {
    const auto value = reading(celsius);
    if (!value) return {};
    // The position stays in Celsius; the chosen unit affects only the title.
    return mark(QStringLiteral("reading"), *value, QStringLiteral("orange"),
                tr("Now %1").arg(formatTemperature(*value, unitName)), tr("%1 temperature").arg(sourceName(key)));
}

QString PanelLogic::temperatureStatus(const QVariantMap& state) const {
    // A key the map lacks reads as false, an empty text or 0, so a misspelt key goes unnoticed
    // here.
    const auto get = [&](const char* key) { return state.value(QLatin1String(key)); };
    if (!get("isHoldingTemperature").toBool())
        return fanStatusSentence(get("fans").toList(), get("holdsNoise").toBool(), false,
                                 DragGoal::temperature);
    const QString key = get("source").toString();
    const QString unitName = get("unit").toString();
    const auto current = reading(get("current"));
    const double target = get("target").toDouble();
    // Without a reading there is no difference to judge, so only the target is named and the limit
    // summary is left out.
    if (!current) return tr("Holding %1").arg(formatTemperature(target, unitName));

    QString stateText = get("holdStatusText").toString();
    // A status text from the model wins; the comparison below only fills in when there is none.
    if (stateText.isEmpty()) {
        const double difference = *current - target;
        // The band is 2 degrees Celsius either way, whatever unit is shown. With a target of 70,
        // 72 is still on target, 72.5 is cooling down and 67.5 is below.
        stateText = difference > 2    ? tr("Cooling down")
                    : difference < -2 ? tr("Below target, fans easing off")
                                      : tr("On target");
    }
    return joined({sourceName(key) + QLatin1Char(' ') + formatTemperature(*current, unitName), stateText},
                  get("limitSummary").toString());
}

double PanelLogic::noiseSliderUpper(double calibrationRange) const {
    // Keeps the slider from having an empty range: the model reports a range of 0 without a
    // calibration, and that becomes 1.
    return calibrationRange > 1 ? calibrationRange : 1;
}

double PanelLogic::noiseShownValue(bool isDragging, double sliderValue, bool holdsNoise, double noiseTarget,
                                   const QVariant& ceiling) const {
    // An untouched hold shows the level really aimed at, which may be a ceiling below the slider's
    // own value.
    if (isDragging || !holdsNoise) return sliderValue;
    return heldNoise(noiseTarget, reading(ceiling));
}

QString PanelLogic::noiseLabel(double sliderValue, bool isDragging, bool holdsNoise, double noiseTarget,
                               const QVariant& ceiling) const {
    // A running hold that nobody drags is not called Auto, even if the slider rounds to 0.
    if (noiseReleaseIsAuto(sliderValue) && (isDragging || !holdsNoise)) return tr("Auto");
    const auto limit = reading(ceiling);
    // Only a ceiling strictly below the target counts as limiting: target 12 and ceiling 8 read as
    // 8 with "Limited", while a ceiling of 12 changes nothing.
    if (!isDragging && holdsNoise && limit && *limit < noiseTarget)
        return tr("%1 · Limited").arg(decibels(*limit));
    return decibels(sliderValue);
}

// Rounds before comparing, so 0.4 is Auto while 0.5 becomes 1 and is a target. NaN is Auto as
// well.
bool PanelLogic::noiseReleaseIsAuto(double sliderValue) const { return !(std::round(sliderValue) > 0); }

double PanelLogic::wholeDecibels(double value) const { return std::round(value); }

QVariant PanelLogic::noiseReadingMark(const QVariant& level) const {
    const auto value = reading(level);
    if (!value) return {};
    return mark(QStringLiteral("reading"), *value, QStringLiteral("pink"), tr("Now about %1").arg(decibels(*value)),
                tr("Estimated fan noise"));
}

QVariant PanelLogic::noiseLimitMark(const QVariant& ceiling, bool setByFocus, const QString& limitNotes) const {
    const auto value = reading(ceiling);
    if (!value) return {};
    // Focus limits are indigo and others red, the same pairing speedLimitMark uses on the fan
    // sliders.
    const QString title = (setByFocus ? tr("Focus limit · %1") : tr("Noise limit · %1")).arg(decibels(*value));
    return mark(QStringLiteral("limit"), *value, setByFocus ? QStringLiteral("indigo") : QStringLiteral("red"), title,
                limitNotes);
}

QString PanelLogic::noiseStatus(const QVariantMap& state) const {
    const auto get = [&](const char* key) { return state.value(QLatin1String(key)); };
    // Calibration is tested first because it pauses fan control, so any hold reported alongside it
    // is not worth describing.
    if (get("isCalibrating").toBool()) return tr("Calibrating. Fan control is paused.");
    if (!get("holdsNoise").toBool())
        return fanStatusSentence(get("fans").toList(), false, get("isHoldingTemperature").toBool(),
                                 DragGoal::noise);
    // The level is compared with what the hold can reach, not with the user's wish: with target
    // 12, ceiling 8 and a reading of 9, the difference is 1 and the status is on target.
    const double target = heldNoise(get("noiseTarget").toDouble(), reading(get("ceiling")));
    const auto current = reading(get("current"));
    if (!current) return tr("Holding %1").arg(decibels(target));
    const double difference = *current - target;
    // Exactly 1.5 dB off, either way, is still on target.
    const QString stateText = difference > 1.5    ? tr("Above target")
                              : difference < -1.5 ? tr("Below target")
                                                  : tr("On target");
    return joined({tr("Noise %1").arg(decibels(*current)), stateText}, get("limitSummary").toString());
}

} // namespace aerlo
