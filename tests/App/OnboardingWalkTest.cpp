// A first start on a fresh settings folder, walked as a user walks it: the real app on the simulated Mac, its
// helper installed from the helper page (in session mode the daemon is this program, started with "--daemon"),
// the sharing choice and the last page, which records the end and swaps the windows. Each page is saved, light
// and dark, under <build>/screenshots/onboarding/.

#include "App/AppLaunch.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Helper/HelperService.h"
#include "Screenshot.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Views/Onboarding/OnboardingPresenter.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QtTest>
#include <algorithm>
#include <cstring>

using namespace aerlo;
using namespace aerlo::testing;

class OnboardingWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    std::unique_ptr<AppFixture> fixture;
    std::unique_ptr<ScopedEnvironment> helperSocket;
    QQuickWindow* window = nullptr;
    std::vector<FanModel::HelperStatus> statuses;

    FanModel& model() { return fixture->app().model(); }
    OnboardingPresenter& presenter() { return fixture->app().onboarding(); }

    // By the items' own tree, which holds what repeaters and loaders made too.
    static QQuickItem* findIn(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name)) return found;
        return nullptr;
    }
    QQuickItem* find(const char* name) { return findIn(window->contentItem(), QLatin1String(name)); }
    bool isVisible(const char* name) {
        QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    bool isEnabled(const char* name) {
        QQuickItem* item = find(name);
        return item && item->isEnabled();
    }

    // Every element in place: each reveal at its end (one still in its delay has not begun), below `item`.
    static bool revealsEnded(QQuickItem* item) {
        if (QByteArray(item->metaObject()->className()).startsWith("Reveal")) {
            const double end = item->property("isShown").toBool() ? 1 : 0;
            if (item->property("progress").toDouble() != end) return false;
        }
        const auto children = item->childItems();
        return std::all_of(children.begin(), children.end(), revealsEnded);
    }
    // The pages have stopped moving (a page that is leaving still has its own buttons) and their elements are in
    // place: what a picture or a click needs, however long the machine takes to play them.
    bool settled() {
        QQuickItem* pages = find("pages");
        return pages && !pages->property("busy").toBool() && revealsEnded(window->contentItem());
    }

    // Whether a click could reach the item: it is shown and enabled, and nothing moves under the mouse.
    bool clickable(const char* name) { return settled() && isVisible(name) && isEnabled(name); }

    // A click in the middle of the item, as the mouse gives it, once it can take one.
    bool press(const char* name) {
        if (!QTest::qWaitFor([&] { return clickable(name); }, aerlo::testing::eventWaitMs)) return false;
        QQuickItem* item = find(name);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    void shoot(const QString& page) {
        // The entrances play out first.
        AERLO_TRY_VERIFY(settled());
        for (bool dark : {false, true}) {
            QQmlExpression pin(qmlContext(find("onboardingContent")), window,
                               dark ? "Theme.dark = true" : "Theme.dark = false");
            pin.evaluate();
            QVERIFY2(!pin.hasError(), qPrintable(pin.error().toString()));
            QTest::qWait(200);
            const QString name = QStringLiteral("onboarding/%1-%2").arg(page, dark ? "dark" : "light");
            QVERIFY2(showsSomething(saveScreenshot(*window, name)), qPrintable(name));
        }
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(screenshotFolder() + "/onboarding");
        mac = std::make_unique<SimulatedMac>();
        fixture = std::make_unique<AppFixture>();
        fixture->helperProgram = QCoreApplication::applicationFilePath().toStdString();
        // A desktop with a tray, where the placement is a choice.
        fixture->hasTray = true;
        // The daemon listens where the app's helper client looks.
        helperSocket = std::make_unique<ScopedEnvironment>("AERLO_HELPER_SOCKET",
                                                           (fixture->home.path() / "helper.sock").string());
        connect(&model(), &FanModel::helperStatusChanged, this, [this] { statuses.push_back(model().helperStatus()); });
    }
    void cleanupTestCase() {
        window = nullptr;
        fixture.reset();
        helperSocket.reset();
        mac.reset();
    }

    void aFreshStartWalksToTheMainWindowWithAWorkingHelper() {
        QVERIFY(appLaunch::showsOnboarding(fixture->defaults));
        fixture->app().launch();
        window = fixture->app().windows().window("onboarding");
        QVERIFY(window && window->isVisible());
        QVERIFY(!fixture->app().windows().isShown("main"));
        QVERIFY(QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
        QVERIFY(window->flags() & Qt::FramelessWindowHint);
        QCOMPARE(window->size(), QSize(460, 560));

        QCOMPARE(presenter().page(), 0);
        QVERIFY(find("mainButton"));
        QVERIFY(!isVisible("back"));
        shoot("welcome");
        QTest::keyClick(window, Qt::Key_Return);
        AERLO_TRY_COMPARE(presenter().page(), 1);
        shoot("modes");
        QVERIFY(press("mainButton"));
        AERLO_TRY_COMPARE(presenter().page(), 2);

        // The helper page: nothing installed yet, so the flow waits and Return does nothing.
        AERLO_TRY_COMPARE(model().helperStatus(), FanModel::HelperStatus::notInstalled);
        AERLO_TRY_VERIFY(isVisible("mainButton") && !isEnabled("mainButton"));
        shoot("helper-not-installed");
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(presenter().page(), 2);
        QVERIFY(press("back"));
        AERLO_TRY_COMPARE(presenter().page(), 1);
        QVERIFY(press("mainButton"));
        AERLO_TRY_COMPARE(presenter().page(), 2);

        statuses.clear();
        QVERIFY(press("helperButton"));
        AERLO_TRY_VERIFY2(model().helperStatus() == FanModel::HelperStatus::ready,
                          model().errorMessage().value_or("no error").c_str());
        QVERIFY(std::find(statuses.begin(), statuses.end(), FanModel::HelperStatus::installing) != statuses.end());
        QCOMPARE(statuses.back(), FanModel::HelperStatus::ready);
        AERLO_TRY_VERIFY(isEnabled("mainButton"));
        AERLO_TRY_VERIFY(!isVisible("helperButton"));
        // The helper really runs the fans: the simulated Mac's fans answer it.
        AERLO_TRY_VERIFY(!model().fans().empty());
        shoot("helper-ready");
        QVERIFY(press("mainButton"));
        AERLO_TRY_COMPARE(presenter().page(), 3);

        shoot("sharing");
        // The privacy page with no browser to open it: said on this page at once, not later in the main window.
        fixture->browserOpens = false;
        QVERIFY(press("privacyLink"));
        AERLO_TRY_VERIFY(isVisible("browserFailure"));
        QCOMPARE(find("browserFailureText")->property("text").toString(),
                 "No web browser could open https://www.mellorin.com/aerlo/legal/privacy-policy.html.");
        QVERIFY(model().errorMessage().value_or("").find("No web browser") == std::string::npos);
        QVERIFY(!fixture->app().windows().isShown("main"));
        fixture->browserOpens = true;
        QVERIFY(press("continueWithoutSharing"));
        AERLO_TRY_COMPARE(presenter().page(), 4);
        QCOMPARE(fixture->defaults.boolean("sharesAnalytics"), std::optional(false));
        QCOMPARE(fixture->defaults.boolean("sharesImprovementData"), std::optional(false));
        QVERIFY(!model().sharing().sharesAnalytics() && !model().sharing().sharesImprovementData());
        QVERIFY(press("back"));
        AERLO_TRY_COMPARE(presenter().page(), 3);
        QVERIFY(press("mainButton"));
        AERLO_TRY_COMPARE(presenter().page(), 4);
        QCOMPARE(fixture->defaults.boolean("sharesAnalytics"), std::optional(true));
        QCOMPARE(fixture->defaults.boolean("sharesImprovementData"), std::optional(true));
        QVERIFY(model().sharing().sharesAnalytics() && model().sharing().sharesImprovementData());

        shoot("preferences");
        QVERIFY(press("placementPicker_2"));
        AERLO_TRY_VERIFY(!model().showsMenuBarIcon() && model().showsDockIcon());
        QVERIFY(press("placementPicker_0"));
        AERLO_TRY_VERIFY(model().showsMenuBarIcon() && model().showsDockIcon());
        QVERIFY(press("unitPicker_1"));
        AERLO_TRY_COMPARE(model().temperatureUnit(), TemperatureUnit::fahrenheit);

        QVERIFY(fixture->defaults.boolean(appLaunch::hasCompletedOnboardingKey) != std::optional(true));
        QVERIFY(press("mainButton"));
        AERLO_TRY_VERIFY(fixture->app().windows().isShown("main"));
        AERLO_TRY_VERIFY(!window->isVisible());
        QCOMPARE(fixture->defaults.boolean(appLaunch::hasCompletedOnboardingKey), std::optional(true));
        QVERIFY(!appLaunch::showsOnboarding(fixture->defaults));

        // Opened again (About's replay), the flow starts over at the welcome page.
        fixture->app().windows().open("onboarding");
        AERLO_TRY_VERIFY(window->isVisible());
        AERLO_TRY_COMPARE(presenter().page(), 0);
        AERLO_TRY_VERIFY(find("mainButton") && find("mainButton")->property("text").toString() == "Get Started");
    }
};

int main(int argc, char** argv) {
    // The helper the app installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    QApplication app(argc, argv);
    OnboardingWalkTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "OnboardingWalkTest.moc"
