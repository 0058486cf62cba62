#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "Noise/NoiseCalibration.h"

namespace aerlo {

// The rules of the noise views: the chart's domains and series, the level meter, and the texts of the
// calibration progress. The QML passes in what it reads from the calibrator; nothing here keeps state.
//
// A live point crosses as a map with "id", "rpm", "level" and "kind" ("up", "down", "extra", "check"); a
// missing value is undefined. An activity is a map with "kind" (its raw name) and "number".
class NoiseLogic final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Live chart: the upper ends of its axes and the lowest level, which the points are plotted above.
    Q_INVOKABLE double liveXMax(const QVariant& maxRPM, const QVariantList& live) const;
    Q_INVOKABLE double liveYMax(const QVariantList& live) const;
    Q_INVOKABLE double liveFloor(const QVariantList& live) const;
    // The connected series: at most "Going up" then "Going down", each {kind, points} sorted by speed.
    Q_INVOKABLE QVariantList kindLines(const QVariantList& live) const;
    Q_INVOKABLE QString kindLabel(const QString& kind) const;

    // Calibration chart of a NoiseCalibration (see ViewValues.h), in dB above its quietest level:
    // {line: 81 {x, y} along the curve, points: {x, y, whine, faded} per measured point}.
    Q_INVOKABLE QVariantMap calibrationChart(const QVariant& calibration) const;
    // The mean speed at a fan-speed fraction, between the calibration's points; 0 without points.
    static double rpmAt(const NoiseCalibration& calibration, double fraction);

    // Level meter.
    Q_INVOKABLE double meterFill(const QVariant& level) const;
    Q_INVOKABLE QString meterText(const QVariant& level, bool isClipping) const;

    // Progress texts.
    Q_INVOKABLE QString percentText(double fraction) const;
    Q_INVOKABLE QString progressLine(double progress, const QVariant& remainingSeconds) const;
    Q_INVOKABLE QString speedText(const QVariant& currentFraction) const;
    Q_INVOKABLE QString activityLine(const QVariantMap& activity, const QVariant& currentFraction) const;
    Q_INVOKABLE QString takesText(const QVariantList& takes) const;
    // {symbol, tint, subtitle} of the activity row; `rpms` the fans' actual speeds.
    Q_INVOKABLE QVariantMap activityRow(const QVariantMap& activity, const QVariantList& rpms) const;
    // Stage map: "kind", "isEnd", "pass".
    Q_INVOKABLE QString stageTitle(const QVariantMap& stage) const;
};

} // namespace aerlo
