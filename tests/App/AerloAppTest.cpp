/*
 * Drives the whole app in one process, through its commands, addresses, launch steps and key
 * presses, and checks which windows are shown, what the model holds and what reaches the settings.
 * Each test asks `freshApp` for an app on a fixture of its own, acts on it, then reads the result
 * back from the same app or from the fixture. The fixture also stands in for the desktop: a test
 * sets whether there is a tray or a working browser, and reads which addresses were opened. Checks
 * on things that may settle later poll through the `AERLO_TRY_` macros, while the others expect
 * the result as soon as the call returns.
 */
#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/LaunchActions.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Formatting/InterfaceLanguage.h"
#include "Model/ControlLog.h"
#include "Platform/AppLanguage.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Views/Panel/PanelModel.h"
#include "Views/Settings/SettingsPresenter.h"
#include "Views/Settings/WebPage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <algorithm>

using namespace aerlo;
using aerlo::testing::AppFixture;

class AerloAppTest : public QObject {
    Q_OBJECT

    // Set before any test, and so before any thread of the app's.
    aerlo::testing::ScopedEnvironment onboardingUnasked =
        aerlo::testing::ScopedEnvironment::unset(appLaunch::showOnboardingVariable);
    // Owns everything the current test works on. References taken from it, the app included, must
    // not be used after the next `freshApp` or `cleanup`.
    std::unique_ptr<AppFixture> fixture;

    // Replaces the fixture, so a second call within one test starts over and leaves earlier
    // references dangling. The onboarding flag is written before `app()` is called; pass false to
    // leave it unset, as on a first launch.
    AerloApp& freshApp(bool completedOnboarding = true) {
        fixture.reset(); // its home ends before the next one is made
        fixture = std::make_unique<AppFixture>();
        if (completedOnboarding) fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        return fixture->app();
    }

    // Searches depth first through the visual tree, the item itself included, and returns the
    // first match or null. Hidden items match too, so callers check visibility themselves.
    static QQuickItem* findNamed(QQuickItem* item, const char* name) {
        if (item->objectName() == QLatin1String(name)) return item;
        for (auto* child : item->childItems())
            if (auto* found = findNamed(child, name)) return found;
        return nullptr;
    }

private slots:
    // Qt Test calls this after each test function, a failed one included, so no fixture outlives
    // its test.
    void cleanup() { fixture.reset(); }

    void firstLaunchShowsOnlyOnboarding() {
        auto& app = freshApp(false);
        app.launch();
        QVERIFY(app.windows().isShown("onboarding"));
        // Stricter than not being shown: the main window must not even have been made yet.
        QVERIFY(!app.windows().window("main"));

        app.finishOnboarding();
        // Compared as an optional, so a key that was never written fails just as a stored false
        // does.
        QCOMPARE(fixture->defaults.boolean(appLaunch::hasCompletedOnboardingKey), std::optional<bool>(true));
        QVERIFY(app.windows().isShown("main"));
        QVERIFY(!app.windows().isShown("onboarding"));
    }

    // A language restart starts the new instance once the choice is on disk: the lines it writes while it waits
    // for this one to end speak the language just chosen.
    void aRelaunchStartsTheNewInstanceWithTheChoiceOnDisk() {
        auto& app = freshApp();
        // From here a choice may still be waiting to be written when `relaunch` is called, which
        // is the case this test is about.
        fixture->defaults.writeInBackground();
        auto seen = AppLanguage::system;
        // Reads the file itself and not the settings in memory, at the very moment the new
        // instance would start. `seen` begins as another language, so the test also fails if this
        // hook is never called.
        fixture->startNewInstance = [&] { seen = appLanguage::storedChoice(fixture->defaults.file()); };
        appLanguage::apply(AppLanguage::frenchFrance, fixture->defaults);
        app.relaunch();
        QCOMPARE(seen, AppLanguage::frenchFrance);
    }

    void laterLaunchesShowTheMainWindow() {
        auto& app = freshApp();
        app.launch();
        QVERIFY(app.windows().isShown("main"));
        QVERIFY(!app.windows().window("onboarding"));
        QCOMPARE(app.windows().window("main")->title(), QString("Aerlo"));
    }

    // A settings file that no longer reads is set aside as the app starts: the main window says so in its grey
    // notice, naming where the file was kept, and shows no error.
    void aSettingsFileSetAsideIsSaidInTheMainWindow() {
        fixture.reset();
        // The text ends right after a key's colon, so it is not valid JSON. The fixture is built
        // by hand because `freshApp` takes no file contents.
        fixture = std::make_unique<AppFixture>(R"({"helperRegistration": )");
        const auto aside = fixture->defaults.setAsidePath();
        QVERIFY(aside);
        // Written after the broken file was set aside; without it the launch would lead to
        // onboarding and not to the main window.
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        auto& app = fixture->app();
        app.launch();
        QVERIFY(app.windows().isShown("main"));
        auto* window = app.windows().window("main");
        QQuickItem* notice = nullptr;
        // The search is repeated on each try, and the assignment keeps the item found for the
        // checks below.
        AERLO_TRY_VERIFY((notice = findNamed(window->contentItem(), "settingsNotice")) &&
                         notice->isVisible());
        const auto texts = notice->findChildren<QQuickItem*>();
        // Items without a `text` property give an empty string here, so they simply don't match.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [&](QQuickItem* text) {
            return text->property("text").toString().contains(QString::fromStdString(aside->string()));
        }));
        QVERIFY(!findNamed(window->contentItem(), "errorLabel")->isVisible());
    }

    void withoutATrayTheWindowOpensAndTheMenuBarSaysWhy() {
        // Both cases run, each on a new app, so that the note is shown to depend on the tray:
        // filled without one, empty with one.
        for (const bool hasTray : {false, true}) {
            auto& app = freshApp();
            fixture->hasTray = hasTray;
            app.launch();
            QVERIFY(app.windows().isShown("main"));
            QCOMPARE(app.menuBarNote().isEmpty(), hasTray);
            // Read once more by property name, as QML reads it.
            QCOMPARE(app.property("menuBarNote").toString(), app.menuBarNote());
            // Without a tray the setting stays on (it is the user's), but no icon is put anywhere.
            QVERIFY(app.model().showsMenuBarIcon());
            if (!hasTray) QVERIFY(!app.menuBarExtra().isPresent());
        }
    }

    // A tray that appears after the start (a panel slower than the app) is found within a few seconds: the icon
    // is in it, and nothing explains a missing icon any more.
    void aTrayThatAppearsLaterIsFound() {
        auto& app = freshApp();
        app.launch();
        QVERIFY(!app.menuBarExtra().isPresent());
        // Made after the launch, so it counts only the change caused by the tray appearing.
        QSignalSpy noteChanged(&app, &AerloApp::menuBarNoteChanged);
        fixture->hasTray = true;
        AERLO_TRY_VERIFY(app.menuBarExtra().isPresent());
        QVERIFY(app.menuBarNote().isEmpty());
        QCOMPARE(noteChanged.size(), 1);
    }

    void windowsAreSingleInstances() {
        auto& app = freshApp();
        app.windows().open("settings");
        auto* first = app.windows().window("settings");
        app.windows().close("settings");
        QVERIFY(!app.windows().isShown("settings"));
        app.windows().open("settings");
        // The same pointer as before: closing only hides the window, and opening it again brings
        // that one back.
        QCOMPARE(app.windows().window("settings"), first);
        QVERIFY(app.windows().isShown("settings"));
    }

    void onlyTheAppSchemeOpensTheMainWindow() {
        auto& app = freshApp();
        // The scheme is matched by case, so capitals are turned away just like a web address.
        app.openUrl("AERLO://open");
        app.openUrl("https://www.mellorin.com/aerlo");
        QVERIFY(!app.windows().window("main"));
        // What follows `open` in the address, path and query alike, makes no difference.
        app.openUrl("aerlo://open/anything?at=all");
        QVERIFY(app.windows().isShown("main"));
        QVERIFY(app.model().started());
    }

    void settingsCommandsLandOnTheirPage() {
        auto& app = freshApp();
        auto& model = app.model();
        auto& commands = app.commands();

        // Starts on a tab and page that neither `diagnose` nor `about` leads to, so each later
        // check proves a real move.
        model.setSettingsTab(SettingsTab::health);
        model.setSettingsPath({SettingsDestination::calibrationRecords});
        commands.showSettings(); // as last shown
        QCOMPARE(model.settingsTab(), SettingsTab::health);
        QCOMPARE(model.settingsPath(), std::vector<SettingsDestination>{SettingsDestination::calibrationRecords});
        QVERIFY(app.windows().isShown("settings"));

        commands.diagnose();
        QCOMPARE(model.settingsTab(), SettingsTab::about);
        QCOMPARE(model.settingsPath(), std::vector<SettingsDestination>{SettingsDestination::diagnose});

        commands.about();
        QCOMPARE(model.settingsTab(), SettingsTab::about);
        // Opening About must also drop the Diagnose page left on the path by the command before
        // it.
        QVERIFY(model.settingsPath().empty());
    }

    void uninstallOnlyAsksToConfirm() {
        auto& app = freshApp();
        auto& model = app.model();
        model.setSettingsTab(SettingsTab::general);
        // A page left open on another tab, so that the command has to change the tab and clear the
        // path.
        model.setSettingsPath({SettingsDestination::noise});
        app.commands().uninstall();
        QCOMPARE(model.settingsTab(), SettingsTab::about);
        QVERIFY(model.settingsPath().empty());
        QVERIFY(app.windows().isShown("settings"));
        // Only the question is raised: the stage is set to confirm while the uninstall itself has
        // not begun.
        QCOMPARE(model.uninstallStage(), std::optional<UninstallStage>(UninstallStage::confirm()));
        QVERIFY(!model.isUninstalling);
    }

    void modeCommandsOnlyChooseTheMode() {
        auto& app = freshApp();
        auto& model = app.model();
        app.commands().showTemperature();
        QCOMPARE(model.controlMode(), ControlMode::temperature);
        QVERIFY(app.windows().isShown("main"));
        // Choosing a mode and holding a value are separate steps, and a menu command takes only
        // the first.
        QVERIFY(!model.isHoldingTemperature());
        app.commands().showNoise();
        QCOMPARE(model.controlMode(), ControlMode::noise);
        QVERIFY(!model.holdsNoise());
    }

    void shortcutsWorkWithTheMenusClosed() {
        auto& app = freshApp();
        app.windows().open("main");
        auto* window = app.windows().window("main");
        // Key presses reach shortcuts only in the active window, so the test waits for it before
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(window, aerlo::testing::eventWaitMs));

        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(app.model().controlMode(), ControlMode::temperature);
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(app.model().controlMode(), ControlMode::noise);
        // Auto stays greyed out, shortcut included, until the helper is ready.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        // An Auto that had gone through would have left an entry in the control log.
        QVERIFY(ControlLog::load(fixture->defaults).empty());
        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(app.windows().isShown("settings"));
    }

    void autoAndMaxNeedAReadyHelperAndLogTheMenu() {
        auto& app = freshApp();
        auto& model = app.model();
        auto& commands = app.commands();
        QSignalSpy enabledChanges(&commands, &AerloCommands::fanCommandsEnabledChanged);

        QVERIFY(!commands.fanCommandsEnabled());
        // Called directly, past any greyed-out menu item, so the commands themselves must refuse
        // while the helper is not ready.
        commands.returnToAuto();
        commands.setMax();
        QVERIFY(ControlLog::load(fixture->defaults).empty());

        model.setHelperStatus(FanModel::HelperStatus::ready);
        QVERIFY(commands.fanCommandsEnabled());
        QCOMPARE(enabledChanges.count(), 1);
        commands.returnToAuto();
        const auto log = ControlLog::load(fixture->defaults);
        QVERIFY(!log.empty());
        QCOMPARE(log.back().change, std::string("Auto"));
        QCOMPARE(log.back().trigger, ControlTrigger::menu);
        // The menu is the trigger only for the length of the command. Were it not put back, later
        // changes made in the window would be logged as the menu's.
        QCOMPARE(model.controlTrigger, ControlTrigger::window);
    }

    // The text of the Settings window's page title, as shown.
    static QString settingsPageTitle(AerloApp& app) {
        // Gives an empty string while the window or its title is not there, so callers can poll it
        // until the page has settled.
        auto* window = app.windows().window("settings");
        if (!window || !window->isVisible()) return {};
        QCoreApplication::processEvents();
        // A `std::function`, because the lambda calls itself. Unlike `findNamed` it passes over
        // hidden items, so a title that is not on show is never taken for the current one.
        const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == "pageTitle" && item->isVisible()) return item;
            for (auto* child : item->childItems())
                if (auto* found = find(child)) return found;
            return nullptr;
        };
        auto* title = find(window->contentItem());
        return title ? title->property("text").toString() : QString();
    }

    void everyWayIntoSettingsReachesItsPage() {
        auto& app = freshApp();
        auto& model = app.model();
        PanelModel panel(model);
        // The panel only asks for a window by its id; this connection does the opening.
        QObject::connect(&panel, &PanelModel::windowRequested, [&](const QString& id) { app.windows().open(id); });

        // The order matters, as all the steps share one app: `showSettings` is expected on
        // Diagnose only because the step before it went there.
        const std::vector<std::pair<std::function<void()>, QString>> ways{
            {[&] { app.commands().about(); }, "About Aerlo"},
            {[&] { app.commands().diagnose(); }, "Diagnose"},
            {[&] { app.launchActions().openHealth(); }, "Health"},
            {[&] { panel.openNoiseSettings(); }, "Noise"},
            {[&] { app.openUrl("aerlo://settings/liveActivity"); }, "Live Activity"},
            {[&] { app.openUrl("aerlo://settings/about/diagnose"); }, "Diagnose"},
            {[&] { app.commands().showSettings(); }, "Diagnose"}, // as last shown
            {[&] { app.openUrl("aerlo://settings/general"); }, "General"},
        };
        for (const auto& [open, title] : ways) {
            open();
            AERLO_TRY_COMPARE(settingsPageTitle(app), title);
        }

        app.commands().uninstall();
        QCOMPARE(app.settings().uninstallStage(), "confirm");
        AERLO_TRY_COMPARE(settingsPageTitle(app), "About Aerlo");

        // An address deeper than any page path is refused whole, and Settings stays where it was.
        QVERIFY(!app.openUrl("aerlo://settings/fanControl/" + QString("temperatureMode/").repeated(20'000)));
        // Compared at once and without polling, since the refused address must leave the title as
        // it was.
        QCOMPARE(settingsPageTitle(app), "About Aerlo");

        // An unknown page in an address opens the main window instead.
        app.openUrl("aerlo://settings/about/nowhere");
        QVERIFY(app.windows().isShown("main"));
    }

    void theBrowserOpensOnlyWebAddresses() {
        auto& app = freshApp();
        app.openInBrowser("https://www.mellorin.com/aerlo/product-page.html");
        app.openInBrowser("file:///etc/passwd");
        QVERIFY(!app.settings().openInBrowser("javascript:alert(1)"));
        // The whole list is compared, so the file and script addresses must have added nothing to
        // it.
        QCOMPARE(fixture->openedUrls, QStringList({"https://www.mellorin.com/aerlo/product-page.html"}));
        QCOMPARE(app.model().errorMessage(), std::optional<std::string>(refusedAddressText));
    }

    // Help → Privacy Policy on a desktop with no browser: the error line names the address, in the main window
    // brought forward from Settings.
    void anAddressNoBrowserTakesIsNamedInTheApp() {
        auto& app = freshApp();
        fixture->browserOpens = false;
        app.windows().open("settings");
        // With the main window closed first, finding it shown at the end proves that the failure
        // brought it up.
        app.windows().close("main");
        app.commands().openWebPage(1);
        QCOMPARE(app.model().errorMessage(),
                 std::optional<std::string>(
                     "No web browser could open https://www.mellorin.com/aerlo/legal/privacy-policy.html."));
        QVERIFY(app.windows().isShown("main"));
    }

    void webPagesOpenOnTheMakersSite() {
        auto& app = freshApp();
        for (int page = 0; page < 3; ++page) app.commands().openWebPage(page);
        // Pages are numbered 0 to 2. Number 3 is past the end and must open nothing, so the list
        // below still holds three addresses.
        app.commands().openWebPage(3);
        QCOMPARE(fixture->openedUrls, QStringList({"https://www.mellorin.com/aerlo/help-centre.html",
                                                   "https://www.mellorin.com/aerlo/legal/privacy-policy.html",
                                                   "https://www.mellorin.com/aerlo/legal/terms-of-service.html"}));
    }

    void theLaunchTaskRunsOncePerProcess() {
        auto& app = freshApp();
        int checks = 0;
        app.launchActions().shouldShowReleaseNotes = [&] {
            ++checks;
            return true;
        };
        app.launchActions().runLaunchTask();
        app.launchActions().runLaunchTask();
        app.windows().open("settings"); // a second carrier shown
        // Two direct calls and a newly shown window, yet the question was asked once.
        QCOMPARE(checks, 1);
        QVERIFY(app.windows().isShown("main"));
        QVERIFY(app.model().presentsReleaseNotes());
    }

    void noReleaseNotesLeaveTheWindowsAlone() {
        auto& app = freshApp();
        app.launchActions().shouldShowReleaseNotes = [] { return false; };
        app.launchActions().runLaunchTask();
        // The window is not merely hidden: it was never made.
        QVERIFY(!app.windows().window("main"));
        QVERIFY(!app.model().presentsReleaseNotes());
    }

    void answeringTheFanCheckOpensHealth() {
        auto& app = freshApp();
        auto& model = app.model();
        model.setSettingsTab(SettingsTab::health);
        // A page is left open on the Health tab itself, so the path must be cleared even though
        // the tab stays the same.
        model.setSettingsPath({SettingsDestination::calibrationRecords});
        app.launchActions().openHealth();
        app.launchActions().openHealth(); // handled by more than one carrier: the same result
        QCOMPARE(model.settingsTab(), SettingsTab::health);
        QVERIFY(model.settingsPath().empty());
        QVERIFY(app.windows().isShown("settings"));
    }

    void theMenuBarLabelIsTheTopSpeed() {
        auto& app = freshApp();
        QCOMPARE(app.menuBarExtra().label(), QString());
        QCOMPARE(app.menuBarExtra().toolTip(), QString("Aerlo"));
        // The label takes the higher of the two speeds, 4259.4 over 1499.5, and writes it without
        // decimals as 4259.
        app.model().setFans({{0, 1499.5, 1200, 6000, 0, false}, {1, 4259.4, 1200, 6000, 0, false}});
        QCOMPARE(app.menuBarExtra().label(), QString("4259"));
        // Trays show no text beside the icon, so the tooltip carries the speed, with its unit, as the plain
        // digits of the label.
        useInterfaceLanguage("en");
        app.model().setFans({{0, 4259.4, 1200, 6000, 0, false}});
        QCOMPARE(app.menuBarExtra().toolTip(), QString("4259 RPM"));
        // The language is not part of the fixture, so it is put back by hand, or the tests that
        // follow would run in English.
        useInterfaceLanguage({});

        auto* panel = app.menuBarExtra().panel();
        QVERIFY(panel);
        // Asking again gives the same panel and does not build a second one.
        QCOMPARE(app.menuBarExtra().panel(), panel);
    }
};

// Supplies `main` with a GUI application and runs the private slots in the order they are
// declared. The include after it is needed because the `Q_OBJECT` class lives in this source file
// and not in a header.
QTEST_MAIN(AerloAppTest)
#include "AerloAppTest.moc"
