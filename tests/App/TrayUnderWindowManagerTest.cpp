// The menu-bar icon on a desktop whose tray comes after the app, as a panel slower than the app at login: on a
// virtual display under openbox (tests/Support/with-window-manager), with a tint2 panel started 6 s after the
// app. The icon is docked in that tray, the app behaves as it does with a tray from the start, and a panel that
// restarts gets the icon again.

#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Model/FanModel.h"
#include "Platform/JsonCoding.h"
#include "Support/EventWait.h"
#include "Support/ServerClicks.h"
#include "Support/ServerWindows.h"
#include "Support/SimulatedMac.h"
#include "Support/Tint2Panel.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>
#include <cmath>

using namespace aerlo;

namespace {

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(aerlo::testing::eventWaitMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The windows below tint2's panel window, as `xwininfo -tree` lists them, indented under it.
QStringList windowsInTray() {
    QStringList found;
    qsizetype panelIndent = -1;
    static const QRegularExpression window(QStringLiteral("^(\\s*)(0x[0-9a-f]+) "));
    for (const auto& line : output(QStringLiteral("xwininfo"), {"-root", "-tree"}).split(u'\n')) {
        const auto match = window.match(line);
        if (!match.hasMatch()) continue;
        const qsizetype indent = match.capturedLength(1);
        if (line.contains(QStringLiteral("(\"tint2\" \"Tint2\")"))) panelIndent = indent;
        else if (panelIndent >= 0 && indent > panelIndent) found << match.captured(2);
        else panelIndent = -1;
    }
    return found;
}

// The window of this process docked in the tray and shown there, as the X server has it; 0 for none.
xcb_window_t iconWindow() {
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (const auto& id : windowsInTray()) {
        if (!output(QStringLiteral("xprop"), {"-id", id, "_NET_WM_PID"}).trimmed().endsWith(" = " + pid)) continue;
        if (output(QStringLiteral("xwininfo"), {"-id", id}).contains(QStringLiteral("Map State: IsViewable")))
            return xcb_window_t(id.toUInt(nullptr, 16));
    }
    return 0;
}

bool iconInTray() { return iconWindow() != 0; }

} // namespace

class TrayUnderWindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void aTrayThatComesLateGetsTheIcon() {
        if (!testing::Tint2Panel::installed()) QSKIP("tint2 is not installed");
        testing::AppFixture fixture;
        fixture.toolkitTray = true;
        fixture.defaults.set("hasCompletedOnboarding", true);
        auto& app = fixture.app();
        QSignalSpy noteChanged(&app, &AerloApp::menuBarNoteChanged);
        app.launch();
        QVERIFY(app.windows().isShown("main"));
        QVERIFY(!app.menuBarNote().isEmpty());
        QVERIFY(!app.menuBarExtra().isPresent());

        // The panel starts 6 s after the app.
        QTest::qWait(6000);
        QVERIFY(!iconInTray());
        testing::Tint2Panel panel(fixture.home.path());
        QVERIFY(panel.start());
        AERLO_TRY_VERIFY(iconInTray());
        // As with a tray from the start: present, and nothing explains a missing icon any more.
        AERLO_TRY_VERIFY(app.menuBarExtra().isPresent());
        QVERIFY(app.menuBarNote().isEmpty());
        QCOMPARE(noteChanged.size(), 1);

        // The panel restarts: the tray goes, and the icon is docked again in the one that comes back.
        panel.stop();
        AERLO_TRY_VERIFY(!iconInTray());
        QVERIFY(panel.start());
        AERLO_TRY_VERIFY(iconInTray());
        QVERIFY(app.menuBarExtra().isPresent());
    }

    void thePanelStaysAtItsTray_data() {
        QTest::addColumn<testing::Tint2Panel::Edge>("edge");
        QTest::newRow("taskbar at the foot") << testing::Tint2Panel::Edge::bottom;
        QTest::newRow("taskbar at the top") << testing::Tint2Panel::Edge::top;
    }

    // Opened with a click on its icon in the tray, the panel stands against the taskbar, and its edge next to the
    // tray stays there as its content shrinks and grows with the modes chosen in it.
    void thePanelStaysAtItsTray() {
        if (!testing::Tint2Panel::installed()) QSKIP("tint2 is not installed");
        QFETCH(testing::Tint2Panel::Edge, edge);
        const bool atTheFoot = edge == testing::Tint2Panel::Edge::bottom;
        testing::SimulatedMac mac;
        testing::AppFixture fixture;
        fixture.toolkitTray = true;
        fixture.defaults.set("hasCompletedOnboarding", true);
        testing::Tint2Panel taskbar(fixture.home.path(), edge);
        QVERIFY(taskbar.start());
        QScreen* screen = QGuiApplication::primaryScreen();
        // The taskbar's strip is out of the work area.
        AERLO_TRY_VERIFY(atTheFoot ? screen->availableGeometry().bottom() < screen->geometry().bottom()
                                   : screen->availableGeometry().top() > screen->geometry().top());
        const QRect area = screen->availableGeometry();
        auto& app = fixture.app();
        auto& model = app.model();
        app.launch();
        AERLO_TRY_VERIFY(model.hasLoaded() && !model.fans().empty());
        xcb_window_t icon = 0;
        AERLO_TRY_VERIFY((icon = iconWindow()) != 0);

        QVERIFY(testing::clickThroughServer(testing::serverGeometry(icon).center()));
        QQuickWindow* window = app.menuBarExtra().panel();
        QVERIFY(window);
        auto* content = testing::findNamed(window->contentItem(), "panelContent");
        QVERIFY(content);
        const auto gap = [&] {
            const QRect frame = testing::serverGeometry(*window);
            return atTheFoot ? area.bottom() - frame.bottom() : frame.top() - area.top();
        };
        const auto placeText = [&](const QString& mode) {
            return QStringLiteral("%1: panel %2 tall for content %3 tall, %4 px from the taskbar (the icon at %5,%6)")
                .arg(mode).arg(testing::serverGeometry(*window).height()).arg(content->implicitHeight())
                .arg(gap()).arg(testing::serverGeometry(icon).center().x()).arg(testing::serverGeometry(icon).center().y());
        };
        const auto settledAtTheTaskbar = [&] {
            return window->isExposed() &&
                   testing::serverGeometry(*window).height() == int(std::ceil(content->implicitHeight())) && gap() == 0;
        };
        AERLO_TRY_VERIFY2(settledAtTheTaskbar(), qPrintable(placeText(QStringLiteral("opened"))));
        // Each mode shows the panel at another height.
        QList<int> heights{testing::serverGeometry(*window).height()};
        for (const auto mode : {ControlMode::noise, ControlMode::temperature, ControlMode::noise, ControlMode::speed}) {
            const std::string_view raw = json::rawValue(mode);
            const QString name = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
            const qreal before = content->implicitHeight();
            model.setControlMode(mode);
            AERLO_TRY_VERIFY(content->implicitHeight() != before);
            AERLO_TRY_VERIFY2(settledAtTheTaskbar(), qPrintable(placeText(name)));
            heights << testing::serverGeometry(*window).height();
        }
        // The walk both grew and shrank the panel.
        bool grew = false;
        bool shrank = false;
        QStringList walk{QString::number(heights.front())};
        for (qsizetype i = 1; i < heights.size(); ++i) {
            grew = grew || heights[i] > heights[i - 1];
            shrank = shrank || heights[i] < heights[i - 1];
            walk << QString::number(heights[i]);
        }
        QVERIFY2(grew && shrank, qPrintable(QStringLiteral("heights ") + walk.join(u' ')));
    }
};

QTEST_MAIN(TrayUnderWindowManagerTest)
#include "TrayUnderWindowManagerTest.moc"
