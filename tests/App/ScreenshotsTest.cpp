/*
 * Runs the whole app against a simulated Mac and saves a picture of each window it visits. The Mac
 * is built and put to work before the app launches, and the setup waits for fans and a
 * temperature, so the pictures hold real readings. The test slots then share that one running app,
 * and each fails if its picture shows nothing.
 */
#include "App/AppLaunch.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Screenshot.h"
#include "Support/EventWait.h"
#include "Support/SimulatedMac.h"

#include <QSGRendererInterface>
#include <QtTest>

using namespace aerlo;
using namespace aerlo::testing;

// Every window and the menu-bar panel, rendered on the simulated Mac warmed up by some work, saved under
// <build>/screenshots for anyone to look at.
class ScreenshotsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    std::unique_ptr<AppFixture> fixture;

private slots:
    void initTestCase() {
        // Qt Quick takes the graphics API before the first window is made, so this has to precede
        // the fixture's launch.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>();
        mac->setWorkload(0.7, 0.2);
        mac->step(300);
        fixture = std::make_unique<AppFixture>();
        // Set before the launch, because mainWindow() expects the main window to be up already and
        // doesn't open it.
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture->app().launch();
        auto& model = fixture->app().model();
        AERLO_TRY_VERIFY(model.hasLoaded() && !model.fans().empty());
        // The readout too, which takes a few passes of the estimator.
        AERLO_TRY_VERIFY(model.currentTemperature().has_value());
    }
    void cleanupTestCase() {
        // The app goes before the simulated Mac it reads from.
        fixture.reset();
        mac.reset();
    }

    void mainWindow() {
        auto* window = fixture->app().windows().window("main");
        QVERIFY(window && window->isVisible());
        QVERIFY(showsSomething(saveScreenshot(*window, "main-window")));
    }

    void menuBarPanel() {
        auto* panel = fixture->app().menuBarExtra().panel();
        QVERIFY(panel);
        panel->show();
        QVERIFY(showsSomething(saveScreenshot(*panel, "menu-bar-panel")));
        panel->hide();
    }

    void settingsWindow() {
        fixture->app().windows().open("settings");
        auto* window = fixture->app().windows().window("settings");
        QVERIFY(window);
        QVERIFY(showsSomething(saveScreenshot(*window, "settings-window")));
    }

    void onboardingWindow() {
        fixture->app().windows().open("onboarding");
        auto* window = fixture->app().windows().window("onboarding");
        QVERIFY(window);
        QVERIFY(showsSomething(saveScreenshot(*window, "onboarding-window")));
    }
};

QTEST_MAIN(ScreenshotsTest)
#include "ScreenshotsTest.moc"
