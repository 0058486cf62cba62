#pragma once

// Reading the values QML hands to the views' rules.

#include "Formatting/Formatting.h"
#include "Model/Fan.h"
#include "Noise/NoiseCalibration.h"
#include "Sensing/TemperatureSource.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <optional>
#include <vector>

namespace aerlo::views {

// Two en dashes: the text of a value that has no reading.
inline const QString noValue = QStringLiteral("\u2013\u2013");

// A number, or none when QML passed undefined, null or something that is not a finite number.
inline std::optional<double> reading(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

inline Fan fan(const QVariantMap& map) {
    auto number = [&](const char* key) {
        bool ok = false;
        const double value = map.value(QLatin1String(key)).toDouble(&ok);
        return ok ? value : NAN;
    };
    return Fan{map.value(QStringLiteral("id")).toInt(), number("actual"), number("minimum"),
               number("maximum"),                     number("target"), map.value(QStringLiteral("isManual")).toBool()};
}

inline std::vector<Fan> fans(const QVariantList& list) {
    std::vector<Fan> result;
    result.reserve(size_t(list.size()));
    for (const auto& item : list) result.push_back(fan(item.toMap()));
    return result;
}

// Finite limits that make a range (possibly empty); the fans a rule can reason about.
inline bool hasLimits(const Fan& f) {
    return std::isfinite(f.minimum) && std::isfinite(f.maximum) && f.minimum <= f.maximum;
}

inline TemperatureSource source(const QString& key) {
    for (auto s : allTemperatureSources)
        if (QString::fromStdString(displayName(s)).compare(key, Qt::CaseInsensitive) == 0) return s;
    return TemperatureSource::overall;
}

inline TemperatureUnit unit(const QString& raw) {
    return raw == QLatin1String("fahrenheit") ? TemperatureUnit::fahrenheit : TemperatureUnit::celsius;
}

// Rounded half away from zero, as plain digits; the no-value text for what is not a finite number.
inline QString whole(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 9e18) return noValue;
    return QString::number(static_cast<long long>(std::llround(value)));
}

// A fraction as a percentage; the no-value text for what is not a finite number.
inline QString percent(double fraction) {
    if (!std::isfinite(fraction)) return noValue;
    return QString::fromStdString(formatPercent(fraction));
}

// A slider mark as the QML draws it; `color` names a Theme colour.
inline QVariantMap mark(const QString& kind, double value, const QString& color, const QString& title,
                        const QString& detail) {
    return {{QStringLiteral("kind"), kind},   {QStringLiteral("value"), value},
            {QStringLiteral("color"), color}, {QStringLiteral("title"), title},
            {QStringLiteral("detail"), detail}};
}

} // namespace aerlo::views

// The active calibration travels through QML as an opaque value.
Q_DECLARE_METATYPE(aerlo::NoiseCalibration)
