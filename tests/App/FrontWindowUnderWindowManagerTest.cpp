// A window the app brings forward ends in front of its other windows and active, as the X server holds it under
// a window manager (tests/Support/with-window-manager): the stacking order and the active window are read from
// the root window's _NET_CLIENT_LIST_STACKING and _NET_ACTIVE_WINDOW, which openbox keeps.

#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/LaunchActions.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The windows a property of the root window names, as the X server has it now.
std::vector<xcb_window_t> rootWindows(const char* property) {
    auto* atom = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(property)), property), nullptr);
    if (!atom) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    auto* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    std::free(atom);
    std::vector<xcb_window_t> windows;
    if (reply && reply->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        windows.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return windows;
}

// The stacking order (bottom to top) and the active window, by the app's window names.
QString deskText(const QList<QPair<QString, QQuickWindow*>>& named) {
    const auto name = [&](xcb_window_t id) {
        for (const auto& [text, window] : named)
            if (xcb_window_t(window->winId()) == id) return text;
        return QString::number(id, 16);
    };
    QStringList stacking;
    for (const auto id : rootWindows("_NET_CLIENT_LIST_STACKING")) stacking << name(id);
    const auto active = rootWindows("_NET_ACTIVE_WINDOW");
    return QStringLiteral("stacking (bottom to top) %1; active %2")
        .arg(stacking.join(", "), active.empty() ? QStringLiteral("none") : name(active.front()));
}

// `front` stands above `behind` and is the active window, for the window manager and for the app alike.
bool inFront(QQuickWindow& front, QQuickWindow& behind) {
    const auto stacking = rootWindows("_NET_CLIENT_LIST_STACKING");
    const auto at = [&](QQuickWindow& window) {
        return std::find(stacking.begin(), stacking.end(), xcb_window_t(window.winId())) - stacking.begin();
    };
    const auto active = rootWindows("_NET_ACTIVE_WINDOW");
    return at(front) < qsizetype(stacking.size()) && at(behind) < at(front) && active.size() == 1 &&
           active.front() == xcb_window_t(front.winId()) && front.isActive() && !behind.isActive();
}

} // namespace

class FrontWindowUnderWindowManagerTest : public QObject {
    Q_OBJECT

    ScopedEnvironment onboardingUnasked = ScopedEnvironment::unset(appLaunch::showOnboardingVariable);
    std::unique_ptr<AppFixture> fixture;

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    void cleanup() { fixture.reset(); }

    // The main window comes forward from behind Settings with the error line when no browser took the page chosen
    // from Settings' Help menu, and when Settings asks for it; Settings comes forward from behind the main window
    // at the fan-check answer's health page.
    void theWindowBroughtForwardEndsInFrontAndActive_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("forward");
        QTest::newRow("no browser for a page of the Help menu") << "noBrowser" << "main";
        QTest::newRow("Settings asks for the main window") << "settingsAsks" << "main";
        QTest::newRow("the fan-check answer") << "fanCheck" << "settings";
    }
    void theWindowBroughtForwardEndsInFrontAndActive() {
        QFETCH(QString, way);
        QFETCH(QString, forward);
        fixture = std::make_unique<AppFixture>();
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture->browserOpens = false;
        auto& app = fixture->app();
        app.launch();
        app.windows().open("settings");
        auto* main = app.windows().window("main");
        auto* settings = app.windows().window("settings");
        QVERIFY(main && settings);
        auto* front = forward == "main" ? main : settings;
        auto* behind = front == main ? settings : main;
        const QList<QPair<QString, QQuickWindow*>> named{{"main", main}, {"settings", settings}};
        // Settings, opened last, is in front once the window manager has mapped it; the window to come forward
        // is put behind the other only then.
        AERLO_TRY_VERIFY2(inFront(*settings, *main), qPrintable(deskText(named)));
        if (behind == main) {
            app.windows().open("main");
            AERLO_TRY_VERIFY2(inFront(*main, *settings), qPrintable(deskText(named)));
        }

        if (way == "noBrowser") {
            app.commands().openWebPage(1);
            QCOMPARE(app.model().errorMessage(),
                     std::optional<std::string>(
                         "No web browser could open https://www.mellorin.com/aerlo/legal/privacy-policy.html."));
        } else if (way == "settingsAsks") {
            app.settings().openWindow("main");
        } else {
            app.launchActions().openHealth();
        }
        AERLO_TRY_VERIFY2(inFront(*front, *behind), qPrintable(deskText(named)));
    }
};

QTEST_MAIN(FrontWindowUnderWindowManagerTest)
#include "FrontWindowUnderWindowManagerTest.moc"
