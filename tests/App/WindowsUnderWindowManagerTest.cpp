// The windows as a desktop shows them: on a virtual display under openbox (tests/Support/with-window-manager),
// which holds a window to the size limits it was given. The main window's height follows the panel as it
// changes, the window manager agreeing, with every fan row inside it; the windows open on the screen and a window
// that grows stays on it, its frame included. What's New after an update opens over the main window.

#include "App/AppLaunch.h"
#include "App/LaunchActions.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Screenshot.h"
#include "Support/EventWait.h"
#include "Support/ServerWindows.h"
#include "Support/SimulatedMac.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

void collectNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name && item->isVisible()) found.append(item);
    for (auto* child : item->childItems()) collectNamed(child, name, found);
}

QList<QQuickItem*> visibleItems(QQuickWindow& window, const QString& name) {
    QCoreApplication::processEvents();
    QList<QQuickItem*> found;
    collectNamed(window.contentItem(), name, found);
    return found;
}

// The item lies wholly inside the window, as the window manager sized it.
bool insideWindow(QQuickItem& item, QQuickWindow& window) {
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    return box.top() >= 0 && box.bottom() <= window.height() + 0.5 && box.left() >= 0 &&
           box.right() <= window.width() + 0.5;
}

// The window with its frame lies on its screen, clear of the desktop's panels.
bool onScreen(QQuickWindow& window) {
    return window.screen() && window.screen()->availableGeometry().contains(window.frameGeometry());
}

QString frameText(QQuickWindow& window) {
    const QRect frame = window.frameGeometry();
    return QStringLiteral("frame %1,%2 %3x%4, window %5,%6 %7x%8")
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height());
}

QQuickWindow* shownWindow(const QString& name) {
    for (auto* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == name && window->isVisible()) return qobject_cast<QQuickWindow*>(window);
    return nullptr;
}

int fittedHeight(QQuickWindow& window) { return window.property("fittedHeight").toInt(); }

QString rowsText(QQuickWindow& window, std::size_t fans) {
    QStringList rows;
    for (auto* row : visibleItems(window, "fanSlider")) {
        const QRectF box = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        rows << QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    }
    return QStringLiteral("%1 fans; window %2x%3, fitted %4; rows %5")
        .arg(fans).arg(window.width()).arg(window.height()).arg(fittedHeight(window)).arg(rows.join("; "));
}

// Runs the event loop until `state` holds, at most `turns` times round: a bound on the work the app is given,
// which a busy machine stretches in time but not in turns.
bool turnsUntil(const std::function<bool()>& state, int turns = 500) {
    for (int turn = 0; turn < turns && !state(); ++turn) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return state();
}

} // namespace

class WindowsUnderWindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    std::unique_ptr<AppFixture> fixture;

    // The All Fans row's button that opens and closes the per-fan rows, clicked as a user would.
    static void clickDisclosure(QQuickWindow& window) {
        const auto found = visibleItems(window, "disclosure");
        QVERIFY(found.size() == 1);
        const QPointF centre = found[0]->mapToScene(QPointF(found[0]->width() / 2, found[0]->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>();
    }
    void cleanupTestCase() {
        fixture.reset();
        mac.reset();
    }

    // Opened while the SMC cannot be read, the window shows the error and no fans; then the fans come.
    void mainWindowFollowsThePanel() {
        mac->fault("serviceAbsent");
        fixture.reset(); // its home ends before the next one is made
        fixture = std::make_unique<AppFixture>();
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture->defaults.set("showIndividualFans", true);
        fixture->app().launch();
        auto& model = fixture->app().model();
        auto* window = fixture->app().windows().window("main");
        QVERIFY(window);
        AERLO_TRY_VERIFY(window->isExposed());
        AERLO_TRY_VERIFY(model.hasLoaded() && model.errorMessage());
        AERLO_TRY_VERIFY(visibleItems(*window, "noFans").size() == 1 &&
                         insideWindow(*visibleItems(*window, "noFans")[0], *window));
        AERLO_TRY_COMPARE(window->height(), fittedHeight(*window));
        const int withoutFans = window->height();
        saveScreenshot(*window, "wm-main-window-without-fans");

        // Standing on the bottom edge of the screen, frame and all, the window has to move up as it grows; the
        // frame's bottom border reaches past the edge when only the window itself is kept on the screen.
        AERLO_TRY_VERIFY(window->frameMargins().bottom() > 0);
        const int bottom = window->screen()->availableGeometry().bottom();
        window->setY(bottom + 1 - window->height() - window->frameMargins().bottom());
        AERLO_TRY_COMPARE(window->frameGeometry().bottom(), bottom);

        mac->fault("serviceAbsent", {}, false);
        AERLO_TRY_VERIFY(!model.fans().empty() && !model.errorMessage());
        // The panel lays its new rows out when it next draws, which on a busy machine can come after the model
        // has its fans: the window is looked at once the panel has grown by them.
        AERLO_TRY_VERIFY2(fittedHeight(*window) > withoutFans + 100,
                          qPrintable(QString::number(fittedHeight(*window))));
        // The rows take their places when the panel is next polished, which can come after the window took its
        // new height.
        const auto fansInside = [&] {
            const auto rows = visibleItems(*window, "fanSlider");
            return rows.size() == qsizetype(model.fans().size()) && window->height() == fittedHeight(*window) &&
                   std::all_of(rows.begin(), rows.end(), [&](QQuickItem* row) { return insideWindow(*row, *window); });
        };
        QVERIFY2(turnsUntil(fansInside), qPrintable(rowsText(*window, model.fans().size())));
        AERLO_TRY_VERIFY2(onScreen(*window), qPrintable(frameText(*window)));
        saveScreenshot(*window, "wm-main-window-fans");

        // Closing the per-fan rows shrinks the window; opening them grows it again.
        const int withRows = window->height();
        clickDisclosure(*window);
        AERLO_TRY_VERIFY(window->height() < withRows);
        AERLO_TRY_COMPARE(window->height(), fittedHeight(*window));
        clickDisclosure(*window);
        AERLO_TRY_COMPARE(window->height(), withRows);
        AERLO_TRY_VERIFY2(onScreen(*window), qPrintable(frameText(*window)));
    }

    void settingsWindowOpensOnScreen() {
        fixture->app().windows().open("settings");
        auto* window = fixture->app().windows().window("settings");
        QVERIFY(window);
        AERLO_TRY_VERIFY(window->isExposed());
        AERLO_TRY_COMPARE(window->height(), fittedHeight(*window));
        AERLO_TRY_VERIFY2(onScreen(*window), qPrintable(frameText(*window)));
        saveScreenshot(*window, "wm-settings-window");
    }

    // Opened at start, What's New waits for the window manager to place the main window, then stands centred
    // over it as it does when opened from the Updates row, not in the screen's corner where the main window was
    // before it was placed. Started from the tray, as on a desktop that has one, the launch task opens the main
    // window itself and asks for the notes at once.
    void whatsNewAtStartOpensOverTheMainWindow() {
        fixture.reset();
        fixture = std::make_unique<AppFixture>();
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture->app().launchActions().shouldShowReleaseNotes = [] { return true; };
        fixture->app().runLaunchTask();
        auto* main = fixture->app().windows().window("main");
        QVERIFY(main);
        AERLO_TRY_VERIFY(shownWindow("whatsNewWindow"));
        auto* sheet = shownWindow("whatsNewWindow");
        AERLO_TRY_VERIFY(main->isExposed() && sheet->isExposed());
        // The sheet is measured once the window manager has framed it.
        AERLO_TRY_VERIFY(sheet->frameMargins().top() > 0);
        const QRect over = main->frameGeometry();
        const QRect placed = sheet->frameGeometry();
        const QString where = QStringLiteral("What's New %1; main window %2")
                                  .arg(frameText(*sheet), frameText(*main));
        QVERIFY2(onScreen(*sheet), qPrintable(where));
        QVERIFY2(std::abs(placed.center().x() - over.center().x()) <= 2, qPrintable(where));
        QVERIFY2(placed.contains(over.center()), qPrintable(where));
        saveScreenshot(*sheet, "wm-whats-new-at-start");

        // A sheet as the others are: 780 × 600, modal to the main window, in neither the taskbar nor the pager;
        // Escape closes it.
        QCOMPARE(sheet->transientParent(), static_cast<QWindow*>(main));
        QCOMPARE(serverGeometry(*sheet).size(), QSize(780, 600));
        for (const char* state : {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            AERLO_TRY_VERIFY2(std::ranges::count(windowStates(*sheet), std::string(state)) == 1, state);
        AERLO_TRY_VERIFY(sheet->isActive());
        QTest::keyClick(sheet, Qt::Key_Escape);
        AERLO_TRY_VERIFY(!sheet->isVisible());
        QVERIFY(!fixture->app().model().presentsReleaseNotes());
    }
};

QTEST_MAIN(WindowsUnderWindowManagerTest)
#include "WindowsUnderWindowManagerTest.moc"
