// The menu bars of the main and Settings windows as a hand uses them: clicks made through the X server (XTEST), on
// a virtual display under openbox (tests/Support/with-window-manager), so the pointer rests where it clicked and
// the titles are hovered as they are for a user.

#include "App/AppLaunch.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ServerClicks.h"
#include "Support/ServerWindows.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

// Where a point of an item stands on the screen, by its window's place on the X server.
QPoint onScreen(QQuickItem& item, QPointF point) {
    return serverGeometry(*item.window()).topLeft() + item.mapToScene(point).toPoint();
}

QPoint centreOnScreen(QQuickItem& item) { return onScreen(item, {item.width() / 2, item.height() / 2}); }

// The title of the menu bar's menu called `text`.
QQuickItem* menuTitle(QQuickItem& bar, const QString& text) {
    for (auto* item : bar.findChildren<QQuickItem*>())
        if (item->inherits("QQuickMenuBarItem") && item->property("text").toString() == text) return item;
    return nullptr;
}

bool isOpen(QObject& menu) { return menu.property("opened").toBool(); }

} // namespace

class MenusUnderWindowManagerTest : public QObject {
    Q_OBJECT

    ScopedEnvironment onboardingUnasked = ScopedEnvironment::unset(appLaunch::showOnboardingVariable);

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // A click on a menu's title opens the menu whatever closed it before: Escape or a click on the title with the
    // pointer resting on the title, a click elsewhere on the bar, an item chosen. A click on the open menu's
    // title closes it again.
    void aClickOnATitleOpensItsMenuWhateverClosedItBefore_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("closedBy");
        for (const char* window : {"main", "settings"}) {
            for (const char* closedBy : {"escape", "title", "bar", "item"})
                QTest::addRow("%s, closed by %s", window, closedBy) << QString(window) << QString(closedBy);
        }
    }
    void aClickOnATitleOpensItsMenuWhateverClosedItBefore() {
        QFETCH(QString, window);
        QFETCH(QString, closedBy);
        AppFixture fixture;
        fixture.defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        auto& app = fixture.app();
        app.launch();
        if (window == "settings") app.windows().open("settings");
        auto* shown = app.windows().window(window);
        QVERIFY(shown);
        AERLO_TRY_VERIFY(shown->isExposed() && QGuiApplication::focusWindow() == shown);
        QVERIFY(QQuickTest::qWaitForPolish(shown, eventWaitMs));
        auto* bar = shown->property("menuBar").value<QQuickItem*>();
        QVERIFY(bar);
        auto* title = menuTitle(*bar, "Help");
        QVERIFY(title);
        auto* menu = title->property("menu").value<QObject*>();
        QVERIFY(menu);

        QVERIFY(clickThroughServer(centreOnScreen(*title)));
        AERLO_TRY_VERIFY(isOpen(*menu));
        if (closedBy == "escape") {
            QTest::keyClick(shown, Qt::Key_Escape);
        } else if (closedBy == "title") {
            QVERIFY(clickThroughServer(centreOnScreen(*title)));
        } else if (closedBy == "bar") {
            // The empty end of the bar.
            QVERIFY(clickThroughServer(onScreen(*bar, {bar->width() - 10, bar->height() / 2})));
        } else {
            QQuickItem* helpCentre = nullptr;
            QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, helpCentre), Q_ARG(int, 0)));
            QVERIFY(helpCentre);
            QVERIFY(QQuickTest::qWaitForPolish(shown, eventWaitMs));
            QVERIFY(clickThroughServer(centreOnScreen(*helpCentre)));
            AERLO_TRY_COMPARE(fixture.openedUrls.size(), 1);
        }
        AERLO_TRY_VERIFY(!menu->property("visible").toBool());

        QVERIFY(clickThroughServer(centreOnScreen(*title)));
        AERLO_TRY_VERIFY2(isOpen(*menu), "the click on the title after the menu closed opened nothing");
        QVERIFY(clickThroughServer(centreOnScreen(*title)));
        AERLO_TRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(clickThroughServer(centreOnScreen(*title)));
        AERLO_TRY_VERIFY(isOpen(*menu));
    }
};

QTEST_MAIN(MenusUnderWindowManagerTest)
#include "MenusUnderWindowManagerTest.moc"
