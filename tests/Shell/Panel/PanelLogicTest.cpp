/*
 * Pins down the texts, slider values and marks that PanelLogic computes for the panel, mostly as
 * exact strings and numbers. The tests feed it hand-built variant maps and lists in place of live
 * state: a status line takes one map holding everything it needs, while labels and slider
 * arithmetic take separate arguments. Thresholds are probed on both sides, because a displayed
 * number is rounded while the decision behind it uses the exact value. Missing, infinite or
 * contradictory readings have to end in dashes, a fallback text or a finite number.
 */
#include "Shell/PanelLogic.h"
#include "Shell/PanelValues.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;

// Stands where a speed or temperature cannot be shown. These are two en dashes, so a text with two
// plain hyphens would not compare equal.
const QString dashes = QStringLiteral("\u2013\u2013");

// Builds one fan in the map form PanelLogic reads. The defaults give an automatic fan with a range
// of 1000 to 6000, so a test spells out only what matters to it. Nothing is checked here, which
// lets tests pass in NaN or a minimum above the maximum.
QVariantMap fan(int id, double actual, double minimum = 1000, double maximum = 6000, double target = 0,
                bool isManual = false) {
    return {{"id", id},           {"actual", actual}, {"minimum", minimum},
            {"maximum", maximum}, {"target", target}, {"isManual", isManual}};
}

// GoogleTest makes a new fixture for each test, so no PanelLogic state carries over from one test
// to the next.
class PanelLogicTest : public ::testing::Test {
protected:
    // Declared before logic on purpose: members are constructed in this order and destroyed in
    // reverse, so the locale setting spans the whole life of logic.
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    PanelLogic logic;
};

TEST_F(PanelLogicTest, FanStatusSentenceNamesWhoDrivesTheFans) {
    // The two lists differ in one manual fan, and that alone moves the sentence from macOS to a
    // mode.
    const QVariantList automatic{fan(0, 1800), fan(1, 1900)};
    const QVariantList oneFixed{fan(0, 1800), fan(1, 3000, 1000, 6000, 3000, true)};
    struct Case {
        QVariantList fans;
        bool holdsNoise;
        bool holdsTemperature;
        const char* expected;
    };
    // The hold flags count only once some fan is manual: the second row sets both with no fans and
    // still names macOS. With a manual fan, noise is asked first, then temperature, and Speed mode
    // is what remains when neither is held.
    const Case cases[] = {
        {automatic, false, false, "macOS is controlling the fans. Drag to set a target temperature."},
        {{}, true, true, "macOS is controlling the fans. Drag to set a target temperature."},
        {oneFixed, false, false, "The fans are following Speed mode. Drag to set a target temperature instead."},
        {oneFixed, false, true, "The fans are following Temperature mode. Drag to set a target temperature instead."},
        {oneFixed, true, true, "The fans are following Noise mode. Drag to set a target temperature instead."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logic.fanStatusSentence(c.fans, c.holdsNoise, c.holdsTemperature, "set a target temperature"),
                  QString::fromUtf8(c.expected));
}

TEST_F(PanelLogicTest, TemperatureStatusLineFollowsTheHold) {
    // The fan is manual so that the case without a hold, further down, names a mode instead of
    // macOS.
    const QVariantList fixed{fan(0, 3000, 1000, 6000, 3000, true)};
    // Only the reading and the two optional texts vary; the target stays at 70 °C. An empty text
    // must add no separator to the line.
    auto state = [&](QVariant current, QString holdStatus = {}, QString summary = {}) {
        return QVariantMap{{"isHoldingTemperature", true}, {"source", "cpu"},          {"current", current},
                           {"target", 70.0},               {"unit", "celsius"},        {"holdStatusText", holdStatus},
                           {"limitSummary", summary},      {"fans", fixed},            {"holdsNoise", false}};
    };
    struct Case {
        QVariantMap state;
        const char* expected;
    };
    // On target means within 2 degrees of 70, both ends included, judged on the unrounded reading.
    // So 72.0 and 72.1 both print as 72 °C, yet only the second is cooling down, and 67.9 prints
    // as 68 °C but is below target. A hold status text replaces this comparison, and the limit
    // summary comes last. Without a usable reading, NaN included, only the target is named.
    const Case cases[] = {
        {state(73.0, {}, "Limited to 60% by Focus"), "CPU 73 °C · Cooling down · Limited to 60% by Focus"},
        {state(72.0), "CPU 72 °C · On target"},
        {state(72.1), "CPU 72 °C · Cooling down"},
        {state(68.0), "CPU 68 °C · On target"},
        {state(67.9), "CPU 68 °C · Below target, fans easing off"},
        {state(75.0, "Target out of reach, macOS is running the fans"),
         "CPU 75 °C · Target out of reach, macOS is running the fans"},
        {state(QVariant()), "Holding 70 °C"},
        {state(std::nan("")), "Holding 70 °C"},
    };
    for (const auto& c : cases) EXPECT_EQ(logic.temperatureStatus(c.state), QString::fromUtf8(c.expected));

    // Without a temperature hold the line becomes the sentence of fanStatusSentence, even though a
    // valid reading of 73 is present.
    auto notHolding = state(73.0);
    notHolding["isHoldingTemperature"] = false;
    notHolding["holdsNoise"] = true;
    EXPECT_EQ(logic.temperatureStatus(notHolding),
              "The fans are following Noise mode. Drag to set a target temperature instead.");
}

TEST_F(PanelLogicTest, NoiseLabelAndStatusCompareWithTheHeldLevel) {
    struct Label {
        double slider;
        bool dragging;
        bool holds;
        double target;
        QVariant ceiling;
        const char* expected;
    };
    // During a drag the label follows the slider; otherwise it follows the held target, or the
    // slider if nothing is held. A ceiling lowers only the held value: target 8 with ceiling 5
    // reads +5 dB and is marked as limited, but dragging at 8 still reads +8 dB. A slider at 0.4
    // is Auto, and 4.5 rounds up to +5.
    const Label labels[] = {
        {0, false, false, 3, {}, "Auto"},
        {0.4, true, true, 3, {}, "Auto"},
        {0, false, true, 0, {}, "+0 dB"},  // holding a zero target shows it
        {8, false, true, 8, 5.0, "+5 dB · Limited"},
        {8, true, true, 8, 5.0, "+8 dB"},
        {4.5, false, false, 3, {}, "+5 dB"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(logic.noiseLabel(l.slider, l.dragging, l.holds, l.target, l.ceiling), QString::fromUtf8(l.expected))
            << l.slider;

    const QVariantList fixed{fan(0, 3000, 1000, 6000, 3000, true)};
    // The ceiling and the reading are variants because either can be absent, which is different
    // from being zero.
    auto state = [&](QVariant current, double target, QVariant ceiling = {}, QString summary = {}) {
        return QVariantMap{{"isCalibrating", false}, {"holdsNoise", true},       {"noiseTarget", target},
                           {"ceiling", ceiling},     {"current", current},       {"limitSummary", summary},
                           {"fans", fixed},          {"isHoldingTemperature", false}};
    };
    struct Status {
        QVariantMap state;
        const char* expected;
    };
    // The reading and target stay valid here, so the result shows that calibration takes
    // precedence over an active noise hold.
    auto calibrating = state(5.0, 4);
    calibrating["isCalibrating"] = true;
    auto notHolding = state(5.0, 4);
    notHolding["holdsNoise"] = false;
    notHolding["isHoldingTemperature"] = true;
    // The band is 1.5 dB either way, ends included: for target 4 it runs from 2.5 to 5.5, so 5.5
    // and 5.6 both print +6 dB but differ in verdict. A ceiling replaces a higher target before
    // the comparison: a reading of 4 is on target against 5, though it would be 4 dB too low
    // against 8.
    const Status statuses[] = {
        {state(5.6, 4), "Noise +6 dB · Above target"},
        {state(5.5, 4), "Noise +6 dB · On target"},
        {state(2.5, 4), "Noise +3 dB · On target"},
        {state(2.4, 4), "Noise +2 dB · Below target"},
        {state(4.0, 8, 5.0, "Limited to 60% by Focus"), "Noise +4 dB · On target · Limited to 60% by Focus"},
        {state(QVariant(), 8, 5.0), "Holding +5 dB"},
        {calibrating, "Calibrating. Fan control is paused."},
        {notHolding, "The fans are following Temperature mode. Drag to set a target noise instead."},
    };
    for (const auto& s : statuses) EXPECT_EQ(logic.noiseStatus(s.state), QString::fromUtf8(s.expected));

    // The slider keeps a span of at least 1 dB, so a measured top of 0.8 is raised to 1 while 6.6
    // is left alone.
    EXPECT_DOUBLE_EQ(logic.noiseSliderUpper(0.8), 1);
    EXPECT_DOUBLE_EQ(logic.noiseSliderUpper(6.6), 6.6);
    // At rest the thumb shows the held 8 cut to the ceiling of 5; during a drag it stays at the
    // dragged 3.
    EXPECT_DOUBLE_EQ(logic.noiseShownValue(false, 3, true, 8, 5.0), 5);
    EXPECT_DOUBLE_EQ(logic.noiseShownValue(true, 3, true, 8, 5.0), 3);
    // The cut is at 0.5, where the label would start to round to +1 dB; 0.5 itself already sets a
    // target.
    EXPECT_TRUE(logic.noiseReleaseIsAuto(0.4));
    EXPECT_FALSE(logic.noiseReleaseIsAuto(0.5));
}

TEST_F(PanelLogicTest, ReleasesAtTheBottomTwoPercentMeanAuto) {
    // Two percent of the 5000 RPM span is 100, so 1100 is the last speed that hands the fan back
    // and 1101 is a target.
    const auto range = fan(0, 2000, 1000, 6000);
    EXPECT_TRUE(logic.fanReleaseIsAuto(range, 1100));
    EXPECT_FALSE(logic.fanReleaseIsAuto(range, 1101));
    EXPECT_TRUE(logic.allFansReleaseIsAuto(0.02));
    EXPECT_FALSE(logic.allFansReleaseIsAuto(0.021));
    // The label in a drag uses the same cut as the release, so it announces the outcome
    // beforehand. 1100.5 is just past the cut and prints rounded, as 1101.
    EXPECT_EQ(logic.fanRowLabel(range, true, 1100), "Auto");
    EXPECT_EQ(logic.fanRowLabel(range, true, 1100.5), "Target 1101 RPM");
    // An empty fan list is enough here, since during a drag the label depends on the dragged
    // fraction alone.
    EXPECT_EQ(logic.allFansLabel({}, true, 0.01), "Auto");
    EXPECT_EQ(logic.allFansLabel({}, true, 0.6), "Target 60%");
}

TEST_F(PanelLogicTest, RowsShowLiveSpeedsAndHowFarTheFansAre) {
    // Halves round up: 1850.5 becomes 1851, where rounding to the nearest even number would give
    // 1850.
    const QVariantList fans{fan(0, 1850.5), fan(1, 1900.4)};
    EXPECT_EQ(logic.allFansLabel(fans, false, 0), "1851 / 1900 RPM");
    EXPECT_EQ(logic.fanRowLabel(fans[0].toMap(), false, 0), "1851 RPM");
    EXPECT_EQ(logic.fanTileSpeed(1234.5), "1235 RPM");

    // One fan held at 3500 of 1000…6000, one automatic at its minimum: (0.5 + 0) / 2.
    const QVariantList mixed{fan(0, 3100, 1000, 6000, 3500, true), fan(1, 1000)};
    EXPECT_DOUBLE_EQ(logic.commonFraction(mixed), 0.25);
    // One manual fan among two is neither automatic nor all manual, so these two answers are not
    // opposites.
    EXPECT_FALSE(logic.isAutomatic(mixed));
    EXPECT_FALSE(logic.allManual(mixed));
    EXPECT_FALSE(logic.allAtFullSpeed(mixed));
    // Full speed has some tolerance: a target of 5999 counts although the maximum is 6000.
    EXPECT_TRUE(logic.allAtFullSpeed({fan(0, 5990, 1000, 6000, 5999, true)}));
    // No fans counts as automatic, and the mean fraction must be 0 instead of the NaN that
    // dividing by zero fans would give.
    EXPECT_TRUE(logic.isAutomatic({}));
    EXPECT_DOUBLE_EQ(logic.commonFraction({}), 0);

    // A manual fan's slider sits at its target, an automatic one at its speed, both within the range.
    EXPECT_DOUBLE_EQ(logic.fanSliderValue(fan(0, 3100, 1000, 6000, 7000, true)), 6000);
    EXPECT_DOUBLE_EQ(logic.fanSliderValue(fan(0, 800)), 1000);
    // An automatic fan outside a drag shows its own 3100 and ignores the 5000 passed as the last
    // argument.
    EXPECT_DOUBLE_EQ(logic.fanShownValue(fan(0, 3100), false, 5000), 3100);
    EXPECT_DOUBLE_EQ(logic.fanShownValue(fan(0, 3100, 1000, 6000, 5000, true), false, 5000), 5000);
}

TEST_F(PanelLogicTest, FansWithImpossibleReadingsShowDashes) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // A minimum above the maximum, then NaN or infinity in the speed or in one end of the range.
    // One bad field is enough to make the whole fan unusable.
    const QVariantMap broken[] = {fan(0, 2000, 6000, 1000), fan(0, nan), fan(0, 2000, nan, 6000),
                                  fan(0, inf), fan(0, 2000, 1000, inf)};
    for (const auto& f : broken) {
        EXPECT_EQ(logic.fanRowLabel(f, false, 0), dashes);
        EXPECT_FALSE(logic.canSetSpeed(f));
        // The range must come out ordered even for such input, as a slider is built on it.
        // Comparisons with NaN are false, so this also fails if a NaN is left in either end.
        const auto range = logic.fanRange(f);
        EXPECT_LE(range["lower"].toDouble(), range["upper"].toDouble());
        EXPECT_TRUE(std::isfinite(logic.commonFraction({f})));
        EXPECT_TRUE(std::isfinite(logic.fanSliderValue(f)));
    }
    EXPECT_EQ(logic.fanTileSpeed(nan), dashes);
    EXPECT_EQ(logic.fanTileSpeed(QVariant()), dashes);
    // 1e300 is finite, so a check for NaN and infinity alone would let it through to be shown as a
    // speed.
    EXPECT_EQ(logic.fanTileSpeed(1e300), dashes);
    // The broken fan keeps its place in the row, so the other speed still stands at its own
    // position, but it is left out of the mean: 1900 alone, not 950.
    EXPECT_EQ(logic.allFansLabel({fan(0, nan), fan(1, 1900)}, false, 0), dashes + " / 1900 RPM");
    EXPECT_DOUBLE_EQ(logic.meanSpeed({fan(0, nan), fan(1, 1900)}), 1900);
}

TEST_F(PanelLogicTest, SpeedLimitMarkOnlyBelowFullSpeed) {
    // A limit of 1 restricts nothing, and an invalid variant is how the caller learns that there
    // is no mark to draw.
    EXPECT_FALSE(logic.speedLimitMark(1, false, "", 0, 1).isValid());
    // The mark is placed in the units of the slider: 70% of 1000 to 6000 is 1000 + 0.7 × 5000 =
    // 4500.
    const auto focus = logic.speedLimitMark(0.7, true, "Fans won't go faster while a Focus is on", 1000, 6000).toMap();
    EXPECT_EQ(focus["color"], "indigo");
    EXPECT_EQ(focus["title"], "Focus limit · 70%");
    EXPECT_DOUBLE_EQ(focus["value"].toDouble(), 4500);
    EXPECT_EQ(focus["detail"], "Fans won't go faster while a Focus is on");
    // The flag picks the Focus or the noise wording and colour; the range 0 to 1 is that of a
    // slider for all fans.
    const auto noise = logic.speedLimitMark(0.55, false, "", 0, 1).toMap();
    EXPECT_EQ(noise["color"], "red");
    EXPECT_EQ(noise["title"], "Noise limit · 55%");

    const auto focusNoise = logic.noiseLimitMark(5.0, true, "notes").toMap();
    EXPECT_EQ(focusNoise["title"], "Focus limit · +5 dB");
    EXPECT_EQ(focusNoise["color"], "indigo");
    EXPECT_EQ(logic.noiseLimitMark(5.0, false, "").toMap()["title"], "Noise limit · +5 dB");
    EXPECT_EQ(logic.noiseReadingMark(4.6).toMap()["title"], "Now about +5 dB");
    EXPECT_FALSE(logic.noiseReadingMark(QVariant()).isValid());
}

TEST_F(PanelLogicTest, ReadoutAndBanner) {
    // Readings arrive in Celsius and are converted before rounding: 20.3 °C is 68.54 °F and prints
    // as 69, while rounding first would give 68. A missing reading drops the unit along with the
    // number.
    EXPECT_EQ(logic.readoutText("cpu", 73.4, "celsius"), QString::fromUtf8("CPU 73 °C"));
    EXPECT_EQ(logic.readoutText("overall", QVariant(), "celsius"), "Overall " + dashes);
    EXPECT_EQ(logic.readoutText("gpu", 20.3, "fahrenheit"), QString::fromUtf8("GPU 69 °F"));
    // Hot begins at exactly 90, and a missing reading is never hot.
    EXPECT_TRUE(logic.isHot(90.0));
    EXPECT_FALSE(logic.isHot(89.9));
    EXPECT_FALSE(logic.isHot(QVariant()));
    EXPECT_EQ(logic.readoutTooltip("cpu"), "CPU temperature. Change the source in Settings.");
    EXPECT_TRUE(logic.readoutTooltip("overall").startsWith("Overall temperature: how warm your Mac is"));
    EXPECT_EQ(logic.focusNote(1), "Focus is on: your Focus settings apply.");
    EXPECT_EQ(logic.focusNote(0.6), "Focus is on: fans are limited to 60%.");

    struct Case {
        const char* status;
        const char* title;
        const char* button;
    };
    // A null title stands for a status without a banner. While installing, the banner stays the
    // same as for a helper that is not installed.
    const Case cases[] = {
        {"checking", nullptr, nullptr},
        {"ready", nullptr, nullptr},
        {"installing", "Helper Required", "Install Helper"},
        {"notInstalled", "Helper Required", "Install Helper"},
        {"outdated", "Helper Needs Reinstalling", "Reinstall Helper"},
        {"needsApproval", "Approval Required", "Open System Settings"},
    };
    for (const auto& c : cases) {
        const auto banner = logic.helperBanner(c.status);
        EXPECT_EQ(banner.isEmpty(), c.title == nullptr) << c.status;
        // An empty banner has no title or button to compare.
        if (c.title == nullptr) continue;
        EXPECT_EQ(banner["title"], c.title);
        EXPECT_EQ(banner["button"], c.button);
    }
}

TEST_F(PanelLogicTest, SliderGeometryAndScrolling) {
    // Position and track width come first, then the range: 50 of 200 is 0.25, and positions beyond
    // either end are held at that end.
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
    // A wheel delta counts eight times, a precise one as it is. Upward raises the value, a
    // positive horizontal delta lowers it, and the inverted flag flips the sign.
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
    // A step is measured in points of the track: 8 of 200 is 0.04 of the range, so 0.5 becomes
    // 0.54. From 0.99 the sum of 1.03 is held at 1.
    EXPECT_DOUBLE_EQ(logic.scrolledValue(0.5, 8, 200, 0, 1), 0.54);
    EXPECT_DOUBLE_EQ(logic.scrolledValue(0.5, 1, 200, 0, 1), 0.505);
    EXPECT_DOUBLE_EQ(logic.scrolledValue(0.99, 8, 200, 0, 1), 1);

    // A limit at the very top holds nothing back and is hidden, whereas a reading there is still
    // worth showing. A reading past the range has no place on the track.
    const QVariantMap atTop{{"value", 1.0}};
    EXPECT_FALSE(logic.showsLimit(atTop, 0, 1));
    EXPECT_TRUE(logic.showsReading(atTop, 0, 1));
    EXPECT_FALSE(logic.showsReading(QVariantMap{{"value", 1.2}}, 0, 1));
}

TEST_F(PanelLogicTest, SpinningFanRate) {
    // 3000 RPM is the unit rate. Below 1 RPM, for NaN, or with the flag set, the fan stands still.
    EXPECT_DOUBLE_EQ(logic.spinRate(3000, false), 1);
    EXPECT_DOUBLE_EQ(logic.spinRate(1500, false), 0.5);
    EXPECT_DOUBLE_EQ(logic.spinRate(0.9, false), 0);
    EXPECT_DOUBLE_EQ(logic.spinRate(std::nan(""), false), 0);
    EXPECT_DOUBLE_EQ(logic.spinRate(6000, true), 0);
    // Small drifts are ignored: 20 RPM in 3000 is about 0.7%, 40 RPM is about 1.3% and counts.
    // Starting and stopping count however small the step is.
    EXPECT_FALSE(logic.spinRateChanges(1, 3020.0 / 3000));
    EXPECT_TRUE(logic.spinRateChanges(1, 3040.0 / 3000));
    EXPECT_TRUE(logic.spinRateChanges(0, 0.001));  // from standstill any speed starts it
    EXPECT_TRUE(logic.spinRateChanges(0.005, 0));
}

// Makes a calibration for one fan from pairs of speed fraction and level. The points are stored in
// the order given, so callers list them by rising fraction.
NoiseCalibration calibration(std::initializer_list<std::pair<double, double>> points) {
    NoiseCalibration result;
    result.fanCount = 1;
    for (const auto& [fraction, level] : points) {
        NoiseCalibration::Point point;
        point.fraction = fraction;
        // One entry, to match the fan count of 1. Fraction 0.5 gives 3500, the same 1000 to 6000
        // range that fan() uses by default.
        point.rpms = {1000 + 5000 * fraction};
        point.level = level;
        result.points.push_back(point);
    }
    return result;
}

TEST_F(PanelLogicTest, NoiseLimitPickerOffersEachLimitWithItsSpeed) {
    // 20 dB at rest to 30 dB at full speed, in even steps.
    const auto measured = calibration({{0, 20}, {0.25, 22.5}, {0.5, 25}, {0.75, 27.5}, {1, 30}});
    const auto value = QVariant::fromValue(measured);
    const auto choices = measured.limitChoices();
    // Stops here when empty, because choices.back() further down would then be undefined.
    ASSERT_FALSE(choices.empty());

    // One item more than the choices, as No Limit comes first. Its value is an invalid variant,
    // since 0 would be a real limit.
    const auto items = logic.noiseLimitItems(value, QVariant());
    ASSERT_EQ(items.size(), qsizetype(choices.size() + 1));
    EXPECT_EQ(items[0].toMap()["text"], "No Limit");
    EXPECT_FALSE(items[0].toMap()["value"].isValid());
    EXPECT_TRUE(items[1].toMap()["text"].toString().startsWith(QString::fromUtf8("Quietest · up to ")));

    // A limit chosen earlier that is not among the choices is offered too, named by its whole dB.
    const auto withOther = logic.noiseLimitItems(value, 4.5);
    // The extra item goes to the end. Its name cuts 4.5 down to +4, unlike noiseLabel, which
    // rounds it to +5.
    ASSERT_EQ(withOther.size(), items.size() + 1);
    EXPECT_TRUE(withOther.back().toMap()["text"].toString().startsWith(QString::fromUtf8("+4 dB · up to ")));
    EXPECT_EQ(logic.noiseLimitItems(value, choices.back()).size(), items.size());

    // The allowed speed never falls as the limit grows and never passes 100%.
    double previous = -1;
    // The limits run from the resting level to far beyond the 10 dB that were measured. Starting
    // from -1 lets a first speed of 0% pass.
    for (double limit : {0.0, 1.0, 2.5, 5.0, 7.5, 10.0, 40.0}) {
        const QString text = logic.noiseLimitText(value, limit);
        // Takes the number between "up to " and the percent sign, so the check covers the text the
        // user reads.
        const QString percent = text.section(QString::fromUtf8("up to "), 1).section('%', 0, 0);
        const double speed = percent.toDouble();
        EXPECT_GE(speed, previous) << text.toStdString();
        EXPECT_LE(speed, 100);
        previous = speed;
    }
    EXPECT_EQ(logic.noiseLimitText(value, 40), QString::fromUtf8("+40 dB · up to 100% speed"));
    // Without a calibration there is nothing to choose from, so even No Limit is left out.
    EXPECT_TRUE(logic.noiseLimitItems(QVariant(), QVariant()).isEmpty());
}

} // namespace
} // namespace aerlo
