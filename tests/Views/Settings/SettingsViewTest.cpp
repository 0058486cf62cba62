// The Settings window over the real presenter and model: navigation through the model, the tabs' controls, the
// sheets, and a picture of every tab, page and sheet in light and dark under <build>/screenshots/settings/.

#include "App/Uninstaller.h"
#include "Model/FocusTestSupport.h"
#include "Model/ModelFixture.h"
#include "Model/SettingsKeys.h"
#include "Platform/Desktop/ReportUpload.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/LayoutFaults.h"
#include "Support/PresenterWindow.h"
#include "Support/TemporaryDirectory.h"
#include "Views/Benchmark/BenchmarkPresenter.h"
#include "Views/Settings/SettingsPresenter.h"
#include "Views/Updates/ReleaseNotesPresenter.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

// The QML modules are linked in statically, so each plugin has to be named here for the engine to
// find its module. Without its line, a page importing that module would fail to load.
Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_HealthPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_NoisePlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_SettingsPlugin)

using namespace aerlo;
namespace fs = std::filesystem;

namespace {

// AERLO_BIN_DIR names the folder of the built programs; without it the current folder is used.
// cleanPath folds the "..", so build/bin leads to build/screenshots/settings.
QString folder() {
    const char* bin = std::getenv("AERLO_BIN_DIR");
    return QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + "/../screenshots/settings");
}

// A complete HTTP response for the fake server. Content-Length has to be the body's size in bytes,
// which std::string::size gives even for text beyond ASCII; a wrong length would cut the page
// short or keep the client waiting.
std::string page(const std::string& title, const std::string& body) {
    const std::string html = "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + body +
                             "</body></html>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
           std::to_string(html.size()) + "\r\n\r\n" + html;
}

// A few keys of each kind, CPU's in an order that plain sorting changes.
TemperatureSensors keyFixture(ChipFamily family) {
    TemperatureSensors sensors;
    sensors.family = family;
    // In byte order the CPU's keys read TP01, Tg1b, Tp0a, which is what the key sheet is expected
    // to show. Battery has no keys, so its group must be missing.
    sensors.keys = {{TemperatureSource::cpu, {"Tp0a", "TP01", "Tg1b"}}, {TemperatureSource::gpu, {"Tg05"}}};
    sensors.informational = {{"TaLP", "Airflow"}};
    return sensors;
}

// A calibration, then three monthly health checks, oldest first as the model keeps them; nine speeds each.
std::vector<CalibrationRecord> healthRecords() {
    std::vector<CalibrationRecord> records;
    const Date first = Date::fromUnix(1749484800); // 2025-06-09 16:00 UTC
    for (int i = 0; i < 4; ++i) {
        CalibrationRecord record;
        record.id = Uuid::random();
        record.purpose = i == 0 ? CalibrationRecord::Purpose::calibration : CalibrationRecord::Purpose::healthCheck;
        // The first and third records are in the curve and the other two aren't, so both kinds of
        // record are present.
        record.inCurve = i % 2 == 0;
        NoiseCalibration& calibration = record.calibration;
        // Thirty days apart, so the dates differ and rise with the index, keeping the oldest
        // record first.
        calibration.date = first.addingSeconds(i * 30 * 86400.0);
        calibration.microphone = "USB Audio Device";
        calibration.fanCount = 2;
        calibration.isWeighted = true;
        calibration.accuracy = 0.5 + 0.1 * i;
        // The first record has no drift at all; the later ones have 0.4, 0.8 and 1.2 dB. This
        // covers both a missing and a present value.
        if (i > 0) calibration.roomDrift = 0.4 * i;
        for (int step = 0; step < 9; ++step) {
            NoiseCalibration::Point point;
            point.fraction = step / 8.0;
            point.rpms = {1200 + 4800 * point.fraction, 1250 + 4750 * point.fraction};
            // The level rises with the square of the speed and by 0.7 dB from one record to the
            // next: the first runs from -62 to -40 dB, the last from -59.9 to -37.9.
            point.level = -62 + 22 * point.fraction * point.fraction + 0.7 * i;
            calibration.points.push_back(point);
        }
        records.push_back(record);
    }
    return records;
}

// `count` activities seen often, highest power first; every third one an app in front, the others busy work.
std::vector<WorkloadPredictor::Entry> activities(int count) {
    std::vector<WorkloadPredictor::Entry> entries;
    for (int i = 0; i < count; ++i) {
        WorkloadPredictor::Entry entry;
        entry.key = (i % 3 == 0 ? "front:App " : "busy:tool") + std::to_string(i);
        // The power falls by one with each entry, so the list is already in descending order:
        // twelve activities run from 40 down to 29.
        entry.all = {.power = 40.0 - i, .error = 2.5, .count = 8, .stayError = 6.0};
        entry.lastSeen = Date::now();
        entries.push_back(entry);
    }
    return entries;
}

// Release notes that never arrive.
struct SilentFetcher : HttpFetcher {
    // Drops the callback without calling it, so a fetch never ends and no test depends on a
    // network.
    void get(const std::string&, HttpLimits, std::function<void(HttpFetchResult)>) override {}
};
// Each later member is built from earlier ones: the store from the fetcher, the presenter from the
// store and the defaults. Members are built from top to bottom and destroyed in reverse, so their
// order has to stay.
struct SilentNotes {
    SilentFetcher http;
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    ReleaseNotesStore store{http, "https://example.com/aerlo/release-notes.json"};
    ReleaseNotesPresenter presenter{store, defaults, 45};
};

} // namespace

// Drives the real Settings view from both ends: a test changes the model and looks at the items,
// or clicks items and looks at the model. Tests begin with open(), which builds a new model,
// presenters, engine and window, and cleanup() takes them down after each one. Items are found by
// object name, in a sheet's window first. Opening, closing and loading take time, so those results
// are waited for, while plain bindings are checked at once.
class SettingsViewTest : public QObject {
    Q_OBJECT

    testing::TemporaryHome home;
    // Declared in the order they depend on each other: the presenters use the model, and the
    // engine's view uses the presenter. Members are destroyed in reverse, so the view goes first,
    // as in close().
    std::unique_ptr<testing::ModelFixture> fixture;
    std::unique_ptr<BenchmarkPresenter> benchmark;
    std::unique_ptr<SettingsPresenter> presenter;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Not owned here: it goes with the engine, so close() clears it as soon as the engine is gone.
    QQuickWindow* window = nullptr;
    // Counts over the whole run, as open() doesn't reset it. reminderIntervalsMapToTheirDays
    // expects exactly 1, so a test that opens the desktop's settings has to allow for that.
    int notificationSettingsOpened = 0;

    FanModel& model() { return fixture->model(); }

    // A fresh model on `stored` settings and the Settings view over it.
    void open(const json::Json& stored = json::Json::object(), std::shared_ptr<FocusStatus> focusStatus = {},
              QObject* releaseNotes = nullptr) {
        // Lets a test call open() again, as the loops over light and dark do, without two views at
        // a time.
        close();
        fixture = std::make_unique<testing::ModelFixture>();
        fixture->reset(stored);
        fixture->focusStatus = std::move(focusStatus);
        // Posts for real, unlike the rest of the fixture's surroundings, so that a test can point
        // the report address at its own fake server and see the requests.
        fixture->postReport = [](const std::string& url, const std::string& body) { return postJsonReport(url, body); };
        // On mains power, so a benchmark can start once Temperature mode holds.
        fixture->workloadSetting = [] {
            WorkloadSetting setting;
            setting.pluggedIn = true;
            return setting;
        };
        benchmark = std::make_unique<BenchmarkPresenter>(model());
        // The system version is 27.3, the first one with Live Activities, so the sidebar has all
        // eight tabs. The hardware carries a different version on purpose visible on the Diagnose
        // page: its 26.1 is what the chip row shows as "macOS 26". The benchmark is passed as a
        // bare pointer and has to outlive this presenter.
        presenter = std::make_unique<SettingsPresenter>(
            model(), SettingsPresenter::Services{
                         .systemVersion = "Version 27.3 (Build 27D50)",
                         .shortVersion = "2.1",
                         .build = "45",
                         .notificationPermission = [] { return NotificationPermission::authorized; },
                         .openNotificationSettings = [this] { ++notificationSettingsOpened; },
                         .checksAutomatically = [] { return true; },
                         .hardware = {"Mac15,3", "Apple M3", "Version 26.1 (Build 25B78)"},
                         .benchmark = benchmark.get(),
                         .releaseNotes = releaseNotes,
                     });
        engine = std::make_unique<QQmlApplicationEngine>();
        window = aerlo::testing::loadPresenterWindow(*engine, presenter.get(), QStringLiteral(SETTINGS_TEST_DIR "/SettingsOnTest.qml"));
        QVERIFY(window);
        // Clicks, keys and pictures need a window that is really on screen, so open() returns only
        // after the window system has shown it or the wait has run out.
        QVERIFY(QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
    }

    void close() {
        // The view goes first, while the presenter its bindings read still exists; then the
        // presenters, and last the model they refer to. Another order would leave live objects
        // pointing at destroyed ones.
        engine.reset();
        window = nullptr;
        presenter.reset();
        benchmark.reset();
        fixture.reset();
    }

    // The sheet window shown over the Settings window, if any.
    QQuickWindow* shownSheet() const {
        // A sheet is recognised by being a visible top-level window whose transient parent is the
        // Settings window. The first match is returned, so the helpers built on this expect one
        // such window at a time.
        for (auto* shown : QGuiApplication::topLevelWindows())
            if (shown != window && shown->isVisible() && shown->transientParent() == window)
                return qobject_cast<QQuickWindow*>(shown);
        return nullptr;
    }
    // Where keys go: the sheet while one shows, once it has the keyboard; else the Settings window.
    QQuickWindow* front() {
        auto* sheet = shownSheet();
        if (!sheet) return window;
        // The comparing macro leaves its function with a plain return on failure, which a function
        // returning a pointer doesn't allow. The lambda called on the spot gives it a void
        // function to leave. The wait matters because a new window gets the keyboard some time
        // after it is shown.
        [&] { AERLO_TRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow*>(sheet)); }();
        return sheet;
    }
    void press(Qt::Key key) { QTest::keyClick(front(), key); }

    // Looks through the items on screen (Loader pages, Repeater rows and popups' contents included), in a sheet
    // shown over the window first, then through the objects the window owns (the popups themselves).
    static QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
        // Searches depth first through the visual children and returns the first match. Hidden
        // items are found as well, so whether something can be seen is a separate question,
        // answered by isShown().
        if (item->objectName() == name) return item;
        for (auto* child : item->childItems())
            if (auto* found = itemNamed(child, name)) return found;
        return nullptr;
    }
    template <class T = QQuickItem> T* find(const char* name) {
        // Lets events already queued by the last change run before the search, so a test can ask
        // for an item right after changing the model.
        QCoreApplication::processEvents();
        if (auto* sheet = shownSheet())
            if (auto* item = qobject_cast<T*>(itemNamed(sheet->contentItem(), QString::fromLatin1(name)))) return item;
        if (auto* item = qobject_cast<T*>(itemNamed(window->contentItem(), QString::fromLatin1(name)))) return item;
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) {
        auto* item = find<QObject>(name);
        // A missing item gives a text that names it, so a failed comparison says what wasn't
        // found. It also means that a check for empty text fails for a missing item instead of
        // passing.
        return item ? item->property("text").toString() : QString("<no %1>").arg(name);
    }
    static QQuickItem* chevronIn(QQuickItem* item) {
        // Icons are told apart by their name property, not by an object name. A null item is
        // returned as it is, so a row that wasn't found gives null and the caller's check reports
        // it.
        if (!item || item->property("name").toString() == QLatin1String("chevron.right")) return item;
        for (auto* child : item->childItems())
            if (auto* found = chevronIn(child)) return found;
        return nullptr;
    }
    bool isShown(const char* name) {
        auto* item = find(name);
        // False for an item that doesn't exist as well as for a hidden one. Being scrolled out of
        // view doesn't count as hidden.
        return item && item->isVisible();
    }
    void click(const char* name) {
        auto* item = find(name);
        QVERIFY2(item && item->isVisible(), name);
        // Scrolled into view first, as a user would.
        for (auto* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            // Only the nearest scrolling ancestor is moved; the loop ends after it.
            if (!parent->inherits("QQuickFlickable")) continue;
            auto* content = parent->property("contentItem").value<QQuickItem*>();
            // The row's position in the scrolled content, not on screen, since contentY uses the
            // same coordinates. A row at 300 is scrolled to 260, leaving 40 points above it; one
            // at 25 would need -15 and is held at 0.
            const double y = item->mapToItem(content, QPointF(0, 0)).y();
            parent->setProperty("contentY", std::max(0.0, y - 40));
            // The scrolling must have taken effect before the click point is worked out below, or
            // the click would land where the row used to be.
            laidOut();
            break;
        }
        // The item's own window is used because it may be in a sheet, and scene coordinates count
        // from the corner of the window that holds the item. The click goes to the middle even if
        // the item is disabled, which some tests use to show that nothing happens.
        QTest::mouseClick(item->window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        laidOut();
    }
    // The windows laid out for the last change: a row scrolled to, what a click changed.
    void laidOut() {
        // Layouts are worked out in the polish step before a frame, so positions read earlier
        // could be stale. A sheet has its own window and is waited for separately.
        QVERIFY(QQuickTest::qWaitForPolish(window, aerlo::testing::eventWaitMs));
        if (auto* sheet = shownSheet()) QVERIFY(QQuickTest::qWaitForPolish(sheet, aerlo::testing::eventWaitMs));
    }
    bool popupOpen(const char* name) {
        // A popup that doesn't exist counts as closed. Since opening and closing can take a
        // moment, callers mostly wait for this to change instead of reading it once.
        auto* popup = find<QObject>(name);
        return popup && popup->property("opened").toBool();
    }
    // A fixed pause before a picture, so that running transitions have time to end and don't end
    // up half finished in the image.
    void settle() { QTest::qWait(400); }
    // The sheet shown over the window, at its own size, else the window.
    void shoot(const QString& name, bool dark) {
        settle();
        QQuickWindow* shown = shownSheet();
        const QImage image = (shown ? shown : window)->grabWindow();
        // A sheet's picture has to match its window exactly. The image is measured in device
        // pixels and the window in logical ones, so this equality relies on a scale factor of 1.
        // For the Settings window just the minimum size is checked.
        if (shown) QCOMPARE(image.size(), shown->size());
        else QVERIFY(image.width() >= 700 && image.height() >= 460);
        QVERIFY(image.save(folder() + "/" + name + (dark ? "-dark" : "-light") + ".png"));
        // Runs after the picture is saved, so when the layout is faulty the image is already there
        // to look at.
        testing::verifyLaidOut(shown ? *shown : *window, name);
    }

private slots:
    void initTestCase() {
        // Qt wants the graphics API chosen before the first window is made, and initTestCase runs
        // ahead of every test. The software renderer draws without a GPU, so the pictures can be
        // made on machines that have none.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(folder());
    }
    // Qt Test calls this after each test function, also after a failed one, so a view left behind
    // by a failure doesn't reach the next test.
    void cleanup() { close(); }

    void tabsAndPagesFollowTheModel() {
        open();
        QCOMPARE(text("pageTitle"), "General");
        QVERIFY(find("launchAtLogin"));
        for (const char* tab : {"general", "fanControl", "health", "widget", "liveActivity", "notifications",
                                "updates", "about"})
            QVERIFY2(isShown(("tab-" + std::string(tab)).c_str()), tab);

        // A path set after the tab shows the page with the tab to go back to; the back button pops it.
        model().setSettingsTab(SettingsTab::about);
        // Set after the tab, because choosing another tab empties the path, as the click on Fan
        // Control further down shows.
        model().setSettingsPath({SettingsDestination::diagnose});
        QCOMPARE(text("pageTitle"), "Diagnose");
        QVERIFY(text("backButton").contains("About Aerlo"));
        QVERIFY(isShown("sensorsSection"));
        click("backButton");
        QCOMPARE(text("pageTitle"), "About Aerlo");
        QVERIFY(model().settingsPath().empty());

        // The Diagnose row pushes its page.
        click("diagnoseRow");
        QCOMPARE(model().settingsPath(), std::vector<SettingsDestination>{SettingsDestination::diagnose});

        // The selected tab again keeps the pages; another tab drops them.
        click("tab-about");
        QCOMPARE(model().settingsPath().size(), size_t(1));
        click("tab-fanControl");
        QCOMPARE(model().settingsTab(), SettingsTab::fanControl);
        QVERIFY(model().settingsPath().empty());
        QCOMPARE(text("pageTitle"), "Fan Control");

        click("noiseRow");
        QCOMPARE(model().settingsPath(), std::vector<SettingsDestination>{SettingsDestination::noise});
        QCOMPARE(text("pageTitle"), "Noise");

        // Pages of later versions say so plainly, whatever tab holds them; built ones show themselves.
        const std::map<SettingsDestination, const char*> built{
            {SettingsDestination::temperatureMode, "modeSection"},  {SettingsDestination::focus, "focusStatusRow"},
            {SettingsDestination::overallProfile, "profileWaiting"}, {SettingsDestination::diagnose, "sensorsSection"},
            {SettingsDestination::calibrationRecords, "noRecordsRow"}, {SettingsDestination::noise, "calibrationSection"},
            {SettingsDestination::learningInsights, "tabPicker"}, {SettingsDestination::plusDiagnostics, "whatsNeeded"},
            {SettingsDestination::learningData, "resetSection"}};
        // The argument only selects the enum. Walking all its values means that a newly added
        // destination is tested without a change to this loop.
        for (const auto& [destination, raw] : rawValues(SettingsDestination{})) {
            model().setSettingsPath({destination});
            QCOMPARE(text("pageTitle"), SettingsLogic::title(destination));
            const auto page = built.find(destination);
            QVERIFY2(isShown(page == built.end() ? "unavailableMessage" : page->second), raw);
            // The reverse check: a page that is built must not show the message as well.
            QVERIFY2(page == built.end() || !isShown("unavailableMessage"), raw);
        }
        model().setSettingsTab(SettingsTab::updates);
        QCOMPARE(text("pageTitle"), "Updates");
        // open() was given no release notes here, and then the tab has nothing but this message.
        // theUpdatesTabWithoutAKeyKeepsTheReleaseNotes covers the tab with them.
        QVERIFY(isShown("unavailableMessage"));
        model().setSettingsTab(SettingsTab::health);
        QCOMPARE(text("pageTitle"), "Health");
        QVERIFY(isShown("healthStatusRow") && !isShown("unavailableMessage"));
        click("recordsRow");
        QCOMPARE(model().settingsPath(), std::vector<SettingsDestination>{SettingsDestination::calibrationRecords});
        QCOMPARE(text("pageTitle"), "Calibration Records");
    }

    // The Health tab over a report with checks to compare, and the records it leads to: a record's sheet, its
    // question before deleting, and the deletion through the model.
    void healthPageAndRecordsShowTheModel() {
        for (bool dark : {false, true}) {
            open();
            // Functions written in QML take their arguments as QVariant, so the bool has to be
            // wrapped in one for the call to find the function.
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            const auto records = healthRecords();
            model().setCalibrationRecords(records);
            // A ready helper and known fans are the state in which Check Now is expected to be
            // enabled further down.
            model().setHelperStatus(FanModel::HelperStatus::ready);
            model().setFans({Fan{.id = 0, .actual = 2400, .minimum = 1200, .maximum = 6000},
                             Fan{.id = 1, .actual = 2500, .minimum = 1200, .maximum = 6000}});
            // The report is filled in by hand, so the rows can be checked against known numbers
            // without the model working them out from the records.
            FanHealthReport report;
            report.status = FanHealthReport::Status::watch;
            report.loudnessChange = 1.4;
            report.newWhineRPM = 3140;
            report.noiseFloor = 1.2;
            report.lastCheck = records.back().calibration.date;
            // The size is read before the new entry is added, so the four points stand at 0, 0.7,
            // 1.4 and 2.1 dB.
            for (const auto& record : records)
                report.trend.push_back({record.calibration.date, report.trend.size() * 0.7});
            // The change is a fraction of the first speed: (5630 - 6010) / 6010 is about -0.063.
            // This is fan 0, whose row is named topSpeedRow1, counting from 1.
            report.fanTopSpeeds = {{.fan = 0, .baseline = 6010, .latest = 5630, .change = -0.063,
                                    .since = records.front().calibration.date}};
            model().setFanHealth(report);
            model().setSettingsTab(SettingsTab::health);

            QCOMPARE(find<QObject>("healthStatusRow")->property("title").toString(), "Worth Watching");
            QCOMPARE(text("loudnessChange"), "+1.4 dB");
            QVERIFY(isShown("whineRow") && isShown("loudnessChart") && isShown("topSpeedRow1"));
            QVERIFY(find<QObject>("checkNowButton")->property("enabled").toBool());
            shoot("page-health", dark);

            click("checkNowButton");
            // The button leaves its request in the model, with the purpose that makes it a health
            // check and not a new calibration.
            QCOMPARE(model().calibrationSheet(), std::optional(CalibrationRecord::Purpose::healthCheck));
            // Withdraws the request, so the calibration sheet doesn't stand over the records page
            // in the next steps.
            model().setCalibrationSheet(std::nullopt);

            click("recordsRow");
            QCOMPARE(text("pageTitle"), "Calibration Records");
            QVERIFY(!isShown("noRecordsRow"));
            // Dividers stand between rows, so the first row has none above it.
            QVERIFY(!isShown("recordDivider0") && isShown("recordDivider1"));
            // The model keeps the oldest record first, but row 0 is the newest, a health check.
            // The one calibration is the oldest and comes last.
            QVERIFY(find<QObject>("recordRow0")->property("subtitle").toString().startsWith("Health Check · "));
            shoot("page-calibration-records", dark);

            click("recordRow0");
            AERLO_TRY_VERIFY(popupOpen("recordSheet"));
            QCOMPARE(text("recordKind"), "Health Check");
            QCOMPARE(text("value-Speeds Measured"), "9");
            shoot("sheet-calibration-record", dark);

            click("deleteRecordButton");
            QVERIFY(isShown("deleteRecordAlert"));
            shoot("sheet-calibration-record-delete", dark);
            click("alertCancelButton");
            // Cancelling the question returns to the record's sheet and deletes nothing, as the
            // unchanged count on the next line confirms.
            QVERIFY(!isShown("deleteRecordAlert") && popupOpen("recordSheet"));
            QCOMPARE(model().calibrationRecords().size(), records.size());
            click("deleteRecordButton");
            click("alertDeleteButton");
            AERLO_TRY_VERIFY(!popupOpen("recordSheet"));
            QCOMPARE(model().calibrationRecords().size(), records.size() - 1);
            // Row 0 was the newest record, the last in the model's list, so it is the last id that
            // has to have changed. The count alone wouldn't show which record went.
            QVERIFY(model().calibrationRecords().back().id != records.back().id);

            // Return presses Done.
            click("recordRow0");
            AERLO_TRY_VERIFY(popupOpen("recordSheet"));
            press(Qt::Key_Return);
            AERLO_TRY_VERIFY(!popupOpen("recordSheet"));
            // Still one fewer than at the start: closing with Return must not delete a second
            // record.
            QCOMPARE(model().calibrationRecords().size(), records.size() - 1);
        }
    }

    // Switching this off needs a confirmation, switching it on doesn't. Until the question is
    // answered, neither the model nor the switch on screen may change.
    void turningSleepReleaseOffAsksFirst() {
        open();
        model().setSettingsTab(SettingsTab::fanControl);
        QVERIFY(model().autoOnSleep());

        click("autoOnSleep");
        AERLO_TRY_VERIFY(popupOpen("sleepConfirmation"));
        QVERIFY(model().autoOnSleep());
        // The click alone must not flip the switch: it shows the model's value, which is still on
        // while the question is open.
        QVERIFY(find<QObject>("autoOnSleep")->property("checked").toBool());
        click("cancelButton");
        AERLO_TRY_VERIFY(!popupOpen("sleepConfirmation"));
        QVERIFY(model().autoOnSleep());

        click("autoOnSleep");
        AERLO_TRY_VERIFY(popupOpen("sleepConfirmation"));
        click("confirmButton");
        AERLO_TRY_VERIFY(!model().autoOnSleep());
        // Checks the stored setting as well as the model's, so the choice would still be there at
        // the next start.
        QCOMPARE(model().defaults().boolean(settingsKey::autoOnSleep), std::optional(false));

        // On again needs no question.
        click("autoOnSleep");
        QVERIFY(model().autoOnSleep());
        QVERIFY(!popupOpen("sleepConfirmation"));
    }

    // Sets each status on the model and reads the row back. An empty button text in the table
    // means that a spinner is expected in its place, so exactly one of the two is shown for every
    // row.
    void theHelperRowFollowsTheStatus() {
        open();
        model().setSettingsTab(SettingsTab::fanControl);
        const std::vector<std::pair<FanModel::HelperStatus, QString>> cases{
            {FanModel::HelperStatus::checking, ""},
            {FanModel::HelperStatus::ready, "Uninstall Helper"},
            {FanModel::HelperStatus::notInstalled, "Install Helper"},
            {FanModel::HelperStatus::needsApproval, "Ask Again"},
            {FanModel::HelperStatus::outdated, "Reinstall Helper"},
            {FanModel::HelperStatus::installing, ""},
        };
        for (const auto& [status, button] : cases) {
            model().setHelperStatus(status);
            QCOMPARE(isShown("helperSpinner"), button.isEmpty());
            QCOMPARE(isShown("helperButton"), !button.isEmpty());
            if (!button.isEmpty()) QCOMPARE(text("helperButton"), button);
        }
        model().setHelperStatus(FanModel::HelperStatus::ready);
        click("helperButton");
        AERLO_TRY_VERIFY(popupOpen("helperConfirmation"));
        // The click only opened the question. The helper is still installed, as nothing was
        // confirmed.
        QCOMPARE(model().helperStatus(), FanModel::HelperStatus::ready);
    }

    // At least one of the Dock icon and the menu bar icon has to stay. With the first one off, the
    // switch of the other is disabled until the first is back.
    void theTwoIconsNeverBothGo() {
        open();
        click("showsDockIcon");
        QVERIFY(!model().showsDockIcon());
        QVERIFY(!find("showsMenuBarIcon")->isEnabled());
        // Goes straight to the presenter, since the disabled switch can't be clicked. This shows
        // that the model keeps the rule by itself and doesn't rely on the view.
        presenter->setShowsMenuBarIcon(false); // refused by the model, shown again as on
        QVERIFY(model().showsMenuBarIcon());
        QVERIFY(find<QObject>("showsMenuBarIcon")->property("checked").toBool());
        click("showsDockIcon");
        QVERIFY(model().showsDockIcon());
        QVERIFY(find("showsMenuBarIcon")->isEnabled());
    }

    // The temperature unit is one segmented picker of two segments, °C and °F, at its own width.
    void theTemperatureUnitIsOneSegmentedPicker() {
        open();
        auto* picker = find("temperatureUnit");
        QVERIFY(picker && picker->isVisible());
        // The engine adds a suffix of its own to the class name of a type written in QML, so just
        // the beginning is compared.
        QVERIFY2(QString::fromUtf8(picker->metaObject()->className()).startsWith("SegmentedPicker"),
                 picker->metaObject()->className());
        QCOMPARE(picker->property("options").toStringList(), (QStringList{"°C", "°F"}));
        // An implicit width equal to the real one shows that the row doesn't stretch the picker.
        QCOMPARE(picker->width(), picker->implicitWidth());
        QCOMPARE(picker->property("currentIndex").toInt(), 0);
        click("temperatureUnit_1");
        QCOMPARE(model().temperatureUnit(), TemperatureUnit::fahrenheit);
        QCOMPARE(picker->property("currentIndex").toInt(), 1);
        click("temperatureUnit_0");
        QCOMPARE(model().temperatureUnit(), TemperatureUnit::celsius);
        QCOMPARE(picker->property("currentIndex").toInt(), 0);
    }

    // Picks a language and goes back to the first one. Each choice is applied at once, and the
    // restart row shows only while the chosen language differs from the one the app started with.
    void aNewLanguageIsStoredAtOnceAndOffersTheRestart() {
        open();
        auto* picker = find<QObject>("languagePicker");
        auto* language = find<QObject>("language");
        QVERIFY(picker && language);
        QVERIFY(!isShown("restartRow"));
        // Sends the picker's signal directly, as choosing the entry would, without opening its
        // list. The signal carries the index, which is 2 here and 0 for following the system.
        QVERIFY(QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 2))); // Deutsch
        // This object keeps a list of what was applied, so the test can check both the values and
        // that each choice was applied once.
        QCOMPARE(language->property("applied").toStringList(), QStringList{"de"});
        AERLO_TRY_VERIFY(isShown("restartRow"));
        // At the foot of a page taller than the window: scrolled into sight whole.
        const auto restartInSight = [this] {
            auto* row = find("restartRow");
            for (auto* up = row->parentItem(); up; up = up->parentItem())
                if (up->inherits("QQuickFlickable"))
                    return row->mapToItem(up, QPointF(0, 0)).y() >= 0 &&
                           row->mapToItem(up, QPointF(0, row->height())).y() <= up->height();
            return false;
        };
        AERLO_TRY_VERIFY(restartInSight());
        QVERIFY(QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 0))); // back to the language it started with
        QCOMPARE(language->property("applied").toStringList(), QStringList({"de", "system"}));
        AERLO_TRY_VERIFY(!isShown("restartRow"));
    }

    // Covers a stored interval that isn't among the choices, the storing of a picked one, and the
    // picker following the reminder switch.
    void reminderIntervalsMapToTheirDays() {
        // 45 days matches no entry and is shown as three months. Picking the first entry then
        // stores 30 days.
        open({{"fanCheckReminderDays", 45}});
        model().setSettingsTab(SettingsTab::notifications);
        auto* interval = find<QObject>("reminderInterval");
        QVERIFY(interval);
        QCOMPARE(interval->property("displayText").toString(), "Every 3 Months");

        QVERIFY(QMetaObject::invokeMethod(interval, "activated", Q_ARG(int, 0)));
        QCOMPARE(model().defaults().integer("fanCheckReminderDays"), std::optional<long long>(30));
        QCOMPARE(interval->property("displayText").toString(), "Every Month");

        click("fanCheckReminders");
        QCOMPARE(model().defaults().boolean("fanCheckReminder"), std::optional(false));
        // With the reminders off the interval has nothing to act on, so its picker is disabled
        // too.
        QVERIFY(!interval->property("enabled").toBool());

        // The permission as the desktop reports it; the allowed row opens the desktop's settings.
        AERLO_TRY_VERIFY(isShown("timeSensitiveRow"));
        // The row stands for a permission already given, as open() reports it as authorized, so a
        // click leads to the desktop's settings instead of asking.
        click("permissionRow");
        QCOMPARE(notificationSettingsOpened, 1);
    }

    // Goes through the uninstall sheet up to a helper that can't be removed. The real Uninstaller
    // runs, but on a temporary folder and with its outside actions replaced, so the test can see
    // that a failure at the first step leaves the data alone.
    void theUninstallSheetWalksItsStagesAndDeletesNothingWhenTheHelperStays() {
        testing::TemporaryDirectory data;
        const fs::path appData = data.path() / "com.mellorin.aerlo";
        fs::create_directories(appData);
        std::ofstream(appData / "calibrations.json") << "[]";

        open();
        // Holds the callback of the helper step until the test calls it, which keeps the sheet in
        // its working stage for as long as the checks need.
        std::function<void(Uninstaller::Failure)> finishHelper;
        // Does the part of the app around the view: the sheet only reports that the uninstall was
        // confirmed, and whoever listens starts it.
        connect(presenter.get(), &SettingsPresenter::uninstallConfirmed, this, [&] {
            Uninstaller::run({
                .setStage = [this](const UninstallStage& stage) { model().setUninstallStage(stage); },
                .setUninstalling = [this](bool on) { model().isUninstalling = on; },
                // The service manager answers later, and keeps the helper registered.
                .uninstallHelper = [&](auto done) { finishHelper = done; },
                .loginItem = fixture->loginItem,
                .removeNotifications = [](auto done) { done(); },
                .releaseInstanceLock = [] {},
                .defaults = model().defaults(),
                .folders = {data.path()},
                .program = data.path() / "bin/Aerlo",
                .home = data.path(),
                .moveToTrash = [](const fs::path&) { return true; },
                .exit = [] { QFAIL("exited"); },
            });
        });

        model().setSettingsTab(SettingsTab::about);
        // Created before the click, as a spy records only signals sent after it was connected.
        QSignalSpy windows(presenter.get(), &SettingsPresenter::windowRequested);
        click("replayButton");
        QCOMPARE(windows.count(), 1);
        QCOMPARE(windows.at(0).at(0).toString(), "onboarding");
        click("uninstallButton");
        AERLO_TRY_VERIFY(popupOpen("uninstallSheet"));
        QCOMPARE(text("uninstallTitle"), "Uninstall Aerlo?");
        // Before anything has started, Escape withdraws the request: the model's stage is cleared
        // and the sheet closes with it.
        press(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!model().uninstallStage());
        AERLO_TRY_VERIFY(!popupOpen("uninstallSheet"));

        presenter->requestUninstall();
        AERLO_TRY_VERIFY(popupOpen("uninstallSheet"));
        click("confirmUninstall");
        AERLO_TRY_COMPARE(text("uninstallStep"), QString("Returning the fans to macOS…"));
        // The callback has arrived, so the uninstaller is now waiting for the helper. Without this
        // check, calling an empty function below would throw.
        QVERIFY(finishHelper);
        press(Qt::Key_Escape); // nothing closes a running step
        QVERIFY(popupOpen("uninstallSheet"));

        // A message as the result means that the step failed; the sheet has to show its text.
        finishHelper(std::string("Could not unregister the helper: the password prompt was dismissed."));
        AERLO_TRY_COMPARE(text("uninstallTitle"), "Uninstall Didn't Finish");
        QVERIFY(text("uninstallMessage").contains("password prompt was dismissed"));
        // The data file is still there, so the folders aren't touched before the helper has gone.
        QVERIFY(fs::exists(appData / "calibrations.json"));
        press(Qt::Key_Return);
        AERLO_TRY_VERIFY(!model().uninstallStage());
        AERLO_TRY_VERIFY(!popupOpen("uninstallSheet"));
    }

    // Shows a page from the local server, then two addresses that aren't web addresses. Those are
    // neither loaded nor handed to the browser, and the sheet says so.
    void theWebSheetLoadsAndOpensOnlyWebAddresses() {
        testing::FakeHttpServer server({page("Help Centre", "<p>Hold a temperature.</p>")});
        open();
        QSignalSpy browser(presenter.get(), &SettingsPresenter::browserRequested);
        model().setSettingsTab(SettingsTab::about);
        auto* sheet = find<QObject>("webSheet");
        QVERIFY(sheet);

        QMetaObject::invokeMethod(sheet, "showAddress", Q_ARG(QVariant, "Help Centre"),
                                  Q_ARG(QVariant, QString::fromStdString(server.url("/help"))));
        // The message and the text are printed on failure, because the message holds the reason
        // when a page can't be loaded.
        AERLO_TRY_VERIFY2(text("pageText").contains("Hold a temperature."),
                          qPrintable(text("pageMessage") + text("pageText")));
        click("openInBrowserButton");
        QCOMPARE(browser.count(), 1);
        // The browser is given the address itself, which the presenter only signals; no real
        // browser starts in the test.
        QCOMPARE(browser.at(0).at(0).toString(), QString::fromStdString(server.url("/help")));

        for (const char* address : {"file:///etc/passwd", "javascript:alert(1)"}) {
            QMetaObject::invokeMethod(sheet, "showAddress", Q_ARG(QVariant, "Elsewhere"), Q_ARG(QVariant, address));
            AERLO_TRY_COMPARE(text("pageMessage"), SettingsLogic().refusedAddressText());
            QVERIFY(text("pageText").isEmpty());
            click("openInBrowserButton");
            // Still 1 from the first page: the button sends nothing for a refused address.
            QCOMPARE(browser.count(), 1);
        }
        // One request in all, for the help page. The refused addresses didn't reach the server,
        // and opening the browser didn't load the page a second time.
        QCOMPARE(server.requests().size(), size_t(1));
        press(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!sheet->property("opened").toBool());
    }

    // Follows the page in both directions: mode, readings and unit set on the model have to
    // appear, and choices made in the pickers have to reach the model.
    void temperatureModePageShowsAndChangesTheModel() {
        open();
        model().setSettingsTab(SettingsTab::fanControl);
        click("temperatureModeRow");
        QCOMPARE(text("pageTitle"), "Temperature");
        QVERIFY(isShown("modeSection"));

        model().setControlMode(ControlMode::speed);
        QVERIFY(!isShown("statusSection"));
        // Two of the sources get a reading, so the picker has entries with and without one to
        // show.
        model().setTemperatures({{TemperatureSource::overall, 48.2}, {TemperatureSource::cpu, 71.6}});
        model().setControlMode(ControlMode::temperature);
        QVERIFY(isShown("statusSection"));
        QCOMPARE(find<QObject>("statusRow")->property("title").toString(), "Not Holding");

        // The source picker lists every source, those without a reading too; choosing one writes the model.
        auto* sources = find<QObject>("sourcePicker");
        QCOMPARE(sources->property("count").toInt(), 6);
        // The battery has no reading and says so, but it keeps its place. Entries that came and
        // went would shift the indices used to choose a source.
        QCOMPARE(sources->property("model").toStringList().at(3), "Battery · Unavailable");
        // Index 1 is the CPU, whose 71.6 °C is then shown rounded to 72.
        QMetaObject::invokeMethod(sources, "activated", Q_ARG(int, 1));
        QCOMPARE(model().temperatureSource(), TemperatureSource::cpu);
        QCOMPARE(text("statusReading"), "72 °C");

        model().setIsHoldingTemperature(true);
        QCOMPARE(find<QObject>("statusRow")->property("subtitle").toString().left(4), "CPU ");
        click("responsivenessPicker_2");
        QCOMPARE(model().responsiveness(), Responsiveness::fast);
        QVERIFY(find<QObject>("modeSection")->property("footer").toString().startsWith("CPU uses the hottest"));
        model().setTemperatureUnit(TemperatureUnit::fahrenheit);
        // The range is 50 to 90 °C, written in the chosen unit: 50 × 1.8 + 32 = 122 and 90 × 1.8 +
        // 32 = 194.
        QVERIFY(find<QObject>("modeSection")->property("footer").toString().contains("Targets from 122 °F to 194 °F."));

        // Compared with its value before the click, so the check doesn't depend on the default.
        const bool learned = model().usesLearnedCooling();
        click("usesLearnedCooling");
        QCOMPARE(model().usesLearnedCooling(), !learned);
        click("learningInsightsRow");
        QCOMPARE(model().settingsPath().back(), SettingsDestination::learningInsights);

        for (bool dark : {false, true}) {
            // The click above left the path on the insights page, so the page in question is set
            // again before the picture.
            model().setSettingsPath({SettingsDestination::temperatureMode});
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            // The Cooling Preference row's chevron is drawn as the Learning & Insights row's below it.
            auto* chevron = chevronIn(find("preferenceRow"));
            auto* reference = chevronIn(find("learningInsightsRow"));
            QVERIFY(chevron && reference);
            QCOMPARE(chevron->property("color").value<QColor>(), reference->property("color").value<QColor>());
            QCOMPARE(chevron->property("size").toReal(), reference->property("size").toReal());
            shoot("page-temperature-mode", dark);
        }
    }

    // Takes the page from access never asked for, through denied, to allowed with a Focus on, and
    // edits the rule on the way. The fake status counts the requests and answers them, so no
    // desktop permission is involved.
    void focusPageFollowsAccessAndEditsTheRule() {
        auto status = std::make_shared<testing::FakeFocusStatus>();
        status->authorization = FocusAuthorization::notDetermined;
        // What the fake's access becomes once it has been asked for, so the first request leads to
        // the denied state.
        status->afterRequest = FocusAuthorization::denied;
        open(json::Json::object(), status);
        // Has the model read the fake's state before the page is opened.
        model().focus().refresh();
        model().setSettingsTab(SettingsTab::fanControl);
        click("focusRow");
        QCOMPARE(text("pageTitle"), "Focus");
        QVERIFY(isShown("allowFocusButton"));
        QVERIFY(!isShown("focusSpeedSection"));

        // Turning the rule on while access was never asked for asks once, and shows the limits.
        click("focusRuleSwitch");
        QVERIFY(model().focusRule().isEnabled);
        AERLO_TRY_COMPARE(status->requests, 1);
        AERLO_TRY_COMPARE(text("focusStatusValue"), "Not Available");
        QVERIFY(!isShown("allowFocusButton"));
        QVERIFY(isShown("focusSpeedSection") && isShown("focusTemperatureSection") && isShown("focusNoiseSection"));

        // Denied asks nothing more; the rule can still be edited.
        click("focusRuleSwitch");
        click("focusRuleSwitch");
        QCOMPARE(status->requests, 1);
        // The second entry is 80%, stored as the fraction 0.8.
        QMetaObject::invokeMethod(find<QObject>("focusSpeedPicker"), "activated", Q_ARG(int, 1));
        QCOMPARE(model().focusRule().speedLimit, 0.8);
        click("focusResponsivenessPicker_2");
        QCOMPARE(model().focusRule().responsiveness, Responsiveness::fast);

        // Allowed with a Focus on: the rule applies now.
        status->authorization = FocusAuthorization::authorized;
        status->focused = true;
        // The fake was changed behind the model's back, so the model has to be told to read it
        // again.
        model().focus().refresh();
        QCOMPARE(text("focusStatusValue"), "On");
        QCOMPARE(find<QObject>("focusStatusRow")->property("subtitle").toString(),
                 "A Focus is on, so the settings below apply now.");

        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("page-focus", dark);
        }

        // With a calibration the noise limit is picked; No Limit removes the stored key.
        model().setNoiseCalibration(testing::evenCalibration());
        QVERIFY(isShown("focusNoisePicker"));
        auto* picker = find<QObject>("focusNoisePicker");
        QMetaObject::invokeMethod(picker, "selected", Q_ARG(QVariant, 6.0));
        QCOMPARE(model().focusRule().noiseLimit, std::optional(6.0));
        // An empty QVariant is how the picker says No Limit. It reaches the rule as an empty
        // optional, and the stored key is removed instead of being set to some number.
        QMetaObject::invokeMethod(picker, "selected", Q_ARG(QVariant, QVariant()));
        QVERIFY(!model().focusRule().noiseLimit);
        QVERIFY(!model().defaults().contains("focusNoiseLimit"));

        // Without one, Calibrate leaves for the Noise page.
        model().setNoiseCalibration(std::nullopt);
        click("focusCalibrateButton");
        QCOMPARE(model().settingsPath(), std::vector<SettingsDestination>{SettingsDestination::noise});
    }

    // Follows the profile through its life: none yet, being made, the standard one, one by a
    // language model, and none again. The Temperature page and the profile's own page are both
    // checked.
    void overallSectionAndProfilePageFollowTheModel() {
        open();
        model().setSettingsTab(SettingsTab::fanControl);
        model().setSettingsPath({SettingsDestination::temperatureMode});
        auto* profileRow = find<QObject>("profileRow");
        QCOMPARE(profileRow->property("subtitle").toString(), "Waiting for sensors…");
        QCOMPARE(profileRow->property("symbol").toString(), "slider.horizontal.3");
        // Shown but disabled: without sensors there is nothing to make a profile from.
        QVERIFY(isShown("refreshProfileButton") && !find("refreshProfileButton")->isEnabled());
        QVERIFY(!isShown("accuracyRow"));
        QVERIFY(!isShown("overallProfileRow"));

        // Known sensors let Refresh make a profile: here the standard one, as no language model can be asked.
        model().setSensors(keyFixture(ChipFamily::m3));
        QVERIFY(find("refreshProfileButton")->isEnabled());
        click("refreshProfileButton");
        // The profile is made in the background, so it is waited for.
        AERLO_TRY_VERIFY(model().thermalProfile());
        QVERIFY(profileRow->property("subtitle").toString().startsWith("Aerlo's standard profile · "));
        QVERIFY(isShown("overallProfileRow"));

        // While a profile is made, a spinner stands in for the button.
        model().setIsGeneratingThermalProfile(true);
        QCOMPARE(profileRow->property("subtitle").toString(), "Creating a profile for your Mac…");
        QVERIFY(isShown("profileSpinner") && !isShown("refreshProfileButton"));
        model().setIsGeneratingThermalProfile(false);

        OverallEstimate estimate;
        // Shown rounded, 48 °C, and in Fahrenheit as 118, from 47.6 × 1.8 + 32 = 117.68.
        estimate.celsius = 47.6;
        estimate.confidence = OverallEstimate::Confidence::medium;
        // The region's reading comes from the third number, not the second: the CPU's 61.4 °C
        // gives the 143 °F expected below, where 60 would give 140. The board has no contribution,
        // so its row says "No sensor".
        estimate.contributions = {{ThermalRegion::cpu, 60, 61.4, 0.6, 4}, {ThermalRegion::gpu, 50, 48.6, 0.4, 2}};
        model().setOverallEstimate(estimate);
        QVERIFY(isShown("accuracyRow"));
        QCOMPARE(find<QObject>("accuracyRow")->property("title").toString(), "Good Accuracy");
        QCOMPARE(text("overallEstimate"), "48 °C");
        model().setTemperatureUnit(TemperatureUnit::fahrenheit);
        QCOMPARE(text("overallEstimate"), "118 °F");

        ThermalProfile profile;
        profile.origin = ThermalProfile::Origin::foundationModel;
        profile.marketingName = "MacBook Pro (14-inch, Nov 2023)";
        profile.summary = "The processor and graphics dominate; the rest follows slowly.";
        // Four regions for four cases: the heaviest, one without weight that gets no row, one at
        // half the heaviest, and one so light that its bar falls back to the smallest width.
        profile.regions = {{ThermalRegion::cpu, 0.4, 40, true, "Heats fastest under load."},
                           {ThermalRegion::battery, 0, 600, false, ""},
                           {ThermalRegion::gpu, 0.2, 40, true, ""},
                           {ThermalRegion::board, 0.001, 300, false, ""}};
        model().setThermalProfile(profile);
        QCOMPARE(profileRow->property("symbol").toString(), "apple.intelligence");
        click("overallProfileRow");
        QCOMPARE(model().settingsPath().back(), SettingsDestination::overallProfile);
        QCOMPARE(text("pageTitle"), "Overall Temperature Profile");
        QCOMPARE(find<QObject>("profilePartsSection")->property("footer").toString(), QString::fromStdString(profile.summary));
        QCOMPARE(text("regionWeight_cpu"), "40%");
        QCOMPARE(text("regionReading_cpu"), "143 °F");
        QCOMPARE(text("regionReading_board"), "No sensor");
        QVERIFY(!find("regionWeight_battery"));
        // Bars against the heaviest region; a sliver for the lightest.
        auto* cpuBar = find("regionBar_cpu");
        // The heaviest region fills its parent, the track. The GPU has half that weight, 0.2
        // against 0.4, and so half the width.
        QCOMPARE(cpuBar->width(), cpuBar->parentItem()->width());
        QCOMPARE(find("regionBar_gpu")->width(), cpuBar->width() / 2);
        // Its share is 0.001 / 0.4 = 0.0025, which would be one point on a track of 400. The view
        // draws at least 4.
        QCOMPARE(find("regionBar_board")->width(), 4.0);
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("page-overall-profile", dark);
        }

        model().setThermalProfile(std::nullopt);
        QVERIFY(isShown("profileWaiting"));
    }

    // Checks the page before the sensors are known and after. What depends on them is held back
    // until then, while the model's name and the chip, which come from the hardware, are there at
    // once.
    void diagnosePageWaitsForTheSensorsThenListsThem() {
        open();
        model().setSettingsTab(SettingsTab::about);
        click("diagnoseRow");
        QCOMPARE(find<QObject>("chipRow")->property("title").toString(), "Apple M3");
        QCOMPARE(find<QObject>("chipRow")->property("subtitle").toString(), "Mac15,3 · macOS 26");

        // Before the first pass: no verdict on the chip, a spinner, no sheet and no export.
        QVERIFY(!isShown("chipStatus"));
        QCOMPARE(find<QObject>("detectedSensors")->property("subtitle").toString(), "Looking for sensors");
        QVERIFY(isShown("sensorsSpinner"));
        QVERIFY(!find("exportButton")->isEnabled());
        // The row can be clicked but must not react yet, so the sheet has to stay closed.
        click("detectedSensorsRow");
        QVERIFY(!popupOpen("keySheet"));

        // An unknown chip first and a known one after it, to show that the verdict follows the
        // latest reading.
        model().setSensors(keyFixture(ChipFamily::unknown));
        QCOMPARE(text("chipStatus"), "Unrecognised Chip");
        model().setSensors(keyFixture(ChipFamily::m3));
        QCOMPARE(text("chipStatus"), "Supported");
        QCOMPARE(find<QObject>("detectedSensors")->property("subtitle").toString(), "CPU 3 · GPU 1");
        QVERIFY(!isShown("sensorsSpinner"));
        click("detectedSensorsRow");
        AERLO_TRY_VERIFY(popupOpen("keySheet"));
        QCOMPARE(text("keys_CPU"), "TP01  Tg1b  Tp0a");
        QCOMPARE(text("keys_Other"), "TaLP (Airflow)");
        // A source without keys has no group in the sheet, not an empty one.
        QVERIFY(!find("keys_Battery"));
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("sheet-detected-sensors", dark);
        }
        click("doneButton");
        AERLO_TRY_VERIFY(!popupOpen("keySheet"));

        // The export is the model's: without a readable Mac it says there is no report.
        QVERIFY(find("exportButton")->isEnabled());
        click("exportButton");
        // The report is prepared in the background, so its error is waited for. It appears as the
        // model's error message, not on the page itself.
        AERLO_TRY_COMPARE(
            model().errorMessage(),
            std::optional<std::string>("The sensors couldn't be read, so there is no report to export."));
    }

    // A sheet that goes with its page (another tab shown under it) hands the keyboard back to the window, as a
    // closed one does.
    void aSheetGoingWithItsPageHandsTheKeyboardBack() {
        open();
        model().setSensors(keyFixture(ChipFamily::m3));
        model().setSettingsTab(SettingsTab::about);
        click("diagnoseRow");
        click("detectedSensorsRow");
        AERLO_TRY_VERIFY(popupOpen("keySheet"));
        // The window may be destroyed together with its page. A QPointer turns null then, where a
        // plain pointer would dangle.
        QPointer<QQuickWindow> sheet = shownSheet();
        QVERIFY(sheet);
        // front() waits until the sheet has the keyboard, so the last check really sees it come
        // back and not that it never left.
        QCOMPARE(front(), sheet.data());
        model().setSettingsTab(SettingsTab::general);
        // Either end is fine: the window destroyed or just hidden.
        AERLO_TRY_VERIFY(!sheet || !sheet->isVisible());
        AERLO_TRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow*>(window));
    }

    // A build without a valid update key has no updater: only checking is missing, with the reason, while What's
    // New and "Show After Updating" stay.
    void theUpdatesTabWithoutAKeyKeepsTheReleaseNotes() {
        SilentNotes notes;
        // The release notes are passed in, which is what sets this tab apart from the one with
        // nothing but the unavailable message.
        open({}, {}, &notes.presenter);
        model().setSettingsTab(SettingsTab::updates);
        QCOMPARE(text("pageTitle"), "Updates");
        QVERIFY(!isShown("unavailableMessage"));
        QVERIFY(isShown("whatsNewRow"));
        QVERIFY(isShown("showAfterUpdating"));
        QVERIFY(isShown("versionRow"));
        QVERIFY(!isShown("updateButton"));
        QVERIFY(!isShown("checkAutomatically"));
        QCOMPARE(find<QObject>("softwareUpdateSection")->property("footer").toString(),
                 "This version of Aerlo can't check for updates: it has no valid key to verify them with.");
        click("showAfterUpdating");
        // The presenter writes to the defaults it was given, a file of its own, not to those of
        // the model.
        QCOMPARE(notes.defaults.boolean("showsWhatsNewAfterUpdate"), std::optional(false));
        // The Notifications tab gives the same reason, not a switch that is not there.
        model().setSettingsTab(SettingsTab::notifications);
        AERLO_TRY_VERIFY(find<QObject>("notifyMeAboutSection"));
        QCOMPARE(find<QObject>("notifyMeAboutSection")->property("footer").toString(),
                     "This version of Aerlo can't check for updates: it has no valid key to verify them with.");
        model().setSettingsTab(SettingsTab::updates);
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("tab-updates-without-key", dark);
        }
        // Closes the view while the notes still exist. They are local to this test, and cleanup()
        // runs only after they are gone, when the view would still refer to their presenter.
        close();
    }

    // Without a report address nothing is offered to upload, and the sheet says why.
    void uploadNowWithoutAReportServerSaysSo() {
        open();
        // With sensors and a fan there is something to report, so the missing address is the one
        // thing that keeps the button disabled.
        model().setSensors(keyFixture(ChipFamily::m3));
        model().setFans({Fan{.id = 0, .actual = 1500, .minimum = 1200, .maximum = 6000, .target = 1500}});
        model().setSettingsTab(SettingsTab::about);
        click("diagnoseRow");
        click("sharedDataRow");
        AERLO_TRY_VERIFY(popupOpen("sharedDataSheet"));
        QVERIFY(!find("uploadNowButton")->isEnabled());
        QVERIFY(isShown("noReportServer"));
        QCOMPARE(text("noReportServer"), "No report server is set, so nothing is uploaded.");
        QVERIFY(!isShown("uploadFailed"));
    }

    // Walks the sharing switches, then the upload from its sheet, and last the keys that close the
    // sheet. The server gives its two answers in order, a failure and then a success.
    void sharingSectionFollowsTheChoicesAndUploadsFromItsSheet() {
        testing::FakeHttpServer server({testing::FakeHttpServer::json(500, "{}"), testing::FakeHttpServer::json(200, "{}")});
        // The address is part of the stored settings the model starts with, so the uploads go to
        // the local server.
        open({{"reportURL", server.url()}});
        model().setSettingsTab(SettingsTab::about);
        click("diagnoseRow");
        QVERIFY(isShown("sharingSection"));
        QCOMPARE(find<QObject>("sharedData")->property("subtitle").toString(), "Nothing has been sent yet.");

        // The data row is there while anything is shared.
        click("sharesAnalytics");
        QVERIFY(!model().sharing().sharesAnalytics());
        QVERIFY(isShown("sharedDataRow"));
        click("sharesImprovementData");
        // Both kinds of sharing are off now, so there is no data to show. Turning one back on
        // brings the row back.
        QVERIFY(!isShown("sharedDataRow"));
        click("sharesAnalytics");
        QVERIFY(isShown("sharedDataRow"));

        click("sharedDataRow");
        AERLO_TRY_VERIFY(popupOpen("sharedDataSheet"));
        QVERIFY(text("sharedDataText").contains("\"kind\": \"weekly\""));
        // Usage reports are on and improvement data is still off, so the preview may hold the
        // first kind alone.
        QVERIFY(!text("sharedDataText").contains("improvement"));
        // Nothing to report from before the first pass.
        QVERIFY(!find("uploadNowButton")->isEnabled());
        model().setSensors(keyFixture(ChipFamily::m3));
        model().setFans({Fan{.id = 0, .actual = 1500, .minimum = 1200, .maximum = 6000, .target = 1500}});
        QVERIFY(find("uploadNowButton")->isEnabled());
        click("uploadNowButton");
        // The first answer is a 500. The upload runs over a real connection, so the result is
        // waited for.
        AERLO_TRY_VERIFY(isShown("uploadFailed"));
        QCOMPARE(text("uploadFailed"), "The report server didn't accept the reports. Try again later.");
        QVERIFY(!isShown("noReportServer"));
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("sheet-shared-data-failed", dark);
        }
        // The button works again after a failure, and the second answer is a 200. The old failure
        // has to give way to the new result.
        click("uploadNowButton");
        AERLO_TRY_VERIFY(isShown("uploadSent"));
        QVERIFY(!isShown("uploadFailed"));
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("sheet-shared-data-sent", dark);
        }
        // One request for each click: a failed upload isn't tried again by itself.
        QCOMPARE(server.requests().size(), std::size_t(2));
        click("doneButton");
        AERLO_TRY_VERIFY(!popupOpen("sharedDataSheet"));
        QVERIFY(find<QObject>("sharedData")->property("subtitle").toString().startsWith("Last sent "));
        // Escape closes it too, whatever had the keyboard before it opened.
        click("sharedDataRow");
        AERLO_TRY_VERIFY(popupOpen("sharedDataSheet"));
        press(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!popupOpen("sharedDataSheet"));
        // Return closes it like Done also once a click in the report has given the text the keyboard, and again
        // when the sheet opens once more after that; the keypad's Enter and Escape as well.
        const struct {
            bool clickInText;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        } steps[] = {{true, Qt::Key_Return},
                     {false, Qt::Key_Return},
                     {true, Qt::Key_Enter, Qt::KeypadModifier},
                     {true, Qt::Key_Escape}};
        // The steps run on the same view, so the second one opens the sheet after the text had the
        // keyboard in the first. That is the case where the keyboard could be left in the wrong
        // place.
        for (const auto& step : steps) {
            click("sharedDataRow");
            AERLO_TRY_VERIFY(popupOpen("sharedDataSheet"));
            if (step.clickInText) {
                // On the report's first line, which shows whatever its length.
                auto* text = find("sharedDataText");
                QTest::mouseClick(text->window(), Qt::LeftButton, {}, text->mapToScene(QPointF(20, 8)).toPoint());
                // Waits until the text has the keyboard; otherwise the key could be sent while the
                // sheet still had it, and the case wouldn't be tested.
                AERLO_TRY_VERIFY(find("sharedDataText")->hasActiveFocus());
            }
            // Sent directly, since press() has no modifiers. A real keypad's Enter comes with the
            // keypad modifier, which this row passes on.
            QTest::keyClick(front(), step.key, step.modifiers);
            AERLO_TRY_VERIFY2(!popupOpen("sharedDataSheet"), qPrintable(QKeySequence(step.key).toString()));
        }
    }

    // The Noise page before and after a calibration, the calibration sheet it opens over the window, the noise
    // limit and the removal that keeps the records.
    void noisePageOpensTheSheetAndRemovesTheCalibration() {
        open();
        // With the helper ready and a fan known, the sheet's Start button is expected to be
        // enabled.
        model().setHelperStatus(FanModel::HelperStatus::ready);
        model().setFans({Fan{0, 2400, 1200, 5200, 0, false}});
        model().setSettingsTab(SettingsTab::fanControl);
        click("noiseRow");
        QVERIFY(isShown("calibrationSection"));
        QVERIFY(!isShown("noiseLimitSection") && !isShown("measuredNoiseSection") && !isShown("improveRow"));
        QCOMPARE(find<QObject>("calibrationStatusRow")->property("title").toString(), "Not Calibrated");
        QCOMPARE(text("calibrateButton"), "Calibrate");
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("page-noise-uncalibrated", dark);
        }

        // Calibrate opens the sheet over the window; before a run Escape cancels it and keeps nothing.
        click("calibrateButton");
        QCOMPARE(model().calibrationSheet(), std::optional(CalibrationRecord::Purpose::calibration));
        AERLO_TRY_VERIFY(popupOpen("calibrationSheet"));
        QCOMPARE(text("sheetTitle"), "Calibrate Noise Mode");
        QVERIFY(find<QObject>("startButton")->property("enabled").toBool());
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("sheet-calibration", dark);
        }
        press(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!popupOpen("calibrationSheet"));
        // Closing the sheet also clears the request in the model; left there, it would still ask
        // for the sheet.
        QVERIFY(!model().calibrationSheet());

        // While a calibration runs, Improve re-opens the sheet on that run; no key closes it.
        NoiseCalibration measured = testing::evenCalibration();
        measured.microphone = "Microphone";
        measured.isWeighted = true;
        // Adds the record and makes it the current curve, which is what brings up the limit, the
        // measured levels and Improve.
        model().addCalibrationRecord(measured);
        QVERIFY(isShown("noiseLimitSection") && isShown("measuredNoiseSection") && isShown("improveRow"));
        QCOMPARE(text("accuracyValue"), "Not checked");
        QCOMPARE(text("calibrateButton"), "Recalibrate");
        // Only the phase is set, so the sheet behaves as during a run without anything being
        // measured.
        model().calibrator().setPhase({CalibrationPhase::running, {}});
        QMetaObject::invokeMethod(find<QObject>("improveButton"), "clicked");
        AERLO_TRY_VERIFY(popupOpen("calibrationSheet"));
        // The title is that of the running calibration, although Improve was pressed: the button
        // leads back to the run instead of starting another.
        QCOMPARE(text("sheetTitle"), "Calibrate Noise Mode");
        press(Qt::Key_Escape);
        QVERIFY(popupOpen("calibrationSheet"));
        // Back to idle before the sheet is dismissed, as it stays open while the phase is running.
        model().calibrator().setPhase({CalibrationPhase::idle, {}});
        model().discardCalibration();
        AERLO_TRY_VERIFY(!popupOpen("calibrationSheet"));

        // The limit goes to the model.
        QMetaObject::invokeMethod(find<QObject>("noiseCapPicker"), "selected", Q_ARG(QVariant, 6.0));
        QCOMPARE(model().noiseCap(), std::optional(6.0));
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            shoot("page-noise-calibrated", dark);
        }

        // Removing asks first, then keeps the record but not the curve or the limit.
        click("removeButton");
        AERLO_TRY_VERIFY(popupOpen("removeConfirmation"));
        click("confirmButton");
        AERLO_TRY_VERIFY(!isShown("noiseLimitSection"));
        QVERIFY(!model().noiseCalibration() && !model().noiseCap());
        // The record outlives the curve made from it, so the history on the records page is kept.
        QCOMPARE(model().calibrationRecords().size(), size_t(1));
        QCOMPARE(find<QObject>("calibrationStatusRow")->property("title").toString(), "Not Calibrated");
    }

    // The Widget tab edits the model's slots through the preview's buttons and the slot's popover; every edit is in
    // the widget's file at once.
    void widgetTabEditsTheSlotsOfEachSize() {
        open();
        model().setSettingsTab(SettingsTab::widget);
        QCOMPARE(text("pageTitle"), "Widget");
        QVERIFY(isShown("widgetPreview") && !isShown("unavailableMessage"));
        // A new tab: the medium size, nothing open, the normal look.
        QVERIFY(isShown("slot_2") && !find("slot_3"));
        // The popover doesn't exist until a slot is clicked, so it is looked up again each time
        // and not kept.
        QVERIFY(!find<QObject>("slotPanel"));
        QCOMPARE(find<QObject>("clearSwitch")->property("checked").toBool(), false);

        // Reads the slot from the model on each call, as an edit can replace it. An empty optional
        // is a slot without a button.
        const auto medium = [this](int index) { return model().quickActionSlots(WidgetSize::medium)[index]; };
        // Reads the titles back from the file that the widget uses, not from the model, so it
        // shows that an edit has been written.
        const auto published = [] {
            std::vector<std::string> titles;
            for (const auto& item : WidgetSnapshot::read(*WidgetSnapshot::fileURL()).actions->at("medium"))
                titles.push_back(item.title);
            return titles;
        };
        click("slot_2");
        AERLO_TRY_VERIFY(popupOpen("slotPanel"));
        click("choice_none");
        QVERIFY(!medium(2));
        // The title counts from 1 for the reader, so slot 2 is Button 3.
        QCOMPARE(text("slotPanelTitle"), "Button 3 · Empty");
        QVERIFY(!isShown("slotValueBox"));
        QCOMPARE(find<QObject>("slot_2")->property("isEmpty").toBool(), true);

        click("choice_speed");
        QCOMPARE(medium(2)->action, WidgetAction::speed);
        QCOMPARE(medium(2)->value, 0.6);
        // The popover at its own spacing, 12 points between its parts and 8 above and below each tile's content,
        // in a window of its own that may stand past the Settings window's edge but stays whole on the screen.
        {
            // The item's rectangle in the coordinates of its own window, so two boxes can be
            // compared when both items are in the popover. A missing item gives an empty
            // rectangle.
            const auto box = [this](const char* name) {
                auto* item = find(name);
                return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
            };
            QCOMPARE(box("choice_automatic").top() - box("slotPanelTitle").bottom(), 12.0);
            QCOMPARE(box("slotValueBox").top() - box("choice_none").bottom(), 12.0);
            // 16 is the 8 points above and the 8 below; the next check, on the centres, shows that
            // they are shared evenly.
            QCOMPARE(box("choice_speed").height() - box("tileContent_speed").height(), 16.0);
            QVERIFY((box("tileContent_speed").center() - box("choice_speed").center()).manhattanLength() <= 1);
            QQuickWindow* popover = find("slotPanelTitle")->window();
            QVERIFY(popover != window);
            QVERIFY(popover->isVisible());
            // It hangs from its button, its arrow pointing at the button's centre, once its window has followed
            // the button's new place.
            auto* button = find<QQuickItem>("slot_2");
            auto* panel = find<QObject>("slotPanel");
            QVERIFY(panel->property("below").toBool());
            // Worked out at the time of failure, so the message has the last positions and not
            // those from before the wait.
            const auto place = [&] {
                const QPointF centre = button->mapToGlobal(QPointF(button->width() / 2, button->height()));
                return QStringLiteral("the popover at %1,%2, its arrow at %3; the button's foot at %4,%5")
                    .arg(popover->x()).arg(popover->y()).arg(panel->property("arrowX").toReal())
                    .arg(centre.x()).arg(centre.y());
            };
            // The popover's left edge plus the arrow's offset has to meet the middle of the
            // button, and its top the button's foot, each within one point for rounding. Global
            // coordinates are used because the two are in different windows.
            const auto hangs = [&] {
                const QPointF centre = button->mapToGlobal(QPointF(button->width() / 2, button->height()));
                return std::abs(popover->x() + panel->property("arrowX").toReal() - centre.x()) <= 1 &&
                       std::abs(popover->y() - centre.y()) <= 1;
            };
            AERLO_TRY_VERIFY2(hangs(), qPrintable(place()));
            QVERIFY2(popover->screen()->availableGeometry().contains(popover->geometry()),
                     qPrintable(QStringLiteral("the popover at %1,%2 %3 x %4")
                                    .arg(popover->x()).arg(popover->y()).arg(popover->width()).arg(popover->height())));
            // At least 14 points stay free under the last part, so the content isn't cut off by
            // the window's edge.
            QVERIFY(box("slotValueBox").bottom() + 14 <= popover->height());
        }
        QCOMPARE(published().back(), std::string("60%"));
        QCOMPARE(text("slotValueText"), "60%");
        QCOMPARE(text("slotPanelTitle"), "Button 3");
        click("slotStepper_up");
        click("slotStepper_up");
        // Two steps up from 0.6, so a step is 0.1. QCOMPARE allows for the small error that adding
        // such fractions leaves.
        QCOMPARE(*medium(2)->value, 0.8);
        QCOMPARE(published().back(), std::string("80%"));
        // The same action again keeps the slot; another one starts afresh.
        const Uuid id = medium(2)->id;
        click("choice_speed");
        QCOMPARE(medium(2)->id, id);
        QCOMPARE(*medium(2)->value, 0.8);
        click("choice_maximum");
        QVERIFY(!isShown("slotValueBox"));
        click("choice_speed");
        QVERIFY(medium(2)->id != id);
        QCOMPARE(*medium(2)->value, 0.6);
        QVERIFY(popupOpen("slotPanel"));

        // Hold in °F on the CPU: the stepper runs from 122 to 194 and stores °C.
        model().setTemperatureUnit(TemperatureUnit::fahrenheit);
        model().setTemperatureSource(TemperatureSource::cpu);
        click("choice_hold");
        QCOMPARE(medium(2)->value, model().widgetTargetTemperature());
        auto* stepper = find<QObject>("slotStepper");
        QCOMPARE(stepper->property("from").toInt(), 122);
        QCOMPARE(stepper->property("to").toInt(), 194);
        // The stepper works in whole degrees of the unit shown, and the slot stores Celsius: (150
        // - 32) / 1.8 = 65.56.
        QMetaObject::invokeMethod(stepper, "stepped", Q_ARG(int, 150));
        QVERIFY(std::abs(*medium(2)->value - 65.56) < 0.01);
        QCOMPARE(text("slotValueText"), "150 °F");

        // Noise: without a calibration the row says why; with one it starts at its second choice.
        click("choice_noise");
        QCOMPARE(*medium(2)->value, 3.0);
        QVERIFY(isShown("slotValueBox") && !isShown("slotNoiseMenu"));
        model().setNoiseCalibration(healthRecords()[0].calibration);
        // Choosing Noise again would keep the slot with its old 3.0, so another action comes in
        // between to make it start afresh with the calibration.
        click("choice_automatic");
        click("choice_noise");
        const auto choices = model().noiseCalibration()->limitChoices();
        QCOMPARE(*medium(2)->value, choices[1]);
        QVERIFY(isShown("slotNoiseMenu"));
        // The menu has one entry more than the calibration has limits.
        QCOMPARE(find<QObject>("slotNoiseMenu")->property("count").toInt(), int(choices.size()) + 1);

        // Another size closes the popover and has its own buttons.
        const auto before = model().quickActionSlots(WidgetSize::medium);
        click("widgetSizePicker_2");
        AERLO_TRY_VERIFY(!find<QObject>("slotPanel"));
        QVERIFY(isShown("slot_5"));
        click("slot_4");
        AERLO_TRY_VERIFY(popupOpen("slotPanel"));
        press(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!popupOpen("slotPanel"));
        click("slot_4");
        AERLO_TRY_VERIFY(popupOpen("slotPanel"));
        click("choice_maximum");
        QCOMPARE(model().quickActionSlots(WidgetSize::large)[4]->action, WidgetAction::maximum);
        QVERIFY(model().quickActionSlots(WidgetSize::medium) == before);
        // The slots survive a restart of the model.
        const auto stored = model().quickActionSlots(WidgetSize::large);
        // A second model on the same stored settings has to read back the same slots, ids included
        // if the comparison covers them.
        QVERIFY(fixture->relaunched()->quickActionSlots(WidgetSize::large) == stored);
    }

    // Every sheet at its own size, though the Settings window (700 × 460) is smaller than each: a window of its
    // own, modal to the Settings window and over its centre, gone again when the sheet closes.
    void everySheetTakesItsOwnSize() {
        testing::FakeHttpServer server({page("Terms of Service", "<p>Use it kindly.</p>")});
        SilentNotes notes;
        open({}, {}, &notes.presenter);
        model().setHelperStatus(FanModel::HelperStatus::ready);
        model().setSensors(keyFixture(ChipFamily::m3));
        model().setWorkloads(activities(24));
        const QRect screen = window->screen()->availableGeometry();
        // Centred, so a sheet larger than the window has room on all sides. A sheet of 760 × 620
        // reaches 30 points past a 700 × 460 window at the left and right and 80 at the top and
        // bottom.
        window->setPosition(screen.center() - QPoint(window->width() / 2, window->height() / 2));

        // Each row names a sheet, its size and the steps that bring it up. The steps set the tab
        // before the path, as a new tab empties the path, and they don't rely on what the row
        // before them left open.
        const struct {
            const char* sheet;
            QSize size;
            std::function<void()> show;
        } rows[] = {
            {"calibrationSheet", {500, 600},
             [&] { model().setCalibrationSheet(CalibrationRecord::Purpose::calibration); }},
            {"keySheet", {640, 480},
             [&] {
                 model().setSettingsTab(SettingsTab::about);
                 model().setSettingsPath({SettingsDestination::diagnose});
                 click("detectedSensorsRow");
             }},
            {"sharedDataSheet", {640, 480},
             [&] {
                 model().setSettingsTab(SettingsTab::about);
                 model().setSettingsPath({SettingsDestination::diagnose});
                 click("sharedDataRow");
             }},
            {"webSheet", {760, 620},
             [&] {
                 model().setSettingsTab(SettingsTab::about);
                 QMetaObject::invokeMethod(find<QObject>("webSheet"), "showAddress",
                                           Q_ARG(QVariant, "Terms of Service"),
                                           Q_ARG(QVariant, QString::fromStdString(server.url("/terms"))));
             }},
            {"allActivitiesSheet", {480, 600},
             [&] {
                 model().setSettingsTab(SettingsTab::fanControl);
                 model().setSettingsPath({SettingsDestination::temperatureMode, SettingsDestination::learningInsights});
                 presenter->insights()->setTab("workloads");
                 click("allActivities");
             }},
            {"preferenceSheet", {500, 420},
             [&] {
                 model().setSettingsTab(SettingsTab::fanControl);
                 model().setSettingsPath({SettingsDestination::temperatureMode});
                 click("preferenceRow");
             }},
            // Taller while no benchmark can start, for the footer line that says why.
            {"benchmarkSheet", {500, 500},
             [&] {
                 // No benchmark can start while no temperature is held, so the sheet has its extra
                 // line and is 500 high. The next row turns holding on and expects 470.
                 model().setIsHoldingTemperature(false);
                 model().setSettingsTab(SettingsTab::fanControl);
                 model().setSettingsPath({SettingsDestination::plusDiagnostics});
                 click("benchmarkRequirement");
             }},
            {"benchmarkSheet", {500, 470},
             [&] {
                 model().setIsHoldingTemperature(true);
                 model().setSettingsTab(SettingsTab::fanControl);
                 model().setSettingsPath({SettingsDestination::plusDiagnostics});
                 click("benchmarkRequirement");
             }},
            {"releaseNotesSheet", {780, 600},
             [&] {
                 model().setSettingsTab(SettingsTab::updates);
                 click("whatsNewRow");
             }},
        };
        // Collects the faults of all sheets and reports them together at the end, so one wrong
        // size doesn't hide the others.
        QStringList wrong;
        for (const auto& row : rows) {
            row.show();
            AERLO_TRY_VERIFY2(popupOpen(row.sheet), row.sheet);
            auto* sheet = find<QObject>(row.sheet);
            const auto shownSize = [&] {
                return QSize(sheet->property("width").toInt(), sheet->property("height").toInt());
            };
            (void)QTest::qWaitFor([&] { return shownSize() == row.size; }, aerlo::testing::eventWaitMs);
            // A QPointer, because closing the sheet may destroy the window, and it is looked at
            // once more after that.
            QPointer<QQuickWindow> own = sheet->property("sheetWindow").value<QQuickWindow*>();
            const QString name = QString::fromLatin1(row.sheet);
            if (shownSize() != row.size)
                wrong << QStringLiteral("%1 is %2 x %3, not %4 x %5").arg(name).arg(shownSize().width())
                             .arg(shownSize().height()).arg(row.size.width()).arg(row.size.height());
            if (!own || !own->isVisible() || shownSheet() != own || own->size() != row.size ||
                own->modality() != Qt::WindowModal) {
                wrong << name + " is not a window of its own, modal to the Settings window, at its size";
            } else if ((own->geometry().center() - window->geometry().center()).manhattanLength() > 2) {
                // Checked only when the window itself is right. Two points are allowed, since the
                // centre of an even size falls between two whole positions.
                wrong << name + " is not over the Settings window's centre";
            }
            QMetaObject::invokeMethod(sheet, "close");
            AERLO_TRY_VERIFY2(!popupOpen(row.sheet), row.sheet);
            if (own) AERLO_TRY_VERIFY2(!own->isVisible(), row.sheet);
            // Clears what the row left in the model, so the next one starts without a requested
            // sheet or an open page.
            model().setCalibrationSheet(std::nullopt);
            model().setSettingsPath({});
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));
    }

    // The All Activities sheet is a detail sheet: its heading, every activity in the scrolling well, and the
    // large prominent "Done" at the right of the bottom row, which Return presses too.
    void allActivitiesIsADetailSheet() {
        for (bool dark : {false, true}) {
            open();
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            model().setWorkloads(activities(12));
            model().setSettingsTab(SettingsTab::fanControl);
            model().setSettingsPath({SettingsDestination::temperatureMode, SettingsDestination::learningInsights});
            // The activities are listed under this tab of the insights page, so it has to be
            // chosen before its link can be clicked.
            presenter->insights()->setTab("workloads");
            click("allActivities");
            AERLO_TRY_VERIFY(popupOpen("allActivitiesSheet"));
            auto* sheet = find<QObject>("allActivitiesSheet");
            shoot("sheet-all-activities", dark);

            // Gathers the faults in one list, so a wrong heading doesn't keep the button and the
            // rows from being checked.
            QStringList wrong;
            if (sheet->property("title").toString() != "All Activities" ||
                sheet->property("subtitle").toString() !=
                    "Average system power in the first minute after each app gets going.")
                wrong << "the heading is not the detail sheet's title and subtitle";
            auto* done = find("doneButton");
            if (!done || !done->isVisible() || !done->property("isProminent").toBool() ||
                done->property("controlSize").toString() != "large" || done->height() != 32) {
                wrong << "no large prominent Done";
            } else {
                // Done ends 20 points from the right and bottom edges of its window: in a sheet of
                // 480 × 600, its lower right corner is at 460, 580. One point is allowed for
                // rounding.
                const QRectF box = done->mapRectToScene(QRectF(0, 0, done->width(), done->height()));
                const QSizeF room = done->window()->size();
                if (std::abs(room.width() - 20 - box.right()) > 1 || std::abs(room.height() - 20 - box.bottom()) > 1)
                    wrong << QStringLiteral("Done at %1,%2 %3 x %4, not at the right of the bottom row of %5 x %6")
                                 .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                 .arg(room.width()).arg(room.height());
                // The rows scroll in the well, above the bottom row.
                auto* last = find("allActivity11");
                // Twelve activities count from 0 to 11. The last one has to reach below the top of
                // Done while unscrolled, which shows that the list is longer than the well and
                // really scrolls.
                if (!last) wrong << "no twelfth activity in the well";
                else if (last->mapRectToScene(QRectF(0, 0, last->width(), last->height())).bottom() <= box.top())
                    wrong << "the last activity is not scrolled past the bottom row";
            }
            press(Qt::Key_Return);
            // Waits without the failing macro, so a sheet that stays open is noted with the other
            // faults and then closed by hand.
            if (!QTest::qWaitFor([&] { return !popupOpen("allActivitiesSheet"); },
                                 aerlo::testing::eventWaitMs)) {
                wrong << "Return leaves it open";
                QMetaObject::invokeMethod(sheet, "close");
            }
            QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));

            // Opened a second time, to try the button itself after Return.
            click("allActivities");
            AERLO_TRY_VERIFY(popupOpen("allActivitiesSheet"));
            click("doneButton");
            AERLO_TRY_VERIFY(!popupOpen("allActivitiesSheet"));
        }
    }

    // Goes through the tabs and a number of pages and sheets for their pictures, once in light and
    // once in dark. Most checks here are those made by shoot(), on the picture's size and the
    // layout.
    void everyTabPageAndSheetInLightAndDark() {
        testing::FakeHttpServer server({page("Privacy Policy",
                                             "<p>Aerlo keeps its settings, learning and calibration records on this "
                                             "computer.</p><h2>What is shared</h2><p>Usage reports, only while "
                                             "sharing is on.</p>")});
        for (bool dark : {false, true}) {
            open();
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            model().setHelperStatus(FanModel::HelperStatus::ready);
            // Walks every value of the enum, so a new tab gets its pictures without a change here.
            // The raw name becomes part of the file name.
            for (const auto& [tab, raw] : rawValues(SettingsTab{})) {
                model().setSettingsTab(tab);
                shoot(QString("tab-") + raw, dark);
            }
            model().setSettingsTab(SettingsTab::about);
            model().setSettingsPath({SettingsDestination::diagnose});
            shoot("page-diagnose", dark);

            model().setSettingsTab(SettingsTab::widget);
            click("slot_2");
            click("choice_speed");
            shoot("widget-slot-editor", dark);
            // Closed before the size changes, so the next picture shows the large widget without
            // the popover.
            QMetaObject::invokeMethod(find<QObject>("slotPanel"), "close");
            click("widgetSizePicker_2");
            click("clearSwitch");
            shoot("widget-large-clear", dark);

            model().setSettingsTab(SettingsTab::fanControl);
            click("autoOnSleep");
            shoot("sheet-sleep-confirmation", dark);
            // Leaves the setting as it was and takes the question away before the next tab is
            // shown.
            click("cancelButton");

            model().setSettingsTab(SettingsTab::about);
            auto* sheet = find<QObject>("webSheet");
            QMetaObject::invokeMethod(sheet, "showAddress", Q_ARG(QVariant, "Privacy Policy"),
                                      Q_ARG(QVariant, QString::fromStdString(server.url("/privacy"))));
            // The page comes over a connection, so the picture waits for its text and doesn't show
            // the loading state.
            AERLO_TRY_VERIFY(!text("pageText").isEmpty());
            shoot("sheet-web-page", dark);
            QMetaObject::invokeMethod(sheet, "close");

            // The stages are put into the model directly. The sheet shows each of them without an
            // uninstall being started, which also reaches the failed stage at will.
            model().setUninstallStage(UninstallStage::confirm());
            shoot("sheet-uninstall-confirm", dark);
            model().setUninstallStage(UninstallStage::working(UninstallStage::Step::deletingData));
            shoot("sheet-uninstall-working", dark);
            model().setUninstallStage(UninstallStage::failed(UninstallStage::Step::trashFailed));
            shoot("sheet-uninstall-failed", dark);
            model().setUninstallStage(std::nullopt);

            // These lines belong to the window of the test's own QML file, which passes them to a
            // plain detail sheet that no tab opens.
            window->setProperty("detailLines", QStringList{"TC0P (CPU proximity)", "TG0P (GPU proximity)",
                                                           "TaLP (Airflow left)", "Tb0T (Battery)",
                                                           "Th0H (Heatpipe)", "Ts0P (Palm rest)"});
            QMetaObject::invokeMethod(find<QObject>("detailSheet"), "open");
            shoot("sheet-detail", dark);
        }
    }
};

// Makes the application object and runs the private slots in the order they are declared, with
// initTestCase first and cleanup after each test.
QTEST_MAIN(SettingsViewTest)
#include "SettingsViewTest.moc"
