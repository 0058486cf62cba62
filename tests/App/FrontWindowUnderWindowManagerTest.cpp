// A window the app brings forward ends in front of its other windows and active, as the X server holds it under
// a window manager (tests/Support/with-window-manager): the stacking order and the active window are read from
// the root window's _NET_CLIENT_LIST_STACKING and _NET_ACTIVE_WINDOW, which openbox keeps. A window made active
// behind its sheet hands the keyboard to the sheet, a sheet closing hands it to the sheet below, and the menus'
// shortcuts work from a sheet. A click outside the slot editor's popover closes the popover.

#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/LaunchActions.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/FanModel.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ServerClicks.h"
#include "Support/ServerWindows.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuickTest/quicktest.h>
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
QString deskText(const QList<QPair<QString, QWindow*>>& named) {
    const auto name = [&](xcb_window_t id) {
        for (const auto& [text, window] : named)
            if (xcb_window_t(window->winId()) == id) return text;
        return QString::number(id, 16);
    };
    QStringList stacking;
    for (const auto id : rootWindows("_NET_CLIENT_LIST_STACKING")) stacking << name(id);
    const auto active = rootWindows("_NET_ACTIVE_WINDOW");
    const auto* focus = QGuiApplication::focusWindow();
    return QStringLiteral("stacking (bottom to top) %1; active %2; the app's focus %3")
        .arg(stacking.join(", "), active.empty() ? QStringLiteral("none") : name(active.front()),
             focus ? name(xcb_window_t(focus->winId())) : QStringLiteral("none"));
}

// `front` stands above `behind` and is the active window, for the window manager and for the app alike.
bool inFront(QWindow& front, QWindow& behind) {
    const auto stacking = rootWindows("_NET_CLIENT_LIST_STACKING");
    const auto at = [&](QWindow& window) {
        return std::find(stacking.begin(), stacking.end(), xcb_window_t(window.winId())) - stacking.begin();
    };
    const auto active = rootWindows("_NET_ACTIVE_WINDOW");
    return at(front) < qsizetype(stacking.size()) && at(behind) < at(front) && active.size() == 1 &&
           active.front() == xcb_window_t(front.winId()) && front.isActive() && !behind.isActive();
}

// Asks the window manager to make `window` active as a taskbar or a pager does, for the user.
void activateAsTaskbar(QWindow& window) {
    const char* name = "_NET_ACTIVE_WINDOW";
    auto* atom = xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(name)), name),
                                       nullptr);
    QVERIFY(atom);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = atom->atom;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    xcb_send_event(connection(), 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

// Raises `window` and gives it the keyboard, as the window manager does when the user clicks it.
void focusAsAClick(QWindow& window) {
    window.raise();
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(connection());
}

// `window` has the keyboard: the window manager's active window and the app's focus window.
bool hasKeyboard(QWindow& window) {
    const auto active = rootWindows("_NET_ACTIVE_WINDOW");
    return active.size() == 1 && active.front() == xcb_window_t(window.winId()) &&
           QGuiApplication::focusWindow() == &window;
}

// The window manager holds `window`: it lists it among its windows.
bool managed(QWindow& window) {
    const auto listed = rootWindows("_NET_CLIENT_LIST");
    return std::find(listed.begin(), listed.end(), xcb_window_t(window.winId())) != listed.end();
}

// Where a point of an item stands on the screen, by its window's place on the X server.
QPoint onScreen(QQuickItem& item, QPointF point) {
    return serverGeometry(*item.window()).topLeft() + item.mapToScene(point).toPoint();
}

// A sheet's own window, once the window manager has it on screen.
QQuickWindow* shownSheet(QQuickWindow& over, const char* name) {
    auto* sheet = over.findChild<QObject*>(name);
    auto* window = sheet ? sheet->property("sheetWindow").value<QQuickWindow*>() : nullptr;
    return window && window->isExposed() ? window : nullptr;
}

} // namespace

class FrontWindowUnderWindowManagerTest : public QObject {
    Q_OBJECT

    ScopedEnvironment onboardingUnasked = ScopedEnvironment::unset(appLaunch::showOnboardingVariable);
    std::unique_ptr<AppFixture> fixture;

    // The app launched, and Settings opened once the window manager has made the main window active: opened
    // sooner, Settings could end behind the main window mapped after it.
    void launchWithSettings() {
        fixture.reset(); // its home ends before the next one is made
        fixture = std::make_unique<AppFixture>();
        fixture->defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        auto& app = fixture->app();
        app.launch();
        auto* main = app.windows().window("main");
        QVERIFY(main);
        AERLO_TRY_VERIFY(hasKeyboard(*main));
        app.windows().open("settings");
    }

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
        QTest::newRow("About Aerlo over Detected Sensors") << "aboutOverSheet" << "settings";
        QTest::newRow("About Aerlo over Detected Sensors opened behind the main window")
            << "aboutOverSheetBehind" << "settings";
    }
    void theWindowBroughtForwardEndsInFrontAndActive() {
        QFETCH(QString, way);
        QFETCH(QString, forward);
        launchWithSettings();
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        fixture->browserOpens = false;
        auto* main = app.windows().window("main");
        auto* settings = app.windows().window("settings");
        QVERIFY(main && settings);
        auto* front = forward == "main" ? main : settings;
        auto* behind = front == main ? settings : main;
        const QList<QPair<QString, QWindow*>> named{{"main", main}, {"settings", settings}};
        // Settings, opened last, is in front once the window manager has mapped it; the window to come forward
        // is put behind the other only then.
        AERLO_TRY_VERIFY2(inFront(*settings, *main), qPrintable(deskText(named)));
        // The main window comes forward before the Detected Sensors sheet opens, or after.
        const bool mainFirst = way == "aboutOverSheetBehind";
        const auto bringMainForward = [&] {
            app.windows().open("main");
            AERLO_TRY_VERIFY2(inFront(*main, *settings), qPrintable(deskText(named)));
        };
        if (behind == main && mainFirst) bringMainForward();
        if (QTest::currentTestFailed()) return;
        if (way.startsWith("aboutOverSheet")) {
            // The Detected Sensors sheet goes with its page as About shows.
            app.commands().diagnose();
            QObject* sensors = nullptr;
            AERLO_TRY_VERIFY((sensors = settings->findChild<QObject*>("keySheet")));
            QMetaObject::invokeMethod(sensors, "open");
            QQuickWindow* sheet = nullptr;
            AERLO_TRY_VERIFY((sheet = shownSheet(*settings, "keySheet")));
            AERLO_TRY_VERIFY2(hasKeyboard(*sheet), qPrintable(deskText(named)));
        }
        if (behind == main && !mainFirst) bringMainForward();
        if (QTest::currentTestFailed()) return;

        if (way == "noBrowser") {
            app.commands().openWebPage(1);
            QCOMPARE(app.model().errorMessage(),
                     std::optional<std::string>(
                         "No web browser could open https://www.mellorin.com/aerlo/legal/privacy-policy.html."));
        } else if (way == "settingsAsks") {
            app.settings().openWindow("main");
        } else if (way.startsWith("aboutOverSheet")) {
            app.commands().about();
        } else {
            app.launchActions().openHealth();
        }
        AERLO_TRY_VERIFY2(inFront(*front, *behind), qPrintable(deskText(named)));
    }
    // Made active behind its sheet (a click, the app brought forward as a second start does, or the taskbar), Settings
    // hands the keyboard to the sheet: Escape cancels the uninstall sheet's question, Return closes its failure.
    // Of two sheets, the top one takes the keys: the uninstall sheet opened from the main window over the
    // calibration sheet. As it closes, the keyboard goes to the calibration sheet, whose Escape then closes it
    // and hands the keyboard to Settings.
    void theKeyboardGoesToTheSheetOfAnActivatedWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("twoSheets");
        QTest::newRow("Escape, a click") << "click" << int(Qt::Key_Escape) << false;
        QTest::newRow("Return, a click") << "click" << int(Qt::Key_Return) << false;
        QTest::newRow("Escape, the app brought forward") << "app" << int(Qt::Key_Escape) << false;
        QTest::newRow("Return, the app brought forward") << "app" << int(Qt::Key_Return) << false;
        QTest::newRow("Escape, the taskbar") << "taskbar" << int(Qt::Key_Escape) << false;
        QTest::newRow("Return, the taskbar") << "taskbar" << int(Qt::Key_Return) << false;
        QTest::newRow("Escape, over the calibration sheet from the main window") << "none" << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape, over the calibration sheet, a click") << "click" << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape, over the calibration sheet, the taskbar") << "taskbar" << int(Qt::Key_Escape) << true;
    }
    void theKeyboardGoesToTheSheetOfAnActivatedWindow() {
        QFETCH(QString, way);
        QFETCH(int, key);
        QFETCH(bool, twoSheets);
        launchWithSettings();
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        auto& model = app.model();
        auto* main = app.windows().window("main");
        auto* settings = app.windows().window("settings");
        QVERIFY(main && settings);
        const QList<QPair<QString, QWindow*>> named{{"main", main}, {"settings", settings}};
        AERLO_TRY_VERIFY2(hasKeyboard(*settings), qPrintable(deskText(named)));
        QQuickWindow* calibration = nullptr;
        if (twoSheets) {
            model.setCalibrationSheet(CalibrationRecord::Purpose::calibration);
            AERLO_TRY_VERIFY((calibration = shownSheet(*settings, "calibrationSheet")));
            app.windows().open("main");
            AERLO_TRY_VERIFY2(hasKeyboard(*main), qPrintable(deskText(named)));
            app.commands().uninstall();
        } else {
            model.setUninstallStage(key == Qt::Key_Escape ? UninstallStage::confirm()
                                                          : UninstallStage::failed(UninstallStage::Step::trashFailed));
        }
        QQuickWindow* sheet = nullptr;
        AERLO_TRY_VERIFY((sheet = shownSheet(*settings, "uninstallSheet")));
        // Another program's window in front, then Settings made active again.
        QWindow other;
        QList<QPair<QString, QWindow*>> all{{"main", main}, {"settings", settings}, {"sheet", sheet}, {"other", &other}};
        if (calibration) all.append({"calibration", calibration});
        AERLO_TRY_VERIFY2(hasKeyboard(*sheet), qPrintable(deskText(all)));
        if (way != "none") {
            // Made active as the user does, through the taskbar, once the window manager holds it: a window
            // asking for the keyboard itself may be refused as it maps, its time no later than the sheet's.
            other.setGeometry(settings->geometry());
            other.show();
            AERLO_TRY_VERIFY(managed(other));
            activateAsTaskbar(other);
            AERLO_TRY_VERIFY2(hasKeyboard(other), qPrintable(deskText(all)));
            if (way == "click") focusAsAClick(*settings);
            else if (way == "app") app.windows().activate();
            else activateAsTaskbar(*settings);
            // Settings comes forward, its sheet above it, before the keys are pressed.
            AERLO_TRY_VERIFY2(inFront(*sheet, other), qPrintable(deskText(all)));
        }
        AERLO_TRY_VERIFY2(hasKeyboard(*sheet), qPrintable(deskText(all)));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key));
        AERLO_TRY_VERIFY(!model.uninstallStage());
        if (!calibration) return;
        QVERIFY(calibration->isVisible());
        AERLO_TRY_VERIFY2(hasKeyboard(*calibration), qPrintable(deskText(all)));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        AERLO_TRY_VERIFY(!calibration->isVisible());
        AERLO_TRY_VERIFY2(hasKeyboard(*settings), qPrintable(deskText(all)));
    }

    // A click outside the slot editor's popover closes it and leaves the keyboard with the window clicked. On Settings
    // (the empty sidebar, the page below the preview, the menu bar) the click is used up, so the menu bar opens no
    // menu; the main window clicked comes forward.
    void aClickOutsideTheSlotEditorClosesIt_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("the empty sidebar") << "sidebar";
        QTest::newRow("the page below the preview") << "page";
        QTest::newRow("the menu bar") << "menuBar";
        QTest::newRow("the main window") << "main";
    }
    void aClickOutsideTheSlotEditorClosesIt() {
        QFETCH(QString, where);
        launchWithSettings();
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        auto* settings = app.windows().window("settings");
        auto* main = app.windows().window("main");
        QVERIFY(settings && main);
        AERLO_TRY_VERIFY(hasKeyboard(*settings));
        app.model().setSettingsTab(SettingsTab::widget);
        QQuickItem* slot = nullptr;
        AERLO_TRY_VERIFY((slot = findNamed(settings->contentItem(), "slot_2")) && slot->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(settings, eventWaitMs));
        QVERIFY(clickThroughServer(onScreen(*slot, {slot->width() / 2, slot->height() / 2})));
        // Closed, the popover goes with its slot's selection.
        QPointer<QObject> panel;
        QPointer<QQuickWindow> popover;
        AERLO_TRY_VERIFY((panel = settings->findChild<QObject*>("slotPanel")) &&
                         (popover = panel->property("popoverWindow").value<QQuickWindow*>()) && hasKeyboard(*popover));

        auto* bar = settings->property("menuBar").value<QQuickItem*>();
        QVERIFY(bar);
        QPoint point;
        if (where == "sidebar") {
            auto* sidebar = findNamed(settings->contentItem(), "sidebar");
            QVERIFY(sidebar);
            point = onScreen(*sidebar, {sidebar->width() / 2, sidebar->height() - 20});
        } else if (where == "page") {
            auto* detail = findNamed(settings->contentItem(), "detail");
            auto* area = findNamed(settings->contentItem(), "previewArea");
            QVERIFY(detail && area);
            const qreal below = area->mapToItem(detail, QPointF(0, area->height())).y() + 40;
            point = onScreen(*detail, {30, std::min(below, detail->height() - 15)});
        } else if (where == "menuBar") {
            // The first menu's title.
            point = onScreen(*bar, {20, bar->height() / 2});
        } else {
            // A corner of the main window left uncovered by Settings.
            const QRect covered = settings->frameGeometry();
            const QRect mainPlace = serverGeometry(*main);
            point = mainPlace.bottomRight() - QPoint(10, 10);
            if (covered.contains(point)) point = QPoint(mainPlace.left() + 10, mainPlace.bottom() - 10);
            QVERIFY2(!covered.contains(point), "Settings covers the main window");
        }
        QVERIFY2(!serverGeometry(*popover).contains(point), "the popover covers the point");
        QVERIFY(clickThroughServer(point));
        AERLO_TRY_VERIFY(!popover || !popover->isVisible());
        // Turned to another window, the keyboard stays there.
        auto* front = where == "main" ? main : settings;
        AERLO_TRY_VERIFY2(hasKeyboard(*front), qPrintable(deskText({{"main", main}, {"settings", settings}})));
        const auto menus = bar->findChildren<QObject*>();
        QVERIFY(std::count_if(menus.begin(), menus.end(), [](QObject* menu) { return menu->inherits("QQuickMenu"); }) > 0);
        QVERIFY(std::none_of(menus.begin(), menus.end(), [](QObject* menu) {
            return menu->inherits("QQuickMenu") && menu->property("visible").toBool();
        }));
    }

    // The menus' shortcuts work from a sheet as from its window: Quit quits and Noise shows Noise mode.
    void theMenuShortcutsWorkFromASheet_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Quit") << QKeySequence(QKeySequence::Quit);
        QTest::newRow("Noise") << QKeySequence(QStringLiteral("Ctrl+Shift+N"));
    }
    void theMenuShortcutsWorkFromASheet() {
        QFETCH(QKeySequence, keys);
        launchWithSettings();
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        auto& model = app.model();
        model.setUninstallStage(UninstallStage::confirm());
        QQuickWindow* sheet = nullptr;
        AERLO_TRY_VERIFY((sheet = shownSheet(*app.windows().window("settings"), "uninstallSheet")));
        AERLO_TRY_VERIFY(hasKeyboard(*sheet));
        QVERIFY(model.controlMode() != ControlMode::noise);
        QTest::keySequence(sheet, keys);
        if (keys == QKeySequence(QKeySequence::Quit)) {
            QCOMPARE(fixture->quits, 1);
        } else {
            QCOMPARE(model.controlMode(), ControlMode::noise);
            QCOMPARE(fixture->quits, 0);
        }
    }
};

QTEST_MAIN(FrontWindowUnderWindowManagerTest)
#include "FrontWindowUnderWindowManagerTest.moc"
