// The taskbar presence ("Show in Taskbar") as a taskbar reads it: on a virtual display under openbox
// (tests/Support/with-window-manager) beside a tint2 panel, every window of the app carries the taskbar and pager
// exclusions in its _NET_WM_STATE, as the X server holds it, while the presence is off, from launch on, and none
// while it is on; switched live, shown windows follow at once and hidden ones as they show again. Sheets stay out
// either way.

#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/FanModel.h"
#include "Support/EventWait.h"
#include "Support/ServerWindows.h"
#include "Support/Tint2Panel.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>
#include <algorithm>
#include <cstring>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

constexpr const char* exclusions[] = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

// Out: both exclusions; in: neither.
bool excluded(QWindow& window, bool out) {
    const auto states = windowStates(window);
    return std::ranges::all_of(exclusions, [&](const char* name) {
        return std::ranges::count(states, std::string(name)) == (out ? 1 : 0);
    });
}

QString statesText(const QList<QWindow*>& windows) {
    QStringList lines;
    for (auto* window : windows) {
        QStringList names;
        for (const auto& name : windowStates(*window)) names << QString::fromStdString(name);
        lines << QStringLiteral("%1: %2").arg(window->title(), names.join(u' '));
    }
    return lines.join(QStringLiteral("; "));
}

QQuickWindow* shownWindow(const QString& name) {
    for (auto* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == name && window->isExposed()) return qobject_cast<QQuickWindow*>(window);
    return nullptr;
}

} // namespace

class TaskbarUnderWindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture;
    std::unique_ptr<Tint2Panel> panel;

    AerloApp& app() { return fixture->app(); }

    // The app's window `id`, opened and shown. The updater's window is opened as the app opens it, by a check the
    // user asks for: opened on its own, the end of the check the app schedules at launch closes it again.
    QWindow* opened(const char* id) {
        if (std::strcmp(id, "updates") == 0) app().commands().checkForUpdates();
        else app().windows().open(id);
        auto* window = app().windows().window(id);
        if (!window && !QTest::qWaitFor([&] { return (window = app().windows().window(id)); }, eventWaitMs))
            return nullptr;
        if (QTest::qWaitFor([&] { return window->isExposed(); }, eventWaitMs)) return window;
        qWarning("%s never showed: %s", id, qPrintable(standingText(*window)));
        return nullptr;
    }

    static void requireExcluded(const QList<QWindow*>& windows, bool out) {
        AERLO_TRY_VERIFY2(std::ranges::all_of(windows, [&](QWindow* window) { return excluded(*window, out); }),
                          qPrintable(QStringLiteral("%1 the taskbar: %2")
                                         .arg(out ? QStringLiteral("expected out of") : QStringLiteral("expected in"),
                                              statesText(windows))));
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QVERIFY2(Tint2Panel::installed(), "tint2, the taskbar, is installed by scripts/setup-deps");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        fixture = std::make_unique<AppFixture>();
        panel = std::make_unique<Tint2Panel>(fixture->home.path());
        QVERIFY(panel->start());
    }
    void cleanupTestCase() {
        panel.reset();
        fixture.reset();
    }

    void everyWindowFollowsThePresence() {
        // Off as the app starts: the window it opens is out from its first showing, and so is each opened then.
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture->defaults.set("showsDockIcon", false);
        app().launch();
        auto* main = app().windows().window("main");
        QVERIFY(main);
        AERLO_TRY_VERIFY(main->isExposed());
        auto* settings = opened("settings");
        auto* onboarding = opened("onboarding");
        QVERIFY(settings && onboarding);
        app().model().setPresentsReleaseNotes(true);
        QQuickWindow* whatsNew = nullptr;
        AERLO_TRY_VERIFY((whatsNew = shownWindow("whatsNewWindow")));
        requireExcluded({main, settings, onboarding, whatsNew}, true);
        if (QTest::currentTestFailed()) return;

        // Turned on live: the shown windows come in at once; Settings, hidden meanwhile, comes in as it shows
        // again, and the updater, made only now, from its first showing. The sheet stays out.
        app().windows().close("settings");
        AERLO_TRY_VERIFY(!settings->isVisible());
        app().model().setShowsDockIcon(true);
        requireExcluded({main, onboarding}, false);
        if (QTest::currentTestFailed()) return;
        QVERIFY(opened("settings"));
        auto* updates = opened("updates");
        QVERIFY(updates);
        requireExcluded({main, onboarding, settings, updates}, false);
        requireExcluded({whatsNew}, true);
        if (QTest::currentTestFailed()) return;

        // Off again live: the same the other way, the updater hidden while it is switched.
        app().windows().close("updates");
        AERLO_TRY_VERIFY(!updates->isVisible());
        app().model().setShowsDockIcon(false);
        requireExcluded({main, onboarding, settings, whatsNew}, true);
        if (QTest::currentTestFailed()) return;
        QVERIFY(opened("updates"));
        requireExcluded({main, onboarding, settings, updates, whatsNew}, true);
    }
};

QTEST_MAIN(TaskbarUnderWindowManagerTest)
#include "TaskbarUnderWindowManagerTest.moc"
