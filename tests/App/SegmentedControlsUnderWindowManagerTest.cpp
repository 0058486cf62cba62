// Every segmented control of the app in each language choice it offers, on a virtual display under openbox: the
// onboarding's last page, every Settings tab and page (the Focus page with its rule on) and the Learning & Insights
// tab picker in the title bar, reached by its address and from Temperature Mode. Each segment's title stands on
// one line inside its segment, and the control whole inside its window, clear of every edge that clips it and
// inside its settings row's margins.

#include "App/LanguageChoice.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/SettingsNavigation.h"
#include "Platform/AppLanguage.h"
#include "Support/EventWait.h"
#include "Support/ServerWindows.h"
#include "Support/SimulatedMac.h"
#include "Support/WindowWalk.h"
#include "Views/Onboarding/OnboardingPresenter.h"

#include <QApplication>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <cstdlib>
#include <set>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

// The item's whole box in its window's scene coordinates, so that boxes from different depths of
// the item tree can be compared directly.
QRectF sceneBox(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// Walks the visual tree depth first. A hidden item ends its branch, so pickers on pages that
// aren't showing are left out. The class name is matched by its start because QML appends a
// generated suffix to the names of its types.
void collectPickers(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (QString::fromUtf8(item->metaObject()->className()).startsWith(QLatin1String("SegmentedPicker"))) found << item;
    for (auto* child : item->childItems()) collectPickers(child, found);
}

// Settled once nothing above it is still fading in (an entrance's rise ends with its fade).
bool settled(const QQuickItem& item) {
    // Opacity multiplies down the tree, so a picker at 1 inside a page at 0.4 is still fading. The
    // walk therefore starts at the item itself and goes on to the root.
    for (auto* step = &item; step; step = step->parentItem())
        if (step->opacity() < 1) return false;
    return true;
}

// Looks at direct children alone and takes the first text among them; null when there is none,
// which measure() turns into a failure.
QQuickItem* labelOf(QQuickItem& segment) {
    for (auto* child : segment.childItems())
        if (child->inherits("QQuickText")) return child;
    return nullptr;
}

} // namespace

class SegmentedControlsUnderWindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    // These three totals run on across all language rows and feed the closing summary; they decide
    // no result.
    int pickersMeasured = 0;
    int segmentsMeasured = 0;
    int languagesWalked = 0;
    // Per language choice.
    QStringList faults;
    // Object names of the pickers met. As a set it holds a picker once even when several pages
    // show it, which lets it be compared with the expected names.
    std::set<QString> measured;

    // Measures the pickers visible in the window at this moment. Geometry that is out of bounds is
    // added to the faults instead of failing here, so one run reports all the misplaced controls
    // of a language together. A missing segment, label or option list fails at once, since nothing
    // could be measured.
    void measure(QQuickWindow& window, const QString& where) {
        QVERIFY(QQuickTest::qWaitForPolish(&window, eventWaitMs));
        QList<QQuickItem*> pickers;
        collectPickers(window.contentItem(), pickers);
        for (auto* picker : pickers) {
            // Scrolling comes before any box is read: a picker below the fold would otherwise
            // count as cut by its scroll view. The second polish wait lets the layout catch up
            // with the new position.
            scrollIntoView(*picker);
            QVERIFY(QQuickTest::qWaitForPolish(&window, eventWaitMs));
            AERLO_TRY_VERIFY(settled(*picker));
            const QString named = where + " " + picker->objectName() + ": ";
            const QRectF box = sceneBox(*picker);
            const QStringList options = picker->property("options").toStringList();
            QVERIFY(!options.isEmpty());
            for (int i = 0; i < options.size(); ++i) {
                // Segments are found by the picker's own name and their index: the first two of
                // unitPicker are unitPicker_0 and unitPicker_1.
                auto* segment = findNamed(picker, qPrintable(QStringLiteral("%1_%2").arg(picker->objectName()).arg(i)));
                QVERIFY(segment);
                auto* label = labelOf(*segment);
                QVERIFY(label);
                // The size of the text as laid out, not of the label item. A title wider than its
                // label shows up here even though the item itself fits.
                const QRectF drawn = label->mapRectToScene(QRectF(0, 0, label->property("contentWidth").toReal(),
                                                                  label->property("contentHeight").toReal()));
                // Half a pixel of slack on each side absorbs rounding: a segment from 10 to 60
                // accepts text from 9.5 to 60.5. The line count and truncation are checked as
                // well, because a wrapped or shortened title can still fit the box.
                if (label->property("lineCount").toInt() != 1 || label->property("truncated").toBool() ||
                    !sceneBox(*segment).adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn))
                    faults << named + QStringLiteral("\"%1\" in %2 lines, %3 x %4 px in a segment of %5 x %6 px")
                                          .arg(options[i])
                                          .arg(label->property("lineCount").toInt())
                                          .arg(drawn.width()).arg(drawn.height())
                                          .arg(segment->width()).arg(segment->height());
                ++segmentsMeasured;
            }
            if (!QRectF(0, 0, window.width(), window.height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                faults << named + QStringLiteral("the picker at %1,%2 %3 x %4 px leaves the window of %5 x %6 px")
                                      .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                      .arg(window.width()).arg(window.height());
            // Goes through all ancestors, since a picker inside the window can still be cut by a
            // clipping item between the two.
            for (auto* step = picker->parentItem(); step; step = step->parentItem()) {
                if (step->clip() && !sceneBox(*step).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                    faults << named + "the picker is cut by the edge of its " + step->metaObject()->className();
                // A settings row keeps its 14-point margins.
                const QRectF row = sceneBox(*step);
                // For a row from 0 to 400 the picker has to stay between 13.5 and 386.5, the
                // margin less the half pixel of slack.
                if (QString::fromUtf8(step->metaObject()->className()).startsWith(QLatin1String("SettingsRow")) &&
                    (box.left() < row.left() + 14 - 0.5 || box.right() > row.right() - 14 + 0.5))
                    faults << named + QStringLiteral("the picker spans %1 to %2 in a row from %3 to %4")
                                          .arg(box.left()).arg(box.right()).arg(row.left()).arg(row.right());
            }
            measured.insert(picker->objectName());
            ++pickersMeasured;
        }
    }

    // The first run up to its last page, the helper taken as ready.
    void walkOnboarding(AppFixture& fixture, const QString& language) {
        // Looked up without being opened: the launch itself has to have brought the onboarding up.
        auto* window = fixture.app().windows().window("onboarding");
        QVERIFY(window);
        AERLO_TRY_VERIFY(window->isExposed());
        auto& onboarding = fixture.app().onboarding();
        // With four pages the button is pressed on pages 0, 1 and 2, and the loop ends on page 3.
        // Waiting for exactly the next page keeps a press from landing twice on the same one.
        while (onboarding.page() < onboarding.pageCount() - 1) {
            const int page = onboarding.page();
            // Set anew before each press, so the press meets a ready helper on whichever page it
            // lands.
            fixture.app().model().setHelperStatus(FanModel::HelperStatus::ready);
            onboarding.pressMain();
            AERLO_TRY_COMPARE(onboarding.page(), page + 1);
        }
        auto* pages = findNamed(window->contentItem(), "pages");
        QVERIFY(pages);
        // The page number changes ahead of the visual change, so the measuring waits until the
        // pages item is no longer busy.
        AERLO_TRY_VERIFY(!pages->property("busy").toBool());
        measure(*window, language + " onboarding");
    }

    void walkSettings(AppFixture& fixture, const QString& language) {
        auto& model = fixture.app().model();
        fixture.app().windows().open("settings");
        auto* settings = fixture.app().windows().window("settings");
        QVERIFY(settings);
        AERLO_TRY_VERIFY(settings->isExposed());
        // The tabs, like the destinations below, come from the enum's list of values, not from
        // names written out here.
        for (const auto& [tab, raw] : rawValues(SettingsTab{})) {
            model.setSettingsTab(tab);
            measure(*settings, language + " tab " + raw);
        }
        model.setSettingsTab(SettingsTab::fanControl);
        for (const auto& [page, raw] : rawValues(SettingsDestination{})) {
            model.setSettingsPath({page});
            if (page == SettingsDestination::focus) {
                // The click flips the switch, so it relies on the rule being off in the new
                // fixture. The section turning visible shows that the rule took effect before the
                // page is measured.
                click(*settings, "focusRuleSwitch");
                auto* section = settings->findChild<QQuickItem*>("focusTemperatureSection");
                QVERIFY(section);
                AERLO_TRY_VERIFY(section->isVisible());
            }
            measure(*settings, language + " page " + raw);
        }
        // Beside a back button named after Temperature Mode rather than the tab.
        model.setSettingsPath({SettingsDestination::temperatureMode, SettingsDestination::learningInsights});
        measure(*settings, language + " page learningInsights from temperatureMode");
    }

  private slots:
    void initTestCase() {
        // Stops the run early on any other platform plugin, where no window manager would place
        // the windows.
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>();
    }
    void cleanupTestCase() {
        mac.reset();
        qInfo("%d segmented controls, %d segments measured in %d language choices", pickersMeasured,
              segmentsMeasured, languagesWalked);
    }

    void everyLanguageChoice_data() {
        QTest::addColumn<QString>("language");
        // One row per language choice, tagged with its raw value, so a failure names the language.
        for (const auto& [language, raw] : rawValues(AppLanguage{}))
            QTest::newRow(raw.data()) << QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    }
    void everyLanguageChoice() {
        QFETCH(QString, language);
        // Cleared per row, so that a language answers for its own faults and pickers alone.
        faults.clear();
        measured.clear();
        // Each language gets an app of its own, while the simulated Mac is shared by all rows.
        AppFixture fixture;
        // A desktop with a tray, where the onboarding offers the placement.
        fixture.hasTray = true;
        // The order matters: the choice is written to the defaults, the catalogue is installed
        // from them, and then the app launches, so its first texts are already in the chosen
        // language.
        appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), fixture.defaults);
        LanguageChoice::installCatalogue(*qApp, fixture.defaults);
        // The system's choice follows the desktop, which main() set to French.
        QCOMPARE(LanguageChoice::interfaceLanguage(),
                 language == "system" ? QString("fr-FR") : language == "en-US" ? QString("en") : language);
        fixture.app().launch();
        AERLO_TRY_VERIFY(fixture.app().model().hasLoaded());
        walkOnboarding(fixture, language);
        walkSettings(fixture, language);
        // The catalogues are installed on the application object, which outlives this row; without
        // this they would still be there for the next language.
        removeCatalogues();
        ++languagesWalked;
        const std::set<QString> every{"placementPicker", "unitPicker",          "temperatureUnit",
                                      "widgetSizePicker", "responsivenessPicker", "focusResponsivenessPicker",
                                      "tabPicker"};
        // Equality works both ways: a picker that was never reached fails the row, and so does a
        // new one missing from the list. The message lists what was measured.
        QVERIFY2(measured == every, qPrintable(QStringList(measured.begin(), measured.end()).join(", ")));
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    }
};

int main(int argc, char** argv) {
    // A desktop in French, whatever the machine's, for the choice that follows the system; set before the toolkit
    // reads it.
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // These variables take precedence over LANG, so one inherited from the machine would override
    // the French set above.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
    QApplication app(argc, argv);
    // Declared after the application and so destroyed before it, as objects that use the toolkit
    // need.
    SegmentedControlsUnderWindowManagerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "SegmentedControlsUnderWindowManagerTest.moc"
