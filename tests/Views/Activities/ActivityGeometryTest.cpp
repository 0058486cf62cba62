/*
 * Checks the layout maths behind the activity drawings: free functions are called with fixed
 * numbers, and the points, sizes, counts and states they return are compared. Benchmark cases
 * build their input through one helper and pass it to the chart and run functions along with the
 * form, card or island; the other tests pass plain values. The tests share no state, so their
 * order does not matter. Much of the checking is at the edges: empty lists, zero counts, indices
 * past the end and areas too small to draw in.
 */
#include "Views/Activities/ActivityGeometry.h"

#include <gtest/gtest.h>

namespace aerlo::activityGeometry {
namespace {

// Each character of `setups` stands for one run, `index` is the zero-based current run and `part`
// the fraction of it that is done, so "0330" with 3 and 0.2 is 3.2 of 4 runs, or 0.8.
Benchmark benchmark(std::string setups, int index, double part, std::vector<double> trace,
                    std::vector<std::string> symbols = {"bolt.fill", "flame.fill", "repeat"}) {
    Benchmark b;
    b.setups = std::move(setups);
    b.index = index;
    b.part = part;
    b.trace = std::move(trace);
    b.symbols = std::move(symbols);
    // The expected chart ranges and target heights below depend on this value; changing it shifts
    // them all.
    b.target = 70;
    return b;
}

TEST(ActivityGeometry, TraceSpreadsOverItsSpanAndKeepsValuesOnTheEdges) {
    // The span of 0.5 uses 100 of the 200 px, so four values stand 100 / 3 apart. y grows
    // downwards: 5 in a range of 0 to 10 lands at 50, and 0 at the bottom edge, 100.
    const auto points = trace({0, 5, 10, 20}, 0, 10, 0.5, 200, 100);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], (Point{0, 100}));
    EXPECT_NEAR(points[1].x, 100.0 / 3, 1e-9);
    EXPECT_EQ(points[1].y, 50);
    EXPECT_EQ(points[3], (Point{100, 0})); // above high: the top edge
    // One value makes no line, and a range without height gives no scale to divide by; both return
    // no points.
    EXPECT_TRUE(trace({5}, 0, 10, 1, 200, 100).empty());
    EXPECT_TRUE(trace({5, 6}, 10, 10, 1, 200, 100).empty());
}

TEST(ActivityGeometry, TheBenchmarkChartSpansEightDegreesAndKeepsRoomForTheReading) {
    // The range starts 1 below the lowest value and is at least 8 high: 70 gives 69 to 77, while
    // 60 and 90 give 59 to 91. The card keeps 34 px free on the right and the island 66, leaving
    // 200 of 234 and 290 of 356. The dot's x is the run fraction times that room, but at least 7
    // on the island, where 0.02 × 290 would be 5.8. The label goes by the dot's share of the full
    // width: 160 / 234 is 0.68 and keeps it, 167.5 / 234 is 0.72 and drops it.
    const struct {
        const char* name;
        Benchmark b;
        ChartForm form;
        double width, height;
        double low, high, span;
        Point dot;
        bool label;
    } cases[] = {
        {"all at target", benchmark("0330", 0, 0, {70, 70, 70}), ChartForm::card, 234, 44, 69, 77, 0.02 * 200 / 234,
         {4, 38.5}, true},
        {"just started, empty", benchmark("0330", 0, 0, {}), ChartForm::card, 234, 44, 69, 77, 0.02 * 200 / 234,
         {4, 38.5}, true},
        {"far above", benchmark("0330", 4, 0, {60, 90}), ChartForm::card, 234, 44, 59, 91, 200.0 / 234, {200, 1.375},
         false},
        {"card, label just before 70 % across", benchmark("0330", 3, 0.2, {70, 72}), ChartForm::card, 234, 44, 69, 77,
         0.8 * 200 / 234, {160, 27.5}, true},
        {"card, no label past 70 %", benchmark("0330", 3, 0.35, {70, 72}), ChartForm::card, 234, 44, 69, 77,
         0.8375 * 200 / 234, {167.5, 27.5}, false},
        {"island, empty", benchmark("0330", 0, 0, {}), ChartForm::island, 356, 80, 69, 77, 0.02 * 290 / 356,
         {7, 70}, true},
        {"island, label just before 60 % across", benchmark("0330", 2, 0.9, {70, 72}), ChartForm::island, 356, 80, 69,
         77, 0.725 * 290 / 356, {210.25, 50}, true},
        {"island, no label past 60 %", benchmark("0330", 2, 0.95, {70, 72}), ChartForm::island, 356, 80, 69, 77,
         0.7375 * 290 / 356, {213.875, 50}, false},
        {"island, narrower than its reserve", benchmark("0330", 2, 0.5, {70, 72}), ChartForm::island, 50, 80, 69, 77,
         0, {7, 50}, true},
    };
    for (const auto& c : cases) {
        const auto chart = benchmarkChart(c.b, c.width, c.height, c.form);
        EXPECT_DOUBLE_EQ(chart.low, c.low) << c.name;
        EXPECT_DOUBLE_EQ(chart.high, c.high) << c.name;
        EXPECT_NEAR(chart.span, c.span, 1e-9) << c.name;
        EXPECT_NEAR(chart.dot.x, c.dot.x, 1e-9) << c.name;
        EXPECT_NEAR(chart.dot.y, c.dot.y, 1e-9) << c.name;
        EXPECT_EQ(chart.showsTargetLabel, c.label) << c.name;
        // A trace of fewer than two values leaves the line empty, though the dot is still placed.
        EXPECT_EQ(chart.line.size(), c.b.trace.size() < 2 ? 0u : c.b.trace.size()) << c.name;
    }
    // The target line sits an eighth of the height above the bottom; labels and readings stay inside.
    const auto flat = benchmarkChart(benchmark("0330", 0, 0, {70}), 234, 44, ChartForm::card);
    EXPECT_DOUBLE_EQ(flat.targetY, 44 * 7.0 / 8);
    EXPECT_DOUBLE_EQ(flat.targetLabelY, 38.5 - 13); // just above the line
    // The dot is at 38.5, but the reading stops 7 px short of the bottom edge.
    EXPECT_DOUBLE_EQ(flat.reading.y, 37);
    // A reading of 60 pushes the target line so high that a label 13 px above it would leave the
    // chart, so the label stops at 0.
    const auto high = benchmarkChart(benchmark("0330", 0, 0, {60}), 356, 80, ChartForm::island);
    EXPECT_DOUBLE_EQ(high.targetLabelY, 0);
    EXPECT_DOUBLE_EQ(high.reading.x, high.dot.x + 42);
    // With no runs there is nothing to divide by, so the fraction falls back to its floor of 0.02;
    // 9.5 of 4 runs is capped at 1.
    EXPECT_DOUBLE_EQ(runFraction(benchmark("", 3, 0.5, {})), 0.02);
    EXPECT_DOUBLE_EQ(runFraction(benchmark("0330", 9, 0.5, {})), 1);
}

TEST(ActivityGeometry, RunsGroupByWorkloadAndFillAsTheyComplete) {
    // Twelve runs over the helper's three symbols make groups of four, so index 5 is the second
    // run of the second group. Runs before it are filled, it holds its own part and later ones are
    // empty. The position counts from one.
    const auto twelve = benchmarkRuns(benchmark("033003300330", 5, 0.25, {}), ChartForm::card);
    ASSERT_EQ(twelve.groups.size(), 3u);
    EXPECT_EQ(twelve.spacing, 3);
    EXPECT_EQ(twelve.position, "6/12");
    EXPECT_FALSE(twelve.groups[0].current);
    EXPECT_TRUE(twelve.groups[1].current);
    EXPECT_EQ(twelve.groups[1].runs, (std::vector<activityGeometry::Run>{{'0', 1}, {'3', 0.25}, {'3', 0}, {'0', 0}}));

    EXPECT_EQ(benchmarkRuns(benchmark("033000330003300", 0, 0, {}), ChartForm::card).spacing, 1.5);
    // An index equal to the run count means all are done: the position stays at 12/12 instead of
    // reading 13/12.
    const auto past = benchmarkRuns(benchmark("033003300330", 12, 0, {}), ChartForm::card);
    EXPECT_EQ(past.position, "12/12");
    for (const auto& group : past.groups)
        for (const auto& run : group.runs) EXPECT_EQ(run.fill, 1);

    // Ten runs over three groups give three each by whole division.
    const auto ten = benchmarkRuns(benchmark("0330033003", 0, 0, {}), ChartForm::island);
    ASSERT_EQ(ten.groups.size(), 3u);
    for (const auto& group : ten.groups) EXPECT_EQ(group.runs.size(), 3u); // the tenth run is left out
    EXPECT_EQ(ten.spacing, 4);
    EXPECT_EQ(benchmarkRuns(benchmark(std::string(17, '0'), 0, 0, {}), ChartForm::island).spacing, 1.5);

    const auto none = benchmarkRuns(benchmark("", 0, 0, {}, {}), ChartForm::card);
    EXPECT_TRUE(none.groups.empty());
    EXPECT_EQ(none.position, "0/0");
}

TEST(ActivityGeometry, BarsScaleAgainstTheLargestWithAFloorAndAShortestLength) {
    using Bar = Benchmark::Bar;
    EXPECT_EQ(barLengths({{"Standard", 2}, {"Plus", 1}}, 100, 4), (std::vector<double>{100, 50}));
    // The scale never drops below 0.1, so 0.05 fills half of 100 instead of all of it, and 0 still
    // gets the shortest length of 4.
    EXPECT_EQ(barLengths({{"Standard", 0.05}, {"Plus", 0}}, 100, 4), (std::vector<double>{50, 4}));
    EXPECT_EQ(barLengths({{"Standard", -1}}, 100, 6), (std::vector<double>{6}));
    EXPECT_TRUE(barLengths(std::vector<Bar>{}, 100, 4).empty());
}

TEST(ActivityGeometry, RingSegmentsFollowTheProgress) {
    // 0.55 × 12 = 6.6: six segments are done and the seventh is under way.
    const auto half = ringSegments(0.55, 12);
    ASSERT_EQ(half.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const auto expected = i < 6 ? SegmentState::done : i == 6 ? SegmentState::inProgress : SegmentState::pending;
        EXPECT_EQ(half[std::size_t(i)].state, expected) << i;
    }
    // Each end of a segment gives up 0.012 of the circle to the gap.
    EXPECT_NEAR(half[0].from, 0.012, 1e-12);
    EXPECT_NEAR(half[0].to, 1.0 / 12 - 0.012, 1e-12);
    // 0.5 × 12 is exactly 6, so no segment is partly filled and the seventh is still pending.
    EXPECT_EQ(ringSegments(0.5, 12)[6].state, SegmentState::pending);
    // A segment's share, 1 / 42 = 0.0238, is less than its two gaps of 0.012.
    EXPECT_TRUE(ringSegments(0.5, 42).empty()); // the gaps swallow every segment
    EXPECT_TRUE(ringSegments(0.5, 0).empty());
}

TEST(ActivityGeometry, EqualizerCellsTileTheGridFromTheBottom) {
    // Five columns with the fourth current; the two without a value have not been measured.
    Noise noise{{0.1, 0.55, 1.0, std::nullopt, std::nullopt}, 3, {}};
    const auto cells = equalizerCells(noise, 9, 100, 50);
    ASSERT_EQ(cells.size(), 45u);
    const auto litIn = [&](std::size_t column) {
        int lit = 0;
        for (std::size_t r = 0; r < 9; ++r) {
            // Cells are stored column by column, nine to a column, with row 0 at the bottom.
            const auto part = cells[column * 9 + r].part;
            lit += part == CellPart::lit || part == CellPart::currentLit;
        }
        return lit;
    };
    EXPECT_EQ(litIn(0), 1);
    EXPECT_EQ(litIn(1), 5); // 0.55 × 9 = 4.95
    EXPECT_EQ(litIn(2), 9);
    EXPECT_EQ(litIn(3), 1); // not measured yet but current
    EXPECT_EQ(cells[3 * 9].part, CellPart::currentLit);
    EXPECT_EQ(cells[3 * 9 + 1].part, CellPart::currentUnlit);
    EXPECT_EQ(litIn(4), 0);
    // Cell width (100 − 4 × 5) / 5 = 16, height (50 − 8 × 2) / 9; row 0 sits on the bottom edge.
    EXPECT_EQ(cells[0].rect.x, 0);
    EXPECT_NEAR(cells[0].rect.y + cells[0].rect.height, 50, 1e-9);
    EXPECT_EQ(cells[9].rect.x, 21);
    EXPECT_NEAR(cells[1].rect.y + cells[1].rect.height + 2, cells[0].rect.y, 1e-9);

    EXPECT_EQ(equalizerCells({{0.05}, std::nullopt, {}}, 6, 100, 50)[0].part, CellPart::lit); // 0.3 rounds to 0: 1
    EXPECT_TRUE(equalizerCells({{}, std::nullopt, {}}, 6, 100, 50).empty());
    EXPECT_TRUE(equalizerCells(noise, 0, 100, 50).empty());
    // The four gaps of 5 px alone need 20 px, more than the width of 10.
    EXPECT_TRUE(equalizerCells(noise, 9, 10, 50).empty());
    Noise past = noise;
    // Index 7 lies beyond the five columns, so no cell may take a current state.
    past.current = 7;
    for (const auto& cell : equalizerCells(past, 9, 100, 50))
        EXPECT_TRUE(cell.part == CellPart::lit || cell.part == CellPart::unlit);

    // 0.5 × 5 = 2.5 rounds up to three lit bars; at 0 one bar stays lit.
    EXPECT_EQ(miniEqualizerLit(5, 0.5), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(miniEqualizerLit(5, 0), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(miniEqualizerLit(5, 1), std::vector<bool>(5, true));
}

TEST(ActivityGeometry, ThePulseAndTheStepsOfAHealthCheck) {
    ASSERT_EQ(pulseValues().size(), 85u);
    const auto start = pulseLine(0, 200, 32);
    EXPECT_DOUBLE_EQ(start.baseline, 22);
    // At no progress 12 px of the line already show.
    EXPECT_DOUBLE_EQ(start.shown, 12);
    EXPECT_EQ(start.tip, (Point{12, 22}));
    const auto line = start.line;
    EXPECT_DOUBLE_EQ(line[0].y, 22);         // 0 on the baseline
    EXPECT_DOUBLE_EQ(line[7].y, 32 * 0.0625); // the peak
    EXPECT_DOUBLE_EQ(line[8].y, 32 * 0.96875);
    // Progress above 1 is capped, and the tip stops 4 px before the right edge.
    EXPECT_EQ(pulseLine(1.5, 200, 32).tip, (Point{196, 22}));

    using S = StepState;
    // The first argument is the zero-based current step, hence 3/5 below; past the last step all
    // are done and the position stays at 5/5.
    EXPECT_EQ(healthSteps(2, 5), (std::vector<S>{S::done, S::done, S::current, S::future, S::future}));
    EXPECT_EQ(stepPosition(2, 5), "3/5");
    EXPECT_EQ(healthSteps(7, 5), std::vector<S>(5, S::done));
    EXPECT_EQ(stepPosition(7, 5), "5/5");
    EXPECT_EQ(stepPosition(0, 0), "0/0");
}

TEST(ActivityGeometry, TheCoolingGaugeCurveMeterAndKnobs) {
    // The knob runs along a half circle from the left end over the top to the right as the first
    // argument goes from 0 to 1. The tick sits at 0.36, before the middle, and is 8 longer than
    // the stroke of 11.
    const auto gauge = heatGauge(0, 0.36, 138, 91.08, 11);
    EXPECT_DOUBLE_EQ(gauge.radius, 138.0 / 2 - 5.5 - 3);
    EXPECT_NEAR(gauge.knob.x, gauge.centre.x - gauge.radius, 1e-9); // the left end
    EXPECT_NEAR(gauge.knob.y, gauge.centre.y, 1e-9);
    const auto top = heatGauge(0.5, 0.36, 138, 91.08, 11);
    EXPECT_NEAR(top.knob.x, top.centre.x, 1e-9);
    EXPECT_NEAR(top.knob.y, top.centre.y - top.radius, 1e-9);
    EXPECT_NEAR(heatGauge(1, 0.36, 138, 91.08, 11).knob.x, gauge.centre.x + gauge.radius, 1e-9);
    EXPECT_LT(gauge.tickFrom.x, gauge.centre.x); // a little left of the top
    EXPECT_NEAR(std::hypot(gauge.tickTo.x - gauge.tickFrom.x, gauge.tickTo.y - gauge.tickFrom.y), 11 + 8, 1e-9);

    // The range reaches 0.04 beyond the values on both sides. Here that would be only 0.08 wide,
    // so the top is raised to 0.32 + 0.2; the spread values below are wide enough to keep 0.04 at
    // each end.
    const auto flatRange = curveRange(0.36, {0.36, 0.36});
    EXPECT_NEAR(flatRange.low, 0.32, 1e-12);
    EXPECT_NEAR(flatRange.high, 0.52, 1e-12); // at least 0.2 wide
    const auto spread = curveRange(0.36, {0.3, 0.6});
    EXPECT_NEAR(spread.low, 0.26, 1e-12);
    EXPECT_NEAR(spread.high, 0.64, 1e-12);

    const struct {
        double fan;
        // Ten segments, rounded to the nearest: 0.45 gives 4.5 and lights five.
        int lit;
    } meters[] = {{0, 0}, {0.4, 4}, {0.45, 5}, {1, 10}};
    for (const auto& m : meters) EXPECT_EQ(fanMeterLit(m.fan), m.lit) << m.fan;
    EXPECT_NEAR(fanMeterSegmentHeight(9), 15.9, 1e-12);

    // The angle is 30 + 300 × value, capped at 330, which leaves a gap of 60 degrees.
    EXPECT_EQ(miniGaugeKnobAngle(0), 30);
    EXPECT_EQ(miniGaugeKnobAngle(0.5), 180);
    EXPECT_EQ(miniGaugeKnobAngle(1.4), 330); // never into the gap
    // Half of the 20 is kept free at each end, so the centre travels from 10 to 290.
    EXPECT_EQ(scaleX(0, 300, 20), 10);
    EXPECT_EQ(scaleX(1, 300, 20), 290);
}

} // namespace
} // namespace aerlo::activityGeometry
