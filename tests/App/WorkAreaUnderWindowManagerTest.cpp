// Every window and sheet of the app opens whole inside the desktop's work area, the part of the screen a panel
// leaves free, and stays there as its content grows: on a virtual display under openbox
// (tests/Support/with-window-manager) beside a dock the test owns, which reserves the foot of the screen through
// _NET_WM_STRUT_PARTIAL as a taskbar does, in languages whose texts run long.

#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/LanguageChoice.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/FanModel.h"
#include "Model/SettingsNavigation.h"
#include "Platform/AppLanguage.h"
#include "Support/WindowWalk.h"
#include "Support/EventWait.h"
#include "Support/ServerWindows.h"
#include "Support/SimulatedMac.h"
#include "Views/Kit/KitLogic.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTranslator>
#include <QtTest>
#include <array>
#include <functional>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A panel along the foot of the screen, `height` tall, that reserves its strip as a taskbar does: a dock window
// with _NET_WM_STRUT_PARTIAL, which the window manager takes out of the work area it announces.
class Dock {
public:
    explicit Dock(int height) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
        const int width = screen->width_in_pixels;
        const int top = screen->height_in_pixels - height;
        window_ = xcb_generate_id(connection());
        xcb_create_window(connection(), XCB_COPY_FROM_PARENT, window_, screen->root, 0, std::int16_t(top),
                          std::uint16_t(width), std::uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t dock = serverAtom(connection(), "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window_,
                            serverAtom(connection(), "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // left, right, top, bottom, then each side's span: the bottom one across the screen.
        const std::array<std::uint32_t, 12> strut{0, 0, 0, std::uint32_t(height), 0, 0, 0, 0, 0, 0, 0,
                                                  std::uint32_t(width - 1)};
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window_,
                            serverAtom(connection(), "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                            std::uint32_t(strut.size()), strut.data());
        xcb_map_window(connection(), window_);
        xcb_flush(connection());
    }
    ~Dock() {
        xcb_destroy_window(connection(), window_);
        xcb_flush(connection());
    }
    Dock(const Dock&) = delete;
    Dock& operator=(const Dock&) = delete;

private:
    xcb_window_t window_ = 0;
};

// The window with the frame the window manager put round it, as the X server has them.
QRect serverFrame(QWindow& window) { return serverGeometry(window).marginsAdded(window.frameMargins()); }

QString placeText(QWindow& window, const QRect& area) {
    const QRect frame = serverFrame(window);
    return QStringLiteral("%1: frame %2,%3 %4x%5 in the work area %6,%7 %8x%9")
        .arg(window.objectName().isEmpty() ? window.title() : window.objectName())
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

QQuickWindow* shownSheet(QQuickWindow& over, const char* name) {
    auto* sheet = over.findChild<QObject*>(name);
    auto* window = sheet ? sheet->property("sheetWindow").value<QQuickWindow*>() : nullptr;
    return window && window->isExposed() ? window : nullptr;
}

} // namespace

class WorkAreaUnderWindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMac> mac;
    std::unique_ptr<Dock> dock;
    QRect area;

    // The window on screen at the size it asks for, read at each look (a fitted window's or a sheet's content may
    // still be settling), once framed where it has a frame, and then whole in the work area.
    void requireWhole(QWindow* window, const std::function<QSize()>& asked, bool framed = true) {
        QVERIFY(window);
        AERLO_TRY_VERIFY2(window->isExposed() && serverGeometry(*window).size() == asked() &&
                              (!framed || window->frameMargins().top() > 0),
                          qPrintable(placeText(*window, area) + QStringLiteral(", asked %1x%2; %3")
                                                                    .arg(asked().width()).arg(asked().height())
                                                                    .arg(standingText(*window))));
        AERLO_TRY_VERIFY2(area.contains(serverFrame(*window)), qPrintable(placeText(*window, area)));
    }
    void requireWhole(QWindow* window, QSize size, bool framed = true) {
        requireWhole(window, [size] { return size; }, framed);
    }
    // A fitted window at the size its content sets.
    void requireWhole(QWindow* window) {
        requireWhole(window, [window] { return fitted(*window); });
    }
    static QSize fitted(QWindow& window) {
        return {window.property("fittedWidth").toInt(), window.property("fittedHeight").toInt()};
    }
    // The size a sheet asks for now: its content's, as the work area leaves it.
    static std::function<QSize()> sheetAsks(QObject* sheet, QWindow* window) {
        return [sheet, window] { return KitLogic().sheetSize(window, sheet->property("sheetSize").toSizeF()); };
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        mac = std::make_unique<SimulatedMac>();
        // The calibration sheet, 600 tall with its title bar, just fits above the dock.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        dock = std::make_unique<Dock>(screen.height() - 630);
        AERLO_TRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), 630);
        area = QGuiApplication::primaryScreen()->availableGeometry();
    }
    void cleanupTestCase() {
        dock.reset();
        mac.reset();
    }

    void everyWindowOpensWholeInTheWorkArea_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << "es-ES";
        QTest::newRow("Italian") << "it";
    }
    void everyWindowOpensWholeInTheWorkArea() {
        QFETCH(QString, language);
        // The helper's banner first, then the fans with a row each: the main window grows as they come.
        mac->fault("serviceAbsent");
        AppFixture fixture;
        fixture.defaults.set(appLaunch::hasCompletedOnboardingKey, true);
        fixture.defaults.set("showIndividualFans", true);
        appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), fixture.defaults);
        LanguageChoice::installCatalogue(*qApp, fixture.defaults);
        const auto englishAfter = qScopeGuard([] { testing::removeCatalogues(); });
        auto& app = fixture.app();
        auto& model = app.model();
        app.launch();
        auto* main = app.windows().window("main");
        QVERIFY(main);
        AERLO_TRY_VERIFY(model.hasLoaded() && model.errorMessage());
        requireWhole(main);
        if (QTest::currentTestFailed()) return;
        // Standing on the foot of the work area, it grows as the fans come. The move is asked again until it
        // holds: on a busy machine the manager's first placement, and the rule's answer to it, may come after it.
        const int before = main->height();
        bool stood = false;
        const auto standsOnTheFoot = [&] {
            if (stood || (stood = serverFrame(*main).bottom() == area.bottom())) return true;
            main->setY(area.bottom() + 1 - main->height() - main->frameMargins().bottom());
            return false;
        };
        AERLO_TRY_VERIFY(standsOnTheFoot());
        mac->fault("serviceAbsent", {}, false);
        AERLO_TRY_VERIFY(!model.fans().empty() && fitted(*main).height() > before);
        requireWhole(main);
        if (QTest::currentTestFailed()) return;

        app.windows().open("settings");
        auto* settings = app.windows().window("settings");
        requireWhole(settings);
        if (QTest::currentTestFailed()) return;

        model.setSettingsTab(SettingsTab::fanControl);
        model.setSettingsPath({SettingsDestination::noise});
        model.setCalibrationSheet(CalibrationRecord::Purpose::calibration);
        QQuickWindow* sheet = nullptr;
        AERLO_TRY_VERIFY((sheet = shownSheet(*settings, "calibrationSheet")));
        requireWhole(sheet, QSize(500, 600));
        if (QTest::currentTestFailed()) return;
        model.setCalibrationSheet(std::nullopt);
        AERLO_TRY_VERIFY(!sheet->isVisible());

        // The uninstall sheet's question, then its failure, which says more: each at the size it settles at.
        model.setUninstallStage(UninstallStage::confirm());
        AERLO_TRY_VERIFY((sheet = shownSheet(*settings, "uninstallSheet")));
        const auto uninstallAsks = sheetAsks(settings->findChild<QObject*>("uninstallSheet"), sheet);
        requireWhole(sheet, uninstallAsks);
        if (QTest::currentTestFailed()) return;
        const QSize question = uninstallAsks();
        model.setUninstallStage(UninstallStage::failed(UninstallStage::Step::trashFailed));
        AERLO_TRY_VERIFY(uninstallAsks() != question);
        requireWhole(sheet, uninstallAsks);
        if (QTest::currentTestFailed()) return;
        model.setUninstallStage(std::nullopt);
        AERLO_TRY_VERIFY(!sheet->isVisible());

        app.commands().diagnose();
        QObject* sensors = nullptr;
        AERLO_TRY_VERIFY((sensors = settings->findChild<QObject*>("keySheet")));
        QMetaObject::invokeMethod(sensors, "open");
        AERLO_TRY_VERIFY((sheet = shownSheet(*settings, "keySheet")));
        requireWhole(sheet, QSize(640, 480));
        if (QTest::currentTestFailed()) return;
        QMetaObject::invokeMethod(sensors, "close");
        AERLO_TRY_VERIFY(!sheet->isVisible());

        model.setPresentsReleaseNotes(true);
        AERLO_TRY_VERIFY((sheet = shownSheet(*main, "whatsNew")));
        requireWhole(sheet, QSize(780, 600));
        if (QTest::currentTestFailed()) return;
        QMetaObject::invokeMethod(main->findChild<QObject*>("whatsNew"), "close");
        AERLO_TRY_VERIFY(!sheet->isVisible());

        // Opened as the app opens it, by a check the user asks for: opened on its own, the end of the check the
        // app schedules at launch would close it.
        app.commands().checkForUpdates();
        QWindow* updates = nullptr;
        AERLO_TRY_VERIFY((updates = app.windows().window("updates")));
        requireWhole(updates);
        if (QTest::currentTestFailed()) return;
        app.windows().close("updates");

        app.windows().open("onboarding");
        auto* onboarding = app.windows().window("onboarding");
        requireWhole(onboarding, QSize(460, 560), false);
        if (QTest::currentTestFailed()) return;
    }
};

QTEST_MAIN(WorkAreaUnderWindowManagerTest)
#include "WorkAreaUnderWindowManagerTest.moc"
