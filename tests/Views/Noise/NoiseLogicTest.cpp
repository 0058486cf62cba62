/*
 * Feeds NoiseLogic and checks the values it returns for the noise views: chart ranges and lines,
 * meter fill, status texts, and speeds read from a calibration. Most tests are tables of cases run
 * through one loop, with a name or input value printed on failure where the loop supplies one.
 * Small helpers build the maps that stand for live points and activities, and the calibration
 * points. GoogleTest makes a new fixture for each test, so nothing carries over between them. The
 * fixture fixes the locale because the number texts follow it.
 */
#include "Support/ScopedEnvironment.h"
#include "Views/Kit/ViewValues.h"
#include "Views/Noise/NoiseLogic.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;

// The keys are the ones NoiseLogic reads. The id plays no part in the calculations and only lets a
// test see which point ended up where.
QVariantMap point(const char* id, double rpm, double level, const char* kind = "up") {
    return {{"id", id}, {"rpm", rpm}, {"level", level}, {"kind", kind}};
}

// The number is the take for listening and the step for testSound; the other kinds are tested with
// 0.
QVariantMap activity(const char* kind, int number = 0) { return {{"kind", kind}, {"number", number}}; }

class NoiseLogicTest : public ::testing::Test {
protected:
    // Declared before logic, so the locale is already set when logic is constructed.
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    NoiseLogic logic;
};

// The speed axis ends at the next full thousand above both the fans' maximum and the fastest
// point, and is at least 1000. The level axis is the span rounded up to a full ten, at least 10,
// and the floor is the quietest level. From -60 to -36.6 is 23.4 dB, which gives 30. Values
// already on a step stay there: 2000 stays 2000, and a span of 20 stays 20.
TEST_F(NoiseLogicTest, LiveChartDomains) {
    struct Case {
        const char* name;
        QVariant maxRPM;
        QVariantList live;
        double xMax, yMax, floor;
    };
    const std::vector<Case> cases{
        {"empty", {}, {}, 1000, 10, 0},
        {"empty, fans up to 5200", 5200.0, {}, 6000, 10, 0},
        {"23.4 dB span", 5200.0, {point("a", 1200, -60), point("b", 4800, -36.6)}, 6000, 30, -60},
        {"5 dB span", {}, {point("a", 1200, -50), point("b", 2400, -45)}, 3000, 10, -50},
        {"points beyond the fans' maximum", 3000.0, {point("a", 3100, -40)}, 4000, 10, -40},
        {"exactly a thousand", 2000.0, {point("a", 2000, -40), point("b", 2000, -20)}, 2000, 20, -40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(logic.liveXMax(c.maxRPM, c.live), c.xMax) << c.name;
        EXPECT_EQ(logic.liveYMax(c.live), c.yMax) << c.name;
        EXPECT_EQ(logic.liveFloor(c.live), c.floor) << c.name;
    }
}

// A line needs at least two points, so the single "down" point gives none. There are two "extra"
// and two "check" points, which shows that they are left out for their kind and not their number.
TEST_F(NoiseLogicTest, KindLinesJoinOnlyUpAndDownSortedBySpeed) {
    const QVariantList live{point("1", 3000, -40), point("2", 1200, -50), point("3", 2000, -45),
                            point("4", 2500, -44, "down"), point("5", 1500, -48, "extra"),
                            point("6", 1600, -47, "extra"), point("7", 1800, -46, "check"),
                            point("8", 1900, -46, "check")};
    const QVariantList lines = logic.kindLines(live);
    // ASSERT stops the test here, since the next line would index an empty list.
    ASSERT_EQ(lines.size(), 1);
    const QVariantMap up = lines[0].toMap();
    EXPECT_EQ(up["kind"].toString(), "Going up");
    QStringList ids;
    for (const QVariant& p : up["points"].toList()) ids.append(p.toMap()["id"].toString());
    EXPECT_EQ(ids, QStringList({"2", "3", "1"}));

    // A "down" point comes first in the input, yet the "Going up" line must come first in the
    // result. Within the lines, d2 at 2000 moves ahead of d1 at 3000.
    const QVariantList both = logic.kindLines({point("d1", 3000, -40, "down"), point("u1", 1000, -50),
                                               point("d2", 2000, -45, "down"), point("u2", 1000, -49)});
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].toMap()["kind"].toString(), "Going up");
    // Equal speeds keep their order.
    EXPECT_EQ(both[0].toMap()["points"].toList()[0].toMap()["id"].toString(), "u1");
    EXPECT_EQ(both[1].toMap()["kind"].toString(), "Going down");
    EXPECT_EQ(both[1].toMap()["points"].toList()[0].toMap()["id"].toString(), "d2");
}

// The fill is (level + 90) / 70, held between 0 and 1: -55 gives 35 / 70 = 0.5, while -10 would
// give 80 / 70 and stops at 1. The label rounds halves away from zero, so -42.5 reads -43.
// Clipping replaces the label but leaves the fill alone, and a missing level gives an empty bar
// and a dash.
TEST_F(NoiseLogicTest, LevelMeterFillAndLabel) {
    struct Case {
        QVariant level;
        bool clipping;
        double fill;
        QString text;
    };
    const std::vector<Case> cases{
        {{}, false, 0, QStringLiteral("—")},
        {-95.0, false, 0, "-95 dBA"},
        {-90.0, false, 0, "-90 dBA"},
        {-55.0, false, 0.5, "-55 dBA"},
        {-42.5, false, 47.5 / 70, "-43 dBA"},
        {-10.0, false, 1, "-10 dBA"},
        {-30.0, true, 60.0 / 70, "Too loud"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(logic.meterFill(c.level), c.fill) << c.level.toDouble();
        EXPECT_EQ(logic.meterText(c.level, c.clipping), c.text) << c.level.toDouble();
    }
}

// Remaining seconds are rounded up to whole minutes: 125 s is 2.08 min and reads 3, 61 s reads 2,
// and only 0 s reads 0. A missing estimate drops that half of the line. An unset speed means
// stopped fans.
TEST_F(NoiseLogicTest, ProgressAndSpeedTexts) {
    EXPECT_EQ(logic.progressLine(0.42, {}), "42% done");
    EXPECT_EQ(logic.progressLine(0.42, 125.0), "42% done · about 3 min left");
    EXPECT_EQ(logic.progressLine(0.42, 30.0), "42% done · about 1 min left");
    EXPECT_EQ(logic.progressLine(0.42, 61.0), "42% done · about 2 min left");
    EXPECT_EQ(logic.progressLine(0.9, 0.0), "90% done · about 0 min left");
    EXPECT_EQ(logic.speedText({}), "Fans stopped");
    EXPECT_EQ(logic.speedText(0.42), "Speed 42%");
}

// Only listening, settling and done begin with the speed; preparing ignores the 0.5 it is given.
// Listening without a fraction reads "Fans stopped", and testSound with number 0 is the silent
// step.
TEST_F(NoiseLogicTest, ActivityLines) {
    struct Case {
        QVariantMap activity;
        QVariant fraction;
        QString line;
    };
    const std::vector<Case> cases{
        {activity("testSound", 0), {}, "Listening to silence"},
        {activity("testSound", 2), {}, "Playing test sound, step 2 of 3"},
        {activity("listening", 1), {}, "Fans stopped · listening, take 1"},
        {activity("listening", 1), 0.5, "Speed 50% · listening, take 1"},
        {activity("preparing"), 0.5, "Getting ready"},
        {activity("waitingForFansToStop"), {}, "Waiting for the fans to stop"},
        {activity("settling"), 0.25, "Speed 25% · waiting for the fans to settle"},
        {activity("done"), 1.0, "Speed 100% · measured"},
    };
    for (const Case& c : cases) EXPECT_EQ(logic.activityLine(c.activity, c.fraction), c.line);
}

TEST_F(NoiseLogicTest, TakesUseOneDecimalInTheLocalesStyle) {
    EXPECT_EQ(logic.takesText({-42.26, -41.9}), "-42.3  -41.9");
    // The same logic object is used under both locales, so the locale has to be read at each call
    // and not kept from construction.
    ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(logic.takesText({-42.26, -41.9}), "-42,3  -41,9");
    EXPECT_EQ(logic.takesText({}), "");
}

// Speeds are rounded to whole RPM and joined with a slash, so 1799.5 and 1820.2 read "1800 /
// 1820". The testSound rows leave the speeds out and describe the playback level, with step 0 as
// the silent one.
TEST_F(NoiseLogicTest, ActivityRows) {
    const QVariantList rpms{1799.5, 1820.2};
    struct Case {
        QVariantMap activity;
        QVariantList rpms;
        const char* symbol;
        const char* tint;
        QString subtitle;
    };
    const std::vector<Case> cases{
        {activity("testSound", 0), rpms, "speaker.wave.2.fill", "purple",
         "Built-in speakers at 50%, nothing playing. Checks that 10 dB steps read as 10 dB."},
        {activity("testSound", 3), rpms, "speaker.wave.2.fill", "purple",
         "Built-in speakers at 50%, -25 dBFS. Checks that 10 dB steps read as 10 dB."},
        {activity("listening", 2), rpms, "ear.fill", "pink",
         "Fans at 1800 / 1820 RPM · listening until the reading is steady (3 to 6 takes)"},
        {activity("listening", 1), {}, "ear.fill", "pink",
         "Fans at  RPM · listening until the reading is steady (3 to 6 takes)"},
        {activity("waitingForFansToStop"), rpms, "fan.slash.fill", "blue",
         "Fans at 1800 / 1820 RPM. The room is measured with the fans off."},
        {activity("preparing"), rpms, "hourglass", "blue", "Fans at 1800 / 1820 RPM"},
        {activity("settling"), rpms, "fan.fill", "blue", "Fans at 1800 / 1820 RPM"},
        {activity("done"), rpms, "checkmark.circle.fill", "green", "Fans at 1800 / 1820 RPM"},
    };
    for (const Case& c : cases) {
        const QVariantMap row = logic.activityRow(c.activity, c.rpms);
        // The expected subtitle serves as the failure message because it tells the cases apart.
        EXPECT_EQ(row["symbol"].toString(), c.symbol) << c.subtitle.toStdString();
        EXPECT_EQ(row["tint"].toString(), c.tint) << c.subtitle.toStdString();
        EXPECT_EQ(row["subtitle"].toString(), c.subtitle);
    }
}

// The pass number matters only for a sweep, where 1 is the upward pass and both 2 and 3 read as
// the second one. The end flag adds "again" to the microphone and room titles.
TEST_F(NoiseLogicTest, StageTitles) {
    const auto stage = [](const char* kind, bool isEnd = false, int pass = 0) {
        return QVariantMap{{"kind", kind}, {"isEnd", isEnd}, {"pass", pass}};
    };
    EXPECT_EQ(logic.stageTitle(stage("microphone")), "Checking the microphone");
    EXPECT_EQ(logic.stageTitle(stage("microphone", true)), "Checking the microphone again");
    EXPECT_EQ(logic.stageTitle(stage("room")), "Measuring the room");
    EXPECT_EQ(logic.stageTitle(stage("room", true)), "Measuring the room again");
    EXPECT_EQ(logic.stageTitle(stage("sweep", false, 1)), "Pass 1 of 2 · slowest to fastest");
    EXPECT_EQ(logic.stageTitle(stage("sweep", false, 2)), "Pass 2 of 2 · fastest to slowest");
    EXPECT_EQ(logic.stageTitle(stage("sweep", false, 3)), "Pass 2 of 2 · fastest to slowest");
    EXPECT_EQ(logic.stageTitle(stage("refining")), "Measuring around peaks");
    EXPECT_EQ(logic.stageTitle(stage("verifying")), "Checking the curve");
}

// isNearRoom is written only when true, so other points keep the field's default, as they do in
// measuredCalibration.
NoiseCalibration::Point measured(double fraction, std::vector<double> rpms, double level,
                                 std::optional<double> tonality = std::nullopt, bool nearRoom = false) {
    NoiseCalibration::Point point;
    point.fraction = fraction;
    point.rpms = std::move(rpms);
    point.level = level;
    point.tonality = tonality;
    if (nearRoom) point.isNearRoom = true;
    return point;
}

TEST_F(NoiseLogicTest, RPMAtAFractionBetweenThePoints) {
    NoiseCalibration calibration;
    // Without any points the speed is 0.
    EXPECT_EQ(NoiseLogic::rpmAt(calibration, 0.5), 0);
    // Out of order on purpose: the points are sorted by fraction first.
    calibration.points = {measured(0.8, {4000, 4200}, -40), measured(0.2, {1000}, -60), measured(0.5, {}, -50)};
    struct Case {
        double fraction, rpm;
    };
    // Each point counts with the mean of its fans, so 0.8 stands for (4000 + 4200) / 2 = 4100, and
    // a point without speeds counts as 0. Between points the value is linear: 0.35 lies halfway
    // from 1000 to 0 and gives 500, and 0.65 halfway from 0 to 4100 gives 2050. Outside the
    // measured range the nearest end holds.
    for (const Case& c : std::vector<Case>{{0, 1000}, {0.2, 1000}, {0.35, 500}, {0.5, 0}, {0.65, 2050}, {0.8, 4100}, {1, 4100}})
        EXPECT_DOUBLE_EQ(NoiseLogic::rpmAt(calibration, c.fraction), c.rpm) << c.fraction;
}

// Heights count up from the first point's level of -62. The middle point is 12 dB above it and
// gains 2 dB for its whine, which makes 14; the last is 22 dB above and gains nothing.
TEST_F(NoiseLogicTest, CalibrationChartMarksWhineAndNearRoomPoints) {
    NoiseCalibration calibration;
    calibration.points = {measured(0, {1200}, -62, std::nullopt, true), measured(0.5, {3000}, -50, 14),
                          measured(1, {5000}, -40, 10)};
    const QVariantMap chart = logic.calibrationChart(QVariant::fromValue(calibration));
    const QVariantList line = chart["line"].toList();
    // The line is sampled finer than the three measured points, and its 81 samples include both
    // ends.
    ASSERT_EQ(line.size(), 81);
    EXPECT_DOUBLE_EQ(line.front().toMap()["x"].toDouble(), 1200);
    EXPECT_DOUBLE_EQ(line.back().toMap()["x"].toDouble(), 5000);
    EXPECT_NEAR(line.back().toMap()["y"].toDouble(), 22, 1e-9);

    const QVariantList points = chart["points"].toList();
    ASSERT_EQ(points.size(), 3);
    // The map is a temporary, but the lambda's auto return type makes a copy of the value, so
    // nothing refers into it afterwards.
    const auto at = [&](int i, const char* key) { return points[i].toMap()[key]; };
    EXPECT_EQ(at(0, "y").toDouble(), 0);
    EXPECT_TRUE(at(0, "faded").toBool());
    EXPECT_FALSE(at(0, "whine").toBool());
    // Tonality 14 costs 2 dB and draws as a triangle; 10 costs nothing.
    EXPECT_DOUBLE_EQ(at(1, "y").toDouble(), 14);
    EXPECT_TRUE(at(1, "whine").toBool());
    EXPECT_FALSE(at(1, "faded").toBool());
    EXPECT_DOUBLE_EQ(at(2, "y").toDouble(), 22);
    EXPECT_FALSE(at(2, "whine").toBool());

    // A variant without a calibration gives an empty map rather than a chart without points.
    EXPECT_TRUE(logic.calibrationChart({}).isEmpty());
}

} // namespace
} // namespace aerlo
