/*
 * Tests the path of a Focus rule from stored settings to applied limits, and the monitor that says
 * whether a Focus is on. Loading and saving work on the fixture's defaults, while the model test
 * follows one rule through setter, signal, store and last applied limits. A FakeFocusStatus stands
 * in for the platform, and a change to it reaches a monitor through refresh() or an access
 * request. The slots share one ModelFixture, so init() resets it before each of them.
 */
#include "FocusTestSupport.h"
#include "ModelFixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace aerlo;
using aerlo::testing::FakeFocusStatus;
using aerlo::testing::ModelFixture;

class FocusRulesTest : public QObject {
    Q_OBJECT

    ModelFixture fixture;

private slots:
    void init() { fixture.reset(); }

    // What each stored form of the four keys loads as.
    void loadTable() {
        struct Case {
            const char* name;
            json::Json stored;
            FocusRule expected;
        };
        const FocusRule never{false, 1, Responsiveness::gradual, std::nullopt};
        // A value of the wrong type falls back on its own key's default, while a speed limit out
        // of range is clamped: 0.1 becomes 0.2 and 1.5 becomes 1. Responsiveness 0 is a real
        // value, automatic, and must not read as missing, which would give gradual.
        const Case cases[] = {
            {"never configured", json::Json::object(), never},
            {"everything set",
             {{"focusRuleEnabled", true}, {"focusSpeedLimit", 0.6}, {"focusResponsiveness", 2}, {"focusNoiseLimit", 4.5}},
             {true, 0.6, Responsiveness::fast, 4.5}},
            {"speed limit below the floor", {{"focusSpeedLimit", 0.1}}, {false, 0.2, Responsiveness::gradual, {}}},
            {"speed limit above 1", {{"focusSpeedLimit", 1.5}}, {false, 1, Responsiveness::gradual, {}}},
            {"speed limit not a number", {{"focusSpeedLimit", "fast"}}, never},
            {"responsiveness 0", {{"focusResponsiveness", 0}}, {false, 1, Responsiveness::automatic, {}}},
            {"unknown responsiveness", {{"focusResponsiveness", 7}}, never},
            {"responsiveness not an integer", {{"focusResponsiveness", "fast"}}, never},
            {"noise limit not a number", {{"focusNoiseLimit", "loud"}}, never},
            {"enabled not a bool", {{"focusRuleEnabled", "yes"}}, never},
        };
        for (const auto& c : cases) {
            fixture.reset(c.stored);
            QVERIFY2(FocusRule::load(fixture.defaults()) == c.expected, c.name);
            QVERIFY2(fixture.model().focusRule() == c.expected, c.name);
        }
    }

    void savingWithoutANoiseLimitRemovesTheKey() {
        auto& defaults = fixture.defaults();
        FocusRule{true, 0.8, Responsiveness::automatic, 3.0}.save(defaults);
        QCOMPARE(defaults.real("focusNoiseLimit"), std::optional(3.0));
        QCOMPARE(defaults.integer("focusResponsiveness"), std::optional(0LL));
        // The first save put the noise key there, so its absence after this one shows that save()
        // removes it. A stale 3.0 would otherwise come back on the next load.
        FocusRule{true, 0.8, Responsiveness::fast, std::nullopt}.save(defaults);
        QVERIFY(!defaults.contains("focusNoiseLimit"));
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(FocusRule::load(defaults), (FocusRule{true, 0.8, Responsiveness::fast, std::nullopt}));
    }

    // The setter saves and re-applies the limits only for a new value; removing the calibration takes the
    // rule's noise limit with it.
    void theModelsRuleSavesAndReappliesOnlyOnChange() {
        auto status = std::make_shared<FakeFocusStatus>();
        status->focused = true;
        fixture.focusStatus = status;
        auto& model = fixture.model();
        // The monitor reports no Focus until it is refreshed, and the rule limits the fans only
        // while a Focus is on.
        model.focus().refresh();
        model.setNoiseCalibration(testing::evenCalibration());
        QSignalSpy changed(&model, &FanModel::focusRuleChanged);

        FocusRule rule{true, 0.6, Responsiveness::fast, 4.0};
        model.setFocusRule(rule);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(FocusRule::load(fixture.defaults()), rule);
        QCOMPARE(model.lastLimits.focus, true);
        // Compared with speedLimit() and not with 0.6: on evenCalibration() the 4 dB limit allows
        // floor(4.05 × 25) / 400 = 0.2525, which is lower.
        QCOMPARE(model.lastLimits.speed, model.speedLimit());

        // With the key and the last limits cleared, a second save or re-apply would fill them in
        // again. Setting an equal rule must leave both as they are.
        fixture.defaults().remove("focusRuleEnabled");
        model.lastLimits = {};
        model.setFocusRule(rule);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!fixture.defaults().contains("focusRuleEnabled"));
        QCOMPARE(model.lastLimits.focus, false);

        model.setNoiseCalibration(std::nullopt);
        QCOMPARE(model.focusRule().noiseLimit, std::nullopt);
        QVERIFY(!fixture.defaults().contains("focusNoiseLimit"));
        QCOMPARE(model.focusRule().speedLimit, 0.6);
    }

    // Access follows the authorisation; a Focus counts only while access is allowed.
    void theMonitorMapsAuthorisationAndSeesFocusOnlyWhenAllowed() {
        struct Case {
            FocusAuthorization authorization;
            FocusMonitor::Access access;
            bool focused;
        };
        const Case cases[] = {
            {FocusAuthorization::authorized, FocusMonitor::Access::allowed, true},
            {FocusAuthorization::notDetermined, FocusMonitor::Access::notDetermined, false},
            {FocusAuthorization::denied, FocusMonitor::Access::denied, false},
            {FocusAuthorization::restricted, FocusMonitor::Access::denied, false},
        };
        for (const auto& c : cases) {
            auto status = std::make_shared<FakeFocusStatus>();
            status->authorization = c.authorization;
            // A Focus is on in every row, so a false result comes from the access and not from the
            // status.
            status->focused = true;
            FocusMonitor monitor(status);
            QCOMPARE(monitor.access(), c.access);
            QCOMPARE(monitor.isFocused(), false);
            monitor.refresh();
            QCOMPARE(monitor.isFocused(), c.focused);
        }
        // Without a status object access counts as denied, and refresh() has to cope with the null
        // pointer.
        FocusMonitor without(nullptr);
        without.refresh();
        QCOMPARE(without.access(), FocusMonitor::Access::denied);
        QCOMPARE(without.isFocused(), false);
    }

    void requestingAccessAsksThenRefreshes() {
        auto status = std::make_shared<FakeFocusStatus>();
        status->authorization = FocusAuthorization::notDetermined;
        // The fake switches to this answer inside the request itself, so a refresh after the reply
        // already sees the new authorisation.
        status->afterRequest = FocusAuthorization::authorized;
        status->focused = true;
        FocusMonitor monitor(status);
        QSignalSpy focused(&monitor, &FocusMonitor::isFocusedChanged);
        QCoro::waitFor(monitor.requestAccess());
        QCOMPARE(status->requests, 1);
        QCOMPARE(monitor.access(), FocusMonitor::Access::allowed);
        QCOMPARE(monitor.isFocused(), true);
        monitor.refresh();
        // The second refresh finds the same state, so the signal has fired once in all.
        QCOMPARE(focused.count(), 1);
    }
};

QTEST_GUILESS_MAIN(FocusRulesTest)
#include "FocusRulesTest.moc"
