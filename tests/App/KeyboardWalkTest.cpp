// The keyboard alone, as a user without a pointer meets the app: the real app on the simulated Mac with its
// helper installed (in session mode the daemon is this program, started with "--daemon"). Tab walks the main
// window in every mode, the tray panel, and every Settings tab and drill-down page; every control that a click
// would reach must be reached, with its focus ring showing and scrolled into view.

#include "App/AppLaunch.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Helper/HelperService.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <cstring>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (up == ancestor) return true;
    return false;
}

bool insideKind(const QQuickItem* item, const char* kind) {
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up->inherits(kind)) return true;
    return false;
}

// What a click can operate: a button, switch, menu button, text field or pop-up list, an item with a tap
// handler, or a mouse area that takes buttons. Scroll bars and the window's menu bar (its commands have their
// own shortcuts) aside.
bool isControl(QQuickItem* item) {
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0) return false;
    if (insideKind(item, "QQuickScrollBar") || insideKind(item, "QQuickMenuBar")) return false;
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")) return true;
    if (item->inherits("QQuickTextInput")) return !item->property("readOnly").toBool();
    if (item->inherits("QQuickMouseArea")) return item->property("acceptedButtons").toInt() != Qt::NoButton;
    for (QObject* child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) return true;
    return false;
}

void collectControls(QQuickItem* item, QList<QQuickItem*>& controls) {
    if (!item->isVisible()) return;
    if (isControl(item)) controls.append(item);
    for (QQuickItem* child : item->childItems()) collectControls(child, controls);
}

// A keyboard stop stands for a control when it is the control, holds it, lies in it, or lies over it as a
// sibling (a stop laid over a clickable row).
bool standsFor(const QQuickItem* stop, const QQuickItem* control) {
    if (stop == control || isAncestor(stop, control) || isAncestor(control, stop)) return true;
    if (stop->parentItem() != control->parentItem()) return false;
    const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    return stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height())).contains(centre);
}

// A stop shows where the keyboard is: a focus ring of its own or of the row it selects.
bool showsRing(QQuickItem* item) {
    if (item->objectName() == QLatin1String("focusRing") && item->isVisible()) return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), showsRing);
}

// By the items' own tree, which holds what repeaters and loaders made too.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

QString describe(const QQuickItem* item) {
    QString text = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty()) text += " '" + item->objectName() + "'";
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty()) return text + " in '" + up->objectName() + "'";
    return text;
}

} // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    std::unique_ptr<AppFixture> fixture;
    std::unique_ptr<ScopedEnvironment> helperSocket;

    FanModel& model() { return fixture->app().model(); }

    // Tab from wherever focus is until it comes round again; each stop must show its ring (where it has one)
    // and lie inside whatever scrolls it, or `problems` says why not. Answers the stops in order.
    QList<QQuickItem*> walk(QQuickWindow* window, const QString& where, QStringList& problems) {
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, aerlo::testing::eventWaitMs))
            problems.append(where + ": the window does not become active");
        QList<QQuickItem*> stops;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* item = window->activeFocusItem();
            if (!item || item == window->contentItem() || stops.contains(item)) break;
            stops.append(item);
            if (!item->inherits("QQuickTextInput") && !showsRing(item))
                problems.append(where + ": no focus ring on " + describe(item));
            for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
                if (!up->inherits("QQuickFlickable")) continue;
                const QRectF shown = item->mapRectToItem(up, QRectF(0, 0, item->width(), item->height()));
                if (shown.top() < -0.5 || shown.bottom() > up->height() + 0.5)
                    problems.append(where + ": " + describe(item) + " is out of view");
                break;
            }
        }
        return stops;
    }

    // Every control in the window is stood for by a stop of one walk round it.
    void walkReachesEveryControl(QQuickWindow* window, const QString& where) {
        // The page the last change showed, laid out: its controls made and in place.
        QVERIFY(QQuickTest::qWaitForPolish(window, aerlo::testing::eventWaitMs));
        QStringList problems;
        const QList<QQuickItem*> stops = walk(window, where, problems);
        QVERIFY2(stops.size() >= 2, qPrintable(where + ": Tab reaches " + QString::number(stops.size()) + " stops"));
        QList<QQuickItem*> controls;
        collectControls(window->contentItem(), controls);
        for (QQuickItem* control : std::as_const(controls))
            if (std::none_of(stops.begin(), stops.end(), [&](QQuickItem* stop) { return standsFor(stop, control); }))
                problems.append(where + ": Tab never reaches " + describe(control));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>();
        fixture = std::make_unique<AppFixture>();
        fixture->hasTray = true;
        fixture->helperProgram = QCoreApplication::applicationFilePath().toStdString();
        helperSocket = std::make_unique<ScopedEnvironment>("AERLO_HELPER_SOCKET",
                                                           (fixture->home.path() / "helper.sock").string());
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture->app().launch();
        model().installHelper();
        AERLO_TRY_VERIFY(model().helperStatus() == FanModel::HelperStatus::ready && !model().fans().empty());
    }
    void cleanupTestCase() {
        fixture.reset();
        helperSocket.reset();
        mac.reset();
    }

    void mainWindowInEveryMode() {
        QQuickWindow* window = fixture->app().windows().window("main");
        QVERIFY(window && QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
        for (const auto mode : {ControlMode::speed, ControlMode::temperature, ControlMode::noise}) {
            model().setControlMode(mode);
            walkReachesEveryControl(window, QStringLiteral("main window, mode %1").arg(int(mode)));
        }
        // The mode picker is a stop of its own, and its arrow keys change the mode.
        model().setControlMode(ControlMode::speed);
        QVERIFY(QQuickTest::qWaitForPolish(window, aerlo::testing::eventWaitMs));
        QStringList problems;
        const auto stops = walk(window, QStringLiteral("mode picker"), problems);
        const auto picker = std::find_if(stops.begin(), stops.end(),
                                         [](QQuickItem* item) { return item->objectName() == "modePicker"; });
        QVERIFY(picker != stops.end());
        (*picker)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(model().controlMode(), ControlMode::temperature);
    }

    void trayPanel() {
        QQuickWindow* panel = fixture->app().menuBarExtra().panel();
        QVERIFY(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel, aerlo::testing::eventWaitMs));
        walkReachesEveryControl(panel, QStringLiteral("tray panel"));
        // Escape closes it, from a control Tab reached or as it has just opened.
        QTest::keyClick(panel, Qt::Key_Escape);
        AERLO_TRY_VERIFY(!panel->isVisible());
        panel->show();
        panel->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(panel, aerlo::testing::eventWaitMs));
        QTest::keyClick(panel, Qt::Key_Escape);
        AERLO_TRY_VERIFY(!panel->isVisible());
    }

    void everySettingsTabAndPage() {
        fixture->app().windows().open("settings");
        QQuickWindow* window = fixture->app().windows().window("settings");
        QVERIFY(window && QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
        SettingsPresenter& settings = fixture->app().settings();
        const QStringList tabs = settings.sidebarTabs();
        QVERIFY(!tabs.isEmpty());
        for (const QString& tab : tabs) {
            settings.setTab(tab);
            settings.setPath({});
            walkReachesEveryControl(window, "Settings " + tab);
            QList<QQuickItem*> rows;
            std::function<void(QQuickItem*)> findRows = [&](QQuickItem* item) {
                if (!item->isVisible()) return;
                if (QByteArray(item->metaObject()->className()).startsWith("NavigationRow")) rows.append(item);
                for (QQuickItem* child : item->childItems()) findRows(child);
            };
            findRows(window->contentItem());
            QStringList pages;
            for (QQuickItem* row : std::as_const(rows)) pages.append(row->property("destination").toString());
            for (const QString& page : std::as_const(pages)) {
                settings.setTab(tab);
                settings.setPath({page});
                walkReachesEveryControl(window, "Settings " + tab + " › " + page);
            }
        }
        // The sidebar is a stop: its arrow keys change the tab.
        settings.setTab(tabs.first());
        settings.setPath({});
        QVERIFY(QQuickTest::qWaitForPolish(window, aerlo::testing::eventWaitMs));
        QQuickItem* sidebar = findItem(window->contentItem(), QStringLiteral("sidebar"));
        QVERIFY(sidebar);
        sidebar->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(settings.tab(), tabs.at(1));
    }
};

int main(int argc, char** argv) {
    // The helper the app installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    QApplication app(argc, argv);
    KeyboardWalkTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardWalkTest.moc"
