// A window the app brings forward ends in front of its other windows and active, as the X server holds it under
// a window manager (tests/Support/with-window-manager): the stacking order and the active window are read from
// the root window's _NET_CLIENT_LIST_STACKING and _NET_ACTIVE_WINDOW, which openbox keeps. A window made active
// behind its sheet hands the keyboard to the sheet, a sheet closing hands it to the sheet below, and the menus'
// shortcuts work from a sheet. A click outside the slot editor's popover closes the popover, a click on another
// slot opens that slot's, and Settings taking the keyboard back closes it or an info popover, Alt-Tab included.

#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/LaunchActions.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/FanModel.h"
#include "Model/SettingsNavigation.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ServerClicks.h"
#include "Support/ServerWindows.h"
#include "Views/Insights/InsightsPresenter.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The app's windows a failure message names. Held weakly: a message is built when its check fails, and a closed
// popover's window may be gone by then.
using Named = QList<QPair<QString, QPointer<QWindow>>>;

// The stacking order (bottom to top) and the active window, by the app's window names.
QString deskText(const Named& named) {
    const auto name = [&](xcb_window_t id) {
        for (const auto& [text, window] : named)
            if (window && xcb_window_t(window->winId()) == id) return text;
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

// The window that has the keyboard on the X server.
xcb_window_t serverFocus() {
    auto* reply = xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return focus;
}

// A request for a probe window's frame extents, which the window manager answers in its turn: once it is
// answered, the manager has dealt with every request the app sent it before.
class ManagerTurn {
  public:
    ManagerTurn() {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
        xcb_create_window(connection(), XCB_COPY_FROM_PARENT, probe_, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = probe_;
        event.type = serverAtom(connection(), "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(connection(), 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection());
    }
    ~ManagerTurn() {
        xcb_destroy_window(connection(), probe_);
        xcb_flush(connection());
    }
    ManagerTurn(const ManagerTurn&) = delete;
    ManagerTurn& operator=(const ManagerTurn&) = delete;

    bool answered() const {
        auto* reply = xcb_get_property_reply(
            connection(),
            xcb_get_property(connection(), 0, probe_, extents_, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        const bool found = reply && reply->value_len == 4;
        std::free(reply);
        return found;
    }

  private:
    xcb_window_t probe_ = xcb_generate_id(connection());
    xcb_atom_t extents_ = serverAtom(connection(), "_NET_FRAME_EXTENTS");
};

// Returns once the window manager has dealt with every request the app sent it before.
void waitForWindowManager() {
    const ManagerTurn turn;
    AERLO_TRY_VERIFY(turn.answered());
}

// Whether `window` comes to have the keyboard within the bound and keeps it through a whole turn of the window
// manager (every request sent before dealt with, and the events up to its answer seen by the app). A sheet
// closing moves the keyboard more than once before it settles, so a single look may fall between two moves.
bool keyboardSettlesOn(QWindow& window) {
    std::optional<ManagerTurn> turn;
    bool answered = false;
    return QTest::qWaitFor(
        [&] {
            if (!hasKeyboard(window)) {
                turn.reset();
                answered = false;
                return false;
            }
            if (answered) return true;
            if (!turn) turn.emplace();
            else answered = turn->answered();
            return false;
        },
        eventWaitMs);
}

// A sheet's own window, once the window manager has it on screen.
QQuickWindow* shownSheet(QQuickWindow& over, const char* name) {
    auto* sheet = over.findChild<QObject*>(name);
    auto* window = sheet ? sheet->property("sheetWindow").value<QQuickWindow*>() : nullptr;
    return window && window->isExposed() ? window : nullptr;
}

// The window of the open editor of slot `index` of the widget preview; none while it is not open.
QQuickWindow* slotEditor(QQuickWindow& settings, int index) {
    for (auto* panel : settings.findChildren<QObject*>("slotPanel")) {
        if (panel->property("index").toInt() != index || !panel->property("visible").toBool()) continue;
        auto* window = panel->property("popoverWindow").value<QQuickWindow*>();
        if (window && window->isVisible()) return window;
    }
    return nullptr;
}

// The window of the first open popover of that name on Settings (an info popover); none while none is open.
QQuickWindow* shownPopover(QQuickWindow& settings, const char* name) {
    for (auto* popover : settings.findChildren<QObject*>(name)) {
        auto* window = popover->property("popoverWindow").value<QQuickWindow*>();
        if (window && window->isVisible()) return window;
    }
    return nullptr;
}

// Clicks the button of slot `index` of the widget preview on Settings as a hand does.
void clickSlot(QQuickWindow& settings, int index) {
    const QByteArray name = "slot_" + QByteArray::number(index);
    QQuickItem* slot = nullptr;
    AERLO_TRY_VERIFY((slot = findNamed(settings.contentItem(), name.constData())) && slot->isVisible());
    QVERIFY(QQuickTest::qWaitForPolish(&settings, eventWaitMs));
    QVERIFY(clickThroughServer(onScreen(*slot, {slot->width() / 2, slot->height() / 2})));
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

    // Settings on its Widget tab with the editor of slot 2 open and holding the keyboard.
    void openSlotEditor(QPointer<QQuickWindow>& editor) {
        launchWithSettings();
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        auto* settings = app.windows().window("settings");
        QVERIFY(settings);
        AERLO_TRY_VERIFY(hasKeyboard(*settings));
        app.model().setSettingsTab(SettingsTab::widget);
        clickSlot(*settings, 2);
        if (QTest::currentTestFailed()) return;
        AERLO_TRY_VERIFY((editor = slotEditor(*settings, 2)) && hasKeyboard(*editor));
    }

    // Settings on the Thermal tab of Learning & Insights with the first card's info popover open and holding the
    // keyboard.
    void openInfoPopover(QPointer<QQuickWindow>& popover) {
        launchWithSettings();
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        auto* settings = app.windows().window("settings");
        QVERIFY(settings);
        AERLO_TRY_VERIFY(hasKeyboard(*settings));
        app.model().setSettingsTab(SettingsTab::fanControl);
        app.model().setSettingsPath({SettingsDestination::learningInsights});
        app.settings().insights()->setTab("thermal");
        QQuickItem* button = nullptr;
        AERLO_TRY_VERIFY((button = findNamed(settings->contentItem(), "infoButton")) && button->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(settings, eventWaitMs));
        QVERIFY(clickThroughServer(onScreen(*button, {button->width() / 2, button->height() / 2})));
        AERLO_TRY_VERIFY((popover = shownPopover(*settings, "infoPopover")) && hasKeyboard(*popover));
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
        const Named named{{"main", main}, {"settings", settings}};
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
    // and hands the keyboard to Settings; the main window made active through the taskbar after that keeps it.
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
        const Named named{{"main", main}, {"settings", settings}};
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
        Named all{{"main", main}, {"settings", settings}, {"sheet", sheet}, {"other", &other}};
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
        QVERIFY2(keyboardSettlesOn(*sheet), qPrintable(deskText(all)));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key));
        AERLO_TRY_VERIFY(!model.uninstallStage());
        if (!calibration) return;
        QVERIFY(calibration->isVisible());
        QVERIFY2(keyboardSettlesOn(*calibration), qPrintable(deskText(all)));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        AERLO_TRY_VERIFY(!calibration->isVisible());
        QVERIFY2(keyboardSettlesOn(*settings), qPrintable(deskText(all)));
        // The sheets gone, the user's turn to the main window through the taskbar stands.
        activateAsTaskbar(*main);
        AERLO_TRY_VERIFY2(hasKeyboard(*main), qPrintable(deskText(all)));
        waitForWindowManager();
        QVERIFY2(serverFocus() == xcb_window_t(main->winId()), qPrintable(deskText(all)));
        AERLO_TRY_VERIFY2(hasKeyboard(*main), qPrintable(deskText(all)));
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
        // Closed, the popover goes with its slot's selection.
        QPointer<QQuickWindow> popover;
        openSlotEditor(popover);
        if (QTest::currentTestFailed()) return;
        auto& app = fixture->app();
        auto* settings = app.windows().window("settings");
        auto* main = app.windows().window("main");
        QVERIFY(settings && main);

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
        QVERIFY2(keyboardSettlesOn(*front), qPrintable(deskText({{"main", main}, {"settings", settings}})));
        const auto menus = bar->findChildren<QObject*>();
        QVERIFY(std::count_if(menus.begin(), menus.end(), [](QObject* menu) { return menu->inherits("QQuickMenu"); }) > 0);
        QVERIFY(std::none_of(menus.begin(), menus.end(), [](QObject* menu) {
            return menu->inherits("QQuickMenu") && menu->property("visible").toBool();
        }));
    }

    // With a slot's editor open, one click on another slot closes it and opens that slot's editor, which takes the
    // keyboard.
    void aClickOnAnotherSlotOpensItsEditor() {
        QPointer<QQuickWindow> second;
        openSlotEditor(second);
        if (QTest::currentTestFailed()) return;
        auto* settings = fixture->app().windows().window("settings");
        clickSlot(*settings, 0);
        if (QTest::currentTestFailed()) return;
        QPointer<QQuickWindow> first;
        AERLO_TRY_VERIFY2((first = slotEditor(*settings, 0)) && hasKeyboard(*first),
                          "the click on another slot opened no editor");
        QVERIFY(!slotEditor(*settings, 2));
        QVERIFY(!second || !second->isVisible());
    }

    // Settings taking the keyboard back from a popover without a click on its page closes the popover: its title
    // bar clicked, Settings made active through the taskbar (also to restore it after it was minimised), or
    // Alt-Tab while the pointer rests on the page, where no click is on its way to close it. The keyboard stays
    // with Settings.
    void aPopoverClosesAsSettingsTakesTheKeyboardBack_data() {
        QTest::addColumn<QString>("popover");
        QTest::addColumn<QString>("way");
        QTest::newRow("the title bar clicked") << "slot" << "titleBar";
        QTest::newRow("the taskbar") << "slot" << "taskbar";
        QTest::newRow("restored through the taskbar") << "slot" << "restored";
        QTest::newRow("Alt-Tab over the page") << "slot" << "altTab";
        QTest::newRow("Alt-Tab over the page, an info popover") << "info" << "altTab";
    }
    void aPopoverClosesAsSettingsTakesTheKeyboardBack() {
        QFETCH(QString, popover);
        QFETCH(QString, way);
        QPointer<QQuickWindow> shown;
        if (popover == "slot") openSlotEditor(shown);
        else openInfoPopover(shown);
        if (QTest::currentTestFailed()) return;
        auto* settings = fixture->app().windows().window("settings");
        auto* main = fixture->app().windows().window("main");
        const Named named{{"main", main}, {"settings", settings}, {"popover", shown.data()}};
        const QRect frame = settings->frameGeometry();
        if (way == "titleBar") {
            const int titleBar = settings->frameMargins().top();
            QVERIFY2(titleBar > 0, "Settings has no title bar");
            QVERIFY(clickThroughServer({frame.center().x(), frame.top() + titleBar / 2}));
        } else if (way == "altTab") {
            // The hand rests on the page, near its foot and clear of the popover.
            auto* detail = findNamed(settings->contentItem(), "detail");
            QVERIFY(detail);
            const QPoint page = onScreen(*detail, {30, detail->height() - 15});
            QVERIFY2(!serverGeometry(*shown).contains(page), "the popover covers the page's foot");
            QVERIFY(moveThroughServer(page));
            QVERIFY2(switchThroughServer(), "no Alt-Tab reached the window manager");
        } else {
            // The hand goes to the taskbar, at the foot of the screen.
            const QRect screen = settings->screen()->geometry();
            const QPoint taskbar(screen.left() + 2, screen.bottom() - 2);
            QVERIFY2(!frame.contains(taskbar), "Settings covers the screen's corner");
            QVERIFY(moveThroughServer(taskbar));
            if (way == "restored") {
                settings->showMinimized();
                AERLO_TRY_VERIFY(std::ranges::count(windowStates(*settings), "_NET_WM_STATE_HIDDEN") == 1);
            }
            activateAsTaskbar(*settings);
        }
        AERLO_TRY_VERIFY2(!shown || !shown->isVisible(), qPrintable(deskText(named)));
        QVERIFY2(keyboardSettlesOn(*settings), qPrintable(deskText(named)));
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

