/*
 * Tests how a Focus rule, the general noise cap and a noise calibration combine into one speed
 * limit, and the texts that explain it. limitsTable() builds a LimitRules for each row and puts
 * every query to it; the other two tests check the conversion from decibels to a fan fraction
 * underneath. Except in the last test the curve is evenCalibration(), so expected fractions can be
 * worked out by hand. Without a calibration decibel limits don't slow the fans, though the notes
 * still mention the cap.
 */
#include "FocusTestSupport.h"
#include "Model/LimitRules.h"
#include "Support/ScopedEnvironment.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::evenCalibration;
using aerlo::testing::evenFraction;

namespace {

// The defaults make rule(0.6) an enabled rule with a speed limit and no noise limit.
FocusRule rule(double speedLimit, std::optional<double> noiseLimit = std::nullopt, bool enabled = true) {
    FocusRule r;
    r.isEnabled = enabled;
    r.speedLimit = speedLimit;
    r.noiseLimit = noiseLimit;
    return r;
}

} // namespace

// The locale is set for as long as the test object lives, so the compared texts don't depend on
// the machine's own LC_ALL.
class LimitRulesTest : public QObject {
    Q_OBJECT
    aerlo::testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};

private slots:
    // Every query over the cases that tell the rules apart.
    void limitsTable() {
        struct Case {
            const char* name;
            FocusRule rule;
            bool focused;
            std::optional<double> cap;
            bool calibrated;
            // The lower of the cap and the active rule's limit, at most the 16 dB the curve spans.
            // It is empty without a calibration, even when a cap is set.
            std::optional<double> noiseLimit;
            double speedLimit;
            // A Focus speed limit is turned into decibels to compare it with the cap: 0.6 of the
            // even curve is 0.6 × 16 = 9.6 dB, below a cap of 12, so the Focus sets the ceiling.
            std::optional<NoiseCeiling> ceiling;
            bool limitedByFocus;
            const char* notes;
            // Empty while the speed limit is 1. The text names the limits in force and not just
            // the deciding one: with a cap of 4 and a Focus limit of 6 it still names both.
            std::optional<std::string> summary;
        };
        // A cap of 6 dB gives floor(6.05 × 25) / 400 = 0.3775, shown as 38%. A cap of 0 gives
        // 1/400, which is raised to the floor of 0.01, and a cap of 50 lies past the end of the
        // curve and leaves full speed.
        const Case cases[] = {
            {"nothing set", rule(1, std::nullopt, false), false, {}, true, {}, 1, {}, false, "", {}},
            {"no calibration, Focus on", rule(0.6, 4.0), true, 5.0, false, {}, 0.6, {}, true,
             "Fans won't go faster while a Focus is on \u00B7 Noise limit +5 dB, set in Noise settings",
             "Limited to 60% by Focus and noise limit"},
            {"no calibration, no Focus", rule(0.6, 4.0), false, {}, false, {}, 1, {}, false, "", {}},
            {"rule enabled but no Focus on", rule(0.4, 2.0), false, {}, true, {}, 1, {}, false, "", {}},
            {"rule on but disabled", rule(0.4, 2.0, false), true, {}, true, {}, 1, {}, false, "", {}},
            {"Focus speed and noise cap", rule(0.6), true, 12.0, true, 12.0, 0.6, NoiseCeiling{9.6, true}, true,
             "Fans won't go faster while a Focus is on \u00B7 Noise limit +12 dB, set in Noise settings",
             "Limited to 60% by Focus and noise limit"},
            {"noise cap alone", rule(1), false, 6.0, true, 6.0, evenFraction(6), NoiseCeiling{6, false}, false,
             "Noise limit +6 dB, set in Noise settings", "Limited to 38% by noise limit"},
            {"lower Focus noise limit wins", rule(1, 4.0), true, 6.0, true, 4.0, evenFraction(4), NoiseCeiling{4, true},
             true, "Fans won't go faster while a Focus is on \u00B7 Noise limit +6 dB, set in Noise settings",
             "Limited to 25% by Focus and noise limit"},
            {"lower cap wins", rule(1, 6.0), true, 4.0, true, 4.0, evenFraction(4), NoiseCeiling{4, false}, false,
             "Fans won't go faster while a Focus is on \u00B7 Noise limit +4 dB, set in Noise settings",
             "Limited to 25% by Focus and noise limit"},
            {"equal limits count as Focus", rule(1, 5.0), true, 5.0, true, 5.0, evenFraction(5), NoiseCeiling{5, true},
             true, "Fans won't go faster while a Focus is on \u00B7 Noise limit +5 dB, set in Noise settings",
             "Limited to 32% by Focus and noise limit"},
            {"Focus speed limit as a ceiling", rule(0.5), true, {}, true, {}, 0.5, NoiseCeiling{8, true}, true,
             "Fans won't go faster while a Focus is on", "Limited to 50% by Focus"},
            {"cap above the range lifts nothing", rule(1), false, 50.0, true, 16.0, 1, NoiseCeiling{16, false}, false,
             "Noise limit +50 dB, set in Noise settings", {}},
            {"a cap of 0 still leaves 1%", rule(1), false, 0.0, true, 0.0, 0.01, NoiseCeiling{0, false}, false,
             "Noise limit +0 dB, set in Noise settings", "Limited to 1% by noise limit"},
            {"halves round away from zero", rule(1), false, 2.5, true, 2.5, evenFraction(2.5), NoiseCeiling{2.5, false},
             false, "Noise limit +3 dB, set in Noise settings", "Limited to 16% by noise limit"},
            {"6.4 dB shows 6", rule(1), false, 6.4, false, {}, 1, {}, false, "Noise limit +6 dB, set in Noise settings",
             {}},
        };
        for (const auto& c : cases) {
            const std::optional<NoiseCalibration> calibration =
                c.calibrated ? std::optional(evenCalibration()) : std::nullopt;
            const LimitRules limits{c.rule, c.focused, c.cap, calibration};
            QVERIFY2(limits.noiseLimit() == c.noiseLimit, c.name);
            QVERIFY2(std::abs(limits.speedLimit() - c.speedLimit) < 1e-9, c.name);
            // A mismatch here leaves the test function, so the dereferences below are reached only
            // when both sides have a ceiling.
            QVERIFY2(limits.noiseCeiling().has_value() == c.ceiling.has_value(), c.name);
            if (c.ceiling) {
                QVERIFY2(std::abs(limits.noiseCeiling()->decibels - c.ceiling->decibels) < 1e-9, c.name);
                QVERIFY2(limits.noiseCeiling()->isFocus == c.ceiling->isFocus, c.name);
            }
            QVERIFY2(limits.isLimitedByFocus() == c.limitedByFocus, c.name);
            QVERIFY2(limits.notes() == c.notes, c.name);
            QVERIFY2(limits.summary() == c.summary, (std::string(c.name) + ": " + limits.summary().value_or("none")).c_str());
        }
    }

    void speedFractionFollowsTheCurveWithinItsRange() {
        const std::optional<NoiseCalibration> calibration = evenCalibration();
        const FocusRule none;
        const LimitRules limits{none, false, std::nullopt, calibration};
        // 8 dB gives floor(8.05 × 25) / 400 = 0.5025. Limits outside the curve end at 1 or at the
        // 1% floor, and without a curve nothing is held back.
        QCOMPARE(limits.speedFraction(8), evenFraction(8));
        QCOMPARE(limits.speedFraction(100), 1.0);
        QCOMPARE(limits.speedFraction(-5), 0.01);
        const std::optional<NoiseCalibration> uncalibrated;
        QCOMPARE((LimitRules{none, false, std::nullopt, uncalibrated}.speedFraction(3)), 1.0);
    }

    // The scan keeps the largest qualifying fraction, even past a part of the curve that is too loud.
    void aCurveThatDipsAgainKeepsTheLaterFraction() {
        NoiseCalibration calibration;
        for (auto [fraction, level] : {std::pair{0.0, 30.0}, {0.4, 38.0}, {0.6, 33.0}, {1.0, 45.0}}) {
            NoiseCalibration::Point point;
            point.fraction = fraction;
            point.level = level;
            calibration.points.push_back(point);
        }
        // The limit is 33.5 dB, plus the 0.05 dB tolerance. Along straight lines the first rise
        // passes it near 0.18, the dip comes back under it before 0.6, and the last rise passes it
        // again near 0.618. A scan that stopped at the first loud step would return the 0.18.
        const double allowed = largestFractionWithin(calibration, 3.5);
        QVERIFY(allowed > 0.6);
        QVERIFY(allowed < 0.7);
    }
};

QTEST_GUILESS_MAIN(LimitRulesTest)
#include "LimitRulesTest.moc"
