// The app in German, Japanese and Simplified Chinese on a virtual display under openbox, each language loaded
// as the app loads it at start: the main window, the menu-bar panel, every Settings tab and drill-down page
// and the calibration sheet go to <build>/screenshots/languages/<code>/. No text is cut short or runs out of
// its box.

#include "App/AppLanguage.h"
#include "App/AppLaunch.h"
#include "App/LanguageChoice.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/SettingsNavigation.h"
#include "Screenshot.h"
#include "Support/SimulatedMac.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTranslator>
#include <QtTest>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

// Whether the text's drawn line reaches past the right edge of an ancestor that has a width (the row, card or
// pane it sits in), or past the window: then a neighbour covers it, or it is cut.
bool runsOutOfItsBox(QQuickItem* text) {
    const qreal drawn = std::min(text->width(), text->property("contentWidth").toReal());
    const qreal right = text->mapToScene(QPointF(drawn, 0)).x();
    if (right > text->window()->width() + 1) return true;
    for (auto* item = text->parentItem(); item; item = item->parentItem())
        if (item->width() > 0 && right > item->mapToScene(QPointF(item->width(), 0)).x() + 1) return true;
    return false;
}

// Texts a reader would see cut: elided, drawn wider than their box without wrapping, or running past what
// clips them.
void collectCut(QQuickItem* item, QStringList& found) {
    if (!item->isVisible() || item->opacity() == 0) return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const bool overflows = !wraps && item->property("implicitWidth").toReal() > item->width() + 1;
        if (!text.isEmpty() && item->width() > 0 &&
            (item->property("truncated").toBool() || overflows || runsOutOfItsBox(item)))
            found << QStringLiteral("%1 (%2 of %3 px)")
                         .arg(text.left(60))
                         .arg(item->width())
                         .arg(item->property("implicitWidth").toReal());
    }
    for (auto* child : item->childItems())
        collectCut(child, found);
}

} // namespace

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
        appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), fixture.defaults);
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
