#include "Support/ScopedEnvironment.h"
#include "Views/Kit/KitLogic.h"
#include "Views/Kit/ViewValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;

class KitLogicTest : public ::testing::Test {
protected:
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    KitLogic logic;
};

TEST_F(KitLogicTest, SliderGeometryAndScrolling) {
    EXPECT_DOUBLE_EQ(logic.valueAt(50, 200, 0, 1), 0.25);
    EXPECT_DOUBLE_EQ(logic.valueAt(-30, 200, 0, 1), 0);
    EXPECT_DOUBLE_EQ(logic.valueAt(260, 200, 0, 1), 1);
    EXPECT_DOUBLE_EQ(logic.fractionOf(0.5, 1, 1), 0);  // an empty range keeps the fill empty
    EXPECT_DOUBLE_EQ(logic.fractionOf(4500, 1000, 6000), 0.7);

    struct Case {
        double dx, dy;
        bool inverted, precise;
        double step;
    };
    const Case cases[] = {
        {0, 1, false, false, 8},  // a wheel notch upward raises by eight points
        {0, 1, false, true, 1},
        {0, 1, true, false, -8},
        {0, 1, true, true, -1},
        {2, 0, false, true, -2},
        {2, 0, true, true, 2},
        {-1, 1, false, true, 1},  // equal deltas: the horizontal one decides
        {0, 0, false, false, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(logic.scrollStep(c.dx, c.dy, c.inverted, c.precise), c.step);
    EXPECT_DOUBLE_EQ(logic.scrolledValue(0.5, 8, 200, 0, 1), 0.54);
    EXPECT_DOUBLE_EQ(logic.scrolledValue(0.5, 1, 200, 0, 1), 0.505);
    EXPECT_DOUBLE_EQ(logic.scrolledValue(0.99, 8, 200, 0, 1), 1);

    const QVariantMap atTop{{"value", 1.0}};
    EXPECT_FALSE(logic.showsLimit(atTop, 0, 1));
    EXPECT_TRUE(logic.showsReading(atTop, 0, 1));
    EXPECT_FALSE(logic.showsReading(QVariantMap{{"value", 1.2}}, 0, 1));
}

TEST_F(KitLogicTest, GlideStyleByDistance) {
    const std::pair<double, const char*> cases[] = {
        {0, "jump"}, {0.9, "jump"}, {-0.9, "jump"}, {std::nan(""), "jump"},
        {1, "ticks"}, {-5, "ticks"}, {11.9, "ticks"},
        {12, "frames"}, {-200, "frames"},
    };
    for (const auto& [distance, style] : cases) EXPECT_EQ(logic.glideStyle(distance), style) << distance;
}

// A window's frame (a 22 px title bar, 1 px borders round 400 × 600) on a 1280 × 800 screen whose top 30 rows a
// panel takes: moved whole into the work area only as far as needed; one taller than the area keeps its title bar.
TEST_F(KitLogicTest, AFrameIsKeptWholeInTheWorkArea) {
    const QRect area(0, 30, 1280, 770);
    const QSize frame(402, 623);
    const struct {
        const char* what;
        QPoint corner;
        QPoint kept;
        QSize size;
    } cases[] = {
        {"inside, left alone", {199, 78}, {199, 78}, frame},
        {"touching every edge it can", {0, 30}, {0, 30}, frame},
        {"below the bottom, moved up by its bottom border too", {199, 278}, {199, 800 - 623}, frame},
        {"its title bar under the panel", {199, 18}, {199, 30}, frame},
        {"past the right edge", {999, 78}, {1280 - 402, 78}, frame},
        {"past the left edge", {-51, 78}, {0, 78}, frame},
        {"taller than the area", {9, 78}, {9, 30}, QSize(402, 923)},
    };
    for (const auto& c : cases) EXPECT_EQ(KitLogic::keptInArea(QRect(c.corner, c.size), area), c.kept) << c.what;
}

// A 780 × 600 dialog with a 22-point title bar on a 1600 × 1000 screen: its frame stays clear of a taskbar at
// either edge, beside a window it belongs to or on its own.
TEST_F(KitLogicTest, DialogsOpenClearOfTheTaskbar) {
    const QSize size(780, 600);
    const QMargins frame(1, 22, 1, 1);
    const QRect taskbarBelow(0, 0, 1600, 960);
    const QRect taskbarAbove(0, 40, 1600, 960);
    const struct {
        const char* what;
        std::optional<QRect> over;
        QRect area;
        QPoint place;
    } cases[] = {
        {"centred over its window", QRect(300, 100, 1000, 700), taskbarBelow, QPoint(409, 160)},
        {"over a window low on the screen", QRect(100, 500, 900, 460), taskbarBelow, QPoint(159, 359)},
        {"over a window high on the screen", QRect(100, 0, 900, 300), taskbarAbove, QPoint(159, 62)},
        {"over a window past the right edge", QRect(1200, 100, 900, 700), taskbarBelow, QPoint(819, 160)},
        {"on its own", std::nullopt, taskbarBelow, QPoint(409, 190)},
        {"taller than the free area", std::nullopt, QRect(0, 40, 1600, 500), QPoint(409, 62)},
    };
    for (const auto& c : cases) {
        const QPoint place = KitLogic::dialogPlace(size, frame, c.over, c.area);
        EXPECT_EQ(place, c.place) << c.what << ": " << place.x() << "," << place.y();
        if (size.height() + 23 <= c.area.height()) {
            EXPECT_TRUE(c.area.contains(QRect(place, size).marginsAdded(frame))) << c.what;
        }
    }
}

// A sheet keeps the size it asks for while the screen's free area holds it with its frame; on a smaller screen
// it takes what the area leaves, side by side, never less than a point.
TEST_F(KitLogicTest, SheetsFitTheScreenNotTheWindow) {
    const QMargins frame(1, 22, 1, 1);
    const struct {
        const char* what;
        QSizeF wanted;
        QRect area;
        QSize size;
    } cases[] = {
        {"on a large screen", {760, 620}, QRect(0, 0, 1600, 960), {760, 620}},
        {"exactly filling the area", {500, 600}, QRect(0, 40, 1024, 623), {500, 600}},
        {"too short by a point", {500, 600}, QRect(0, 40, 1024, 622), {500, 599}},
        {"on a small screen", {760, 620}, QRect(0, 0, 640, 480), {638, 457}},
        {"a fraction of a point asked rounds up", {480.2, 599.5}, QRect(0, 0, 1600, 960), {481, 600}},
        {"nothing asked", {0, -3}, QRect(0, 0, 1600, 960), {1, 1}},
    };
    for (const auto& c : cases) {
        const QSize size = KitLogic::sheetSize(c.wanted, frame, c.area);
        EXPECT_EQ(size, c.size) << c.what << ": " << size.width() << "x" << size.height();
    }
}

// A 280 × 230 popover with a 7-point arrow on a 1440 × 900 screen hangs below the item it points at where there
// is room, else above it, else where there is more room; it stays whole on the screen and centred on the item
// where the screen allows, its arrow on the item but off its 12-point corners.
TEST_F(KitLogicTest, PopoversStayWholeOnTheScreen) {
    const QSize body(280, 230);
    const QRect screen(0, 0, 1440, 900);
    const struct {
        const char* what;
        QRect target;
        QRect area;
        KitLogic::PopoverPlace place;
    } cases[] = {
        {"room below", QRect(400, 100, 64, 64), screen, {QPoint(292, 164), true, 140}},
        {"room only above", QRect(400, 800, 64, 40), screen, {QPoint(292, 563), false, 140}},
        {"room on neither side", QRect(400, 150, 64, 64), QRect(0, 0, 1440, 400), {QPoint(292, 163), true, 140}},
        {"near the right edge", QRect(1400, 100, 30, 30), screen, {QPoint(1160, 130), true, 255}},
        {"at the left edge", QRect(0, 100, 20, 20), screen, {QPoint(0, 120), true, 19}},
        {"taller than the screen", QRect(400, 100, 64, 64), QRect(0, 0, 1440, 200), {QPoint(292, 0), false, 140}},
    };
    for (const auto& c : cases) {
        const auto place = KitLogic::popoverPlace(c.target, body, 7, 12, c.area);
        EXPECT_EQ(place.corner, c.place.corner) << c.what << ": " << place.corner.x() << "," << place.corner.y();
        EXPECT_EQ(place.below, c.place.below) << c.what;
        EXPECT_EQ(place.arrowX, c.place.arrowX) << c.what;
        if (body.height() + 7 <= c.area.height()) {
            EXPECT_TRUE(c.area.contains(QRect(place.corner, body + QSize(0, 7)))) << c.what;
        }
    }
    // The window is cut to the body and the arrow: its corners beside the arrow are left out.
    const QRegion shape = KitLogic::popoverShape(body + QSize(0, 7), 12, 7, 140, true);
    EXPECT_TRUE(shape.contains(QPoint(140, 2)));
    EXPECT_TRUE(shape.contains(QPoint(140, 120)));
    EXPECT_FALSE(shape.contains(QPoint(1, 1)));
    EXPECT_FALSE(shape.contains(QPoint(20, 3)));
}

// The tray panel, 340 wide, opened from a tray icon near the right end of a 1440 × 900 screen's 40-point taskbar,
// then shrinking and growing as its content changes (316 → 272 → 300 → 420): the edge next to the tray stays where
// it opened, flush with the taskbar, and the panel stays whole in the work area. The same from a click in the
// middle of the screen (a tray that does not tell where its icon is).
TEST_F(KitLogicTest, TheTrayPanelKeepsTheEdgeNextToItsTray) {
    const QRect taskbarBelow(0, 0, 1440, 860);
    const QRect taskbarAbove(0, 40, 1440, 860);
    const struct {
        const char* what;
        QPoint anchor;
        QRect area;
        // The edge next to the tray: its bottom above a tray below it, else its top.
        bool above;
        int edge;
    } cases[] = {
        {"above a tray at the foot", {1400, 880}, taskbarBelow, true, 860},
        {"below a tray at the top", {1400, 20}, taskbarAbove, false, 40},
        {"above a click low on the screen", {700, 700}, taskbarBelow, true, 688},
        {"below a click high on the screen", {700, 100}, taskbarAbove, false, 112},
    };
    for (const auto& c : cases) {
        for (const int height : {316, 272, 300, 420}) {
            const QSize size(340, height);
            const QRect frame(KitLogic::trayPanelPlace(c.anchor, size, c.area), size);
            EXPECT_EQ(c.above ? frame.bottom() + 1 : frame.top(), c.edge) << c.what << ", " << height << " tall";
            EXPECT_TRUE(c.area.contains(frame)) << c.what << ", " << height << " tall";
            EXPECT_EQ(frame.left(), std::min(c.anchor.x() - 170, c.area.right() + 1 - 340)) << c.what;  // centred
        }
    }
    // Taller than the work area, it keeps its top in it.
    EXPECT_EQ(KitLogic::trayPanelPlace({1400, 880}, QSize(340, 900), taskbarBelow).y(), 0);
}

TEST_F(KitLogicTest, SpinningFanRate) {
    EXPECT_DOUBLE_EQ(logic.spinRate(3000, false), 1);
    EXPECT_DOUBLE_EQ(logic.spinRate(1500, false), 0.5);
    EXPECT_DOUBLE_EQ(logic.spinRate(0.9, false), 0);
    EXPECT_DOUBLE_EQ(logic.spinRate(std::nan(""), false), 0);
    EXPECT_DOUBLE_EQ(logic.spinRate(6000, true), 0);
    EXPECT_FALSE(logic.spinRateChanges(1, 3020.0 / 3000));
    EXPECT_TRUE(logic.spinRateChanges(1, 3040.0 / 3000));
    EXPECT_TRUE(logic.spinRateChanges(0, 0.001));  // from standstill any speed starts it
    EXPECT_TRUE(logic.spinRateChanges(0.005, 0));
}

NoiseCalibration calibration(std::initializer_list<std::pair<double, double>> points) {
    NoiseCalibration result;
    result.fanCount = 1;
    for (const auto& [fraction, level] : points) {
        NoiseCalibration::Point point;
        point.fraction = fraction;
        point.rpms = {1000 + 5000 * fraction};
        point.level = level;
        result.points.push_back(point);
    }
    return result;
}

TEST_F(KitLogicTest, NoiseLimitPickerOffersEachLimitWithItsSpeed) {
    // 20 dB at rest to 30 dB at full speed, in even steps.
    const auto measured = calibration({{0, 20}, {0.25, 22.5}, {0.5, 25}, {0.75, 27.5}, {1, 30}});
    const auto value = QVariant::fromValue(measured);
    const auto choices = measured.limitChoices();
    ASSERT_FALSE(choices.empty());

    const auto items = logic.noiseLimitItems(value, QVariant());
    ASSERT_EQ(items.size(), qsizetype(choices.size() + 1));
    EXPECT_EQ(items[0].toMap()["text"], "No Limit");
    EXPECT_FALSE(items[0].toMap()["value"].isValid());
    EXPECT_TRUE(items[1].toMap()["text"].toString().startsWith(QString::fromUtf8("Quietest · up to ")));

    // A limit chosen earlier that is not among the choices is offered too, named by its whole dB.
    const auto withOther = logic.noiseLimitItems(value, 4.5);
    ASSERT_EQ(withOther.size(), items.size() + 1);
    EXPECT_TRUE(withOther.back().toMap()["text"].toString().startsWith(QString::fromUtf8("+4 dB · up to ")));
    EXPECT_EQ(logic.noiseLimitItems(value, choices.back()).size(), items.size());

    // The allowed speed never falls as the limit grows and never passes 100%.
    double previous = -1;
    for (double limit : {0.0, 1.0, 2.5, 5.0, 7.5, 10.0, 40.0}) {
        const QString text = logic.noiseLimitText(value, limit);
        const QString percent = text.section(QString::fromUtf8("up to "), 1).section('%', 0, 0);
        const double speed = percent.toDouble();
        EXPECT_GE(speed, previous) << text.toStdString();
        EXPECT_LE(speed, 100);
        previous = speed;
    }
    EXPECT_EQ(logic.noiseLimitText(value, 40), QString::fromUtf8("+40 dB · up to 100% speed"));
    EXPECT_TRUE(logic.noiseLimitItems(QVariant(), QVariant()).isEmpty());
}

} // namespace
} // namespace aerlo
