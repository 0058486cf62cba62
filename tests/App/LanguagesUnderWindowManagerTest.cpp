// The app in every language it offers on a virtual display under openbox, each language loaded as the app loads
// it at start: the main window, the menu-bar panel, every Settings tab and drill-down page, the learned
// activities and their All Activities sheet, and the calibration sheet (ready, failed, measuring and its result)
// go to <build>/screenshots/languages/<code>/. No text is cut short, runs out of its box or under a control, or
// breaks inside a word, the sidebar's tab titles and the noise charts' axis titles among them; no paragraph's line
// ends inside a word, in Chinese and Japanese too. The Learning & Insights tab picker stands whole in the title
// bar, each segment on one line, however the page was reached. The taskbar reads the windows' titles in the
// language, with the app's name the language gives it.

#include "App/AppLaunch.h"
#include "App/LanguageChoice.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Health/TopSpeedHistory.h"
#include "Model/SettingsKeys.h"
#include "Model/SettingsNavigation.h"
#include "Platform/AppLanguage.h"
#include "Screenshot.h"
#include "Support/CutTexts.h"
#include "Support/EventWait.h"
#include "Support/ServerWindows.h"
#include "Support/WordBreaks.h"
#include "Support/SimulatedMac.h"
#include "Support/WindowWalk.h"
#include "Views/Insights/InsightsPresenter.h"
#include "Views/Noise/MeasuredCalibration.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <algorithm>

using namespace aerlo;
using namespace aerlo::testing;

class LanguagesUnderWindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    QStringList cut;
    QStringList pickerFaults;
    QStringList brokenWords;
    // Paragraphs and line ends measured where words take joiners, by language.
    QMap<QString, WordEnds> wordEndsChecked;
    // The charts whose axis titles were measured in the last picture.
    QStringList measuredCharts;

    // A noise chart's axis titles are laid in the chart's own box, read whole: its lines no wider and no taller
    // than the title's box, and that box (turned, for the upright axis) inside the chart.
    void measureAxisTitles(QQuickItem* item, const QString& where) {
        if (!item->isVisible()) return;
        const QString name = item->objectName();
        if (name == "xAxisTitle" || name == "yAxisTitle") {
            auto* chart = item->parentItem();
            measuredCharts << chart->objectName();
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF bounds = chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height()));
            if (item->property("contentWidth").toReal() > item->width() + 1 ||
                item->property("contentHeight").toReal() > item->height() + 1 ||
                !bounds.adjusted(-1, -1, 1, 1).contains(box))
                cut << QStringLiteral("%1 %2: %3 (%4 x %5 px, drawn %6 x %7, out of the chart: %8)")
                           .arg(where, name, item->property("text").toString())
                           .arg(item->width()).arg(item->height())
                           .arg(item->property("contentWidth").toReal())
                           .arg(item->property("contentHeight").toReal())
                           .arg(!bounds.adjusted(-1, -1, 1, 1).contains(box));
        }
        for (auto* child : item->childItems()) measureAxisTitles(child, where);
    }

    // A detail sheet's subtitle, in as many lines as it takes, is drawn whole in its box and stands clear of the
    // well below it by the heading's spacing.
    void measureHeading(QQuickWindow& sheet, const QString& where) {
        auto* subtitle = findNamed(sheet.contentItem(), "detailSubtitle");
        auto* well = findNamed(sheet.contentItem(), "detailWell");
        QVERIFY(subtitle && well);
        const qreal drawn = subtitle->property("contentHeight").toReal();
        const qreal gap = well->mapToScene(QPointF(0, 0)).y() - subtitle->mapToScene(QPointF(0, drawn)).y();
        if (drawn > subtitle->height() + 1 || gap < 15)
            cut << QStringLiteral("%1 heading: %2 (%3 lines, %4 px drawn in %5 px, %6 px above the well)")
                       .arg(where, subtitle->property("text").toString().left(60))
                       .arg(subtitle->property("lineCount").toInt())
                       .arg(drawn).arg(subtitle->height()).arg(gap);
    }

    // A segmented control never wraps a title: each segment's label on one line, the picker inside the window by
    // the bar's margin of 12 and clear of the back button, whose title is shortened (never cut) to make room.
    void measureTabPicker(QQuickWindow& window, const QString& where) {
        QVERIFY(QQuickTest::qWaitForPolish(&window, aerlo::testing::eventWaitMs));
        auto* picker = findNamed(window.contentItem(), "tabPicker");
        auto* back = findNamed(window.contentItem(), "backButton");
        QVERIFY(picker && back && back->isVisible());
        const auto box = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QString backTitle = back->property("text").toString();
        const QString named = QStringLiteral("%1 (beside \"%2\"): ").arg(where, backTitle);
        const int segments = picker->property("options").toList().size();
        QCOMPARE(segments, 4);
        for (int i = 0; i < segments; ++i) {
            auto* segment = findNamed(picker, qPrintable(QStringLiteral("tabPicker_%1").arg(i)));
            QVERIFY(segment);
            QQuickItem* label = nullptr;
            for (auto* child : segment->childItems())
                if (child->inherits("QQuickText")) label = child;
            QVERIFY(label);
            if (label->property("lineCount").toInt() != 1 || label->property("truncated").toBool() ||
                label->property("implicitWidth").toReal() > label->width() + 1)
                pickerFaults << named + QStringLiteral("\"%1\" in %2 lines, %3 px wide in %4 px")
                                            .arg(label->property("text").toString())
                                            .arg(label->property("lineCount").toInt())
                                            .arg(label->property("implicitWidth").toReal())
                                            .arg(label->width());
        }
        if (box(picker).right() > window.width() - 12 + 0.5)
            pickerFaults << named + QStringLiteral("the picker ends at %1 of %2 px")
                                        .arg(box(picker).right())
                                        .arg(window.width());
        if (box(picker).left() < box(back).right() + 8 - 0.5)
            pickerFaults << named + QStringLiteral("the picker starts at %1, the back button ends at %2")
                                        .arg(box(picker).left()).arg(box(back).right());
        auto* backLabel = back->property("contentItem").value<QQuickItem*>();
        if (!backTitle.startsWith(QString::fromUtf8("‹")) ||
            backLabel->property("implicitWidth").toReal() > backLabel->width() + 1)
            pickerFaults << named + "the back button's title is cut";
    }

    void shoot(QQuickWindow& window, const QString& language, const QString& name) {
        measuredCharts.clear();
        // The texts and charts measured as laid out for the last change.
        QVERIFY(QQuickTest::qWaitForPolish(&window, aerlo::testing::eventWaitMs));
        const QString folder = "languages/" + language + "/";
        QDir().mkpath(screenshotFolder() + "/" + folder);
        QVERIFY(showsSomething(saveScreenshot(window, folder + name, &cut)));
        QStringList found;
        collectCut(window.contentItem(), found);
        for (const auto& text : found)
            cut << language + " " + name + ": " + text;
        measureAxisTitles(window.contentItem(), language + " " + name);
        QStringList broken;
        collectBrokenWords(window.contentItem(), broken, wordEndsChecked[language]);
        for (const auto& text : broken)
            brokenWords << language + " " + name + ": " + text;
    }

    // Activities seen often enough to be listed, one in front and two working hard.
    static std::vector<WorkloadPredictor::Entry> learnedActivities() {
        std::vector<WorkloadPredictor::Entry> entries;
        for (const auto& [key, power, count] : {std::tuple{"busy:blender", 38.5, 9}, std::tuple{"front:Firefox", 14.2, 6},
                                                std::tuple{"busy:ffmpeg", 27.0, 2}}) {
            WorkloadPredictor::Entry entry;
            entry.key = key;
            entry.all = {.power = power, .error = 2.5, .count = count, .stayError = 6.0};
            entry.lastSeen = Date::now();
            entries.push_back(entry);
        }
        return entries;
    }

    // A sheet's own window, once the window manager has shown it.
    static QQuickWindow* shownSheet(QObject& sheet) {
        auto* own = sheet.property("sheetWindow").value<QQuickWindow*>();
        [&] {
            QVERIFY(own);
            AERLO_TRY_VERIFY(own->isExposed());
        }();
        return own;
    }

    // The app started in `language` as it loads one at start, with fans, learned activities and a calibration.
    void launch(AppFixture& fixture, const QString& language) {
        fixture.defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        // Each fan's own row too, so the main window writes single fan speeds beside the All Fans label.
        fixture.defaults.set("showIndividualFans", true);
        appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), fixture.defaults);
        // A day's top speeds, so the Health page writes fan speeds as the main window does.
        TopSpeedHistory topSpeeds;
        topSpeeds.fans[0] = {{Date::now(), 5779}};
        topSpeeds.fans[1] = {{Date::now(), 6241}};
        TopSpeedHistory::save(topSpeeds, fixture.defaults);
        // A saved calibration, so the Noise page draws its chart.
        NoiseCalibration::save(measuredCalibration(), fixture.defaults);
        fixture.defaults.setRecordIfEncodable(settingsKey::workloads, learnedActivities());
        LanguageChoice::installCatalogue(*qApp, fixture.defaults);
        // American English is the source language itself.
        QCOMPARE(LanguageChoice::interfaceLanguage(), language == "en-US" ? QString("en") : language);
        fixture.app().launch();
        auto& model = fixture.app().model();
        AERLO_TRY_VERIFY(model.hasLoaded() && !model.fans().empty());
        AERLO_TRY_VERIFY(model.currentTemperature().has_value());
    }

    static QQuickWindow* openSettings(AppFixture& fixture) {
        fixture.app().windows().open("settings");
        auto* settings = fixture.app().windows().window("settings");
        [&] {
            QVERIFY(settings);
            AERLO_TRY_VERIFY(settings->isExposed());
        }();
        return settings;
    }

    // The main window, the menu-bar panel and every Settings tab.
    void walkWindows(AppFixture& fixture, const QString& language) {
        auto& model = fixture.app().model();
        auto* main = fixture.app().windows().window("main");
        QVERIFY(main);
        AERLO_TRY_VERIFY(main->isExposed());
        shoot(*main, language, "main-window");

        auto* panel = fixture.app().menuBarExtra().panel();
        QVERIFY(panel);
        panel->show();
        AERLO_TRY_VERIFY(panel->isExposed());
        shoot(*panel, language, "menu-bar-panel");
        panel->hide();

        auto* settings = openSettings(fixture);
        if (QTest::currentTestFailed()) return;
        for (const auto& [tab, raw] : rawValues(SettingsTab{})) {
            model.setSettingsTab(tab);
            shoot(*settings, language, QStringLiteral("tab-") + raw);
        }
    }

    // Every Settings drill-down page, the learned activities and their sheet, and the calibration sheet.
    void walkPages(AppFixture& fixture, const QString& language) {
        auto& model = fixture.app().model();
        auto* settings = openSettings(fixture);
        if (QTest::currentTestFailed()) return;
        model.setSettingsTab(SettingsTab::fanControl);
        for (const auto& [page, raw] : rawValues(SettingsDestination{})) {
            model.setSettingsPath({page});
            if (page == SettingsDestination::noise) {
                // The noise limit's picker beside its row's title and subtitle, then the chart below.
                shoot(*settings, language, "page-noise-limit");
                scrollTo(*settings, "measuredNoiseChart");
            }
            shoot(*settings, language, QStringLiteral("page-") + raw);
            if (page == SettingsDestination::noise) QVERIFY(measuredCharts.contains("measuredNoiseChart"));
            // As "aerlo://settings/fanControl/learningInsights" opens it, under the tab's title.
            if (page == SettingsDestination::learningInsights) measureTabPicker(*settings, language + " by its address");
        }
        // The activities learned, and all of them in their sheet.
        model.setSettingsPath({SettingsDestination::temperatureMode, SettingsDestination::learningInsights});
        fixture.app().settings().insights()->setTab("workloads");
        shoot(*settings, language, "page-learningInsights-workloads");
        measureTabPicker(*settings, language + " from Temperature Mode");
        click(*settings, "allActivities");
        auto* allSheet = settings->findChild<QObject*>("allActivitiesSheet");
        QVERIFY(allSheet);
        AERLO_TRY_VERIFY(allSheet->property("opened").toBool());
        shoot(*shownSheet(*allSheet), language, "sheet-all-activities");
        measureHeading(*shownSheet(*allSheet), language + " sheet-all-activities");
        QMetaObject::invokeMethod(allSheet, "close");
        AERLO_TRY_VERIFY(!allSheet->property("visible").toBool());
        model.setSettingsPath({});
        model.setSettingsTab(SettingsTab::fanControl);
        model.setSettingsPath({SettingsDestination::noise});
        model.setCalibrationSheet(CalibrationRecord::Purpose::calibration);
        auto* calibrationSheet = settings->findChild<QObject*>("calibrationSheet");
        QVERIFY(calibrationSheet);
        QQuickWindow& calibrationWindow = *shownSheet(*calibrationSheet);
        shoot(calibrationWindow, language, "sheet-calibration");
        // Without a helper the run fails at once, and the sheet gives the calibrator's reason in the language.
        model.calibrator().start(model);
        AERLO_TRY_COMPARE(model.calibrator().phase().kind, CalibrationPhase::failed);
        if (!language.startsWith("en"))
            QVERIFY(model.calibrator().phase().message != "The helper must be installed to calibrate.");
        shoot(calibrationWindow, language, "sheet-calibration-failed");
        AERLO_TRY_VERIFY(!model.calibrator().hasTask());
        // A run under way draws its points as they come, then its result: each chart's titles are measured.
        auto& calibrator = model.calibrator();
        calibrator.setPhase({CalibrationPhase::running, {}});
        calibrator.setStage({CalibrationStage::sweep, false, 1});
        calibrator.setProgress(0.42);
        calibrator.setLivePoints({{"1", 1200, -58.2, LivePoint::up}, {"2", 2200, -52.4, LivePoint::up},
                                  {"3", 3300, -45.1, LivePoint::up}});
        AERLO_TRY_VERIFY(settings->findChild<QQuickItem*>("liveChart"));
        scrollTo(*settings, "liveChart");
        shoot(calibrationWindow, language, "sheet-calibration-measuring");
        QVERIFY(measuredCharts.contains("liveChart"));
        calibrator.setResult(measuredCalibration());
        calibrator.setPhase({CalibrationPhase::finished, {}});
        AERLO_TRY_VERIFY(settings->findChild<QQuickItem*>("resultChart"));
        shoot(calibrationWindow, language, "sheet-calibration-result");
        QVERIFY(measuredCharts.contains("resultChart"));
        calibrator.reset();
        model.setCalibrationSheet(std::nullopt);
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

    // Two rows a language, each with an app of its own, so each stays well within the time a test function is
    // given on a busy machine.
    void everyLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pages");
        for (const auto& [language, raw] : rawValues(AppLanguage{})) {
            if (language == AppLanguage::system) continue;
            const auto code = QString::fromUtf8(raw.data(), raw.size());
            QTest::addRow("%s windows", raw.data()) << code << false;
            QTest::addRow("%s pages", raw.data()) << code << true;
        }
    }
    void everyLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, pages);
        {
            AppFixture fixture;
            launch(fixture, language);
            if (!QTest::currentTestFailed()) pages ? walkPages(fixture, language) : walkWindows(fixture, language);
        }
        removeCatalogues();
    }

    // Qt writes the app's display name after a window's title unless the title ends with it: the name the chosen
    // language gives the app, never the process's, and once, in the windows' titles and a sheet's alike.
    void theTaskbarReadsTheWindowsTitlesInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("settingsTitle");
        QTest::addColumn<QString>("onboardingTitle");
        QTest::addColumn<QString>("uninstallTitle");
        QTest::newRow("ja") << "ja" << QString::fromUtf8("設定 — Aerlo") << QString::fromUtf8("ようこそ — Aerlo")
                            << QString::fromUtf8("アンインストール — Aerlo");
        QTest::newRow("ko") << "ko" << QString::fromUtf8("설정 — Aerlo") << QString::fromUtf8("환영합니다 — Aerlo")
                            << QString::fromUtf8("제거 — Aerlo");
        QTest::newRow("de") << "de" << QString::fromUtf8("Einstellungen — Aerlo")
                            << QString::fromUtf8("Willkommen bei Aerlo") << QString::fromUtf8("Deinstallation — Aerlo");
    }
    void theTaskbarReadsTheWindowsTitlesInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, settingsTitle);
        QFETCH(QString, onboardingTitle);
        QFETCH(QString, uninstallTitle);
        const auto englishAfter = qScopeGuard([this] { removeCatalogues(); });
        AppFixture fixture;
        fixture.defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), fixture.defaults);
        LanguageChoice::installCatalogue(*qApp, fixture.defaults);
        fixture.app().launch();
        auto* main = fixture.app().windows().window("main");
        QVERIFY(main);
        AERLO_TRY_VERIFY(main->isExposed());
        fixture.app().windows().open("settings");
        auto* settings = fixture.app().windows().window("settings");
        QVERIFY(settings);
        AERLO_TRY_VERIFY(settings->isExposed());
        AERLO_TRY_COMPARE(serverTitle(*main), QStringLiteral("Aerlo"));
        AERLO_TRY_COMPARE(serverTitle(*settings), settingsTitle);
        fixture.app().settings().requestUninstall();
        auto* uninstall = settings->findChild<QObject*>("uninstallSheet");
        QVERIFY(uninstall);
        AERLO_TRY_COMPARE(serverTitle(*shownSheet(*uninstall)), uninstallTitle);
        fixture.app().settings().dismissUninstall();
        fixture.app().windows().open("onboarding");
        auto* onboarding = fixture.app().windows().window("onboarding");
        QVERIFY(onboarding);
        AERLO_TRY_VERIFY(onboarding->isExposed());
        AERLO_TRY_COMPARE(serverTitle(*onboarding), onboardingTitle);
    }

    void noTextIsCut() { QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n'))); }
    void noLineEndsInsideAWord() {
        for (const auto& [language, checked] : wordEndsChecked.asKeyValueRange())
            if (checked.ends > 0)
                qInfo("%s: %d wrapping paragraphs, %d line ends checked, %lld inside a word", qPrintable(language),
                      checked.paragraphs, checked.ends,
                      std::count_if(brokenWords.begin(), brokenWords.end(),
                                    [&](const QString& broken) { return broken.startsWith(language + ' '); }));
        QVERIFY2(brokenWords.isEmpty(), qPrintable("\n" + brokenWords.join('\n')));
        QVERIFY(std::any_of(wordEndsChecked.begin(), wordEndsChecked.end(), [](WordEnds c) { return c.ends > 0; }));
    }
    void theTabPickerFitsItsBar() { QVERIFY2(pickerFaults.isEmpty(), qPrintable("\n" + pickerFaults.join('\n'))); }
};

QTEST_MAIN(LanguagesUnderWindowManagerTest)
#include "LanguagesUnderWindowManagerTest.moc"
