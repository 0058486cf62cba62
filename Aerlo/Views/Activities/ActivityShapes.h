#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// What the live-activity views ask of the geometry and the style, with the content as QML holds it (the JSON
// objects of the activity files). Every answer is plain data for drawing.
class ActivityShapes : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Shapes)
    QML_SINGLETON
    Q_PROPERTY(QColor benchmark READ benchmark CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor calibration READ calibration CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor health READ health CONSTANT)
    Q_PROPERTY(QColor standby READ standby CONSTANT)
    Q_PROPERTY(QVariantList heat READ heat CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor gray READ gray CONSTANT)
    Q_PROPERTY(QString symbolFont READ symbolFont CONSTANT)

public:
    using QObject::QObject;

    static QColor benchmark();
    static QColor amber();
    static QColor calibration();
    static QColor violet();
    static QColor health();
    static QColor standby();
    static QVariantList heat();
    static QColor green();
    static QColor orange();
    static QColor gray();
    static QString symbolFont() { return QStringLiteral("Material Design Icons"); }

    // The symbol's glyph in the icon font.
    Q_INVOKABLE static QString glyph(const QString& symbol);

    // Colours and the title row (`state` and `attributes` as the activity files hold them).
    Q_INVOKABLE static QColor kindTint(const QString& kind);
    Q_INVOKABLE static QColor activityTint(const QVariant& state, const QString& kind);
    Q_INVOKABLE static QColor setupTint(const QString& setup);
    Q_INVOKABLE static QColor currentSetupTint(const QVariant& benchmark);
    Q_INVOKABLE static QString titleSymbol(const QVariant& state, const QString& kind);
    Q_INVOKABLE static QColor titleColor(const QVariant& state, const QString& kind, bool dark);
    Q_INVOKABLE static QString titleText(const QVariant& attributes, const QVariant& state);

    // Geometry; points as { x, y }.
    Q_INVOKABLE static QVariantList trace(const QVariantList& values, double low, double high, double span,
                                          double width, double height);
    Q_INVOKABLE static QVariantMap benchmarkChart(const QVariant& benchmark, double width, double height, bool island);
    Q_INVOKABLE static QVariantMap benchmarkRuns(const QVariant& benchmark, bool island);
    Q_INVOKABLE static QVariantList barLengths(const QVariant& bars, double width, double shortest);
    // { from, to, color } per segment, in turns from twelve o'clock.
    Q_INVOKABLE static QVariantList ringSegments(double progress, int segments);
    // { x, y, width, height, part } with part 0 lit, 1 unlit, 2 current lit, 3 current unlit.
    Q_INVOKABLE static QVariantList equalizerCells(const QVariant& noise, int rows, double width, double height);
    Q_INVOKABLE static QVariantList miniEqualizerLit(int bars, double progress);
    Q_INVOKABLE static QVariantMap pulse(double progress, double width, double height);
    Q_INVOKABLE static QVariantList miniBeat(double width, double height);
    // 0 done, 1 current, 2 future per step, and "3/5".
    Q_INVOKABLE static QVariantList healthSteps(int step, int count);
    Q_INVOKABLE static QString stepPosition(int step, int count);
    Q_INVOKABLE static QVariantMap heatGauge(double position, double target, double width, double height, double line);
    Q_INVOKABLE static QVariantMap curveRange(double target, const QVariantList& recent);
    Q_INVOKABLE static int fanMeterLit(double fan);
    Q_INVOKABLE static double miniGaugeKnobAngle(double position);
    Q_INVOKABLE static double scaleX(double fraction, double width, double thickness);

    // Numbers the views write themselves: one fraction digit, a fan speed grouped the locale's way ("2,400",
    // "2.400"), a percentage.
    Q_INVOKABLE static QString oneDecimal(double value);
    Q_INVOKABLE static QString speed(double rpm);
    Q_INVOKABLE static QString percent(double fraction);
};

} // namespace aerlo
