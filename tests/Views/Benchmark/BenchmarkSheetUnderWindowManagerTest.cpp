// The Thermal Benchmark sheet as a desktop shows it, over a fake presenter, on a virtual display under openbox
// (tests/Support/with-window-manager): a window of its own that stays out of the taskbar and the pager, hides
// with the window it belongs to and comes back with it. With no benchmark running a click on that window closes
// it, as Escape does; while one runs, neither closes it, and "Done" closes it with the run going on.

#include "Support/EventWait.h"
#include "Support/ServerClicks.h"
#include "Support/ServerWindows.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_InsightsPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_BenchmarkPlugin)

using namespace aerlo::testing;

namespace {

bool hasState(QWindow& window, const char* state) {
    const auto states = windowStates(window);
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

class BenchmarkSheetUnderWindowManagerTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    std::unique_ptr<QObject> presenter;
    std::unique_ptr<QQuickWindow> settings;
    QObject* sheet = nullptr;

    QQuickWindow* sheetWindow() { return sheet->property("sheetWindow").value<QQuickWindow*>(); }
    bool opened() { return sheet->property("opened").toBool(); }
    bool running() { return presenter->property("running").toBool(); }

    // Opens the sheet over the Settings stand-in, both on screen, the keyboard in the sheet.
    void openSheet() {
        QMetaObject::invokeMethod(sheet, "open");
        AERLO_TRY_VERIFY(opened() && sheetWindow()->isExposed() && sheetWindow()->isActive());
    }

    void pressOnSheet(Qt::Key key) { QTest::keyClick(sheetWindow(), key); }

    void clickButton(const char* name) {
        auto* button = findNamed(sheetWindow()->contentItem(), name);
        QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
        QTest::mouseClick(sheetWindow(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }

    // A user's click on Settings beside the sheet, `x` points into Settings, as the X server delivers it.
    void clickBeside(int x = 20) {
        const QRect window = serverGeometry(*settings);
        const QPoint beside(window.left() + x, window.center().y());
        QVERIFY2(!serverGeometry(*sheetWindow()).adjusted(-10, -30, 10, 10).contains(beside), "the sheet covers Settings");
        QVERIFY2(clickThroughServer(beside), "the X server has no XTEST");
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    void init() {
        const char* source = std::getenv("AERLO_SOURCE_DIR");
        QVERIFY(source);
        QQmlComponent fake(&engine, QUrl::fromLocalFile(QString::fromLocal8Bit(source) +
                                                        "/tests/Views/Benchmark/qml/FakePresenter.qml"));
        presenter.reset(fake.create());
        QVERIFY2(presenter, qPrintable(fake.errorString()));
        QQmlComponent window(&engine);
        window.setData("import QtQuick\nimport Aerlo.Benchmark\n"
                       "Window { id: settings; required property QtObject presenter; width: 700; height: 460; title: \"Settings\"\n"
                       "  property string presses\n"
                       "  MouseArea { anchors.fill: parent; onPressed: (mouse) => settings.presses += Math.round(mouse.x) + \" \" }\n"
                       "  ThermalBenchmarkSheet { objectName: \"benchmarkSheet\"; presenter: settings.presenter } }",
                       {});
        settings.reset(qobject_cast<QQuickWindow*>(window.createWithInitialProperties(
            {{"presenter", QVariant::fromValue(presenter.get())}})));
        QVERIFY2(settings, qPrintable(window.errorString()));
        sheet = settings->findChild<QObject*>("benchmarkSheet");
        QVERIFY(sheet);
        settings->show();
        AERLO_TRY_VERIFY(settings->isExposed());
    }

    void cleanup() {
        settings.reset();
        presenter.reset();
    }

    // Out of the taskbar and the pager, also after hiding with Settings and coming back with it.
    void theSheetStaysOutOfTheTaskbarAndFollowsItsWindow() {
        openSheet();
        auto* own = sheetWindow();
        QVERIFY(own != settings.get());
        QCOMPARE(own->transientParent(), static_cast<QWindow*>(settings.get()));
        for (const char* state : {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            AERLO_TRY_VERIFY2(hasState(*own, state), state);

        settings->hide();
        AERLO_TRY_VERIFY(!own->isVisible());
        QVERIFY(opened());
        settings->show();
        AERLO_TRY_VERIFY(own->isVisible() && own->isExposed());
        QVERIFY(opened());
        for (const char* state : {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            AERLO_TRY_VERIFY2(hasState(*own, state), state);
    }

    // With nothing running, a click on Settings beside the sheet closes it, used up there: Settings takes only the
    // next click, a little further in. Escape closes it too.
    void withNothingRunningAClickBesideOrEscapeClosesIt() {
        openSheet();
        clickBeside(20);
        AERLO_TRY_VERIFY(!opened() && !sheetWindow()->isVisible());
        clickBeside(40);
        AERLO_TRY_COMPARE(settings->property("presses").toString(), QStringLiteral("40 "));

        openSheet();
        pressOnSheet(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!opened() && !sheetWindow()->isVisible());
    }

    // While a benchmark runs, Escape and a click beside change nothing; "Done" closes the sheet and the run goes on.
    void whileABenchmarkRunsOnlyDoneClosesItAndTheRunGoesOn() {
        openSheet();
        clickButton("rightButton"); // Start
        AERLO_TRY_VERIFY(running());
        pressOnSheet(Qt::Key_Escape);
        clickBeside();
        QCoreApplication::processEvents();
        QVERIFY(opened() && sheetWindow()->isVisible());
        QCOMPARE(settings->property("presses").toString(), QString());

        clickButton("rightButton"); // Done
        AERLO_TRY_VERIFY(!opened() && !sheetWindow()->isVisible());
        QVERIFY(running());
    }
};

QTEST_MAIN(BenchmarkSheetUnderWindowManagerTest)
#include "BenchmarkSheetUnderWindowManagerTest.moc"
