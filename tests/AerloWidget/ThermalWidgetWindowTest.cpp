// The thermal widget's window as a user sees it, in every family and both looks, with data and without, and
// its buttons' presses.
#include "App/Screenshot.h"
#include "Platform/AtomicFile.h"
#include "Platform/UserDefaults.h"
#include "QuickActionCall.h"
#include "SnapshotWatch.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Support/WordBreaks.h"
#include "Support/TemporaryDirectory.h"
#include "ThermalWidgetPresenter.h"
#include "WidgetFixture.h"
#include "WidgetHost.h"
#include "Widgets/QuickActionIntent.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <functional>

Q_IMPORT_QML_PLUGIN(Aerlo_WidgetPlugin)

using namespace aerlo;
using testing::holdingSnapshot;

// The desktop's light or dark preference, set by the test.
class TestAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(int colorScheme MEMBER colorScheme NOTIFY colorSchemeChanged)
public:
    int colorScheme = 2;
    Q_SIGNAL void colorSchemeChanged();
};

class ThermalWidgetWindowTest : public QObject {
    Q_OBJECT

    TestAppearance appearance;
    std::unique_ptr<QQmlEngine> engine;

    std::unique_ptr<QQuickWindow> open(ThermalWidgetPresenter& presenter) {
        return testing::openThermalWidget(*engine, presenter);
    }

    static QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (auto* child : item->childItems())
            if (auto* found = itemNamed(child, name)) return found;
        return nullptr;
    }

    // The texts drawn in another type than the app's (the symbols' glyph font aside).
    static QStringList textsNotInTheAppsType(QQuickItem* item) {
        QStringList found;
        const bool symbol = QString::fromUtf8(item->metaObject()->className()).startsWith(QStringLiteral("SymbolIcon"));
        if (item->inherits("QQuickText") && !symbol) {
            const QFontInfo drawn(item->property("font").value<QFont>());
            if (drawn.family() != QStringLiteral("Roboto")) found << item->property("text").toString() + " in " + drawn.family();
        }
        for (auto* child : item->childItems()) found << textsNotInTheAppsType(child);
        return found;
    }

private slots:
    void initTestCase() {
        // Frames come late, as on a busy desktop, so a window resize lands before the views' next polish.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "50");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qmlRegisterSingletonInstance("Aerlo.Widget", 1, 0, "Appearance", &appearance);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    void everyFamilyInBothLooks() {
        for (const auto& d : testing::dataAndFallback()) {
            for (const char* family : {"small", "medium", "large"}) {
                for (int scheme : {2, 1}) {
                    appearance.colorScheme = scheme;
                    Q_EMIT appearance.colorSchemeChanged();
                    ThermalWidgetPresenter presenter({.read = [&] { return d.snapshot; }});
                    presenter.setFamily(QString::fromUtf8(family));
                    auto window = open(presenter);
                    QVERIFY(window);
                    window->show();
                    const auto image = testing::saveScreenshot(
                        *window, QStringLiteral("widget-%1-%2-%3").arg(family, scheme == 1 ? "dark" : "light", d.name));
                    QVERIFY2(testing::showsSomething(image), family);
                    const auto otherType = textsNotInTheAppsType(window->contentItem());
                    QVERIFY2(otherType.isEmpty(), qPrintable(otherType.join(QStringLiteral(", "))));
                    QCOMPARE(presenter.content()["hasData"].toBool(), std::string(d.name) == "data");
                }
            }
        }
    }

    // A Mac whose helper is not ready: the buttons stay but take no press, and the medium and large widgets ask
    // for the helper below them, whole inside the window; the small one has no room for the note.
    void aWidgetThatCannotControlAsksForTheHelper() {
        for (const char* family : {"small", "medium", "large"}) {
            for (int scheme : {2, 1}) {
                appearance.colorScheme = scheme;
                Q_EMIT appearance.colorSchemeChanged();
                int presses = 0;
                ThermalWidgetPresenter presenter({.read = testing::withoutHelperSnapshot,
                                                  .perform = [&](WidgetAction, std::optional<double>, auto) { ++presses; }});
                presenter.setFamily(QString::fromUtf8(family));
                auto window = open(presenter);
                QVERIFY(window);
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
                testing::saveScreenshot(
                    *window, QStringLiteral("widget-%1-%2-no-helper").arg(family, scheme == 1 ? "dark" : "light"));
                QCOMPARE(testing::helperNoteFits(*window), std::string_view(family) != "small");
                QVERIFY(!presenter.buttons().isEmpty());
                for (const auto& button : presenter.buttons()) QVERIFY(!button.toMap()["enabled"].toBool());
                presenter.press(0);
                QCOMPARE(presses, 0);
            }
        }
    }

    // A wrapping text in Japanese ends its lines only between words at any width, a new text too; one that does
    // not wrap is left as it is.
    void aWrappingTextKeepsItsWordsWhole() {
        const QLocale was;
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        const auto back = qScopeGuard([&] { QLocale::setDefault(was); });
        QQmlComponent component(engine.get());
        component.setData("import QtQuick; import Aerlo.Widget\n"
                          "Window { width: 300; height: 200\n"
                          "  WidgetText { objectName: 'wrapping'; width: 60; wrapMode: Text.WordWrap; font.pixelSize: 11 }\n"
                          "  WidgetText { objectName: 'single'; font.pixelSize: 11 } }",
                          {});
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        auto* wrapping = itemNamed(window->contentItem(), "wrapping");
        auto* single = itemNamed(window->contentItem(), "single");
        QVERIFY(wrapping && single);
        testing::WordEnds checked;
        for (const char* text : {"デスクトップで通知サービスが動作していないため、Aerloは通知を表示できません。",
                                 "その間は表示されたままで、システムは8時間後に終了します。"}) {
            wrapping->setProperty("text", QString::fromUtf8(text));
            single->setProperty("text", QString::fromUtf8(text));
            QCOMPARE(single->property("text").toString(), QString::fromUtf8(text));
            // From a width that holds the longest phrase: a narrower line must cut one, as any text would.
            for (int width = 128; width <= 240; width += 8) {
                wrapping->setWidth(width);
                QStringList broken;
                testing::collectBrokenWords(wrapping, broken, checked);
                QVERIFY2(broken.isEmpty(), qPrintable(QString::number(width) + " px: " + broken.join('\n')));
            }
        }
        QVERIFY(checked.ends > 0);
    }

    // The curve climbs from the low corner to the high one with its wash below, the target's dashes cross the
    // middle; a curve with a flat start is washed under all of it; a new accent (the desktop turning dark)
    // redraws it.
    void theTrendCurveDrawsTheReadingsAndFollowsTheAccent() {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick; import Aerlo.Widget\n"
                          "Window { width: 100; height: 50; color: 'white'\n"
                          "  TrendCurve { objectName: 'curve'; anchors.fill: parent; accent: 'blue'\n"
                          "    trend: ({shows: true, points: [{x: 0, y: 40}, {x: 1, y: 60}], low: 40, high: 60,\n"
                          "             showsTarget: true, target: 50}) } }",
                          {});
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
        const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60; };
        auto image = window->grabWindow();
        QVERIFY(isBlue(image.pixelColor(50, 25)));  // on the curve
        QVERIFY(isBlue(image.pixelColor(12, 44)));  // on the curve, near the low end
        QVERIFY(image.pixelColor(50, 8) == QColor(Qt::white));   // above the curve
        const QColor wash = image.pixelColor(80, 45);             // below it
        QVERIFY(wash != QColor(Qt::white) && wash.blue() > wash.red());
        int dashes = 0;
        for (int x = 0; x < 40; ++x) dashes += image.pixelColor(x, 25) != QColor(Qt::white) ? 1 : 0;
        QVERIFY2(dashes > 10 && dashes < 30, qPrintable(QString::number(dashes)));

        // A flat start keeps its wash down to the bottom edge, from the first reading to the last.
        auto* curve = window->findChild<QObject*>(QStringLiteral("curve"));
        curve->setProperty("trend", QVariantMap{{"shows", true},
                                                {"points", QVariantList{QVariantMap{{"x", 0}, {"y", 50}},
                                                                        QVariantMap{{"x", 0.5}, {"y", 50}},
                                                                        QVariantMap{{"x", 1}, {"y", 60}}}},
                                                {"low", 40},
                                                {"high", 60}});
        AERLO_TRY_VERIFY(isBlue(window->grabWindow().pixelColor(20, 25))); // on the flat part
        image = window->grabWindow();
        QVERIFY(image.pixelColor(20, 15) == QColor(Qt::white));
        for (const QPoint under : {QPoint(3, 35), QPoint(20, 35), QPoint(20, 47), QPoint(45, 40), QPoint(96, 45)}) {
            const QColor washed = image.pixelColor(under);
            QVERIFY2(washed != QColor(Qt::white) && washed.blue() > washed.red(),
                     qPrintable(QStringLiteral("%1,%2").arg(under.x()).arg(under.y())));
        }

        curve->setProperty("accent", QColor(Qt::red));
        AERLO_TRY_VERIFY(window->grabWindow().pixelColor(20, 25).red() > 200);
    }

    // A press goes out with its button's action and value; a failure's text is shown in the widget.
    void pressesReachTheAppAndFailuresShow() {
        std::vector<std::pair<WidgetAction, std::optional<double>>> sent;
        QuickActionCall::Done answer;
        ThermalWidgetPresenter presenter({.read = holdingSnapshot,
                                          .perform = [&](WidgetAction action, std::optional<double> value, auto done) {
                                              sent.emplace_back(action, value);
                                              answer = std::move(done);
                                          }});
        presenter.setFamily(QStringLiteral("large"));
        presenter.press(4);
        presenter.press(0); // one at a time
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].first, WidgetAction::noise);
        QCOMPARE(sent[0].second, std::optional(3.0));
        answer(QString::fromUtf8(WidgetActionError::unavailableText));
        QCOMPARE(presenter.pressMessage(), QString::fromUtf8(WidgetActionError::unavailableText));
        auto window = open(presenter);
        QVERIFY(window);
        window->show();
        testing::saveScreenshot(*window, QStringLiteral("widget-large-light-press-failed"));

        // Stale data takes no presses.
        ThermalWidgetPresenter stale({.now = [] { return Date::now().addingSeconds(500); },
                                      .read = holdingSnapshot,
                                      .perform = [&](WidgetAction action, std::optional<double> value, auto) {
                                          sent.emplace_back(action, value);
                                      }});
        stale.press(0);
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(stale.content()["showsWarning"].toBool());
    }

    // A click on a button is that button's alone; a click elsewhere on the widget brings the app forward.
    void aClickOnAButtonPressesItAndOnlyElsewhereOpensTheApp() {
        int opened = 0;
        std::vector<WidgetAction> sent;
        bool controllable = true;
        const auto read = [&controllable] {
            auto snapshot = holdingSnapshot();
            snapshot.canControl = controllable;
            return snapshot;
        };
        ThermalWidgetPresenter presenter({.read = read,
                                          .perform = [&](WidgetAction action, std::optional<double>, auto done) {
                                              sent.push_back(action);
                                              done(std::nullopt);
                                          },
                                          .openApp = [&] { ++opened; }});
        presenter.setFamily(QStringLiteral("medium"));
        auto window = open(presenter);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
        QQuickItem* button = nullptr;
        const std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (!button && item->objectName() == QStringLiteral("actionButton") && item->isVisible()) button = item;
            for (auto* child : item->childItems()) find(child);
        };
        find(window->contentItem());
        QVERIFY(button);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(opened, 0);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(window->width() / 2, 12));
        QCOMPARE(opened, 1);
        QCOMPARE(sent.size(), std::size_t(1));

        // Greyed (the app cannot drive the fans yet, as for a moment while it starts), the button still keeps
        // its click: nothing is sent and the app does not come forward.
        controllable = false;
        presenter.reload();
        AERLO_TRY_VERIFY(!presenter.buttons().value(0).toMap()["enabled"].toBool());
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(opened, 1);
    }

    // While a press is on its way (the app may be starting for it), a click on the widget does not bring the app
    // forward: it was aimed at a button, which may give way to a warning for a moment.
    void aClickWhileAPressIsOnItsWayOpensNothing() {
        int opened = 0;
        std::function<void(std::optional<QString>)> answer;
        ThermalWidgetPresenter presenter({.read = [] { return holdingSnapshot(); },
                                          .perform = [&](WidgetAction, std::optional<double>,
                                                         auto done) { answer = std::move(done); },
                                          .openApp = [&] { ++opened; }});
        presenter.setFamily(QStringLiteral("medium"));
        presenter.press(0);
        QVERIFY(presenter.pressing());
        presenter.openApp();
        QCOMPARE(opened, 0);
        answer(std::nullopt);
        QVERIFY(!presenter.pressing());
        presenter.openApp();
        QCOMPARE(opened, 1);
    }

    // A press the bus cannot start the app for says so, whatever kept it from starting: no activation file where
    // the bus looks, a program that is not there, or one that ends at once.
    void aPressThatCannotStartTheAppSaysSo() {
        QTemporaryDir services;
        const auto serviceFolder = [&](const QString& name, const QString& exec) {
            const QString folder = services.filePath(name);
            QDir().mkpath(folder);
            QFile file(folder + "/com.mellorin.aerlo.service");
            if (file.open(QIODevice::WriteOnly))
                file.write(QStringLiteral("[D-BUS Service]\nName=com.mellorin.aerlo\nExec=%1\n").arg(exec).toUtf8());
            return folder;
        };
        const QString folders[] = {QString(), serviceFolder("missing", services.filePath("no-such-program")),
                                   serviceFolder("ends", "/bin/false")};
        for (const auto& folder : folders) {
            testing::PrivateBus bus(folder);
            QVERIFY(!bus.address().isEmpty());
            QuickActionCall call(bus.connect(QStringLiteral("widget")));
            std::optional<std::optional<QString>> outcome;
            call.perform(WidgetAction::maximum, std::nullopt, [&](std::optional<QString> failure) { outcome = failure; });
            AERLO_TRY_VERIFY(outcome.has_value());
            QVERIFY2(outcome->has_value(), qPrintable(folder));
            QCOMPARE(**outcome, QStringLiteral("Aerlo couldn't be started"));
        }
    }

    // The app rewrites its file on every pass; what a rewrite changes shows, be it a reading within the minute, the
    // minute of the updated line, or the data turning stale.
    void aRewrittenSnapshotShowsWhatChanged() {
        const Date minute = Date::fromUnix(std::floor(Date::now().unixSeconds() / 60) * 60);
        auto snapshot = holdingSnapshot();
        snapshot.date = minute.addingSeconds(5);
        Date now = snapshot.date.addingSeconds(1);
        ThermalWidgetPresenter presenter({.now = [&] { return now; }, .read = [&] { return snapshot; }});
        presenter.setFamily(QStringLiteral("medium"));
        const auto updated = presenter.content()["updatedTime"].toString();
        const auto reread = [&](double date, double entry) {
            snapshot.date = minute.addingSeconds(date);
            now = minute.addingSeconds(entry);
            presenter.reloadRewritten();
        };
        reread(30, 31);
        QCOMPARE(presenter.content()["temperatureText"].toString(), QStringLiteral("72°"));
        snapshot.temperature = 80;
        reread(40, 41);
        QCOMPARE(presenter.content()["temperatureText"].toString(), QStringLiteral("80°"));
        QCOMPARE(presenter.content()["updatedTime"].toString(), updated);
        reread(65, 66);
        QVERIFY(presenter.content()["updatedTime"].toString() != updated);
        QVERIFY(!presenter.content()["stale"].toBool());
        reread(65, 65 + 125);
        QVERIFY(presenter.content()["stale"].toBool());
        QCOMPARE(presenter.content()["updatedLabel"].toString(), QStringLiteral("Last reading"));
    }

    // Aerlo quit during a hold: with its name gone from the bus the helper has handed the fans back, so the
    // widget shows them automatic at once, not the hold until the file turns stale; the app's return shows its
    // file as it stands again.
    void withoutTheAppTheFansShowAutomatic() {
        const auto held = holdingSnapshot();
        ThermalWidgetPresenter presenter({.read = [&] { return held; }});
        presenter.setFamily(QStringLiteral("medium"));
        const auto selected = [&] {
            QStringList titles;
            for (const auto& button : presenter.buttons())
                if (button.toMap()["selected"].toBool()) titles << button.toMap()["title"].toString();
            return titles;
        };
        QVERIFY(presenter.content()["holding"].toBool());
        QCOMPARE(selected(), QStringList{"Hold 70°"});

        presenter.setAppRunning(false);
        QVERIFY(!presenter.content()["holding"].toBool());
        QCOMPARE(presenter.content()["stateText"].toString(), QStringLiteral("Auto"));
        QCOMPARE(selected(), QStringList{"Auto"});
        QVERIFY(!presenter.trend()["showsTarget"].toBool());
        QCOMPARE(presenter.content()["temperatureText"].toString(), QStringLiteral("72°"));
        // Its buttons still work: a press starts the app.
        QVERIFY(presenter.content()["controlsReady"].toBool());

        presenter.setAppRunning(true);
        QVERIFY(presenter.content()["holding"].toBool());
        QCOMPARE(selected(), QStringList{"Hold 70°"});
    }

    // A snapshot put in place is answered at once, whether moved in as the app does or written in place; a burst
    // right after it makes one more read when it ends; another file in the folder makes none.
    void aNewSnapshotFileIsRead() {
        QTemporaryDir folder;
        const std::filesystem::path file = folder.filePath(QStringLiteral("thermal-widget.json")).toStdString();
        int reads = 0;
        SnapshotWatch watch(file, [&] { ++reads; });
        QVERIFY(watch.watching());
        writeFileAtomically(file, "{}");
        AERLO_TRY_COMPARE(reads, 1);
        for (int i = 0; i < 5; ++i) writeFileAtomically(file, "{}");
        AERLO_TRY_VERIFY(reads >= 2);
        writeFileAtomically(file.parent_path() / "other.json", "{}");
        QTest::qWait(300);
        // One read after the burst (two if the machine stalled between the first read and the burst).
        QVERIFY2(reads <= 3, qPrintable(QString::number(reads)));
        const int before = reads;
        std::ofstream(file) << "{}";
        AERLO_TRY_COMPARE(reads, before + 1);
    }

    // Started before the app ever ran: the folder comes later, already holding a snapshot, and that one is read.
    void aSnapshotInAFolderMadeLaterIsRead() {
        QTemporaryDir home;
        const std::filesystem::path folder = home.filePath(QStringLiteral("group")).toStdString();
        int reads = 0;
        SnapshotWatch watch(folder / "thermal-widget.json", [&] { ++reads; });
        QVERIFY(!watch.watching());
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "thermal-widget.json") << "{}";
        AERLO_TRY_VERIFY(watch.watching());
        AERLO_TRY_COMPARE(reads, 1);
    }

    // The right-click menu, made at the first right click, picks the size, and the window takes it. Each switch
    // makes and drops buttons while the window resizes; a few in a row, as one does not always hit the frame.
    void theRightClickMenuPicksTheFamily() {
        ThermalWidgetPresenter presenter({.read = holdingSnapshot});
        presenter.setFamily(QStringLiteral("medium"));
        auto window = open(presenter);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
        QVERIFY(!window->findChild<QObject*>(QStringLiteral("familyMenu")));
        const struct {
            const char* family;
            QSize size;
        } picks[] = {{"large", {364, 382}}, {"small", {170, 170}}, {"large", {364, 382}}, {"medium", {364, 170}},
                     {"small", {170, 170}}, {"medium", {364, 170}}};
        for (const auto& pick : picks) {
            QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(40, 40));
            auto* menu = window->findChild<QObject*>(QStringLiteral("familyMenu"));
            QVERIFY(menu);
            AERLO_TRY_VERIFY(menu->property("opened").toBool());
            auto* item = itemNamed(window->contentItem(), QStringLiteral("family_") + QString::fromUtf8(pick.family));
            QVERIFY(item);
            QTest::mouseClick(window.get(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            QCOMPARE(presenter.family(), QString::fromUtf8(pick.family));
            AERLO_TRY_COMPARE(window->size(), pick.size);
            QCOMPARE(itemNamed(window->contentItem(), QStringLiteral("thermalView"))->property("large").toBool(),
                     std::string(pick.family) == "large");
            AERLO_TRY_VERIFY(!menu->property("visible").toBool());
        }
    }

    // The menu's "Quit Widget" ends the process's event loop (last: the loop has ended once).
    void theMenusQuitEndsTheWidget() {
        testing::TemporaryHome home;
        UserDefaults settings(home.path() / "widget.json");
        WidgetHost host(*engine, settings);
        ThermalWidgetPresenter presenter({.read = holdingSnapshot});
        auto* window = host.addWindow(QStringLiteral("thermal"),
                                      QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Widget/ThermalWidgetWindow.qml")),
                                      {{QStringLiteral("presenter"), QVariant::fromValue(static_cast<QObject*>(&presenter))}},
                                      QPoint(20, 20));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(40, 40));
        auto* menu = window->findChild<QObject*>(QStringLiteral("familyMenu"));
        QVERIFY(menu);
        AERLO_TRY_VERIFY(menu->property("opened").toBool());
        auto* quit = itemNamed(window->contentItem(), QStringLiteral("quitWidget"));
        QVERIFY(quit);
        const QPoint at = quit->mapToScene(QPointF(quit->width() / 2, quit->height() / 2)).toPoint();
        // The click lands once the loop runs; a loop the quit never ends gives up after 10 s.
        QTimer::singleShot(0, window, [window, at] { QTest::mouseClick(window, Qt::LeftButton, {}, at); });
        bool gaveUp = false;
        QTimer::singleShot(10'000, &host, [&gaveUp] {
            gaveUp = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!gaveUp);
    }

    void cleanupTestCase() { engine.reset(); }
};

QTEST_MAIN(ThermalWidgetWindowTest)
#include "ThermalWidgetWindowTest.moc"
