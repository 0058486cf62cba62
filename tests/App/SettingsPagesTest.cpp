/*
 * Drives the Settings window of one running app, by setting the model's tab and path and by
 * clicking items, and compares what the items show with the simulated machine's JSON file. Two
 * local HTTP servers take the place of the language model and the report receiver and record the
 * requests that reach them. The slots share the app and its defaults, so each one first navigates
 * to its own page, and request counts are compared with a count taken just before the action.
 */
#include "App/AppLaunch.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Platform/LanguageModel.h"
#include "Screenshot.h"
#include "Sensing/SensorReport.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/ProfileAnswer.h"
#include "Support/SimulatedMac.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <fstream>
#include <set>

using namespace aerlo;
using namespace aerlo::testing;

// The Temperature Mode, Overall profile, Focus and Diagnose pages of the running app on a simulated Mac (the
// machine file named by AERLO_TEST_MACHINE, the 14-inch MacBook Pro unless set), warmed up by some work, with a
// local language-model server that adjusts the thermal profile: what each shows is the simulated Mac's, Refresh
// makes a new profile, the report exported from the Diagnose page reads back as this Mac's, and a picture of
// each page in light and dark goes to <build>/screenshots/settings-pages/.
class SettingsPagesTest : public QObject {
    Q_OBJECT

    std::string machine;
    // The parsed machine file, the source of the expected values; the simulated Mac is built from
    // the same machine name.
    nlohmann::json truth;
    std::unique_ptr<SimulatedMac> mac;
    std::unique_ptr<FakeHttpServer> languageServer;
    std::unique_ptr<FakeHttpServer> reportServer;
    std::unique_ptr<AppFixture> fixture;
    // Belongs to the app, not to this class, so it is cleared before the fixture goes.
    QQuickWindow* window = nullptr;
    // File names the app proposed when it asked where to save a report.
    std::vector<std::string> suggested;

    FanModel& model() { return fixture->app().model(); }

    // Depth first over the visual children, the item itself included, and the first match wins.
    // Hidden items are found too, so callers that need a visible one check for that themselves.
    static QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (auto* child : item->childItems())
            if (auto* found = itemNamed(child, name)) return found;
        return nullptr;
    }
    // The sheet shown over the Settings window in a window of its own, if any.
    QQuickWindow* shownSheet() const {
        // A sheet is a separate top-level window, recognised by having the Settings window as its
        // transient parent.
        for (auto* shown : QGuiApplication::topLevelWindows())
            if (shown != window && shown->isVisible() && shown->transientParent() == window)
                return qobject_cast<QQuickWindow*>(shown);
        return nullptr;
    }
    QQuickWindow* front() const {
        auto* sheet = shownSheet();
        return sheet ? sheet : window;
    }
    // In a shown sheet first, then in the Settings window.
    QQuickItem* find(const QString& name) {
        // Lets events already queued run first, so an item created by the last change can be
        // found.
        QCoreApplication::processEvents();
        if (auto* sheet = shownSheet())
            if (auto* item = itemNamed(sheet->contentItem(), name)) return item;
        return itemNamed(window->contentItem(), name);
    }
    // A missing item yields a text such as "<no chipRow>", so the caller's comparison fails and
    // names the item instead of dereferencing null.
    QString property(const QString& name, const char* property) {
        auto* item = find(name);
        return item ? item->property(property).toString() : QStringLiteral("<no %1>").arg(name);
    }
    // Scrolled into view and clicked, as a user would.
    void click(const QString& name) {
        auto* item = find(name);
        QVERIFY2(item && item->isVisible() && item->isEnabled(), qPrintable(name));
        // Scrolling has to come first, because the click point is computed from where the item
        // stands afterwards. The point is the item's centre, (50, 15) for an item of 100 x 30,
        // mapped into the item's own window, which may be a sheet.
        scrollTo(item);
        QTest::mouseClick(item->window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        laidOut();
    }
    // Moves the nearest enclosing flickable and stops there. An item outside any flickable is left
    // where it is.
    void scrollTo(QQuickItem* item) {
        for (auto* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (!parent->inherits("QQuickFlickable")) continue;
            // The position is taken relative to the content, not to the window, so it doesn't
            // depend on how far the page is scrolled already.
            auto* content = parent->property("contentItem").value<QQuickItem*>();
            const double bottom = parent->property("contentHeight").toDouble() - parent->height();
            const double y = item->mapToItem(content, QPointF(0, 0)).y();
            // Leaves 40 points above the item, within the scroll range. With content 1000 high in
            // a view of 400 the limit is 600: an item at 500 scrolls to 460, one at 900 to 600 and
            // one at 20 to 0. The inner max covers content shorter than its view, where a negative
            // upper bound would break std::clamp's precondition.
            parent->setProperty("contentY", std::clamp(y - 40, 0.0, std::max(0.0, bottom)));
            laidOut();
            return;
        }
    }
    // Opens a page without clicking. An empty path shows the tab's own page, as the Updates test
    // does.
    void show(SettingsTab tab, std::vector<SettingsDestination> path) {
        model().setSettingsTab(tab);
        model().setSettingsPath(std::move(path));
        laidOut();
    }
    // The window laid out for the last change: a page shown, a row scrolled to, what a click changed.
    void laidOut() { QVERIFY(QQuickTest::qWaitForPolish(window, aerlo::testing::eventWaitMs)); }
    void shoot(const QString& page) {
        // Dark comes last, so the theme stays dark after this returns, until the next call sets it
        // light again.
        for (bool dark : {false, true}) {
            // The Kit's Theme as the window's own QML sees it.
            QQmlExpression pin(qmlContext(window), window, dark ? "Theme.dark = true" : "Theme.dark = false");
            // The result is of no use here; a failed assignment shows up through hasError().
            pin.evaluate();
            QVERIFY2(!pin.hasError(), qPrintable(pin.error().toString()));
            // A fixed pause for the colours to finish changing before the picture is taken.
            QTest::qWait(300);
            // For the default machine the dark Focus page becomes
            // settings-pages/mac15-6-focus-dark.
            const QString name = QStringLiteral("settings-pages/%1-%2-%3")
                                     .arg(QString::fromStdString(machine), page, dark ? "dark" : "light");
            // Takes the sheet while one is shown, otherwise the Settings window.
            QVERIFY2(showsSomething(saveScreenshot(*front(), name)), qPrintable(name));
        }
    }

private slots:
    void initTestCase() {
        const char* chosen = std::getenv("AERLO_TEST_MACHINE");
        // An empty variable counts as unset.
        machine = chosen && *chosen ? chosen : "mac15-6";
        std::ifstream file(SimulatedMac::machineFile(machine));
        truth = nlohmann::json::parse(file);
        // The picture names contain this subfolder, so it has to exist before the first one is
        // saved.
        QDir().mkpath(screenshotFolder() + "/settings-pages");

        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>(SimulatedMac::Options{.machine = machine});
        mac->setWorkload(0.7, 0.2);
        mac->step(300);
        fixture = std::make_unique<AppFixture>();
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        // The server starts before its address goes into the defaults, since the port is known
        // only once it runs. The language model is then built from those defaults, and all of this
        // precedes the launch.
        languageServer = std::make_unique<FakeHttpServer>(std::vector{adjustedProfileAnswer()});
        fixture->defaults.set(std::string(LanguageModel::urlKey), "http://127.0.0.1:" + std::to_string(languageServer->port()));
        fixture->languageModel = LanguageModel::system(fixture->defaults);
        // Answers uploads with status 200 and an empty object, so reports stay on this machine.
        reportServer = std::make_unique<FakeHttpServer>(std::vector{FakeHttpServer::json(200, "{}")});
        fixture->defaults.set("reportURL", reportServer->url());
        // Takes the place of the save dialog: it records the proposed name and answers with a
        // fixed path in the fixture's home, where the export test reads the file back.
        fixture->chooseReportLocation = [this](const std::string& name) {
            suggested.push_back(name);
            return std::optional(fixture->home.path() / "report.json");
        };
        fixture->app().launch();
        // Having a profile isn't enough: its origin has to be the language model, which shows that
        // the local server's answer was taken. The profile tests depend on that.
        AERLO_TRY_VERIFY(model().sensors() && model().overallEstimate() && model().thermalProfile() &&
                         model().thermalProfile()->origin == ThermalProfile::Origin::foundationModel);

        fixture->app().windows().open("settings");
        window = fixture->app().windows().window("settings");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
    }
    void cleanupTestCase() {
        window = nullptr;
        // The app goes before the language server and the simulated Mac that it talks to.
        fixture.reset();
        languageServer.reset();
        mac.reset();
    }

    void temperatureModeShowsTheSourcesAndTheOverallEstimate() {
        show(SettingsTab::fanControl, {SettingsDestination::temperatureMode});
        QCOMPARE(property("pageTitle", "text"), "Temperature");
        const QStringList sources = find("sourcePicker")->property("model").toStringList();
        // The CPU is expected as the second entry, with its reading in the title.
        QVERIFY2(sources.at(1).startsWith("CPU · ") && sources.at(1).endsWith(" °C"), qPrintable(sources.join(", ")));
        shoot("temperature-mode");

        // The last section: the profile the language model made for this Mac, and the estimate as the model holds it.
        const auto madeFor = "Made by local-profile-7b for " + truth["identity"]["marketingName"].get<std::string>() + " · ";
        // Compared by its start alone; whatever follows the last separator is left open.
        QVERIFY2(property("profileRow", "subtitle").startsWith(QString::fromStdString(madeFor)),
                 qPrintable(property("profileRow", "subtitle")));
        QCOMPARE(property("profileRow", "symbol"), "apple.intelligence");

        // Refresh asks the language model again even though the profile fits this Mac.
        const auto asked = languageServer->requests().size();
        click("refreshProfileButton");
        // Both conditions are needed: right after the click the generating flag may not be up yet,
        // and the three further requests show that a new profile was really asked for. With 3
        // requests before, at least 6 have to be there.
        AERLO_TRY_VERIFY(!model().isGeneratingThermalProfile() &&
                         languageServer->requests().size() >= asked + 3);
        QCOMPARE(model().thermalProfile()->origin, ThermalProfile::Origin::foundationModel);
        AERLO_TRY_VERIFY(find("refreshProfileButton")->isVisible() &&
                         find("refreshProfileButton")->isEnabled());
        // Compared with the estimate the model holds now, formatted by the app's own function, as
        // the value depends on the simulation.
        QCOMPARE(property("overallEstimate", "text"),
                 QString::fromStdString(formatTemperature(model().overallEstimate()->celsius, TemperatureUnit::celsius)));
        scrollTo(find("overallProfileRow"));
        shoot("temperature-mode-overall");
    }

    void theProfilePageHasABarForEveryWeightedRegion() {
        show(SettingsTab::fanControl, {SettingsDestination::temperatureMode});
        click("overallProfileRow");
        QCOMPARE(property("pageTitle", "text"), "Overall Temperature Profile");
        // Counts the regions with weight, so that a profile with none can't pass by having nothing
        // to check.
        int weighted = 0;
        for (const auto& region : model().thermalProfile()->regions) {
            const QString name = QString::fromUtf8(json::rawValue(region.region));
            // Checks both directions: a region with weight has a bar, and one with weight 0 has
            // none.
            QCOMPARE(find("regionWeight_" + name) != nullptr, region.weight > 0);
            weighted += region.weight > 0;
        }
        QVERIFY(weighted > 0);
        // The CPU is read on every simulated Mac.
        QVERIFY(property("regionReading_cpu", "text").endsWith(" °C"));
        shoot("overall-profile");
    }

    void focusPageShowsTheRule() {
        show(SettingsTab::fanControl, {SettingsDestination::focus});
        QCOMPARE(property("pageTitle", "text"), "Focus");
        QVERIFY(find("focusStatusRow"));
        // The click flips the switch, so the rule has to be off beforehand. It stays on for the
        // slots that follow.
        click("focusRuleSwitch");
        QVERIFY(model().focusRule().isEnabled);
        shoot("focus");
    }

    void diagnoseListsEveryKeyOfTheMacAndExportsItsReport() {
        show(SettingsTab::about, {SettingsDestination::diagnose});
        const auto& identity = truth["identity"];
        QCOMPARE(property("chipRow", "title"), QString::fromStdString(identity["chip"]));
        // "Version 27.3 (Build …)" reads as its major version.
        const auto system = QString::fromStdString(identity["system"].get<std::string>());
        // The second word of "Version 27.3 (Build …)" is "27.3", and its part before the dot is
        // "27".
        const QString major = system.section(' ', 1, 1).section('.', 0, 0);
        QCOMPARE(property("chipRow", "subtitle"),
                 QString::fromStdString(identity["model"].get<std::string>()) + " · macOS " + major);
        QCOMPARE(property("chipStatus", "text"), "Supported");
        QVERIFY(property("detectedSensors", "subtitle").startsWith("CPU "));
        shoot("diagnose");

        // Every key of the simulated Mac with a temperature type is listed, in one group or another, and nothing
        // else; integer-typed "T" keys are not read as temperatures.
        click("detectedSensorsRow");
        AERLO_TRY_VERIFY(find("keyList"));
        std::set<std::string> shown;
        // Each group's text holds entries two spaces apart, with the key as the first word. "AAAA
        // 50  BBBB 51" gives AAAA and BBBB.
        for (auto* item : find("keyList")->childItems())
            for (auto* child : item->childItems())
                if (child->objectName().startsWith("keys_"))
                    for (const auto& entry : child->property("text").toString().split("  "))
                        shown.insert(entry.section(' ', 0, 0).toStdString());
        // Two sets, because the sheet lists the temperature types alone, while the exported report
        // further down has to hold all the keys. The type names are four characters long, so "flt
        // " keeps its trailing space.
        std::set<std::string> expected, all;
        for (const auto& sensor : truth["sensors"]) {
            all.insert(sensor["key"].get<std::string>());
            if (sensor["type"] == "flt " || sensor["type"] == "sp78") expected.insert(sensor["key"].get<std::string>());
        }
        std::string difference;
        // Names each mismatch in the failure message: " +" marks a key shown but not expected, "
        // -" one expected but not shown.
        for (const auto& key : shown) difference += expected.count(key) ? "" : " +" + key;
        for (const auto& key : expected) difference += shown.count(key) ? "" : " -" + key;
        QVERIFY2(difference.empty(), difference.c_str());
        shoot("detected-sensors");
        // Closes the sheet, so the export button is looked up and clicked in the Settings window
        // itself.
        click("doneButton");

        click("exportButton");
        // Exactly one name, as this is the single export of the whole run.
        AERLO_TRY_COMPARE(suggested.size(), size_t(1));
        std::string name = identity["model"];
        // The comma of a model identifier becomes a dash in the file name: "Mac15,6" gives "Aerlo
        // Sensors Mac15-6.json".
        std::replace(name.begin(), name.end(), ',', '-');
        QCOMPARE(suggested.front(), "Aerlo Sensors " + name + ".json");
        std::ifstream file(fixture->home.path() / "report.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto report = json::decode<SensorReport>(text);
        QCOMPARE(report.hardware.model, identity["model"].get<std::string>());
        QCOMPARE(report.hardware.chip, identity["chip"].get<std::string>());
        std::set<std::string> reported;
        for (const auto& key : report.keys) reported.insert(key.key);
        // One direction only: a key of the machine file may not be missing, while further keys in
        // the report are accepted.
        for (const auto& key : all) QVERIFY2(reported.count(key), key.c_str());
        QCOMPARE(model().errorMessage(), std::nullopt);
    }

    // The Updates tab over the app's updater: the version and a check while nothing newer is known, and the two
    // switches written through at once.
    void updatesTabShowsTheVersionAndWritesItsSwitches() {
        show(SettingsTab::updates, {});
        QCOMPARE(property("pageTitle", "text"), "Updates");
        QCOMPARE(property("versionRow", "subtitle"), fixture->app().settings().versionText());
        QCOMPARE(property("updateButton", "text"), "Check for Updates");
        shoot("updates");
        click("checkAutomatically");
        // An optional holding false, not an empty one: the click has to have written the value,
        // and the switch has to have been on before it.
        QCOMPARE(fixture->defaults.boolean("updaterChecksAutomatically"), std::optional(false));
        click("showAfterUpdating");
        QCOMPARE(fixture->defaults.boolean("showsWhatsNewAfterUpdate"), std::optional(false));
    }

    void sharedDataShowsTheRunningAppsReportsAndUploadsThemNow() {
        show(SettingsTab::about, {SettingsDestination::diagnose});
        QCOMPARE(property("sharedDataRow", "visible"), "true");
        shoot("diagnose-sharing");
        click("sharedDataRow");
        AERLO_TRY_VERIFY(find("sharedDataText"));
        // The two reports of this app on this Mac, pretty-printed, one after the other.
        const auto text = property("sharedDataText", "text").toStdString();
        // Finds the seam between the two objects. Pretty-printing indents nested braces, so a
        // closing brace at the start of a line ends a whole report. The match begins at the line
        // break before that brace: gap + 2 keeps the brace in the first report, and gap + 4 starts
        // the second at its opening brace.
        const auto gap = text.find("\n}\n\n{\n");
        QVERIFY(gap != std::string::npos);
        const auto usage = nlohmann::json::parse(text.substr(0, gap + 2));
        const auto improvement = nlohmann::json::parse(text.substr(gap + 4));
        const auto& identity = truth["identity"];
        QCOMPARE(usage.at("kind").get<std::string>(), "weekly");
        QCOMPARE(usage.at("mac").at("model"), identity["model"]);
        QCOMPARE(usage.at("mac").at("chip"), identity["chip"]);
        // No helper is installed in this fixture: the report says so.
        QCOMPARE(usage.at("helper").get<std::string>(), "notInstalled");
        QCOMPARE(improvement.at("kind").get<std::string>(), "improvement");
        QCOMPARE(improvement.at("fans").size(), truth["fans"].size());
        QCOMPARE(improvement.at("sensors").at("family"), std::string(json::rawValue(model().sensors()->family)));
        shoot("shared-data");

        const auto before = reportServer->requests().size();
        click("uploadNowButton");
        if (truth["fans"].empty()) {
            // A Mac without fans has no reports to send.
            AERLO_TRY_VERIFY(find("uploadFailed")->isVisible());
        } else {
            AERLO_TRY_VERIFY(find("uploadSent")->isVisible());
            const auto requests = reportServer->requests();
            // Exactly two uploads, the usage report first and the improvement report second; the
            // indexes below rely on that order.
            QCOMPARE(requests.size(), before + 2);
            const auto sentUsage = nlohmann::json::parse(requests[before].body);
            const auto sentImprovement = nlohmann::json::parse(requests[before + 1].body);
            // Compares chosen parts instead of whole bodies, so other fields may differ between
            // the text shown and the upload.
            QCOMPARE(sentUsage.at("install"), usage.at("install"));
            QCOMPARE(sentImprovement.at("sensors"), improvement.at("sensors"));
            QCOMPARE(sentImprovement.at("fans"), improvement.at("fans"));
            shoot("shared-data-sent");
        }
        click("doneButton");
        // Back on the Diagnose page, the row reports a sending exactly when the Mac has fans,
        // since without them the upload failed.
        QCOMPARE(property("sharedData", "subtitle").startsWith("Last sent "), !truth["fans"].empty());
    }
};

// Qt Test runs the slots in the order they are declared, so what one leaves behind, such as the
// Focus rule switched on, is there for the next.
QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"
