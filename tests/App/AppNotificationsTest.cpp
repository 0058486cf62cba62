// The app's notifications: a fan-check reminder that fell due while the app was closed shows at start on the
// desktop's notification service, and answering it opens the fan-health page; an update found by a scheduled
// check shows with "Update Now" and "Later", and "Update Now" opens the updater on it.

#include "App/WindowManager.h"
#include "AppFixture.h"
#include "Health/FanCheckReminder.h"
#include "Platform/Notifications.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/PrivateBus.h"
#include "Support/ScopedEnvironment.h"
#include "Updates/SignedFeed.h"
#include "Views/Updates/UpdaterPresenter.h"

#include <QDBusMessage>
#include <QQuickWindow>
#include <QtTest>

using namespace aerlo;

// Plays the desktop's notification service on the private bus and records what the app sends. The
// class info gives the interface name the app calls; without it Qt would derive one from the class
// name.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Notify appends to the first three lists together, so one index describes one notification in
    // all of them.
    QStringList titles;
    QList<QStringList> actions;
    QList<QVariantMap> hints;
    QList<uint> closed;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList& offered, const QVariantMap& hinted, int) {
        titles << summary;
        actions << offered;
        hints << hinted;
        // The title is already appended, so the first notification gets 41 and the second 42. The
        // answers sent below rely on that 41.
        return uint(40 + titles.size());
    }
    void CloseNotification(uint id) { closed << id; }
};

// Lets a test use a NotificationCenter for its pending file alone, with nothing reaching the bus.
struct Discard : NotificationPresenter {
    void show(const NotificationRequest&) override {}
};

// Both tests share this bus, so a service name claimed in the first is still taken when the second
// begins.
class AppNotificationsTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;

private slots:
    void aDueReminderShowsAtStartAndOpensFanHealth() {
        QVERIFY(!bus.address().isEmpty());
        auto serviceBus = bus.connect("service");
        FakeNotificationService service;
        // The object goes up before the name is claimed, so whoever finds the name owned can
        // already call it.
        QVERIFY(serviceBus.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));

        testing::AppFixture fixture;
        fixture.defaults.set("hasCompletedOnboarding", true);
        {
            // This center is gone before the app starts and leaves only its pending file behind.
            // The reminder's date is an hour past, so it is due at once.
            Discard nobody;
            NotificationCenter(NotificationCenter::defaultPendingFile(), nobody)
                .add({FanCheckReminder::requestIdentifier, FanCheckReminder::categoryIdentifier,
                      "Time to Check Your Fans", "It's been 3 months", true, Date::now().addingSeconds(-3600)});
        }
        // Must be set before the first app() call, which builds the app from the fixture's values;
        // a later change would not reach it.
        fixture.notificationBus = bus.connect("app");
        auto& app = fixture.app();
        // Starting on another tab makes the later check for the health tab show that the answer
        // switched it.
        app.model().setSettingsTab(SettingsTab::general);
        app.launch();
        AERLO_TRY_COMPARE(service.titles, QStringList{"Time to Check Your Fans"});
        // Showing the reminder must not open the window by itself; only the answer does.
        QVERIFY(!app.windows().isShown("settings"));

        auto answer = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                 "ActionInvoked");
        // 41 is the id the fake returned for the first notification, and "default" is the action
        // of a click on the notification itself.
        answer << uint(41) << QString("default");
        serviceBus.send(answer);
        AERLO_TRY_VERIFY(app.windows().isShown("settings"));
        QCOMPARE(app.model().settingsTab(), SettingsTab::health);
        // The Fan Health page itself.
        AERLO_TRY_VERIFY(app.windows().window("settings")->findChild<QObject*>("healthStatusRow"));

        // Shown once: the next start finds nothing due.
        Discard nobody;
        // A fresh center reads the same file, so an empty list means the app removed the reminder
        // there and not just in memory.
        QVERIFY(NotificationCenter(NotificationCenter::defaultPendingFile(), nobody).pending().empty());
    }

    void aScheduledUpdateNotifiesAndUpdateNowOpensTheUpdater() {
        // The service of the test before goes, so this one takes the name.
        auto serviceBus = bus.connect("service");
        serviceBus.unregisterObject("/org/freedesktop/Notifications");
        serviceBus.unregisterService("org.freedesktop.Notifications");
        // A new object starts with empty lists, so this test's first notification is 41 again.
        FakeNotificationService service;
        QVERIFY(serviceBus.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));

        const auto keys = testing::TestKeys::make();
        testing::FakeHttpServer server({testing::FakeHttpServer::json(
            200, testing::signedFeed(keys, {{"9.0", 999999, "http://127.0.0.1:9/Aerlo-9.0.tar.gz", "pkg", nullptr}}))});
        // Both variables are set before the app is made. The fixture is declared after them and
        // the server, so the app is destroyed while they still stand.
        testing::ScopedEnvironment feed("AERLO_UPDATE_FEED", server.url("/updates.json"));
        testing::ScopedEnvironment key("AERLO_UPDATE_PUBLIC_KEY", keys.publicBase64());

        testing::AppFixture fixture;
        fixture.defaults.set("hasCompletedOnboarding", true);
        fixture.notificationBus = bus.connect("update-app");
        auto& app = fixture.app();
        auto* updater = qobject_cast<UpdaterPresenter*>(app.property("updater").value<QObject*>());
        QVERIFY(updater);
        // Starts the check directly, without launch() or a wait for its schedule.
        updater->updater().engine().checkInBackground();

        AERLO_TRY_COMPARE(service.titles, QStringList{"Aerlo 9.0 (999999) is available"});
        // Actions come as a flat list of key and label pairs; the key is what ActionInvoked sends
        // back.
        QCOMPARE(service.actions[0], (QStringList{"default", "Open", "UPDATE_NOW", "Update Now", "LATER", "Later"}));
        QCOMPARE(service.hints[0].value("urgency").toInt(), 2); // time-sensitive
        QCOMPARE(updater->availableVersion(), QString("9.0 (999999)"));
        QVERIFY(!app.windows().isShown("updates"));

        const auto answer = [&](const QString& action) {
            auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                     "ActionInvoked");
            signal << uint(41) << action;
            serviceBus.send(signal);
        };
        answer("LATER");
        // Nothing signals that a window stayed closed, so this gives the "LATER" answer time to
        // arrive; checking at once could pass before the app had seen it.
        QTest::qWait(200);
        QVERIFY(!app.windows().isShown("updates"));

        // The fake still accepts answers for 41 after "LATER", so the same notification serves
        // both.
        answer("UPDATE_NOW");
        AERLO_TRY_VERIFY(app.windows().isShown("updates"));
        QCOMPARE(updater->phase(), QString("available"));
        // The list covers both answers, so exactly one close request was made.
        AERLO_TRY_COMPARE(service.closed, QList<uint>{41}); // the user attends: the notification goes

        // Closing the updater's window ends the session: nothing is on offer any more.
        app.windows().window("updates")->close();
        AERLO_TRY_VERIFY(updater->availableVersion().isEmpty());
    }
};

// Runs the private slots in the order they are declared. The include below is needed because the
// Q_OBJECT classes are defined in this source file.
QTEST_MAIN(AppNotificationsTest)
#include "AppNotificationsTest.moc"
