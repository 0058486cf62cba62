/*
 * Answers what the QML views ask about live activities: it turns loosely typed QML values into C++
 * records, calls the plain functions of activityGeometry and activityStyle, and packs their
 * results into QColor, QVariantMap and QVariantList. Content goes in through record(), which
 * decodes it by way of JSON, while bare number lists go through numbers(). Results come out
 * through colour(), point() and points(). Nothing is kept between calls, so they may come in any
 * order. The map keys are a contract with the views, which look values up by name, so a key
 * renamed here must be renamed there too.
 */
#include "ActivityShapes.h"

#include "ActivityGeometry.h"
#include "ActivityStyle.h"
#include "Formatting/Formatting.h"
#include "Platform/Desktop/SymbolGlyphs.h"

#include <QJSValue>
#include <QJsonDocument>

namespace aerlo {

namespace geometry = activityGeometry;
namespace style = activityStyle;
using Kind = AerloActivityAttributes::Kind;
using ContentState = AerloActivityAttributes::ContentState;

namespace {

// A record from the object QML holds; a default one when it does not read.
template <class T> T record(const QVariant& value) {
    // An object made in QML arrives as a script value, one passed through from C++ as a map.
    const QVariant plain = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    // The value goes through JSON text so that the records' own decoder can read it. fromVariant
    // builds a document only from map-like or list-like values; a number, a plain string or an
    // undefined value gives a null document and so empty text.
    const auto text = QJsonDocument::fromVariant(plain).toJson(QJsonDocument::Compact).toStdString();
    auto decoded = json::tryDecode<T>(json::parseOrDiscarded(text));
    // A failed decode is not reported to the caller, who gets T{} instead, so a binding evaluated
    // before its content is there still has something to draw.
    return decoded ? std::move(*decoded) : T{};
}

// A kind the enum does not know counts as cooling, so it takes the first heat colour and the
// cooling symbol.
Kind kindOf(const QString& kind) { return json::fromRawValue<Kind>(kind.toStdString()).value_or(Kind::cooling); }

// The palette keeps its channels as fractions from 0 to 1, which fromRgbF takes unscaled: the
// benchmark's 1.0, 0.42, 0.16 is about 255, 107, 41 in bytes. Alpha stays opaque; ringSegments is
// the one caller that lowers it afterwards.
QColor colour(style::Rgb rgb) { return QColor::fromRgbF(float(rgb.red), float(rgb.green), float(rgb.blue)); }

QVariantMap point(geometry::Point p) { return {{QStringLiteral("x"), p.x}, {QStringLiteral("y"), p.y}}; }

// The order of the points is kept, since the views join them into a line. An empty vector gives an
// empty list rather than an invalid value.
QVariantList points(const std::vector<geometry::Point>& list) {
    QVariantList out;
    for (const auto& p : list) out.append(point(p));
    return out;
}

std::vector<double> numbers(const QVariantList& list) {
    std::vector<double> out;
    for (const auto& value : list) out.push_back(value.toDouble());
    return out;
}

} // namespace

QColor ActivityShapes::benchmark() { return colour(style::palette::benchmark); }
QColor ActivityShapes::amber() { return colour(style::palette::amber); }
QColor ActivityShapes::calibration() { return colour(style::palette::calibration); }
QColor ActivityShapes::violet() { return colour(style::palette::violet); }
QColor ActivityShapes::health() { return colour(style::palette::health); }
QColor ActivityShapes::standby() { return colour(style::palette::standby); }
QColor ActivityShapes::green() { return colour(style::palette::green); }
QColor ActivityShapes::orange() { return colour(style::palette::orange); }
QColor ActivityShapes::gray() { return colour(style::palette::gray); }
// The list keeps the palette's order, so index 0 is the coolest colour and the last index the
// hottest.
QVariantList ActivityShapes::heat() {
    QVariantList colours;
    for (const auto& rgb : style::palette::heat) colours.append(colour(rgb));
    return colours;
}

QString ActivityShapes::glyph(const QString& symbol) { return symbolGlyph(symbol); }

QColor ActivityShapes::kindTint(const QString& kind) { return colour(style::kindTint(kindOf(kind))); }
QColor ActivityShapes::activityTint(const QVariant& state, const QString& kind) {
    return colour(style::activityTint(record<ContentState>(state), kindOf(kind)));
}
// Only a string of exactly one character is taken as a setup; an empty or longer one, such as
// "12", becomes '3' and so gets the benchmark orange. A character outside Latin-1 turns into a
// zero char, which falls into the same default.
QColor ActivityShapes::setupTint(const QString& setup) {
    return colour(style::setupTint(setup.size() == 1 ? setup.at(0).toLatin1() : '3'));
}
// This takes the whole benchmark, not a setup, because the run in progress is found from its index
// into the schedule.
QColor ActivityShapes::currentSetupTint(const QVariant& benchmark) {
    return colour(style::currentSetupTint(record<AerloActivityAttributes::Benchmark>(benchmark)));
}
QString ActivityShapes::titleSymbol(const QVariant& state, const QString& kind) {
    return QString::fromStdString(style::titleSymbol(record<ContentState>(state), kindOf(kind)));
}
QColor ActivityShapes::titleColor(const QVariant& state, const QString& kind, bool dark) {
    return colour(style::titleColor(record<ContentState>(state), kindOf(kind), dark));
}
QString ActivityShapes::titleText(const QVariant& attributes, const QVariant& state) {
    return QString::fromStdString(
        style::titleText(record<AerloActivityAttributes>(attributes), record<ContentState>(state)));
}

QVariantList ActivityShapes::trace(const QVariantList& values, double low, double high, double span, double width,
                                   double height) {
    return points(geometry::trace(numbers(values), low, high, span, width, height));
}

// QML passes a bool in place of the ChartForm enum: true picks the island's margins and label
// rule, false the card's. benchmarkRuns reads its flag the same way.
QVariantMap ActivityShapes::benchmarkChart(const QVariant& benchmark, double width, double height, bool island) {
    const auto chart = geometry::benchmarkChart(record<AerloActivityAttributes::Benchmark>(benchmark), width, height,
                                                island ? geometry::ChartForm::island : geometry::ChartForm::card);
    // Nested points become maps of their own, so a view reads dot.x rather than a flat key. The
    // line is an empty list when there are fewer than two readings, while the other keys are still
    // present.
    return {{QStringLiteral("low"), chart.low},
            {QStringLiteral("high"), chart.high},
            {QStringLiteral("span"), chart.span},
            {QStringLiteral("targetY"), chart.targetY},
            {QStringLiteral("dot"), point(chart.dot)},
            {QStringLiteral("reading"), point(chart.reading)},
            {QStringLiteral("showsTargetLabel"), chart.showsTargetLabel},
            {QStringLiteral("targetLabelY"), chart.targetLabelY},
            {QStringLiteral("line"), points(chart.line)}};
}

// Each run's setup character is replaced by its colour here, so the views need no mapping of their
// own. A finished run of setup '1' arrives as purple with fill 1, and one still to come as the
// same purple with fill 0.
QVariantMap ActivityShapes::benchmarkRuns(const QVariant& benchmark, bool island) {
    const auto layout = geometry::benchmarkRuns(record<AerloActivityAttributes::Benchmark>(benchmark),
                                                island ? geometry::ChartForm::island : geometry::ChartForm::card);
    QVariantList groups;
    for (const auto& group : layout.groups) {
        QVariantList runs;
        for (const auto& run : group.runs)
            runs.append(QVariantMap{{QStringLiteral("color"), colour(style::setupTint(run.setup))},
                                    {QStringLiteral("fill"), run.fill}});
        // The runs go in as one nested list under their group, which keeps the grouping of the
        // layout intact for the views.
        groups.append(QVariantMap{{QStringLiteral("current"), group.current}, {QStringLiteral("runs"), runs}});
    }
    return {{QStringLiteral("groups"), groups},
            {QStringLiteral("spacing"), layout.spacing},
            {QStringLiteral("position"), QString::fromStdString(layout.position)}};
}

// The root of the JSON is an array here, not an object, so the decoded type is the vector itself;
// a value that does not decode counts as no bars.
QVariantList ActivityShapes::barLengths(const QVariant& bars, double width, double shortest) {
    QVariantList lengths;
    // The loop keeps the returned vector alive, but the decoded bars may be gone before the first
    // pass. That holds because the lengths are plain numbers that refer to nothing in the bars.
    for (const double length :
         geometry::barLengths(record<std::vector<AerloActivityAttributes::Benchmark::Bar>>(bars), width, shortest))
        lengths.append(length);
    return lengths;
}

QVariantList ActivityShapes::ringSegments(double progress, int segments) {
    QVariantList ring;
    // Segments swallowed by their gaps are already left out, so the list can be shorter than
    // `segments` and an index in it need not be the segment's number.
    for (const auto& segment : geometry::ringSegments(progress, segments)) {
        QColor tint = segment.state == geometry::SegmentState::done         ? benchmark()
                      : segment.state == geometry::SegmentState::inProgress ? amber()
                                                                            : gray();
        // Pending segments are the faint track of the ring. The alpha is set on a local copy, so
        // the gray property itself stays opaque.
        if (segment.state == geometry::SegmentState::pending) tint.setAlphaF(0.4f);
        ring.append(QVariantMap{
            {QStringLiteral("from"), segment.from}, {QStringLiteral("to"), segment.to}, {QStringLiteral("color"), tint}});
    }
    return ring;
}

// The part goes out as the enum's number, so the order of CellPart is part of what the views rely
// on: inserting a value in the middle would shift the layers they draw.
QVariantList ActivityShapes::equalizerCells(const QVariant& noise, int rows, double width, double height) {
    QVariantList cells;
    for (const auto& cell : geometry::equalizerCells(record<AerloActivityAttributes::Noise>(noise), rows, width, height))
        cells.append(QVariantMap{{QStringLiteral("x"), cell.rect.x},
                                 {QStringLiteral("y"), cell.rect.y},
                                 {QStringLiteral("width"), cell.rect.width},
                                 {QStringLiteral("height"), cell.rect.height},
                                 {QStringLiteral("part"), int(cell.part)}});
    return cells;
}

QVariantList ActivityShapes::miniEqualizerLit(int bars, double progress) {
    QVariantList lit;
    // A negative count is raised to 0 before the cast, because -1 as a std::size_t would be an
    // enormous number of bars. healthSteps and stepPosition guard their counts likewise.
    for (const bool on : geometry::miniEqualizerLit(std::size_t(std::max(bars, 0)), progress)) lit.append(on);
    return lit;
}

QVariantMap ActivityShapes::pulse(double progress, double width, double height) {
    const auto pulse = geometry::pulseLine(progress, width, height);
    return {{QStringLiteral("baseline"), pulse.baseline},
            {QStringLiteral("shown"), pulse.shown},
            {QStringLiteral("tip"), point(pulse.tip)},
            {QStringLiteral("line"), points(pulse.line)}};
}

QVariantList ActivityShapes::miniBeat(double width, double height) {
    // The fixed range of -0.5 to 1.0 keeps the glyph's scale independent of its values, and a span
    // of 1 spreads the beat over the full width.
    return points(geometry::trace(geometry::miniBeatValues(), -0.5, 1.0, 1, width, height));
}

QVariantList ActivityShapes::healthSteps(int step, int count) {
    QVariantList states;
    // The states go out as numbers in the order of StepState, so that order must not change
    // without the views.
    for (const auto state : geometry::healthSteps(step, std::size_t(std::max(count, 0)))) states.append(int(state));
    return states;
}

QString ActivityShapes::stepPosition(int step, int count) {
    return QString::fromStdString(geometry::stepPosition(step, std::size_t(std::max(count, 0))));
}

// The five lengths and positions are worked out together from one size and line width, so the
// views should take them from a single call rather than mix results of different sizes.
QVariantMap ActivityShapes::heatGauge(double position, double target, double width, double height, double line) {
    const auto gauge = geometry::heatGauge(position, target, width, height, line);
    return {{QStringLiteral("centre"), point(gauge.centre)},   {QStringLiteral("radius"), gauge.radius},
            {QStringLiteral("tickFrom"), point(gauge.tickFrom)}, {QStringLiteral("tickTo"), point(gauge.tickTo)},
            {QStringLiteral("knob"), point(gauge.knob)},       {QStringLiteral("readoutWidth"), gauge.readoutWidth},
            {QStringLiteral("readoutCentre"), point(gauge.readoutCentre)}};
}

// The values pass through numbers(), so an entry that does not convert counts as a temperature of
// 0 and can widen the range.
QVariantMap ActivityShapes::curveRange(double target, const QVariantList& recent) {
    const auto range = geometry::curveRange(target, numbers(recent));
    return {{QStringLiteral("low"), range.low}, {QStringLiteral("high"), range.high}};
}

int ActivityShapes::fanMeterLit(double fan) { return geometry::fanMeterLit(fan); }
double ActivityShapes::miniGaugeKnobAngle(double position) { return geometry::miniGaugeKnobAngle(position); }
double ActivityShapes::scaleX(double fraction, double width, double thickness) {
    return geometry::scaleX(fraction, width, thickness);
}

// The second argument is the number of fraction digits, 1 here and 0 for speed.
QString ActivityShapes::oneDecimal(double value) { return QString::fromStdString(formatDecimal(value, 1, true)); }
QString ActivityShapes::speed(double rpm) { return QString::fromStdString(formatDecimal(rpm, 0, true)); }
QString ActivityShapes::percent(double fraction) { return QString::fromStdString(formatPercent(fraction)); }

} // namespace aerlo
