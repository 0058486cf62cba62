/*
 * Builds a FanModel over chosen stored settings and checks what it holds straight after
 * construction, before anything starts it. Each test hands the fixture a JSON object as the
 * settings store, or nothing for a first launch, then reads the model's getters and sometimes the
 * store itself. Three rules run through the cases: a value of the wrong kind or outside its range
 * counts as missing, older keys fill in where the newer ones give nothing usable, and construction
 * leaves stored data as it was apart from the widget's target. Tests with a matching _data
 * function run once for each row.
 */
#include "ModelFixture.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::ModelFixture;

namespace {

// The stored form of one quick action. The action stays a plain string so that a test can also
// store a name the model does not know, such as "turbo".
json::Json quickAction(const char* id, const char* action) {
    return {{"id", id}, {"action", action}};
}

// Compared as text after a round trip through the model, so the upper-case spelling matters. They
// differ only in the last digit, which keeps a failed comparison readable.
const char* idA = "00000000-0000-4000-8000-00000000000A";
const char* idB = "00000000-0000-4000-8000-00000000000B";
const char* idC = "00000000-0000-4000-8000-00000000000C";
const char* idD = "00000000-0000-4000-8000-00000000000D";

// Flattens slots to comparable text. An empty slot becomes "none" instead of being skipped, so the
// comparison also covers how many slots there are and where the empty ones sit.
std::vector<std::string> slotIds(const std::vector<std::optional<QuickAction>>& list) {
    std::vector<std::string> ids;
    for (const auto& slot : list) ids.push_back(slot ? slot->id.text() : "none");
    return ids;
}

} // namespace

// Qt Test runs every slot and data row on this one object, so the fixture outlives each test.
// Every test therefore calls reset before its first look at the model; without it, settings from
// the previous test or row would show through.
class FanModelLoadingTest : public QObject {
    Q_OBJECT

    ModelFixture fixture;

private slots:
    void firstLaunchStartsOnDefaults() {
        fixture.reset();
        auto& model = fixture.model();

        QCOMPARE(model.controlMode(), ControlMode::speed);
        QCOMPARE(model.temperatureSource(), TemperatureSource::overall);
        QCOMPARE(model.targetTemperature(), 45.0);
        QCOMPARE(model.responsiveness(), Responsiveness::automatic);
        QCOMPARE(model.temperatureUnit(), TemperatureUnit::celsius);
        QVERIFY(model.usesLearnedCooling());
        QVERIFY(model.anticipatesWorkloads());
        QCOMPARE(model.noiseCap(), std::nullopt);
        QCOMPARE(model.noiseTarget(), 3.0);
        QVERIFY(!model.holdsNoise());
        QVERIFY(!model.keepsCoolingStandby());
        QVERIFY(model.showsDockIcon());
        QVERIFY(model.showsMenuBarIcon());
        QVERIFY(model.autoOnSleep());
        QCOMPARE(model.widgetTargetTemperature(), 45.0);
        QVERIFY(model.widgetSlots().empty());
        QVERIFY(!model.thermalProfile().has_value());
        QVERIFY(!model.noiseCalibration().has_value());
        QVERIFY(model.calibrationRecords().empty());
        QCOMPARE(model.plusPreference(), PlusPreference::balanced);
        QCOMPARE(model.helperStatus(), FanModel::HelperStatus::checking);
        QCOMPARE(model.settingsTab(), SettingsTab::general);
        QVERIFY(!model.isHoldingTemperature());
        QVERIFY(!model.hasLoaded());
        QVERIFY(!model.started());
        QCOMPARE(model.saved, SavedControl{});
        QCOMPARE(model.controlTrigger, ControlTrigger::window);
        QCOMPARE(model.lastHandoverLogged, distantPast);

        // The widget's target is the one key construction writes.
        QCOMPARE(fixture.defaults().real("widgetTargetTemperature"), std::optional<double>(45));
        // Defaults must stay in memory only. A stored "targetTemperatures" entry or "widgetSlots"
        // object takes precedence over the legacy keys, so writing defaults here would hide older
        // settings that could still be carried over. The message names the key that was found.
        for (const char* key : {"controlMode", "temperatureSource", "targetTemperatures", "autoOnSleep",
                                "showsDockIcon", "showsMenuBarIcon", "widgetSlots", "controlLog"})
            QVERIFY2(!fixture.defaults().contains(key), key);
    }

    void settingsFromAnEarlierVersionAreCarriedOver() {
        // Four actions are more than the small and medium widgets take and fewer than the large
        // one holds, so one list shows both cutting and padding.
        const json::Json legacyActions = json::Json::array({quickAction(idA, "automatic"), quickAction(idB, "maximum"),
                                                            quickAction(idC, "hold"), quickAction(idD, "noise")});
        fixture.reset({{"targetTemperature", 72}, {"temperatureSource", 1}, {"widgetQuickActions", legacyActions}});
        auto& model = fixture.model();

        // The single legacy target of 72 is tried for every source. It is in range for cpu, gpu
        // and memory; overall, battery and ssd cannot take it and get their own fallback, not the
        // nearest bound: battery accepts 45, as a row further down shows, yet ends at 38 here.
        const std::pair<TemperatureSource, double> expected[] = {
            {TemperatureSource::overall, 45}, {TemperatureSource::cpu, 72}, {TemperatureSource::gpu, 72},
            {TemperatureSource::battery, 38}, {TemperatureSource::ssd, 50}, {TemperatureSource::memory, 72}};
        for (const auto& [source, target] : expected)
            QCOMPARE(model.loadTargetTemperature(source), target);
        QCOMPARE(model.temperatureSource(), TemperatureSource::cpu);
        QCOMPARE(model.targetTemperature(), 72.0);
        // The stored source is cpu, whose range includes 72, so the widget takes the legacy target
        // as well.
        QCOMPARE(model.widgetTargetTemperature(), 72.0);
        QCOMPARE(fixture.defaults().real("widgetTargetTemperature"), std::optional<double>(72));

        // Each size takes the list from its start: two slots for small, three for medium, six for
        // large, where the last two stay empty.
        const auto& stored = model.widgetSlots();
        QCOMPARE(stored.size(), 3u);
        QCOMPARE(slotIds(stored.at(WidgetSize::small)), (std::vector<std::string>{idA, idB}));
        QCOMPARE(slotIds(stored.at(WidgetSize::medium)), (std::vector<std::string>{idA, idB, idC}));
        QCOMPARE(slotIds(stored.at(WidgetSize::large)), (std::vector<std::string>{idA, idB, idC, idD, "none", "none"}));
        // The ids alone would not show that the action came along with its slot.
        QCOMPARE(stored.at(WidgetSize::large)[3]->action, WidgetAction::noise);

        // Legacy keys are only read.
        QCOMPARE(fixture.defaults().real("targetTemperature"), std::optional<double>(72));
        QCOMPARE(*fixture.defaults().value("widgetQuickActions"), legacyActions);
        // The converted values are not written either, so another construction over this store
        // would have to derive them again from the legacy keys.
        QVERIFY(!fixture.defaults().contains("targetTemperatures"));
        QVERIFY(!fixture.defaults().contains("widgetSlots"));
    }

    // The lookup goes from the source's own entry to the legacy target and then to the source's
    // fallback, moving on whenever a value is missing, of the wrong kind or out of range.
    void perSourceTargets() {
        QFETCH(QString, stored);
        QFETCH(int, source);
        QFETCH(double, expected);
        fixture.reset(json::Json::parse(stored.toStdString()));
        // The source's number is also its key in the stored dictionary: entry "1" belongs to
        // source 1.
        QCOMPARE(fixture.model().loadTargetTemperature(static_cast<TemperatureSource>(source)), expected);
    }
    void perSourceTargets_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("expected");
        QTest::newRow("own entry") << R"({"targetTemperatures": {"1": 80}})" << 1 << 80.0;
        QTest::newRow("own entry beats legacy") << R"({"targetTemperatures": {"1": 80}, "targetTemperature": 60})"
                                                << 1 << 80.0;
        QTest::newRow("legacy for a source without entry")
            << R"({"targetTemperatures": {"1": 80}, "targetTemperature": 60})" << 2 << 60.0;
        // 95 is dropped, not clamped: the first row shows that 80 is accepted for this source, so
        // a clamp could not give 70.
        QTest::newRow("above the range") << R"({"targetTemperatures": {"1": 95}})" << 1 << 70.0;
        QTest::newRow("bounds included") << R"({"targetTemperatures": {"3": 45}})" << 3 << 45.0;
        QTest::newRow("legacy out of range") << R"({"targetTemperature": 72})" << 3 << 38.0;
        // Entries are decoded one at a time. "hot" costs source 1 its entry, but source 2 keeps
        // its 60; the next row shows source 1 moving on to the legacy 75.
        QTest::newRow("one bad entry keeps the others")
            << R"({"targetTemperatures": {"1": "hot", "2": 60}})" << 2 << 60.0;
        QTest::newRow("the bad entry falls back")
            << R"({"targetTemperatures": {"1": "hot", "2": 60}, "targetTemperature": 75})" << 1 << 75.0;
        QTest::newRow("not a dictionary") << R"({"targetTemperatures": [80]})" << 1 << 70.0;
        // A number in quotes is not converted, so overall stays at 45 even though the text reads
        // as a number.
        QTest::newRow("legacy of the wrong kind") << R"({"targetTemperature": "72"})" << 0 << 45.0;
    }

    // The widget's own value comes first, then the legacy target, each judged by the range of the
    // stored source. Whatever results is written back, so the store and the model must agree after
    // construction.
    void widgetTargetFollowsTheStoredSource() {
        QFETCH(QString, stored);
        QFETCH(double, expected);
        fixture.reset(json::Json::parse(stored.toStdString()));
        QCOMPARE(fixture.model().widgetTargetTemperature(), expected);
        QCOMPARE(fixture.defaults().real("widgetTargetTemperature"), std::optional<double>(expected));
    }
    void widgetTargetFollowsTheStoredSource_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("expected");
        QTest::newRow("own value") << R"({"widgetTargetTemperature": 50, "targetTemperature": 60})" << 50.0;
        QTest::newRow("legacy value") << R"({"targetTemperature": 60})" << 60.0;
        // Source 3 accepts 45 but not 50, so the widget's own value is given up for that source's
        // 38.
        QTest::newRow("outside the stored source's range")
            << R"({"widgetTargetTemperature": 50, "temperatureSource": 3})" << 38.0;
        // Source 9 does not exist, so overall's range decides. 70 lies outside it and becomes 45.
        QTest::newRow("unknown source uses overall") << R"({"widgetTargetTemperature": 70, "temperatureSource": 9})"
                                                     << 45.0;
    }

    // One setting per case, with valid values beside ones that must fall back to the first-launch
    // default.
    void storedChoicesAndTheirFallbacks() {
        struct Case {
            // Doubles as the failure message, since the predicate alone would not tell which case
            // failed.
            const char* stored;
            std::function<bool(const FanModel&)> holds;
        };
        // Kind and spelling must match exactly: 0 is not false, true is not a number, "Fahrenheit"
        // is not "fahrenheit". Collections differ in strictness. In manualSpeeds, the key "+1"
        // reads as fan 1 and "fan" is skipped, but a speed that is not a number discards the whole
        // map. In widgetSlots, null is an empty slot, an unknown size is skipped, and a stored
        // empty object counts as a choice, so the legacy list is not consulted.
        const Case cases[] = {
            {R"({"controlMode": "noise"})", [](auto& m) { return m.controlMode() == ControlMode::noise; }},
            {R"({"controlMode": "turbo"})", [](auto& m) { return m.controlMode() == ControlMode::speed; }},
            {R"({"temperatureSource": 5})", [](auto& m) { return m.temperatureSource() == TemperatureSource::memory; }},
            {R"({"temperatureSource": 9})", [](auto& m) { return m.temperatureSource() == TemperatureSource::overall; }},
            {R"({"temperatureSource": "2"})", [](auto& m) { return m.temperatureSource() == TemperatureSource::overall; }},
            {R"({"responsiveness": 2})", [](auto& m) { return m.responsiveness() == Responsiveness::fast; }},
            {R"({"responsiveness": 1})", [](auto& m) { return m.responsiveness() == Responsiveness::gradual; }},
            {R"({"responsiveness": 7})", [](auto& m) { return m.responsiveness() == Responsiveness::automatic; }},
            {R"({"temperatureUnit": "fahrenheit"})", [](auto& m) { return m.temperatureUnit() == TemperatureUnit::fahrenheit; }},
            {R"({"temperatureUnit": "Fahrenheit"})", [](auto& m) { return m.temperatureUnit() == TemperatureUnit::celsius; }},
            {R"({"usesLearnedCooling": false})", [](auto& m) { return !m.usesLearnedCooling(); }},
            {R"({"usesLearnedCooling": 0})", [](auto& m) { return m.usesLearnedCooling(); }},
            {R"({"anticipatesWorkloads": "no"})", [](auto& m) { return m.anticipatesWorkloads(); }},
            {R"({"autoOnSleep": false})", [](auto& m) { return !m.autoOnSleep(); }},
            {R"({"autoOnSleep": "off"})", [](auto& m) { return m.autoOnSleep(); }},
            {R"({"noiseCap": 4.5})", [](auto& m) { return m.noiseCap() == std::optional<double>(4.5); }},
            {R"({"noiseCap": "4.5"})", [](auto& m) { return !m.noiseCap(); }},
            {R"({"noiseTarget": 6})", [](auto& m) { return m.noiseTarget() == 6; }},
            {R"({"noiseTarget": true})", [](auto& m) { return m.noiseTarget() == 3; }},
            {R"({"holdsNoise": true})", [](auto& m) { return m.holdsNoise(); }},
            {R"({"holdsNoise": "yes"})", [](auto& m) { return !m.holdsNoise(); }},
            {R"({"coolingStandby": true})", [](auto& m) { return m.keepsCoolingStandby(); }},
            {R"({"holdsTemperature": true})", [](auto& m) { return m.saved.holdsTemperature; }},
            {R"({"plusPreference": "quieter"})", [](auto& m) { return m.plusPreference() == PlusPreference::quieter; }},
            {R"({"plusPreference": "loud"})", [](auto& m) { return m.plusPreference() == PlusPreference::balanced; }},
            {R"({"manualSpeeds": {"0": 2000, "+1": 2150, "fan": 900}})",
             [](auto& m) { return m.saved.manualSpeeds == std::map<int, double>{{0, 2000}, {1, 2150}}; }},
            {R"({"manualSpeeds": {"0": 2000, "1": "fast"}})", [](auto& m) { return m.saved.manualSpeeds.empty(); }},
            {R"({"widgetSlots": {"small": [null], "huge": []}})",
             [](auto& m) { return m.widgetSlots() == FanModel::WidgetSlots{{WidgetSize::small, {std::nullopt}}}; }},
            {R"({"widgetSlots": {}, "widgetQuickActions": [{"id": "00000000-0000-4000-8000-00000000000A", "action": "maximum"}]})",
             [](auto& m) { return m.widgetSlots().empty(); }},
            {R"({"widgetQuickActions": []})", [](auto& m) { return m.widgetSlots().empty(); }},
        };
        for (const auto& c : cases) {
            fixture.reset(json::Json::parse(c.stored));
            QVERIFY2(c.holds(fixture.model()), c.stored);
        }
    }

    // One unknown action makes the whole "widgetSlots" value unreadable, and only then does the
    // legacy list step in; a readable but empty object would have won. The two lists carry
    // different ids, so idB in the result proves which was used.
    void undecodableSlotsFallBackToTheLegacyList() {
        fixture.reset({{"widgetSlots", {{"small", json::Json::array({quickAction(idA, "turbo")})}}},
                       {"widgetQuickActions", json::Json::array({quickAction(idB, "maximum")})}});
        const auto& stored = fixture.model().widgetSlots();
        QCOMPARE(slotIds(stored.at(WidgetSize::small)), (std::vector<std::string>{idB, "none"}));
        // What could not be read stays stored.
        QCOMPARE((*fixture.defaults().value("widgetSlots"))["small"][0]["action"], json::Json("turbo"));
    }

    // With both icons hidden the app would offer neither as a way in, so the menu bar icon comes
    // back while the hidden dock icon is respected. Hiding just one is honoured as stored.
    void iconsNeverStartBothHidden() {
        QFETCH(QString, stored);
        QFETCH(bool, dock);
        QFETCH(bool, menuBar);
        fixture.reset(json::Json::parse(stored.toStdString()));
        QCOMPARE(fixture.model().showsDockIcon(), dock);
        QCOMPARE(fixture.model().showsMenuBarIcon(), menuBar);
    }
    void iconsNeverStartBothHidden_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("dock");
        QTest::addColumn<bool>("menuBar");
        QTest::newRow("nothing stored") << "{}" << true << true;
        QTest::newRow("menu bar hidden") << R"({"showsMenuBarIcon": false})" << true << false;
        QTest::newRow("menu bar hidden, dock shown") << R"({"showsMenuBarIcon": false, "showsDockIcon": true})"
                                                     << true << false;
        QTest::newRow("both hidden by hand") << R"({"showsMenuBarIcon": false, "showsDockIcon": false})" << false
                                             << true;
        QTest::newRow("dock hidden") << R"({"showsDockIcon": false})" << false << true;
        // Neither "no" nor 0 is a boolean, so both count as missing and both icons show.
        QTest::newRow("wrong kinds") << R"({"showsMenuBarIcon": "no", "showsDockIcon": 0})" << true << true;
    }

    // The value comes from the login item each time a model is built, so flipping the item between
    // two launches flips the answer. Building a model must not change the item, hence no recorded
    // changes.
    void launchAtLoginMirrorsTheLoginItem() {
        fixture.reset();
        fixture.loginItem.enabled = true;
        QVERIFY(fixture.relaunched()->launchesAtLogin());
        fixture.loginItem.enabled = false;
        QVERIFY(!fixture.relaunched()->launchesAtLogin());
        QCOMPARE(fixture.loginItem.changes, 0);
    }

    void workloadsAreReadOnRequest() {
        // "all" has a stayError and the "2p" setting has none, so this entry also shows that the
        // field may be missing.
        fixture.reset({{"workloads", json::Json::parse(R"([{"key": "busy:Xcode", "lastSeen": 10,
            "all": {"power": 30, "error": 4, "count": 3, "stayError": 6},
            "settings": {"2p": {"power": 28, "error": 5, "count": 2}}}])")}});
        auto entries = fixture.model().loadWorkloads();
        QCOMPARE(entries.size(), 1u);
        QCOMPARE(entries[0].key, std::string("busy:Xcode"));
        QCOMPARE(entries[0].all.stayError, std::optional<double>(6));
        QCOMPARE(entries[0].settings.at("2p").count, 2);
        // Loading returns the entries to the caller and leaves the model's own list empty.
        QVERIFY(fixture.model().workloads().empty());

        // An entry with only a key is not filled up with defaults; it yields no workload.
        fixture.reset({{"workloads", json::Json::parse(R"([{"key": "front:Mail"}])")}});
        QVERIFY(fixture.model().loadWorkloads().empty());
    }
};

// Runs without a GUI application, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(FanModelLoadingTest)
#include "FanModelLoadingTest.moc"
