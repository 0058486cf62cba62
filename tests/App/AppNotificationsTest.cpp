// The app's notifications: a fan-check reminder that fell due while the app was closed shows at start on the
// desktop's notification service, and answering it opens the fan-health page.

#include "AppFixture.h"

#include "App/WindowManager.h"
#include "Health/FanCheckReminder.h"
#include "Platform/Notifications.h"
#include "Support/PrivateBus.h"

#include <QDBusMessage>
#include <QQuickWindow>
#include <QtTest>

using namespace aerlo;

class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList titles;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
                const QVariantMap&, int) {
        titles << summary;
        return uint(40 + titles.size());
    }
    void CloseNotification(uint) {}
};

struct Discard : NotificationPresenter {
    void show(const NotificationRequest&) override {}
};

class AppNotificationsTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;

private slots:
    void aDueReminderShowsAtStartAndOpensFanHealth() {
        QVERIFY(!bus.address().isEmpty());
        auto serviceBus = bus.connect("service");
        FakeNotificationService service;
        QVERIFY(serviceBus.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));

        testing::AppFixture fixture;
        fixture.defaults.set("hasCompletedOnboarding", true);
        {
            Discard nobody;
            NotificationCenter(NotificationCenter::defaultPendingFile(), nobody)
                .add({FanCheckReminder::requestIdentifier, FanCheckReminder::categoryIdentifier,
                      "Time to Check Your Fans", "It's been 3 months", true, Date::now().addingSeconds(-3600)});
        }
        fixture.notificationBus = bus.connect("app");
        auto& app = fixture.app();
        app.model().setSettingsTab(SettingsTab::general);
        app.launch();
        QTRY_COMPARE(service.titles, QStringList{"Time to Check Your Fans"});
        QVERIFY(!app.windows().isShown("settings"));

        auto answer = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                 "ActionInvoked");
        answer << uint(41) << QString("default");
        serviceBus.send(answer);
        QTRY_VERIFY(app.windows().isShown("settings"));
        QCOMPARE(app.model().settingsTab(), SettingsTab::health);
        // The Fan Health page itself.
        QTRY_VERIFY(app.windows().window("settings")->findChild<QObject*>("healthStatusRow"));

        // Shown once: the next start finds nothing due.
        Discard nobody;
        QVERIFY(NotificationCenter(NotificationCenter::defaultPendingFile(), nobody).pending().empty());
    }
};

QTEST_MAIN(AppNotificationsTest)
#include "AppNotificationsTest.moc"
