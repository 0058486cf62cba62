/*
 * Exercises the control log, a JSON list stored under "controlLog" in the settings, by appending
 * with ControlLog::record and reading back with ControlLog::load. Some tests put JSON straight
 * under the key instead, to reach states that recording would not leave, such as an overfull list
 * or a value of the wrong type. Before each test init empties the shared folder and opens new
 * settings there, so tests share no stored entries. The copies kept aside for unreadable content
 * land in that same folder, where a test can count them.
 */
#include "Model/ControlLog.h"
#include "Model/FanModel.h"
#include "Platform/AtomicFile.h"
#include "Platform/UserDefaults.h"
#include "Support/MemoryLoginItem.h"
#include "Support/TemporaryDirectory.h"

#include <fstream>

#include <QtTest>

using namespace aerlo;

namespace {

// Entry i carries date i and the text "entry i", so the text of the oldest survivor tells how many
// were dropped.
std::vector<ControlLog::Entry> numberedEntries(int count) {
    std::vector<ControlLog::Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({Date{double(i)}, "entry " + std::to_string(i), ControlTrigger::window});
    return entries;
}

} // namespace

class ControlLogTest : public QObject {
    Q_OBJECT

    testing::TemporaryDirectory directory;
    // Declared after the folder, so it is destroyed before the folder it points into.
    std::unique_ptr<UserDefaults> defaults;

private slots:
    void init() {
        // Each test starts from an empty folder: copies kept aside by an earlier test must not be counted.
        for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
            std::filesystem::remove(entry.path());
        defaults = std::make_unique<UserDefaults>(directory / "defaults.json");
    }

    void firstRecordStoresOneEntryWithItsStoredForm() {
        QVERIFY(ControlLog::load(*defaults).empty());
        ControlLog::record(*defaults, "Temperature 70 °C, cpu", ControlTrigger::settings, Date{12.5});

        auto stored = defaults->value("controlLog");
        QVERIFY(stored && stored->is_array());
        QCOMPARE(stored->size(), 1u);
        const auto& entry = (*stored)[0];
        // Exactly three fields: a field added to the stored form has to be added here too.
        QCOMPARE(entry.size(), 3u);
        QCOMPARE(entry["date"].get<double>(), 12.5);
        QCOMPARE(entry["change"].get<std::string>(), std::string("Temperature 70 °C, cpu"));
        QCOMPARE(entry["trigger"].get<std::string>(), std::string("settings"));
    }

    void everyTriggerSurvivesTheRoundTrip() {
        for (const auto& [trigger, text] : rawValues(ControlTrigger{}))
            ControlLog::record(*defaults, text, trigger, Date{1});
        auto entries = ControlLog::load(*defaults);
        // Pins the number of triggers, so a new one fails here until the count is raised. The
        // entries share one date, which shows that equal dates are neither merged nor reordered.
        QCOMPARE(entries.size(), 10u);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].trigger, rawValues(ControlTrigger{})[i].first);
            QCOMPARE(entries[i].change, std::string(rawValues(ControlTrigger{})[i].second));
        }
    }

    void keepsTheNewest200() {
        QFETCH(int, storedCount);
        // Written past record, which would trim the list, so that 250 entries can be in place
        // beforehand.
        defaults->set("controlLog", json::toJson(numberedEntries(storedCount)));
        ControlLog::record(*defaults, "newest", ControlTrigger::menu, Date{1e6});

        auto entries = ControlLog::load(*defaults);
        const auto expectedSize = std::min<std::size_t>(storedCount + 1, 200);
        QCOMPARE(entries.size(), expectedSize);
        QCOMPARE(entries.back().change, std::string("newest"));
        // With 250 stored, the new one makes 251; 200 stay, so 51 go and the front is "entry 51".
        // With 199 stored nothing goes and the front is "entry 0".
        const int firstKept = storedCount + 1 - int(expectedSize);
        QCOMPARE(entries.front().change, "entry " + std::to_string(firstKept));
    }
    void keepsTheNewest200_data() {
        QTest::addColumn<int>("storedCount");
        QTest::newRow("below the cap") << 198;
        QTest::newRow("one short of the cap") << 199;
        QTest::newRow("at the cap") << 200;
        QTest::newRow("above the cap") << 250;
    }

    void unreadableLogStartsAfresh() {
        QFETCH(QString, stored);
        // Each row is valid JSON of the wrong type, so the settings accept it and only the log
        // finds it unreadable.
        defaults->set("controlLog", json::Json::parse(stored.toStdString()));
        QVERIFY(ControlLog::load(*defaults).empty());
        ControlLog::record(*defaults, "Auto", ControlTrigger::window, Date{3});
        QCOMPARE(ControlLog::load(*defaults).size(), 1u);
    }
    void unreadableLogStartsAfresh_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("text") << R"("not a log")";
        // Has the fields of a proper entry, but outside a list it does not count as one.
        QTest::newRow("object") << R"({"date": 1, "change": "Auto", "trigger": "window"})";
        QTest::newRow("number") << "42";
    }

    void oneBadEntryIsSkippedAndTheRestKept() {
        defaults->set("controlLog", json::Json::parse(R"([
            {"date": 1, "change": "Max", "trigger": "menu"},
            {"date": 2, "change": "Odd", "trigger": "someday"},
            {"date": 3, "change": "Missing trigger"},
            {"date": 4, "change": "Auto", "trigger": "window"}])"));

        auto entries = ControlLog::load(*defaults);
        // An unknown trigger and a missing one each cost only their own entry; the good ones on
        // either side keep their order.
        QCOMPARE(entries.size(), 2u);
        QVERIFY((entries[0] == ControlLog::Entry{Date{1}, "Max", ControlTrigger::menu}));
        QVERIFY((entries[1] == ControlLog::Entry{Date{4}, "Auto", ControlTrigger::window}));
    }

    // What the rewrite would drop is kept aside first, beside the settings file.
    void whatDoesNotReadIsKeptAsideBeforeTheLogIsRewritten() {
        QFETCH(QString, stored);
        const auto value = json::Json::parse(stored.toStdString());
        defaults->set("controlLog", value);
        ControlLog::record(*defaults, "Auto", ControlTrigger::window, Date{5});
        std::vector<json::Json> kept;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
            if (entry.path().filename().string().starts_with("controlLog.corrupt-")) {
                kept.push_back(json::parse(*readFile(entry.path())));
                std::filesystem::remove(entry.path());
            }
        // One record call makes one copy, not one for each bad entry.
        QCOMPARE(kept.size(), 1u);
        // The copy is the whole stored value, so in the second row it includes the entry that did
        // read.
        QVERIFY(kept[0] == value);
        QCOMPARE(ControlLog::load(*defaults).back().change, std::string("Auto"));
    }
    void whatDoesNotReadIsKeptAsideBeforeTheLogIsRewritten_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not a list") << R"("not a log")";
        QTest::newRow("one unknown trigger")
            << R"([{"date": 1, "change": "Max", "trigger": "menu"}, {"date": 2, "change": "Odd", "trigger": "x"}])";
    }

    void aSettingsFileNestedTooDeeplyIsSetAsideAndTheModelStarts() {
        const auto file = directory / "deep.json";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before UserDefaults opens it.
        std::ofstream(file) << R"({"controlLog":)" << std::string(200000, '[') << std::string(200000, ']') << "}";
        UserDefaults deep(file);
        QVERIFY(deep.setAsidePath());
        testing::MemoryLoginItem loginItem;
        FanModel model({deep, loginItem, [] { return ThermalState::nominal; }});
        ControlLog::record(deep, "Auto", ControlTrigger::window, Date{1});
        // A second UserDefaults reads from disk, which proves that the entry was written to the
        // original path and not just held in memory.
        QCOMPARE(ControlLog::load(UserDefaults(file)).size(), 1u);
    }

    void entryThatCannotBeEncodedLeavesTheStoredLog() {
        ControlLog::record(*defaults, "Auto", ControlTrigger::window, Date{1});
        // JSON has no NaN, so this entry has no stored form; the failure must neither escape
        // record nor cost the entry before it.
        ControlLog::record(*defaults, "Max", ControlTrigger::window, Date{std::nan("")});
        auto entries = ControlLog::load(*defaults);
        QCOMPARE(entries.size(), 1u);
        QCOMPARE(entries[0].change, std::string("Auto"));
    }
};

QTEST_GUILESS_MAIN(ControlLogTest)
#include "ControlLogTest.moc"
