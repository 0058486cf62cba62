#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The trend chart's drawing: the curve of `trend` (the presenter's points, 0–1 across, in degrees up, between
// its low and high) in `accent`, washed below, and the held target as a dashed line. Painted in C++, as a
// script-driven canvas cost the idle widget a script run and a command replay on every new sample.
class TrendCurve : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap trend READ trend WRITE setTrend NOTIFY trendChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged)

public:
    explicit TrendCurve(QQuickItem* parent = nullptr);

    QVariantMap trend() const { return trend_; }
    void setTrend(const QVariantMap& trend);
    QColor accent() const { return accent_; }
    void setAccent(const QColor& accent);

    void paint(QPainter* painter) override;

signals:
    void trendChanged();
    void accentChanged();

private:
    QVariantMap trend_;
    QColor accent_{Qt::blue};
};

} // namespace aerlo
