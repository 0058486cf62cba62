// The app's own uninstall, as the sheet's confirmation runs it, on a desktop notification service played by the
// test: what it asks the service to close, and what is left of the app in its folders once it is done and the
// app has quit, while a session helper that is still ending notes a fan it could not hand back and the launcher's
// locks are left from a session that ended.

#include "AppFixture.h"
#include "Health/FanCheckReminder.h"
#include "Helper/HelperService.h"
#include "Helper/ManualFansMarker.h"
#include "Platform/InstanceLock.h"
#include "Platform/Notifications.h"
#include "Platform/Paths.h"
#include "Platform/SettingsSetAside.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"

#include <QProcess>
#include <QtTest>
#include <fstream>

using namespace aerlo;
namespace fs = std::filesystem;

class RecordingNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList titles;
    QList<uint> closed;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
                const QVariantMap&, int) {
        titles << summary;
        return uint(40 + titles.size());
    }
    void CloseNotification(uint id) { closed << id; }
};

struct Discard : NotificationPresenter {
    void show(const NotificationRequest&) override {}
};

// Every file and folder under `folder`, relative to it.
QStringList everythingUnder(const fs::path& folder) {
    QStringList found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found << QString::fromStdString(entry.path().lexically_relative(folder).string());
    found.sort();
    return found;
}

class AppUninstallTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;

private slots:
    void anUninstallLeavesNothingOfTheAppBehind() {
        QVERIFY(!bus.address().isEmpty());
        auto serviceBus = bus.connect("service");
        RecordingNotificationService service;
        QVERIFY(serviceBus.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));

        testing::AppFixture fixture;
        fixture.defaults.set("hasCompletedOnboarding", true);
        {
            // A reminder that fell due while the app was closed (shown at start), and one still to come.
            Discard nobody;
            NotificationCenter centre(NotificationCenter::defaultPendingFile(), nobody);
            centre.add({FanCheckReminder::requestIdentifier, FanCheckReminder::categoryIdentifier,
                        "Time to Check Your Fans", "It's been 3 months", true, Date::now().addingSeconds(-3600)});
            centre.add({"later", FanCheckReminder::categoryIdentifier, "Later", "Still to come", true,
                        Date::now().addingSeconds(3600)});
        }
        // A value that did not decode, copied aside beside the settings.
        fixture.defaults.set("widgetSlots", 3);
        QVERIFY(setAsideSettingsValue(fixture.defaults, "widgetSlots"));
        // The data folder's lock, taken and looked at again as the app's start does.
        InstanceLock lock = InstanceLock::take(Paths::applicationSupport() / "instance.lock");
        QCOMPARE(lock.outcome(), InstanceLock::Outcome::held);
        fixture.releaseInstanceLock = [&lock] { lock.release(); };
        fixture.notificationBus = bus.connect("app");
        auto& app = fixture.app();
        app.launch();
        AERLO_TRY_COMPARE(service.titles, QStringList{"Time to Check Your Fans"});

        // The session helper, stopped but still handing the fans back: it holds the lock beside its socket and,
        // as it ends, notes a fan macOS did not confirm.
        const auto helper = app.model().helper().service().setup();
        std::ofstream(helper.daemonLog) << "started\n";
        QProcess daemon;
        aerlo::testing::tieToThisThread(daemon);
        daemon.start("flock", {QString::fromStdString(helperSocketLock(helper.socket).string()), "sh", "-c",
                               QStringLiteral("read _ && printf '{\"fans\":[0]}' > '%1'")
                                   .arg(QString::fromStdString(manualFansMarkerPath(helper.socket).string()))});
        AERLO_TRY_VERIFY(!Uninstaller::helperHasEnded(helper));
        // The locks a launcher left beside the simulated Mac's socket as it ended.
        const std::string smcSocket = Paths::smcSocket().string();
        const std::vector<fs::path> launcherLocks{smcSocket + ".launch.lock", smcSocket + ".session.lock"};
        for (const auto& lock : launcherLocks) std::ofstream{lock};

        app.uninstall();
        // Nothing of the helper's goes while it runs: its note is still to come.
        QVERIFY(!QTest::qWaitFor([&] { return !fs::exists(helper.daemonLog); }, 1500));
        daemon.write("end\n");
        daemon.closeWriteChannel();
        QVERIFY(daemon.waitForFinished(aerlo::testing::eventWaitMs));
        QVERIFY(fs::exists(manualFansMarkerPath(helper.socket)));
        AERLO_TRY_VERIFY(app.model().uninstallStage() &&
                         app.model().uninstallStage()->kind == UninstallStage::Kind::failed);
        QCOMPARE(app.model().uninstallStage()->step, UninstallStage::Step::installedOutsideHome);
        QCOMPARE(service.closed, QList<uint>{41});

        // The lock looks on its beat while the app still runs, then the app quits.
        lock.keep();
        fixture.quitApp();
        // The data home itself stays, empty: nothing of the app is left in it or beside it.
        QCOMPARE(everythingUnder(fixture.home.path()).join(", "), QString("data"));
        for (const auto& lock : launcherLocks) QVERIFY2(!fs::exists(lock), lock.c_str());
    }
};

QTEST_MAIN(AppUninstallTest)
#include "AppUninstallTest.moc"
