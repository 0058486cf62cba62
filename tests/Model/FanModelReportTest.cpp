// The diagnostic sensor report exported from the model: read from the simulated Mac, saved where the user
// chooses, and what the user is told when it cannot be.

#include "HelperFixture.h"
#include "Sensing/SensorReport.h"

#include <QtTest>
#include <fstream>

using namespace aerlo;
using aerlo::testing::HelperFixture;

namespace {

// Needs AERLO_SOURCE_DIR in the environment, because getenv's result goes straight into a path. A
// name that cannot be opened leaves the stream failed, and parse then throws.
nlohmann::json machineFile(const std::string& name) {
    std::ifstream file(std::filesystem::path(std::getenv("AERLO_SOURCE_DIR")) / "Simulator/machines" / name);
    return nlohmann::json::parse(file);
}

} // namespace

class FanModelReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;
    // Each name the model proposes to the chooser. It stays empty as long as the user has not been
    // asked for a location.
    std::vector<std::string> suggested;
    // The chooser's answer. The callback reads it when it is called, so a test can change it after
    // init; nullopt plays a cancelled dialog.
    std::optional<std::filesystem::path> chosen;

private slots:
    void init() {
        f.reset(); // its home ends before the next one is made
        f = std::make_unique<HelperFixture>();
        suggested.clear();
        chosen = f->folder.path() / "report.json";
        f->models.chooseReportLocation = [this](const std::string& name) {
            suggested.push_back(name);
            return chosen;
        };
    }
    // QtTest runs this after a failed test too, so a fixture never outlives the test that used it.
    void cleanup() { f.reset(); }

    void theReportNamesEveryKeyOfTheMachine() {
        auto& model = f->readyModel();
        QCoro::waitFor(model.refresh());
        QCoro::waitFor(model.refresh());
        // Exactly one entry is expected in the report's control log below, so nothing before this
        // line may have logged another.
        ControlLog::record(f->models.defaults(), "Max", ControlTrigger::window, Date{100});
        QCoro::waitFor(model.exportDiagnosticReport());
        QCOMPARE(model.errorMessage(), std::nullopt);
        // The comma in the model identifier Mac15,6 becomes a dash in the suggested name.
        QCOMPARE(suggested, std::vector<std::string>{"Aerlo Sensors Mac15-6.json"});

        std::ifstream file(*chosen);
        // The raw text is kept beside the decoded report because the order of keys can only be
        // checked in the text.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto report = json::decode<SensorReport>(text);
        QCOMPARE(report.formatVersion, 3);
        QCOMPARE(report.hardware.model, std::string("Mac15,6"));
        QCOMPARE(report.chipFamily, std::string("m3"));

        std::map<std::string, SensorReport::Key> keys;
        for (const auto& key : report.keys) keys[key.key] = key;
        const auto machine = machineFile("mac15-6.json");
        for (const auto& sensor : machine["sensors"]) {
            const auto name = sensor["key"].get<std::string>();
            // The count comes before keys[name], which would insert an empty entry for a missing
            // key.
            QVERIFY2(keys.count(name), name.c_str());
            QCOMPARE(keys[name].type, sensor["type"].get<std::string>());
            QVERIFY(keys[name].role.has_value());
        }
        // These keys must be reported but carry no role, unlike the machine file's sensors checked
        // above.
        for (const std::string fan : {"F0Ac", "F0Mn", "F0Mx", "F1Ac", "F1Mx", "PSTR"}) {
            QVERIFY2(keys.count(fan), fan.c_str());
            QVERIFY(!keys[fan].role);
        }
        QCOMPARE(keys["F0Mx"].value, 5779.0);
        // A key has to start with T, F or P. BNum, checked next, shows that other keys are left
        // out.
        for (const auto& key : report.keys) QVERIFY(std::string("TFP").find(key.key[0]) != std::string::npos);
        QVERIFY(!keys.count("BNum"));

        const auto cpuKeys = report.sources.at("cpu");
        QVERIFY(!cpuKeys.empty());
        for (const auto& key : cpuKeys) QCOMPARE(keys[key].role, std::optional<std::string>("cpu"));
        QCOMPARE(report.sources.size(), std::size_t(5));
        // Each level is optional, so the outer value is tested before the inner ones are read.
        QVERIFY(report.overall && report.overall->celsius && report.overall->profile);
        QVERIFY(report.learning);
        QCOMPARE(report.controlLog->size(), std::size_t(1));
        QCOMPARE(report.controlLog->front().change, std::string("Max"));
        QCOMPARE(report.controlLog->front().trigger, std::string("window"));
        // Every object's keys sorted.
        QVERIFY(text.find("\"aerlo\"") < text.find("\"chipFamily\"") &&
                text.find("\"chipFamily\"") < text.find("\"controlLog\""));
    }

    void failuresAreTold() {
        auto& model = f->model();
        model.setHelperStatus(FanModel::HelperStatus::notInstalled);
        // Before the first pass the sensors have not been read.
        QCoro::waitFor(model.exportDiagnosticReport());
        QCOMPARE(model.errorMessage(),
                 std::optional<std::string>("The sensors couldn't be read, so there is no report to export."));
        // The missing reading is found before the user is asked where to save.
        QVERIFY(suggested.empty());

        QCoro::waitFor(model.refresh());
        chosen.reset(); // cancelled: nothing written, nothing said
        // Clears the message of the failed export above, so that nullopt afterwards shows the
        // cancelled one set none.
        model.setErrorMessage(std::nullopt);
        QCoro::waitFor(model.exportDiagnosticReport());
        QCOMPARE(model.errorMessage(), std::nullopt);

        // A plain file where the path needs a folder makes the save fail whatever the permissions.
        // The temporary stream closes at the end of this statement, so the file exists before the
        // export runs.
        std::ofstream(f->folder.path() / "a-file") << "x";
        chosen = f->folder.path() / "a-file" / "report.json";
        QCoro::waitFor(model.exportDiagnosticReport());
        QVERIFY(model.errorMessage() && model.errorMessage()->starts_with("The report couldn't be saved: "));
    }
};

// The core application made here gives QCoro::waitFor its event loop without needing a display.
QTEST_GUILESS_MAIN(FanModelReportTest)
#include "FanModelReportTest.moc"
