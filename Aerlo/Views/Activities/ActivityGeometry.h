#pragma once

// Where every live-activity picture puts its marks, as plain functions of the content and the size it is drawn
// at. The QML views only draw what these say. Coordinates from the top-left corner, y growing downward.

#include "Widgets/LiveActivity.h"

#include <string>
#include <vector>

namespace aerlo::activityGeometry {

using Benchmark = AerloActivityAttributes::Benchmark;
using Noise = AerloActivityAttributes::Noise;

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// The points of a value trace in a W × H box: spread over the leading `span` of the width, `low` at the bottom
// and `high` at the top, values beyond them on the edge. Empty for fewer than two values or low not below high.
std::vector<Point> trace(const std::vector<double>& values, double low, double high, double span, double width,
                         double height);

// The benchmark's chart: the card's (34 pt kept free for the reading, label while the trace covers < 70 %) or
// the island's (66 pt, < 60 %, a larger dot and reading).
enum class ChartForm { card, island };
struct BenchmarkChart {
    double low = 0, high = 0;
    double span = 0;
    double targetY = 0;
    Point dot;
    Point reading; // centre of the current reading
    bool showsTargetLabel = false;
    double targetLabelY = 0; // top of the target label
    std::vector<Point> line; // empty with fewer than two readings
};
// The share of the schedule done, 0.02 … 1 (0.02 without a schedule).
double runFraction(const Benchmark& benchmark);
BenchmarkChart benchmarkChart(const Benchmark& benchmark, double width, double height, ChartForm form);

// The schedule as columns of runs, one per workload symbol.
struct Run {
    char setup = '3';
    double fill = 0; // 1 done, `part` in progress, 0 to come
    bool operator==(const Run&) const = default;
};
struct RunGroup {
    std::vector<Run> runs;
    bool current = false;
    bool operator==(const RunGroup&) const = default;
};
struct RunsLayout {
    std::vector<RunGroup> groups;
    double spacing = 3; // between the runs of a group
    // "2/12": the run in progress (at most the count) over the count.
    std::string position;
};
RunsLayout benchmarkRuns(const Benchmark& benchmark, ChartForm form);

// Lengths of result bars across `width`, against the largest value (at least 0.1), never shorter than `shortest`.
std::vector<double> barLengths(const std::vector<Benchmark::Bar>& bars, double width, double shortest);

// The segments of the benchmark ring as shares of a turn from twelve o'clock, clockwise.
enum class SegmentState { done, inProgress, pending };
struct RingSegment {
    double from = 0, to = 0;
    SegmentState state = SegmentState::pending;
    bool operator==(const RingSegment&) const = default;
};
// Segments the gaps swallow (from ≥ to) are left out.
std::vector<RingSegment> ringSegments(double progress, int segments);

// The equaliser's cells, each in one of four layers.
enum class CellPart { lit, unlit, currentLit, currentUnlit };
struct Cell {
    Rect rect;
    CellPart part = CellPart::unlit;
    bool operator==(const Cell&) const = default;
};
std::vector<Cell> equalizerCells(const Noise& noise, int rows, double width, double height);
// Which bars of the small equaliser glyph are lit.
std::vector<bool> miniEqualizerLit(std::size_t bars, double progress);

// The health check's heartbeat: 85 values (five beats), and the glyph's 9.
const std::vector<double>& pulseValues();
const std::vector<double>& miniBeatValues();
struct Pulse {
    double baseline = 0;
    double shown = 0; // width the trace is drawn to
    Point tip;
    std::vector<Point> line;
};
Pulse pulseLine(double progress, double width, double height);
enum class StepState { done, current, future };
std::vector<StepState> healthSteps(int step, std::size_t count);
// "3/5".
std::string stepPosition(int step, std::size_t count);

// The half-ring temperature gauge of the cooling card.
struct HeatGauge {
    Point centre;
    double radius = 0;
    Point tickFrom, tickTo, knob;
    double readoutWidth = 0;
    Point readoutCentre;
};
// The point at scale value t (0 the left end, 0.5 the top, 1 the right end) and distance rho from the centre.
Point gaugePoint(Point centre, double t, double rho);
HeatGauge heatGauge(double position, double target, double width, double height, double line);
// The curve of recent temperatures: its range on the gauge's scale, at least 0.2 wide.
struct CurveRange {
    double low = 0, high = 0;
    bool operator==(const CurveRange&) const = default;
};
CurveRange curveRange(double target, const std::vector<double>& recent);
// The fan meter's lit segments (of ten) and the height of segment i.
int fanMeterLit(double fan);
double fanMeterSegmentHeight(int segment);
// The small ring gauge's knob, in degrees clockwise from straight down.
double miniGaugeKnobAngle(double position);
// The island's heat scale: where a fraction lies along a bar `thickness` thick in `width`.
double scaleX(double fraction, double width, double thickness);

} // namespace aerlo::activityGeometry
