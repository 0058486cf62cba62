/*
 * Drives the model's setters and checks what they store, which signals they send and what else
 * they change along the way. One fixture serves the whole class and is rebuilt before each test
 * function; a test that needs earlier settings resets it again with JSON to start from. Values are
 * compared as raw JSON from the defaults, which pins the stored format as well as the value, and a
 * relaunched model shows that the format can be read back. The later tests cover derived results:
 * limited speeds, texts and clamped targets.
 */
#include "ModelFixture.h"

#include "Platform/Calendar.h"

#include <QSignalSpy>
#include <QtTest>

using namespace aerlo;
using aerlo::testing::ModelFixture;

class FanModelSettingsTest : public QObject {
    Q_OBJECT

    ModelFixture fixture;

    // A missing key comes back as JSON null, so it fails a comparison with a real value instead of
    // throwing. Tests that care about absence itself ask contains().
    json::Json stored(const char* key) { return fixture.defaults().value(key).value_or(json::Json()); }

private slots:
    // QtTest calls this before each row of a data-driven test as well, so every clampedTargets row
    // starts from a fresh model.
    void init() { fixture.reset(); }

    // Each setting: what one assignment stores, and whether assigning the value held saves again.
    void settingsTable() {
        struct Case {
            const char* key;
            std::function<void(FanModel&)> assign;
            json::Json expected;
            bool savesEqualValue;
        };
        // The expected values also fix how enums are stored: some by name, as "temperature",
        // others by number, as 4 for the SSD. Changing either form would make settings that are
        // already saved unreadable or wrong. The last column tells whether assigning an equal
        // value writes the key again.
        const Case cases[] = {
            {"controlMode", [](FanModel& m) { m.setControlMode(ControlMode::temperature); }, "temperature", true},
            {"temperatureSource", [](FanModel& m) { m.setTemperatureSource(TemperatureSource::ssd); }, 4, false},
            {"responsiveness", [](FanModel& m) { m.setResponsiveness(Responsiveness::gradual); }, 1, false},
            {"autoOnSleep", [](FanModel& m) { m.setAutoOnSleep(false); }, false, true},
            {"temperatureUnit", [](FanModel& m) { m.setTemperatureUnit(TemperatureUnit::fahrenheit); }, "fahrenheit", true},
            {"usesLearnedCooling", [](FanModel& m) { m.setUsesLearnedCooling(false); }, false, true},
            {"anticipatesWorkloads", [](FanModel& m) { m.setAnticipatesWorkloads(false); }, false, true},
            {"noiseCap", [](FanModel& m) { m.setNoiseCap(5.0); }, 5.0, false},
            {"holdsNoise", [](FanModel& m) { m.setHoldsNoise(true); }, true, true},
            {"coolingStandby", [](FanModel& m) { m.setKeepsCoolingStandby(true); }, true, true},
            {"widgetTargetTemperature", [](FanModel& m) { m.setWidgetTargetTemperature(52); }, 52.0, true},
            {"plusPreference", [](FanModel& m) { m.setPlusPreference(PlusPreference::precise); }, "precise", true},
            {"showsDockIcon", [](FanModel& m) { m.setShowsDockIcon(false); }, false, false},
            {"showsMenuBarIcon", [](FanModel& m) { m.setShowsMenuBarIcon(false); }, false, false},
        };
        for (const auto& c : cases) {
            // init runs once for the whole table, so each case needs its own reset. Without it the
            // last two cases would meet: with the Dock icon already hidden, hiding the menu bar
            // icon would be undone and true stored instead of false.
            fixture.reset();
            auto& model = fixture.model();
            c.assign(model);
            QVERIFY2(stored(c.key) == c.expected, c.key);

            // Removing the key behind the model's back leaves the model still holding the value,
            // so the second assignment is an equal one. For controlMode the key must return; for
            // responsiveness it must stay away.
            fixture.defaults().remove(c.key);
            c.assign(model);
            QVERIFY2(fixture.defaults().contains(c.key) == c.savesEqualValue, c.key);
        }
    }

    void observersHearOnlyOfChanges() {
        auto& model = fixture.model();
        QSignalSpy unit(&model, &FanModel::temperatureUnitChanged);
        QSignalSpy target(&model, &FanModel::targetTemperatureChanged);
        QSignalSpy fans(&model, &FanModel::fansChanged);

        // These three are the values a fresh model already holds, so no signal may be sent.
        model.setTemperatureUnit(TemperatureUnit::celsius);
        model.setTargetTemperature(45);
        model.setFans({});
        QCOMPARE(unit.count(), 0);
        QCOMPARE(target.count(), 0);
        QCOMPARE(fans.count(), 0);

        model.setTemperatureUnit(TemperatureUnit::fahrenheit);
        model.setTargetTemperature(50);
        model.setFans({Fan{0, 1800, 1200, 6000, 1800, false}});
        // An equal list in a new object is no change: the two calls together give one fansChanged.
        model.setFans({Fan{0, 1800, 1200, 6000, 1800, false}});
        QCOMPARE(unit.count(), 1);
        QCOMPARE(target.count(), 1);
        QCOMPARE(fans.count(), 1);
        QCOMPARE(model.property("targetTemperature").toDouble(), 50.0);
    }

    void everyPropertyIsWritableAndNotifies() {
        const auto* meta = fixture.model().metaObject();
        // propertyOffset skips what QObject itself declares. The lower bound keeps the loop below
        // from passing on a model that has lost its properties.
        QVERIFY(meta->propertyCount() - meta->propertyOffset() >= 57);
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const auto property = meta->property(i);
            QVERIFY2(property.isWritable() && property.hasNotifySignal(), property.name());
            // The naming rule is strict: a property called fans must notify through fansChanged. A
            // new property with another signal name fails here.
            QCOMPARE(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
        }
    }

    void changingTheSourceLoadsItsTargetAndClampsTheWidgetTarget() {
        // The targets are keyed by the source's number, so "1" is the CPU. The widget target of 40
        // lies below the CPU range and has to move when that source is chosen.
        fixture.reset({{"targetTemperatures", {{"1", 80}}}, {"widgetTargetTemperature", 40}});
        auto& model = fixture.model();
        model.setTargetTemperature(50);
        // Holding is switched on so that the change of source has a hold to renew.
        model.setIsHoldingTemperature(true);
        model.controlTrigger = ControlTrigger::menu;
        QSignalSpy source(&model, &FanModel::temperatureSourceChanged);

        model.setTemperatureSource(TemperatureSource::cpu);
        QCOMPARE(source.count(), 1);
        // The 50 set for the previous source is not carried over; the CPU's own stored 80 replaces
        // it.
        QCOMPARE(model.targetTemperature(), 80.0);
        // Clamped from 40 up to 50, the bottom of the CPU range, and the next check shows the new
        // value is saved too.
        QCOMPARE(model.widgetTargetTemperature(), 50.0);
        QCOMPARE(stored("widgetTargetTemperature"), json::Json(50.0));
        QCOMPARE(stored("temperatureSource"), json::Json(1));
        // The re-hold runs with the Settings trigger and puts the caller's trigger back.
        QCOMPARE(model.controlTrigger, ControlTrigger::menu);
    }

    void storingATargetKeepsTheOtherEntries() {
        // The entry "hot" is no temperature, but storing the CPU's target must leave it as it is,
        // along with the 40 of source 0.
        fixture.reset({{"targetTemperatures", {{"0", 40}, {"2", "hot"}}}, {"temperatureSource", 1}});
        fixture.model().storeTargetTemperature(75);
        QCOMPARE(stored("targetTemperatures"), json::Json::parse(R"({"0": 40, "1": 75.0, "2": "hot"})"));
        QCOMPARE(fixture.relaunched()->loadTargetTemperature(TemperatureSource::cpu), 75.0);
    }

    void noiseCapIsRemovedWithItsCalibration() {
        auto& model = fixture.model();
        model.setNoiseCap(6.0);
        QCOMPARE(stored("noiseCap"), json::Json(6.0));
        // Clearing the calibration takes the cap with it, and the key is removed from the defaults
        // rather than stored as null.
        model.setNoiseCalibration(std::nullopt);
        QCOMPARE(model.noiseCap(), std::nullopt);
        QVERIFY(!fixture.defaults().contains("noiseCap"));
    }

    void topSpeedsAreSavedAndRecomputeFanHealth() {
        TopSpeedHistory history;
        const auto calendar = Calendar::current();
        // One record a day for fan 0, each 20 lower than the last: 5000 on day 0, 4980 on day 1,
        // down to 4620 on day 19.
        for (int day = 0; day < 20; ++day) history.record(0, 5000 - day * 20.0, Date{day * 86400.0}, calendar);
        auto& model = fixture.model();
        QSignalSpy health(&model, &FanModel::fanHealthChanged);
        model.setTopSpeeds(history);

        const FanHealthReport expected({}, history.topSpeeds());
        QVERIFY(model.fanHealth() == expected);
        // The signal follows the report, not the history. If these records gave a report equal to
        // the default one, no signal would be right.
        QCOMPARE(health.count(), expected == FanHealthReport() ? 0 : 1);
        QVERIFY(fixture.defaults().contains("topSpeedHistory"));
        QVERIFY(fixture.relaunched()->fanHealth() == expected);
    }

    void widgetSlotsAreStoredBySizeName() {
        const auto id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
        FanModel::WidgetSlots placed{{WidgetSize::small, {QuickAction{id, WidgetAction::speed, 0.4}, std::nullopt}}};
        fixture.model().setWidgetSlots(placed);
        // The size is stored by name, and an empty slot as null, so the slots after it would keep
        // their positions.
        QCOMPARE(stored("widgetSlots"), json::Json::parse(R"({"small": [
            {"id": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "action": "speed", "value": 0.4}, null]})"));
        QCOMPARE(fixture.relaunched()->widgetSlots(), placed);
    }

    void theIconsAreNeverBothHidden() {
        auto& model = fixture.model();
        std::vector<bool> policies;
        model.applyActivationPolicy = [&](bool showsDock) { policies.push_back(showsDock); };

        model.setShowsMenuBarIcon(false);
        // The spy starts after the menu bar icon is hidden, so it counts only what the next
        // assignment causes.
        QSignalSpy dock(&model, &FanModel::showsDockIconChanged);
        model.setShowsDockIcon(false);
        QVERIFY(model.showsDockIcon());
        QCOMPARE(stored("showsDockIcon"), json::Json(true));
        // Although the value changes twice, the policy is applied once, with the final result.
        QCOMPARE(policies, std::vector<bool>{true});
        QCOMPARE(dock.count(), 2); // hidden, then shown again

        // With the menu bar icon back, the Dock icon may be hidden. Hiding the menu bar icon after
        // that is undone in turn, so whichever icon is hidden last comes back.
        model.setShowsMenuBarIcon(true);
        model.setShowsDockIcon(false);
        QCOMPARE(policies, (std::vector<bool>{true, false}));
        model.setShowsMenuBarIcon(false);
        QVERIFY(model.showsMenuBarIcon());
        QCOMPARE(stored("showsMenuBarIcon"), json::Json(true));
    }

    void launchAtLoginFollowsTheLoginItem() {
        auto& model = fixture.model();
        // The login item is already on, so turning the setting on must not touch it.
        fixture.loginItem.enabled = true;
        model.setLaunchesAtLogin(true);
        QCOMPARE(fixture.loginItem.changes, 0);

        model.setLaunchesAtLogin(false);
        QVERIFY(!fixture.loginItem.enabled);
        QCOMPARE(fixture.loginItem.changes, 1);

        fixture.loginItem.failure = "Permission denied";
        model.setLaunchesAtLogin(true);
        // When the login item refuses, the setting falls back to off and so agrees with the real
        // state. The refused attempt still counts, which takes changes from 1 to 2.
        QVERIFY(!model.launchesAtLogin());
        QCOMPARE(model.errorMessage(), std::optional<std::string>("Couldn't change Launch at Login: Permission denied"));
        QCOMPARE(fixture.loginItem.changes, 2);
    }

    void choosingAnotherTabClosesItsPages() {
        auto& model = fixture.model();
        model.setSettingsPath({SettingsDestination::diagnose});
        // Choosing the tab that is already selected keeps its open pages; only the move to
        // fanControl empties the path.
        model.setSettingsTab(SettingsTab::general);
        QCOMPARE(model.settingsPath().size(), 1u);
        model.setSettingsTab(SettingsTab::fanControl);
        QVERIFY(model.settingsPath().empty());
    }

    void learningSwitchesResetTheirWorkingState() {
        auto& model = fixture.model();
        const WorkloadForecast forecast{30, 0.5, "Xcode"};
        QVERIFY(model.forecastSchedule.shouldSend(forecast, 1));
        model.setAnticipatesWorkloads(true);
        // The same forecast was accepted at 1 and must be accepted again at 1.5, because setting
        // the switch in between starts the schedule afresh.
        QVERIFY(model.forecastSchedule.shouldSend(forecast, 1.5));

        model.plusCycle.lastPlanAt = Date{100};
        model.setPlusPreference(PlusPreference::balanced);
        // Going back to distantPast makes the last plan look endlessly old, so the 100 set above
        // no longer counts as a recent one.
        QCOMPARE(model.plusCycle.lastPlanAt, distantPast);
    }

    void limitsReapplyOnlyWhenTheHelperCanAct() {
        auto& model = fixture.model();
        // A made-up earlier limit. Reapplying must replace it with what holds in the fixture,
        // which is no focus and a full share of 1.0.
        model.lastLimits = {true, 0.3};
        model.controlTrigger = ControlTrigger::widget;
        model.setHelperStatus(FanModel::HelperStatus::ready);
        model.setIsHoldingTemperature(true);
        model.reapplyLimits();
        QCOMPARE(model.lastLimits.focus, false);
        QCOMPARE(model.lastLimits.speed, 1.0);
        // Reapplying may use another trigger while it works, but the caller's must be back
        // afterwards.
        QCOMPARE(model.controlTrigger, ControlTrigger::widget);
    }

    void savedSpeedsUnderALimit() {
        const FanModel::Fans fans{Fan{0, 0, 1000, 5000, 0, true}, Fan{1, 0, 1000, 6000, 0, true},
                                  Fan{2, 0, 1000, 5000, 0, false}};
        using Speeds = std::vector<std::pair<int, double>>;
        // The cap is the minimum plus the limit's share of the range: with 1000 to 5000 and 0.25
        // it is 1000 + 0.25 * 4000 = 2000, so 3000 becomes 2000 and 1500 stays. A speed at the top
        // is exempt, with a little tolerance: 5999 of 6000 survives a limit of 0.5, whose cap
        // would be 3500. Only fans that are both present and saved appear in the result, so fan 2
        // and the saved fan 7 drop out.
        const struct {
            const char* name;
            std::map<int, double> saved;
            double limit;
            Speeds expected;
        } cases[] = {
            {"capped at the limit's share", {{0, 3000}}, 0.25, {{0, 2000}}},
            {"below the cap is kept", {{0, 1500}}, 0.25, {{0, 1500}}},
            {"full speed is never limited", {{0, 5000}, {1, 5999}}, 0.5, {{0, 5000}, {1, 5999}}},
            {"no limit", {{0, 4000}}, 1.5, {{0, 4000}}},
            {"a limit of zero gives the minimum", {{0, 3000}}, 0, {{0, 1000}}},
            {"fans without a saved speed and saved fans that are gone", {{1, 2000}, {7, 3000}}, 1, {{1, 2000}}},
        };
        for (const auto& c : cases)
            QVERIFY2(FanModel::limitedSavedSpeeds(fans, c.saved, c.limit) == c.expected, c.name);
    }

    void savedSpeedsRoundTrip() {
        SavedControl saved{false, {{0, 2000.5}, {3, 4100}}};
        saved.saveManualSpeeds(fixture.defaults());
        // JSON object keys are strings, so the fan numbers are written as "0" and "3" and turned
        // back into integers on loading. Fractions of a speed survive.
        QCOMPARE(stored("manualSpeeds"), json::Json::parse(R"({"0": 2000.5, "3": 4100.0})"));
        QCOMPARE(SavedControl::loadManualSpeeds(fixture.defaults()), saved.manualSpeeds);
    }

    void derivedTexts() {
        auto& model = fixture.model();
        QCOMPARE(model.menuBarSpeedText(), std::string());
        model.setFans({Fan{0, 1800.2, 1200, 6000, 0, false}, Fan{1, 2499.5, 1200, 6000, 0, false}});
        // The fastest fan is shown, rounded: 2499.5 gives 2500, while the average of the two would
        // be about 2150.
        QCOMPARE(model.menuBarSpeedText(), std::string("2500"));

        QCOMPARE(FanModel::temperatureHoldLabel(TemperatureSource::cpu, 70.4), std::string("Temperature 70 °C, cpu"));
        // Halves round up here, so 64.5 reads 65; rounding to the nearest even number would give
        // 64.
        QCOMPARE(FanModel::temperatureHoldLabel(TemperatureSource::memory, 64.5),
                 std::string("Temperature 65 °C, memory"));

        QCOMPARE(model.currentTemperature(), std::nullopt);
        // A fresh model follows the overall source, so this reading becomes the current
        // temperature.
        model.setTemperatures({{TemperatureSource::overall, 41.5}});
        QCOMPARE(model.currentTemperature(), std::optional<double>(41.5));
    }

    void holdStatusTexts() {
        using S = FanController::State;
        // The cases fix which fact wins. Without a hold there is no text, even at critical heat.
        // With one, serious or critical heat replaces the state's own text, and driving in normal
        // conditions needs none.
        const struct {
            std::optional<S> state;
            ThermalState thermal;
            std::optional<std::string> expected;
        } cases[] = {
            {std::nullopt, ThermalState::critical, std::nullopt},
            {S::driving, ThermalState::nominal, std::nullopt},
            {S::resting, ThermalState::fair, "Fans resting"},
            {S::unreachable, ThermalState::nominal, "Target out of reach, macOS is running the fans"},
            {S::limited, ThermalState::nominal, "Limited by your noise limit"},
            {S::driving, ThermalState::serious, "Very hot, fans at full speed"},
            {S::resting, ThermalState::critical, "Very hot, fans at full speed"},
        };
        auto& model = fixture.model();
        for (const auto& c : cases) {
            // Set before the state, so the text is judged with both values in place.
            fixture.thermalState = c.thermal;
            model.setHoldState(c.state);
            QCOMPARE(model.holdStatusText(), c.expected);
        }
    }

    // Runs once for each row of clampedTargets_data. The names and types fetched here must match
    // the columns declared there.
    void clampedTargets() {
        QFETCH(int, source);
        QFETCH(bool, fahrenheit);
        QFETCH(double, celsius);
        QFETCH(double, expected);
        auto& model = fixture.model();
        // The source gives the range and the unit gives the rounding step, so both are set before
        // the clamp is asked for.
        model.setTemperatureSource(static_cast<TemperatureSource>(source));
        model.setTemperatureUnit(fahrenheit ? TemperatureUnit::fahrenheit : TemperatureUnit::celsius);
        // Whole Fahrenheit degrees are rarely exact in Celsius, hence the small tolerance.
        QVERIFY(std::abs(model.clampedTargetTemperature(celsius) - expected) < 1e-9);
    }
    void clampedTargets_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("expected");
        QTest::newRow("above the CPU range") << 1 << false << 95.0 << 90.0;
        QTest::newRow("rounded half away from zero") << 1 << false << 70.5 << 71.0;
        // 40.2 °C is 104.36 °F, which rounds to 104 °F, and that is exactly 40 °C.
        QTest::newRow("battery in Fahrenheit") << 3 << true << 40.2 << 40.0;
        // 70.4 °C is 158.72 °F, which rounds to 159 °F, or about 70.56 °C. The target is whole in
        // the unit shown to the user, not in Celsius.
        QTest::newRow("a whole Fahrenheit degree") << 1 << true << 70.4 << (159.0 - 32) * 5 / 9;
        QTest::newRow("below the overall range") << 0 << false << 12.0 << 30.0;
    }
};

QTEST_GUILESS_MAIN(FanModelSettingsTest)
#include "FanModelSettingsTest.moc"
