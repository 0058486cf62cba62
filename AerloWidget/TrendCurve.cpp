/*
 * Draws the trend as a shaded area, a line over it and, when asked for, a dashed target line. Each
 * setter ignores an equal value; otherwise it stores the value, schedules a repaint and only then
 * signals. Painting reads the map by key each time, so an absent key counts as zero or false.
 */
#include "TrendCurve.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace aerlo {

TrendCurve::TrendCurve(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void TrendCurve::setTrend(const QVariantMap& trend) {
    if (trend == trend_) return;
    trend_ = trend;
    update();
    emit trendChanged();
}

void TrendCurve::setAccent(const QColor& accent) {
    if (accent == accent_) return;
    accent_ = accent;
    update();
    emit accentChanged();
}

void TrendCurve::paint(QPainter* painter) {
    const QVariantList points = trend_.value(QStringLiteral("points")).toList();
    const double low = trend_.value(QStringLiteral("low")).toDouble();
    const double high = trend_.value(QStringLiteral("high")).toDouble();
    // The last test also turns away NaN and keeps a zero span out of the division in `y`; an empty
    // map stops here too.
    if (!trend_.value(QStringLiteral("shows")).toBool() || points.size() < 2 || !(high > low)) return;

    const double w = width(), h = height();
    // Item coordinates grow downwards, hence the flip: with 47 to 73 over a height of 100, 60
    // lands at 50 and 73 at 0.
    const auto y = [&](double value) { return h * (1 - (value - low) / (high - low)); };
    QPolygonF curve;
    for (const auto& point : points) {
        const auto p = point.toMap();
        curve << QPointF(p.value(QStringLiteral("x")).toDouble() * w, y(p.value(QStringLiteral("y")).toDouble()));
    }
    const auto shade = [&](double alpha) {
        QColor colour = accent_;
        colour.setAlphaF(float(alpha));
        return colour;
    };

    // The wash fills under the whole curve: down to the bottom edge below its first and last points.
    QPainterPath wash(QPointF(curve.first().x(), h));
    for (const auto& point : curve) wash.lineTo(point);
    wash.lineTo(curve.last().x(), h);
    wash.closeSubpath();
    QLinearGradient fade(0, 0, 0, h);
    fade.setColorAt(0, shade(0.25));
    fade.setColorAt(1, shade(0.01));
    painter->fillPath(wash, fade);

    painter->setPen(QPen(accent_, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawPolyline(curve);

    if (trend_.value(QStringLiteral("showsTarget")).toBool()) {
        QPen dashed(shade(0.6), 1, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths count in pen widths, so a wider pen would stretch them.
        dashed.setDashPattern({3, 3});
        painter->setPen(dashed);
        const double target = y(trend_.value(QStringLiteral("target")).toDouble());
        painter->drawLine(QPointF(0, target), QPointF(w, target));
    }
}

} // namespace aerlo
