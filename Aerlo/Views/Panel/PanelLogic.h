#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The rules of the main panel's views: texts, thresholds, what a released slider means and where things sit on
// a slider. The QML reads every value from the panel's model and passes it in, so its bindings follow the
// model; nothing here keeps state.
//
// Values cross from QML as it holds them: a fan is a map with "id", "actual", "minimum", "maximum", "target" and
// "isManual"; a missing reading is undefined; a source is its key ("cpu"), a unit "celsius" or "fahrenheit".
// A slider mark is a map with "kind" ("reading" or "limit"), "value", "color" (a Theme colour name), "title"
// and "detail" (empty for none); no mark is undefined.
class PanelLogic final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Temperature readout and helper banner.
    Q_INVOKABLE QString sourceName(const QString& source) const;
    Q_INVOKABLE QVariantMap sourceRange(const QString& source) const;
    Q_INVOKABLE QString formatTemperature(const QVariant& celsius, const QString& unit) const;
    Q_INVOKABLE QString formatPercent(double fraction) const;
    Q_INVOKABLE QString readoutText(const QString& source, const QVariant& celsius, const QString& unit) const;
    Q_INVOKABLE bool isHot(const QVariant& cpuCelsius) const;
    Q_INVOKABLE QString readoutTooltip(const QString& source) const;
    Q_INVOKABLE QString focusNote(double focusSpeedLimit) const;
    // {title, message, button}, or an empty map when no banner shows. A system service is installed with an
    // administrator's approval; a helper in the user's session needs none.
    Q_INVOKABLE QVariantMap helperBanner(const QString& helperStatus, bool systemService) const;

    // Fans and their rows.
    Q_INVOKABLE QString fanDisplayName(int id) const;
    // The slider the user would drag: the temperature's or the noise target's.
    enum class DragGoal { temperature, noise };
    QString fanStatusSentence(const QVariantList& fans, bool holdsNoise, bool isHoldingTemperature,
                              DragGoal goal) const;
    Q_INVOKABLE bool isAutomatic(const QVariantList& fans) const;
    Q_INVOKABLE bool allAtFullSpeed(const QVariantList& fans) const;
    Q_INVOKABLE bool allManual(const QVariantList& fans) const;
    Q_INVOKABLE bool isAtFullSpeed(const QVariantMap& fan) const;
    Q_INVOKABLE double meanSpeed(const QVariantList& fans) const;
    Q_INVOKABLE double commonFraction(const QVariantList& fans) const;
    Q_INVOKABLE QString allFansLabel(const QVariantList& fans, bool isDragging, double sliderValue) const;
    Q_INVOKABLE bool allFansReleaseIsAuto(double sliderValue) const;
    // The slider range of one fan; a fan whose limits make no range gets an empty one at its minimum (or 0).
    Q_INVOKABLE QVariantMap fanRange(const QVariantMap& fan) const;
    // Only a fan with finite readings and a minimum below its maximum can be set to a speed.
    Q_INVOKABLE bool canSetSpeed(const QVariantMap& fan) const;
    Q_INVOKABLE double fanSliderValue(const QVariantMap& fan) const;
    Q_INVOKABLE double fanShownValue(const QVariantMap& fan, bool isDragging, double sliderValue) const;
    Q_INVOKABLE QString fanRowLabel(const QVariantMap& fan, bool isDragging, double sliderValue) const;
    Q_INVOKABLE bool fanReleaseIsAuto(const QVariantMap& fan, double sliderValue) const;
    Q_INVOKABLE QString fanTileSpeed(const QVariant& rpm) const;
    // The speed limit's mark over lower…upper, or undefined while the fans may run at full speed.
    Q_INVOKABLE QVariant speedLimitMark(double speedLimit, bool isLimitedByFocus, const QString& limitNotes,
                                        double lower, double upper) const;

    // Temperature panel.
    Q_INVOKABLE QString temperatureTitle(const QString& source) const;
    Q_INVOKABLE QVariant temperatureMark(const QString& source, const QVariant& celsius, const QString& unit) const;
    Q_INVOKABLE QString temperatureStatus(const QVariantMap& state) const;

    // Noise panel.
    Q_INVOKABLE double noiseSliderUpper(double calibrationRange) const;
    Q_INVOKABLE double noiseShownValue(bool isDragging, double sliderValue, bool holdsNoise, double noiseTarget,
                                       const QVariant& ceiling) const;
    Q_INVOKABLE QString noiseLabel(double sliderValue, bool isDragging, bool holdsNoise, double noiseTarget,
                                   const QVariant& ceiling) const;
    Q_INVOKABLE bool noiseReleaseIsAuto(double sliderValue) const;
    Q_INVOKABLE double wholeDecibels(double value) const;
    Q_INVOKABLE QVariant noiseReadingMark(const QVariant& level) const;
    Q_INVOKABLE QVariant noiseLimitMark(const QVariant& ceiling, bool setByFocus, const QString& limitNotes) const;
    Q_INVOKABLE QString noiseStatus(const QVariantMap& state) const;
};

} // namespace aerlo
