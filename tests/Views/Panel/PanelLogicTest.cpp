/*
 * Calls PanelLogic directly, with fans and panel state built as QVariant maps, and compares the
 * texts, slider values and marks it returns with literal expectations. No model, helper or QML
 * engine takes part. Where a rule has a tolerance or a threshold, the inputs sit just on either
 * side of it, so a changed comparison or rounding fails a case. The later tests feed in missing,
 * infinite and contradictory readings, which must still give texts a person can read and numbers a
 * slider can use.
 */
#include "Support/ScopedEnvironment.h"
#include "Views/Kit/ViewValues.h"
#include "Views/Panel/PanelLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;

// Two en dashes stand where a number can't be shown. A fan row with a broken reading is this text
// alone, without the RPM unit.
const QString dashes = QStringLiteral("\u2013\u2013");

// Builds a fan under the keys PanelLogic reads. The defaults describe an automatic fan with a
// range of 1000 to 6000, so a test names only the values its case depends on.
QVariantMap fan(int id, double actual, double minimum = 1000, double maximum = 6000, double target = 0,
                bool isManual = false) {
    return {{"id", id},           {"actual", actual}, {"minimum", minimum},
            {"maximum", maximum}, {"target", target}, {"isManual", isManual}};
}

class PanelLogicTest : public ::testing::Test {
protected:
    // Members are constructed in order, so the locale is in place before `logic` exists. Keep it
    // first: the expected texts are English.
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    PanelLogic logic;
};

// The order of precedence matters here: automatic fans win over both hold flags (the second case
// sets both and still names macOS), then noise wins over temperature, and Speed mode is what
// remains.
TEST_F(PanelLogicTest, FanStatusSentenceNamesWhoDrivesTheFans) {
    const QVariantList automatic{fan(0, 1800), fan(1, 1900)};
    // One manual fan out of two is enough for the fans to count as not automatic.
    const QVariantList oneFixed{fan(0, 1800), fan(1, 3000, 1000, 6000, 3000, true)};
    struct Case {
        QVariantList fans;
        bool holdsNoise;
        bool holdsTemperature;
        PanelLogic::DragGoal goal;
        const char* expected;
    };
    using Goal = PanelLogic::DragGoal;
    const Case cases[] = {
        {automatic, false, false, Goal::temperature, "macOS is controlling the fans. Drag to set a target temperature."},
        {{}, true, true, Goal::noise, "macOS is controlling the fans. Drag to set a target noise."},
        {oneFixed, false, false, Goal::temperature,
         "The fans are following Speed mode. Drag to set a target temperature instead."},
        {oneFixed, false, true, Goal::noise, "The fans are following Temperature mode. Drag to set a target noise instead."},
        {oneFixed, true, true, Goal::temperature,
         "The fans are following Noise mode. Drag to set a target temperature instead."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logic.fanStatusSentence(c.fans, c.holdsNoise, c.holdsTemperature, c.goal), QString::fromUtf8(c.expected));
}

TEST_F(PanelLogicTest, TemperatureStatusLineFollowsTheHold) {
    const QVariantList fixed{fan(0, 3000, 1000, 6000, 3000, true)};
    // A temperature hold at 70 °C in which a case varies only the reading and the two optional
    // texts. The reading is a QVariant so that it can be absent.
    auto state = [&](QVariant current, QString holdStatus = {}, QString summary = {}) {
        return QVariantMap{{"isHoldingTemperature", true}, {"source", "cpu"},          {"current", current},
                           {"target", 70.0},               {"unit", "celsius"},        {"holdStatusText", holdStatus},
                           {"limitSummary", summary},      {"fans", fixed},            {"holdsNoise", false}};
    };
    struct Case {
        QVariantMap state;
        const char* expected;
    };
    // On target means within 2 degrees either way, judged on the unrounded reading: 72.0 and 72.1
    // both print as 72 °C but get different verdicts, as do 68.0 and 67.9. A hold status text
    // replaces the verdict, and a limit summary is appended after it. Without a usable reading,
    // absent or NaN, only the target is shown.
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

    // Without a temperature hold the reading is left out, and the line falls back to the sentence
    // about who drives the fans.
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
    // At rest, a held target is capped by the ceiling, so 8 under a ceiling of 5 reads +5 and is
    // marked as limited. During a drag the label follows the slider and ignores the ceiling. With
    // no hold the slider counts, not the target: 4.5 rounds up to +5 although the target is 3.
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
    auto state = [&](QVariant current, double target, QVariant ceiling = {}, QString summary = {}) {
        return QVariantMap{{"isCalibrating", false}, {"holdsNoise", true},       {"noiseTarget", target},
                           {"ceiling", ceiling},     {"current", current},       {"limitSummary", summary},
                           {"fans", fixed},          {"isHoldingTemperature", false}};
    };
    struct Status {
        QVariantMap state;
        const char* expected;
    };
    // Calibration comes before the hold: `holdsNoise` stays true here, yet the line only reports
    // the calibration.
    auto calibrating = state(5.0, 4);
    calibrating["isCalibrating"] = true;
    auto notHolding = state(5.0, 4);
    notHolding["holdsNoise"] = false;
    notHolding["isHoldingTemperature"] = true;
    // The tolerance is 1.5 dB, taken before rounding: against a target of 4, 5.5 is still on
    // target and 5.6 is above, though both print as +6. The comparison uses the target after the
    // ceiling: 4.0 is on target for 8 capped at 5, being 1 dB away instead of 4.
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

    // The slider's upper end never drops below 1 dB, so a small measured span still leaves room to
    // drag.
    EXPECT_DOUBLE_EQ(logic.noiseSliderUpper(0.8), 1);
    EXPECT_DOUBLE_EQ(logic.noiseSliderUpper(6.6), 6.6);
    // At rest the slider shows the held 8 capped to 5; during a drag it stays at the dragged 3.
    EXPECT_DOUBLE_EQ(logic.noiseShownValue(false, 3, true, 8, 5.0), 5);
    EXPECT_DOUBLE_EQ(logic.noiseShownValue(true, 3, true, 8, 5.0), 3);
    // The limit is where rounding to whole decibels leaves zero: 0.4 would round to 0 and means
    // Auto, while 0.5 counts as a target.
    EXPECT_TRUE(logic.noiseReleaseIsAuto(0.4));
    EXPECT_FALSE(logic.noiseReleaseIsAuto(0.5));
}

TEST_F(PanelLogicTest, ReleasesAtTheBottomTwoPercentMeanAuto) {
    const auto range = fan(0, 2000, 1000, 6000);
    // The two percent is of the range, not of the speed: 1000 + 0.02 × 5000 = 1100, and the limit
    // itself still counts as Auto.
    EXPECT_TRUE(logic.fanReleaseIsAuto(range, 1100));
    EXPECT_FALSE(logic.fanReleaseIsAuto(range, 1101));
    EXPECT_TRUE(logic.allFansReleaseIsAuto(0.02));
    EXPECT_FALSE(logic.allFansReleaseIsAuto(0.021));
    // While dragging, the label uses the same limit as the release, so it tells beforehand what
    // letting go will do.
    EXPECT_EQ(logic.fanRowLabel(range, true, 1100), "Auto");
    EXPECT_EQ(logic.fanRowLabel(range, true, 1100.5), "Target 1101 RPM");
    EXPECT_EQ(logic.allFansLabel({}, true, 0.01), "Auto");
    EXPECT_EQ(logic.allFansLabel({}, true, 0.6), "Target 60%");
}

TEST_F(PanelLogicTest, RowsShowLiveSpeedsAndHowFarTheFansAre) {
    const QVariantList fans{fan(0, 1850.5), fan(1, 1900.4)};
    // Each speed is rounded on its own, halves upwards, and the unit is written once after the
    // last one.
    EXPECT_EQ(logic.allFansLabel(fans, false, 0), "1851 / 1900 RPM");
    EXPECT_EQ(logic.fanRowLabel(fans[0].toMap(), false, 0), "1851 RPM");
    EXPECT_EQ(logic.fanTileSpeed(1234.5), "1235 RPM");

    // One fan held at 3500 of 1000…6000, one automatic at its minimum: (0.5 + 0) / 2.
    const QVariantList mixed{fan(0, 3100, 1000, 6000, 3500, true), fan(1, 1000)};
    // The held fan counts with its target of 3500, not its current 3100, which would give 0.21 as
    // the mean.
    EXPECT_DOUBLE_EQ(logic.commonFraction(mixed), 0.25);
    // A mixed set is neither automatic nor all manual, so the two checks are not opposites.
    EXPECT_FALSE(logic.isAutomatic(mixed));
    EXPECT_FALSE(logic.allManual(mixed));
    EXPECT_FALSE(logic.allAtFullSpeed(mixed));
    // Full speed is judged by the target with a little slack: 5999 of 6000 passes.
    EXPECT_TRUE(logic.allAtFullSpeed({fan(0, 5990, 1000, 6000, 5999, true)}));
    // No fans count as automatic with a fraction of 0, which avoids dividing by a count of zero.
    EXPECT_TRUE(logic.isAutomatic({}));
    EXPECT_DOUBLE_EQ(logic.commonFraction({}), 0);

    // A manual fan's slider sits at its target, an automatic one at its speed, both within the range.
    EXPECT_DOUBLE_EQ(logic.fanSliderValue(fan(0, 3100, 1000, 6000, 7000, true)), 6000);
    EXPECT_DOUBLE_EQ(logic.fanSliderValue(fan(0, 800)), 1000);
    // The last argument is the drag position, which is ignored while nothing is dragged.
    EXPECT_DOUBLE_EQ(logic.fanShownValue(fan(0, 3100), false, 5000), 3100);
    EXPECT_DOUBLE_EQ(logic.fanShownValue(fan(0, 3100, 1000, 6000, 5000, true), false, 5000), 5000);
}

TEST_F(PanelLogicTest, FansWithImpossibleReadingsShowDashes) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // In order: bounds the wrong way round, no speed, no minimum, an infinite speed and an
    // infinite maximum.
    const QVariantMap broken[] = {fan(0, 2000, 6000, 1000), fan(0, nan), fan(0, 2000, nan, 6000),
                                  fan(0, inf), fan(0, 2000, 1000, inf)};
    for (const auto& f : broken) {
        EXPECT_EQ(logic.fanRowLabel(f, false, 0), dashes);
        EXPECT_FALSE(logic.canSetSpeed(f));
        // A slider still gets these values even when the speed can't be set, so the range must be
        // ordered and the positions finite.
        const auto range = logic.fanRange(f);
        EXPECT_LE(range["lower"].toDouble(), range["upper"].toDouble());
        EXPECT_TRUE(std::isfinite(logic.commonFraction({f})));
        EXPECT_TRUE(std::isfinite(logic.fanSliderValue(f)));
    }
    EXPECT_EQ(logic.fanTileSpeed(nan), dashes);
    EXPECT_EQ(logic.fanTileSpeed(QVariant()), dashes);
    // Finite, but far too large to be a speed or to fit an integer.
    EXPECT_EQ(logic.fanTileSpeed(1e300), dashes);
    // A broken fan loses only its own number, and the mean skips it instead of turning into NaN.
    EXPECT_EQ(logic.allFansLabel({fan(0, nan), fan(1, 1900)}, false, 0), dashes + " / 1900 RPM");
    EXPECT_DOUBLE_EQ(logic.meanSpeed({fan(0, nan), fan(1, 1900)}), 1900);
}

TEST_F(PanelLogicTest, SpeedLimitMarkOnlyBelowFullSpeed) {
    // A limit of 1 restricts nothing, so the result is an invalid QVariant and no mark is drawn.
    EXPECT_FALSE(logic.speedLimitMark(1, false, "", 0, 1).isValid());
    const auto focus = logic.speedLimitMark(0.7, true, "Fans won't go faster while a Focus is on", 1000, 6000).toMap();
    EXPECT_EQ(focus["color"], "indigo");
    EXPECT_EQ(focus["title"], "Focus limit · 70%");
    // The fraction is placed within the slider's range: 1000 + 0.7 × 5000 = 4500.
    EXPECT_DOUBLE_EQ(focus["value"].toDouble(), 4500);
    EXPECT_EQ(focus["detail"], "Fans won't go faster while a Focus is on");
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
    EXPECT_EQ(logic.readoutText("cpu", 73.4, "celsius"), QString::fromUtf8("CPU 73 °C"));
    EXPECT_EQ(logic.readoutText("overall", QVariant(), "celsius"), "Overall " + dashes);
    // Conversion comes before rounding: 20.3 °C is 68.54 °F, shown as 69. Rounding to 20 first
    // would give 68.
    EXPECT_EQ(logic.readoutText("gpu", 20.3, "fahrenheit"), QString::fromUtf8("GPU 69 °F"));
    EXPECT_TRUE(logic.isHot(90.0));
    EXPECT_FALSE(logic.isHot(89.9));
    EXPECT_FALSE(logic.isHot(QVariant()));
    EXPECT_EQ(logic.readoutTooltip("cpu"), "CPU temperature. Change the source in Settings.");
    EXPECT_TRUE(logic.readoutTooltip("overall").startsWith("Overall temperature: how warm your Mac is"));
    // At a limit of 1 the note names no percentage, because the Focus doesn't slow the fans.
    EXPECT_EQ(logic.focusNote(1), "Focus is on: your Focus settings apply.");
    EXPECT_EQ(logic.focusNote(0.6), "Focus is on: fans are limited to 60%.");

    struct Case {
        const char* status;
        const char* title;
        const char* button;
    };
    // A null title stands for a state without a banner; the loop then expects an empty map and
    // skips the text comparisons.
    const Case cases[] = {
        {"checking", nullptr, nullptr},
        {"ready", nullptr, nullptr},
        {"installing", "Helper Required", "Install Helper"},
        {"notInstalled", "Helper Required", "Install Helper"},
        {"outdated", "Helper Needs Reinstalling", "Reinstall Helper"},
        {"notResponding", "Helper Not Responding", "Reinstall Helper"},
        {"needsApproval", "Approval Required", "Ask Again"},
    };
    for (const auto& c : cases) {
        const auto banner = logic.helperBanner(c.status, true);
        EXPECT_EQ(banner.isEmpty(), c.title == nullptr) << c.status;
        if (c.title == nullptr) continue;
        EXPECT_EQ(banner["title"], c.title);
        EXPECT_EQ(banner["button"], c.button);
    }
    // What installing asks of the user depends on how the helper runs; neither promises a system prompt.
    EXPECT_EQ(logic.helperBanner("notInstalled", true)["message"],
              "Changing fan speeds needs a background helper with administrator rights. You will be asked for an "
              "administrator's password to install it.");
    // With false as the second argument the message mentions no password and says how long the
    // helper runs.
    EXPECT_EQ(logic.helperBanner("notInstalled", false)["message"],
              "Changing fan speeds needs a background helper, which runs while Aerlo is open.");
}

} // namespace
} // namespace aerlo
