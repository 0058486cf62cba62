/*
 * Computes the positions, sizes and states that the activity drawings are made of, without drawing
 * anything. Each function works from its arguments alone; the only lasting data are two constant
 * tables of pulse shapes. Charts and the pulse share trace, which maps values to points, and the
 * gauge's parts share gaugePoint. In the returned points y grows downwards, so a higher value has
 * a smaller y.
 */
#include "ActivityGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aerlo::activityGeometry {

namespace {

// std::clamp would pass NaN through, so anything not finite becomes 0, positive infinity included.
double clamp01(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

} // namespace

std::vector<Point> trace(const std::vector<double>& values, double low, double high, double span, double width,
                         double height) {
    std::vector<Point> points;
    // A single value would make `last` zero and divide by it. The negated comparison also turns
    // away NaN bounds.
    if (values.size() < 2 || !(low < high)) return points;
    const double last = double(values.size() - 1);
    // Values 0, 5 and 10 on a scale of 0 to 10, with span 0.5, width 100 and height 40, give (0,
    // 40), (25, 20) and (50, 0).
    for (std::size_t i = 0; i < values.size(); ++i)
        points.push_back({span * width * double(i) / last, height * (1 - clamp01((values[i] - low) / (high - low)))});
    return points;
}

double runFraction(const Benchmark& benchmark) {
    if (benchmark.setups.empty()) return 0.02;
    // Finished setups plus the share of the current one: index 2 and part 0.5 of 10 setups give
    // 0.25. The floor of 0.02 keeps the fraction above zero from the start.
    const double done = (benchmark.part + benchmark.index) / double(benchmark.setups.size());
    return std::isfinite(done) ? std::clamp(done, 0.02, 1.0) : 0.02;
}

BenchmarkChart benchmarkChart(const Benchmark& benchmark, double width, double height, ChartForm form) {
    const bool card = form == ChartForm::card;
    const auto& values = benchmark.trace;
    // Starting from the target keeps its line inside the scale whatever the trace holds.
    double low = benchmark.target, high = benchmark.target;
    for (const double value : values) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    low -= 1;
    // `low` has already been lowered here. Target 80 with a trace from 78 to 81 gives a scale from
    // 77 to 85, not 82.
    high = std::max(high + 1, low + 8); // at least 8 degrees
    const auto y = [&](double value) { return height * (1 - (value - low) / (high - low)); };

    BenchmarkChart chart{.low = low, .high = high};
    // Keeps 34 or 66 units free at the right for the reading beside the dot. On a card 340 wide,
    // 0.9 of the width is usable, so a finished run puts the dot at 306.
    const double usable = std::max(0.0, 1 - (card ? 34 : 66) / std::max(width, 1.0));
    chart.span = runFraction(benchmark) * usable;
    chart.targetY = y(benchmark.target);
    // Before the first value arrives the dot sits on the target line.
    const double last = values.empty() ? benchmark.target : values.back();
    chart.dot = {width * chart.span, y(last)};
    if (card) {
        chart.reading = {chart.dot.x + 23, std::min(height - 7, std::max(chart.dot.y, 7.0))};
        chart.showsTargetLabel = chart.span < 0.7;
        chart.targetLabelY = std::min(height - 12, std::max(0.0, chart.targetY - 13));
    } else {
        chart.dot.x = std::max(chart.dot.x, 7.0);
        chart.reading = {chart.dot.x + 42, std::min(height - 14, std::max(chart.dot.y, 14.0))};
        chart.showsTargetLabel = chart.span < 0.6;
        chart.targetLabelY = std::max(0.0, std::min(height - 20, chart.targetY - 23));
    }
    chart.line = trace(values, low, high, chart.span, width, height);
    return chart;
}

RunsLayout benchmarkRuns(const Benchmark& benchmark, ChartForm form) {
    const auto count = std::int64_t(benchmark.setups.size());
    const auto groups = std::int64_t(benchmark.symbols.size());
    // Relies on the setups being listed symbol by symbol, equally many for each. With 18 setups
    // and 3 symbols `per` is 6, so index 7 lies in the second group and the position reads "8/18".
    // Both max calls guard against dividing by zero.
    const std::int64_t per = std::max<std::int64_t>(1, count / std::max<std::int64_t>(1, groups));
    RunsLayout layout;
    layout.spacing = form == ChartForm::card ? (per <= 4 ? 3 : 1.5) : (count > 16 ? 1.5 : 4);
    layout.position = std::to_string(std::min<std::int64_t>(benchmark.index + 1, count)) + "/" + std::to_string(count);
    // A negative index needs its own case, because -1 / 6 is 0 in integer division and would mark
    // the first group as current. An index equal to the count lies past the last group, so none is
    // current and each run is full.
    const std::int64_t currentGroup = benchmark.index >= 0 ? benchmark.index / per : -1;
    for (std::int64_t g = 0; g < groups; ++g) {
        RunGroup group{.current = g == currentGroup};
        for (std::int64_t i = g * per; i < std::min(count, (g + 1) * per); ++i) {
            const double fill = i < benchmark.index ? 1 : i == benchmark.index ? clamp01(benchmark.part) : 0;
            group.runs.push_back({benchmark.setups[std::size_t(i)], fill});
        }
        layout.groups.push_back(std::move(group));
    }
    return layout;
}

std::vector<double> barLengths(const std::vector<Benchmark::Bar>& bars, double width, double shortest) {
    double scale = 0;
    for (const auto& bar : bars) scale = std::max(scale, bar.value);
    // Keeps the division below away from zero when there are no bars or only zeros. Values 50 and
    // 100 at width 200 give lengths 100 and 200.
    scale = std::max(scale, 0.1);
    std::vector<double> lengths;
    for (const auto& bar : bars) lengths.push_back(std::max(shortest, bar.value * width / scale));
    return lengths;
}

std::vector<RingSegment> ringSegments(double progress, int segments) {
    std::vector<RingSegment> ring;
    for (int i = 0; i < segments; ++i) {
        // Each end gives up 0.012 of the ring, which leaves a gap of 0.024 between neighbours.
        // From 42 segments up nothing remains of a segment, and the check below skips it.
        const double from = double(i) / segments + 0.012;
        const double to = double(i + 1) / segments - 0.012;
        if (from >= to) continue;
        // Progress 0.6 over 4 segments reaches 2.4: two are done, the third is in progress and the
        // fourth pending. At exactly 0.5 the third is still pending.
        const double reached = progress * segments;
        const auto state = reached >= i + 1 ? SegmentState::done
                           : reached > i    ? SegmentState::inProgress
                                            : SegmentState::pending;
        ring.push_back({from, to, state});
    }
    return ring;
}

std::vector<Cell> equalizerCells(const Noise& noise, int rows, double width, double height) {
    std::vector<Cell> cells;
    const auto columns = std::int64_t(noise.levels.size());
    if (columns == 0 || rows <= 0) return cells;
    // Columns stand 5 apart and rows 2 apart; the rest is shared out evenly. Ten rows in a height
    // of 38 leave cells 2 high.
    const double w = (width - double(columns - 1) * 5) / double(columns);
    const double h = (height - double(rows - 1) * 2) / rows;
    if (!(w > 0) || !(h > 0)) return cells;
    for (std::int64_t c = 0; c < columns; ++c) {
        const bool current = noise.current && *noise.current == c;
        const auto& level = noise.levels[std::size_t(c)];
        // A measured level lights at least one cell, however quiet. Without a level only the
        // current column lights one, which marks where the measurement stands.
        const int lit = level ? std::max(1, int(std::lround(clamp01(*level) * rows))) : current ? 1 : 0;
        for (int r = 0; r < rows; ++r) {
            const bool isLit = r < lit;
            const CellPart part = current ? (isLit ? CellPart::currentLit : CellPart::currentUnlit)
                                          : (isLit ? CellPart::lit : CellPart::unlit);
            // Row 0 is at the bottom: with ten rows in a height of 38 it starts at y 36, and row 9
            // at y 0.
            cells.push_back({{double(c) * (w + 5), height - h * (r + 1) - 2.0 * r, w, h}, part});
        }
    }
    return cells;
}

std::vector<bool> miniEqualizerLit(std::size_t bars, double progress) {
    std::vector<bool> lit;
    // The first bar is lit even at zero progress. Four bars at 0.5 light two, as the third starts
    // at exactly 0.5.
    for (std::size_t i = 0; i < bars; ++i) lit.push_back(i == 0 || double(i) / double(bars) < progress);
    return lit;
}

const std::vector<double>& pulseValues() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Five beats of 17 values make 85.
    static const std::vector<double> values = [] {
        const double beat[] = {0, 0, 0, 0.12, 0, 0, -0.15, 1.0, -0.45, 0, 0, 0.2, 0.26, 0.12, 0, 0, 0};
        std::vector<double> five;
        for (int i = 0; i < 5; ++i) five.insert(five.end(), std::begin(beat), std::end(beat));
        return five;
    }();
    return values;
}

const std::vector<double>& miniBeatValues() {
    static const std::vector<double> values{0, 0, 0.15, -0.2, 1.0, -0.5, 0, 0.2, 0};
    return values;
}

Pulse pulseLine(double progress, double width, double height) {
    const double p = std::isfinite(progress) ? std::clamp(progress, 0.06, 1.0) : 0.06;
    // 0.6875 is where trace puts the value 0 on the scale used below: 1 - 0.5 / 1.6. Changing
    // either bound there means changing this number too.
    Pulse pulse{.baseline = 0.6875 * height, .shown = p * width};
    pulse.tip = {std::min(width - 4, p * width), pulse.baseline};
    // The line spans the full width whatever the progress; `shown` carries how much of it has been
    // reached.
    pulse.line = trace(pulseValues(), -0.5, 1.1, 1, width, height);
    return pulse;
}

std::vector<StepState> healthSteps(int step, std::size_t count) {
    std::vector<StepState> steps;
    for (std::size_t i = 0; i < count; ++i)
        steps.push_back(int(i) < step ? StepState::done : int(i) == step ? StepState::current : StepState::future);
    return steps;
}

std::string stepPosition(int step, std::size_t count) {
    // Capped at the count, so a finished check reads "5/5" and not "6/5".
    return std::to_string(std::min<std::int64_t>(std::int64_t(step) + 1, std::int64_t(count))) + "/" +
           std::to_string(count);
}

// A half circle over the centre: t 0 is the left end, 0.5 the top and 1 the right end. Around
// (100, 100) with radius 50 these are (50, 100), (100, 50) and (150, 100).
Point gaugePoint(Point centre, double t, double rho) {
    return {centre.x - rho * std::cos(std::numbers::pi * t), centre.y - rho * std::sin(std::numbers::pi * t)};
}

HeatGauge heatGauge(double position, double target, double width, double height, double line) {
    HeatGauge gauge{.centre = {width / 2, height - 14}, .radius = width / 2 - line / 2 - 3};
    gauge.tickFrom = gaugePoint(gauge.centre, clamp01(target), gauge.radius - line / 2 - 4);
    gauge.tickTo = gaugePoint(gauge.centre, clamp01(target), gauge.radius + line / 2 + 4);
    gauge.knob = gaugePoint(gauge.centre, clamp01(position), gauge.radius);
    gauge.readoutWidth = (gauge.radius - line) * 1.7;
    gauge.readoutCentre = {gauge.centre.x + 2, gauge.centre.y - 15};
    return gauge;
}

CurveRange curveRange(double target, const std::vector<double>& recent) {
    double low = target, high = target;
    for (const double value : recent) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The scale is at least 0.2 tall, and the extra room goes on top: target 0.5 with no recent
    // values gives 0.46 to 0.66.
    return {low - 0.04, std::max(high + 0.04, low - 0.04 + 0.2)};
}

int fanMeterLit(double fan) {
    int lit = 0;
    for (int i = 0; i < 10; ++i)
        if (10 * fan - 0.01 > i) ++lit;
    return lit;
}

double fanMeterSegmentHeight(int segment) { return 6 + 1.1 * segment; }

// Runs from 30 to 330 degrees, leaving a gap of 60; the middle position is at 180.
double miniGaugeKnobAngle(double position) { return 30 + 300 * clamp01(position); }

double scaleX(double fraction, double width, double thickness) {
    // Keeps a mark of this thickness inside both ends: width 100 and thickness 10 give centres
    // from 5 to 95.
    return thickness / 2 + (width - thickness) * clamp01(fraction);
}

} // namespace aerlo::activityGeometry
