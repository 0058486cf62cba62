// The menu-bar icon on a desktop whose tray comes after the app, as a panel slower than the app at login: on a
// virtual display under openbox (tests/Support/with-window-manager), with a tint2 panel started 6 s after the
// app. The icon is docked in that tray, the app behaves as it does with a tray from the start, and a panel that
// restarts gets the icon again.

#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Support/EventWait.h"
#include "Support/Tint2Panel.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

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

// A window of this process is docked in the tray and shown there.
bool iconInTray() {
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (const auto& id : windowsInTray()) {
        if (!output(QStringLiteral("xprop"), {"-id", id, "_NET_WM_PID"}).trimmed().endsWith(" = " + pid)) continue;
        if (output(QStringLiteral("xwininfo"), {"-id", id}).contains(QStringLiteral("Map State: IsViewable")))
            return true;
    }
    return false;
}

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
};

QTEST_MAIN(TrayUnderWindowManagerTest)
#include "TrayUnderWindowManagerTest.moc"
