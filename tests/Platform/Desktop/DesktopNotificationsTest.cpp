#include "Platform/Desktop/DesktopNotifications.h"

#include "Platform/Desktop/DesktopNotificationSettings.h"
#include "Platform/Desktop/DesktopSettingsPage.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>
#include <algorithm>

using namespace aerlo;

// Stands in for the desktop's notification service on a private bus.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The parts of a Notify call the test looks at; the other arguments are dropped.
    struct Shown {
        QString summary;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;
    QList<uint> closed;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList& actions, const QVariantMap& hints, int) {
        shown.append({summary, actions, hints});
        // Emitted before the reply leaves, so a test woken by this signal cannot assume that the
        // presenter already knows the id.
        emit notified();
        // The notification is appended first, so the first one gets 100 + 1 = 101, the id the test
        // invokes and expects to see closed.
        return uint(100 + shown.size());
    }
    void CloseNotification(uint id) {
        closed.append(id);
        emit notified();
    }

signals:
    void notified();
};

class DesktopNotificationsTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;
    // Must stay declared after the bus: members are initialised in order, and this one reads from
    // it.
    QString address = bus.address();

private slots:
    void initTestCase() { QVERIFY(!address.isEmpty()); }

    void anAbsentServiceMeansNoNotifications() {
        const auto app = bus.connect("permission-app");
        QVERIFY(!DesktopNotificationSettings::serviceAvailable(app));
        auto serviceBus = bus.connect("permission-service");
        // Owning the name is enough to count as available; no object is registered behind it here.
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));
        QVERIFY(DesktopNotificationSettings::serviceAvailable(app));
        QVERIFY(serviceBus.unregisterService("org.freedesktop.Notifications"));
        // A connection looked up under a name that was never opened is a disconnected one. The
        // question must then be answered with no.
        QVERIFY(!DesktopNotificationSettings::serviceAvailable(QDBusConnection(QStringLiteral("never-connected"))));
    }

    void theSettingsPageIsKnownForSomeDesktopsWhenTheirProgramIsThere() {
        const QStringList installed{"gnome-control-center", "systemsettings", "xfce4-notifyd-config"};
        // Passed in place of a real lookup, so the results do not depend on what the machine
        // running the test has installed.
        const auto isInstalled = [&](const QString& program) { return installed.contains(program); };
        // The desktop may be a list separated by colons: "ubuntu:GNOME" gets GNOME's command. An
        // empty command means there is no page to open, whether the desktop is unknown or its
        // program is missing.
        const std::vector<std::pair<QString, QStringList>> cases{
            {"GNOME", {"gnome-control-center", "notifications"}},
            {"ubuntu:GNOME", {"gnome-control-center", "notifications"}},
            {"KDE", {"systemsettings", "kcm_notifications"}},
            {"XFCE", {"xfce4-notifyd-config"}},
            {"X-Cinnamon", {}}, // its program is missing
            {"sway", {}},
            {"", {}},
        };
        for (const auto& [desktop, command] : cases)
            QCOMPARE(DesktopNotificationSettings::settingsCommand(desktop, isInstalled), command);
        // The sound page, where the microphone is chosen, through the same table.
        const std::vector<std::pair<QString, QStringList>> sound{
            {"GNOME", {"gnome-control-center", "sound"}},
            {"KDE", {"systemsettings", "kcm_pulseaudio"}},
            {"XFCE", {}}, // its mixer is missing
            {"sway", {}},
        };
        for (const auto& [desktop, command] : sound)
            QCOMPARE(DesktopSettingsPage::command(DesktopSettingsPage::Page::sound, desktop, isInstalled), command);
    }

    void showsWithTheCategoryActionsAndReportsOnlyItsOwnAnswers() {
        auto serviceBus = QDBusConnection::connectToBus(address, "service");
        FakeNotificationService service;
        QVERIFY(serviceBus.registerObject("/org/freedesktop/Notifications", &service,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));

        QList<std::pair<std::string, std::string>> answers;
        // The buttons belong to the category and are given once, here; show() only names the
        // category.
        DesktopNotificationPresenter presenter(
            QDBusConnection::connectToBus(address, "app"),
            {{"AERLO_UPDATE", {{"UPDATE_NOW", "Update Now"}, {"LATER", "Later"}}}},
            [&](const std::string& id, const std::string& action) { answers.append({id, action}); });

        // The service lives on this thread, so its slots run while an event loop spins, as it does
        // inside wait().
        QSignalSpy notified(&service, &FakeNotificationService::notified);
        presenter.show({"aerlo-update-available", "AERLO_UPDATE", "Update available", "Body", false});
        QVERIFY(notified.wait(aerlo::testing::eventWaitMs));
        QCOMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown[0].summary, QString("Update available"));
        // Keys and labels alternate in one flat list. "default" is the key for a click on the
        // notification itself and comes ahead of the category's own buttons.
        QCOMPARE(service.shown[0].actions,
                 QStringList({"default", "Open", "UPDATE_NOW", "Update Now", "LATER", "Later"}));
        // The last value given to show() was false, and it comes out as the hint to stay silent.
        QCOMPARE(service.shown[0].hints.value("suppress-sound").toBool(), true);

        // Sends what a notification service sends when the user presses a button, from the
        // connection that owns the service's name.
        auto invoke = [&](uint id, const QString& action) {
            auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "ActionInvoked");
            signal << id << action;
            serviceBus.send(signal);
        };
        using Answer = std::pair<std::string, std::string>;
        const Answer updateNow{"aerlo-update-available", "UPDATE_NOW"}, later{"aerlo-update-available", "LATER"};
        // The desktop's id comes with the service's reply: its notification is answered once that is in.
        AERLO_TRY_VERIFY((invoke(101, "UPDATE_NOW"), !answers.isEmpty()));
        QCOMPARE(answers[0], updateNow);
        // Another application's notification goes unanswered: its own, invoked after it, is answered alone.
        invoke(999, "LATER");
        // Signals from one sender arrive in the order sent, so once this one is answered the 999
        // before it has been dealt with as well.
        invoke(101, "LATER");
        AERLO_TRY_VERIFY(answers.back().second == "LATER");
        // UPDATE_NOW was sent again on each try until an answer came, so it may have been answered
        // several times and its number is not checked.
        for (const auto& answer : answers)
            QVERIFY2(answer == updateNow || answer == later, answer.first.c_str());
        // LATER went out twice, once for 999 and once for 101. A count of 2 would mean that the
        // foreign one was answered too.
        QCOMPARE(std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.second == "LATER"; }), 1);

        presenter.removeAllDelivered();
        QVERIFY(notified.wait(aerlo::testing::eventWaitMs));
        // Closed by the number the service returned, not by the app's text id.
        QCOMPARE(service.closed, QList<uint>{101});
    }
};

QTEST_GUILESS_MAIN(DesktopNotificationsTest)
#include "DesktopNotificationsTest.moc"
