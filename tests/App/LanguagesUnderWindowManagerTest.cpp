// The app in German, Japanese and Simplified Chinese on a virtual display under openbox, each language loaded
// as the app loads it at start: the main window, the menu-bar panel, every Settings tab and drill-down page
// and the calibration sheet (ready, and failed) go to <build>/screenshots/languages/<code>/. No text is cut short or runs out of
// its box.

#include "App/AppLaunch.h"
#include "App/LanguageChoice.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Health/TopSpeedHistory.h"
#include "Model/SettingsNavigation.h"
#include "Platform/AppLanguage.h"
#include "Screenshot.h"
#include "Support/CutTexts.h"
#include "Support/SimulatedMac.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTranslator>
#include <QtTest>

using namespace aerlo;
using namespace aerlo::testing;

class LanguagesUnderWindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    QStringList cut;

    void shoot(QQuickWindow& window, const QString& language, const QString& name) {
        QTest::qWait(300);
        const QString folder = "languages/" + language + "/";
        QDir().mkpath(screenshotFolder() + "/" + folder);
        QVERIFY(showsSomething(saveScreenshot(window, folder + name)));
        QStringList found;
        collectCut(window.contentItem(), found);
        for (const auto& text : found)
            cut << language + " " + name + ": " + text;
    }

    void removeCatalogues() {
        for (auto* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void walk(const QString& language) {
        AppFixture fixture;
        fixture.defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        // Each fan's own row too, so the main window writes single fan speeds beside the All Fans label.
        fixture.defaults.set("showIndividualFans", true);
        appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), fixture.defaults);
        // A day's top speeds, so the Health page writes fan speeds as the main window does.
        TopSpeedHistory topSpeeds;
        topSpeeds.fans[0] = {{Date::now(), 5779}};
        topSpeeds.fans[1] = {{Date::now(), 6241}};
        TopSpeedHistory::save(topSpeeds, fixture.defaults);
        LanguageChoice::installCatalogue(*qApp, fixture.defaults);
        QCOMPARE(LanguageChoice::interfaceLanguage(), language);
        fixture.app().launch();
        auto& model = fixture.app().model();
        QTRY_VERIFY_WITH_TIMEOUT(model.hasLoaded() && !model.fans().empty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(model.currentTemperature().has_value(), 20000);

        auto* main = fixture.app().windows().window("main");
        QVERIFY(main);
        QTRY_VERIFY(main->isExposed());
        shoot(*main, language, "main-window");

        auto* panel = fixture.app().menuBarExtra().panel();
        QVERIFY(panel);
        panel->show();
        QTRY_VERIFY(panel->isExposed());
        shoot(*panel, language, "menu-bar-panel");
        panel->hide();

        fixture.app().windows().open("settings");
        auto* settings = fixture.app().windows().window("settings");
        QVERIFY(settings);
        QTRY_VERIFY(settings->isExposed());
        for (const auto& [tab, raw] : rawValues(SettingsTab{})) {
            model.setSettingsTab(tab);
            shoot(*settings, language, QStringLiteral("tab-") + raw);
        }
        model.setSettingsTab(SettingsTab::fanControl);
        for (const auto& [page, raw] : rawValues(SettingsDestination{})) {
            model.setSettingsPath({page});
            shoot(*settings, language, QStringLiteral("page-") + raw);
        }
        model.setSettingsPath({});
        model.setSettingsTab(SettingsTab::fanControl);
        model.setSettingsPath({SettingsDestination::noise});
        model.setCalibrationSheet(CalibrationRecord::Purpose::calibration);
        shoot(*settings, language, "sheet-calibration");
        // Without a helper the run fails at once, and the sheet gives the calibrator's reason in the language.
        model.calibrator().start(model);
        QTRY_COMPARE(model.calibrator().phase().kind, CalibrationPhase::failed);
        QVERIFY(model.calibrator().phase().message != "The helper must be installed to calibrate.");
        shoot(*settings, language, "sheet-calibration-failed");
        QTRY_VERIFY(!model.calibrator().hasTask());
        model.calibrator().reset();
        model.setCalibrationSheet(std::nullopt);
        removeCatalogues();
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>();
        mac->setWorkload(0.7, 0.2);
        mac->step(300);
    }
    void cleanupTestCase() { mac.reset(); }

    void german() { walk("de"); }
    void japanese() { walk("ja"); }
    void simplifiedChinese() { walk("zh-Hans"); }

    void noTextIsCut() { QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n'))); }
};

QTEST_MAIN(LanguagesUnderWindowManagerTest)
#include "LanguagesUnderWindowManagerTest.moc"
