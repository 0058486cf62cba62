#include "Platform/Desktop/LogindActivity.h"

#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Support/TemporaryDirectory.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <unistd.h>

using namespace aerlo;

// Stands in for logind's manager on a private bus: grants every lock with a pipe and records the requests.
class FakeLogin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList requests; // "what mode why"

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode) {
        requests << what + " " + mode + " " + why;
        // Another name is refused with an invalid descriptor, though its request is already
        // recorded.
        if (who != QLatin1String("Aerlo")) return {};
        int ends[2];
        if (::pipe(ends) != 0) return {};
        QDBusUnixFileDescriptor granted(ends[0]); // duplicates it
        ::close(ends[0]);
        ::close(ends[1]);
        // Both ends made by pipe() are closed by now and only the copy stays open. That is enough,
        // since the test counts locks with heldLocks() and does not watch the pipe.
        return granted;
    }
};

class LogindActivityTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;
    QString address = bus.address();

    // logind sends true just before the machine sleeps and false once it is awake again.
    void sendPrepareForSleep(QDBusConnection& service, bool sleeping) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                                 "PrepareForSleep");
        signal << sleeping;
        service.send(signal);
    }

private slots:
    void initTestCase() { QVERIFY(!address.isEmpty()); }

    void locksFollowTheirTokensAndTheSleep() {
        auto service = QDBusConnection::connectToBus(address, "login");
        FakeLogin login;
        QVERIFY(service.registerObject("/org/freedesktop/login1", &login, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService("org.freedesktop.login1"));

        testing::TemporaryDirectory folder;
        // Nothing listens on this socket path, so each sleep and wake counted here comes from the
        // bus.
        LogindActivity activity(QDBusConnection::connectToBus(address, "app"), folder.path() / "absent.sock");
        int sleeps = 0, wakes = 0;
        activity.observeSleep([&] { ++sleeps; });
        activity.observeWake([&] { ++wakes; });

        // Allowing idle sleep asks for a "delay" lock on sleep, which only postpones it for a
        // short while; keeping awake asks for a "block" lock on idle.
        auto controlling = activity.beginActivity(ActivityKind::allowingIdleSleep, "Aerlo is controlling the fans");
        auto benchmark = activity.beginActivity(ActivityKind::keepingAwake, "Aerlo is running the Thermal Benchmark");
        AERLO_TRY_COMPARE(activity.heldLocks(), 2);
        QCOMPARE(login.requests, QStringList({"sleep delay Aerlo is controlling the fans",
                                              "idle block Aerlo is running the Thermal Benchmark"}));

        // The delay lock is given up for the sleep and taken again after it; the idle lock stays.
        sendPrepareForSleep(service, true);
        AERLO_TRY_COMPARE(activity.heldLocks(), 1);
        // Read without polling: the sleep observer must have run by the time the lock is seen to
        // be gone.
        QCOMPARE(sleeps, 1);
        QCOMPARE(wakes, 0);
        sendPrepareForSleep(service, false);
        AERLO_TRY_COMPARE(wakes, 1);
        AERLO_TRY_COMPARE(activity.heldLocks(), 2);
        // Two requests from the start and one for the delay lock taken again. A fourth would mean
        // that the idle lock had been asked for twice.
        QCOMPARE(login.requests.size(), 3);
        QCOMPARE(login.requests.last(), QString("sleep delay Aerlo is controlling the fans"));

        benchmark.reset();
        // No polling here: ending a token must give up its lock at once.
        QCOMPARE(activity.heldLocks(), 1);
        controlling.reset();
        QCOMPARE(activity.heldLocks(), 0);
        // A wake with no sleep before it still counts, so wakes goes from 1 to 2, but with no
        // tokens left it must not ask for a lock.
        sendPrepareForSleep(service, false);
        AERLO_TRY_COMPARE(wakes, 2);
        QCOMPARE(login.requests.size(), 3); // nothing ended is taken again
    }

    // The simulated Mac's sleep and wake, on its control channel; it may come up after the app.
    void theSimulatedMacsSleepAndWakeCount() {
        testing::TemporaryDirectory folder;
        const auto socket = folder.path() / "control.sock";
        LogindActivity activity(QDBusConnection::connectToBus(address, "app2"), socket);
        int sleeps = 0, wakes = 0;
        activity.observeSleep([&] { ++sleeps; });
        activity.observeWake([&] { ++wakes; });

        QLocalServer simulator;
        // The activity was made before anything listened on this path, so a pending connection
        // shows that it tried again.
        QVERIFY(simulator.listen(QString::fromStdString(socket.string())));
        AERLO_TRY_VERIFY(simulator.hasPendingConnections());
        QLocalSocket* client = simulator.nextPendingConnection();
        AERLO_TRY_VERIFY(client->canReadLine());
        QCOMPARE(client->readLine(), QByteArray("{\"cmd\":\"subscribe\"}\n"));
        // Three events in one write must be taken apart by line. The thermal one in the middle
        // changes neither count.
        client->write("{\"event\":\"willSleep\"}\n{\"event\":\"thermalState\",\"value\":1}\n{\"event\":\"didWake\"}\n");
        client->flush();
        AERLO_TRY_COMPARE(wakes, 1);
        QCOMPARE(sleeps, 1);
        // The polled comparison stops at its first match; this pause gives a second, wrong count
        // time to show up.
        QTest::qWait(100);
        QCOMPARE(wakes, 1);
        QCOMPARE(sleeps, 1);

        // It goes away asleep and comes back (restarted): asleep still, then awake, which counts as the wake.
        const auto reconnected = [&](bool asleep) {
            // Counted from the current value because this runs twice: sleeps goes from 1 to 2,
            // then to 3.
            const int before = sleeps;
            client->write("{\"event\":\"willSleep\"}\n");
            client->flush();
            // The sleep must have been noticed before the line is cut, or there would be no sleep
            // left open for the new connection to settle.
            AERLO_TRY_COMPARE(sleeps, before + 1);
            client->disconnectFromServer();
            AERLO_TRY_VERIFY(simulator.hasPendingConnections());
            // Captured by reference, so the writes after this call go to the new connection.
            client = simulator.nextPendingConnection();
            AERLO_TRY_VERIFY(client->canReadLine());
            QCOMPARE(client->readLine(), QByteArray("{\"cmd\":\"subscribe\"}\n"));
            AERLO_TRY_VERIFY(client->canReadLine());
            // Events sent while the line was down are lost, so after a reconnect the current state
            // is asked for as well.
            QCOMPARE(client->readLine(), QByteArray("{\"cmd\":\"state\"}\n"));
            // The first line answers the subscription, the second the question about the state.
            client->write(asleep ? "{\"ok\":true}\n{\"ok\":true,\"state\":{\"asleep\":true}}\n"
                                 : "{\"ok\":true}\n{\"ok\":true,\"state\":{\"asleep\":false}}\n");
            client->flush();
        };
        reconnected(true);
        QTest::qWait(100);
        QCOMPARE(wakes, 1); // still asleep
        client->write("{\"event\":\"didWake\"}\n");
        client->flush();
        AERLO_TRY_COMPARE(wakes, 2);
        reconnected(false);
        // No didWake was sent this time: the state's "asleep": false alone takes wakes from 2 to
        // 3.
        AERLO_TRY_COMPARE(wakes, 3);
        QTest::qWait(100);
        QCOMPARE(wakes, 3);
    }
};

QTEST_GUILESS_MAIN(LogindActivityTest)
#include "LogindActivityTest.moc"
