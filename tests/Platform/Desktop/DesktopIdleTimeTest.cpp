#include "Platform/Desktop/DesktopIdleTime.h"
#include "Support/PrivateBus.h"

#include <QTest>
#include <QThread>
#include <ctime>

using namespace aerlo;

// Stand-ins for the desktop's idle services. They answer from a thread of their own, because the idle time is
// asked with a blocking call.
class FakeCompositor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public slots:
    // Read as milliseconds: 400000 is expected back as 400.0 seconds.
    qulonglong GetIdletime() { return 400000; }
};

class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public slots:
    uint GetSessionIdleTime() { return 12000; }
};

class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool IdleHint MEMBER idleHint)
    Q_PROPERTY(qulonglong IdleSinceHintMonotonic MEMBER idleSince)
public:
    bool idleHint = false;
    qulonglong idleSince = 0;
};

class DesktopIdleTimeTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;
    QThread services;

    static qulonglong monotonicMicroseconds() {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // Whole microseconds, the unit of the session's timestamp: 2 s and 500000 ns give 2000500.
        return qulonglong(now.tv_sec) * 1000000 + qulonglong(now.tv_nsec) / 1000;
    }

    void serve(QObject& object, const QString& name, const QString& path,
               QDBusConnection::RegisterOptions options = QDBusConnection::ExportAllSlots) {
        // Moved before it is registered, so that calls from the bus run in the services thread's
        // event loop. On the test's thread they would wait behind the very call that asks.
        object.moveToThread(&services);
        auto connection = bus.connect(name);
        QVERIFY(connection.registerObject(path, &object, options));
        QVERIFY(connection.registerService(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(!bus.address().isEmpty());
        services.start();
    }
    void cleanupTestCase() {
        // quit() only asks the event loop to end, and a QThread must have finished before it is
        // destroyed, hence the wait.
        services.quit();
        QVERIFY2(services.wait(aerlo::testing::eventWaitMs), "the services' thread did not end");
    }

    // Each service that answers takes over from the ones below it; with none there is no idle time at all.
    void theMostPreciseServiceAnswers() {
        const DesktopIdleTime idle(bus.connect("app"), bus.connect("app-system"));
        QCOMPARE(idle.secondsSinceInput(), std::nullopt);

        FakeSession session;
        serve(session, "org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
              QDBusConnection::ExportAllProperties);
        QCOMPARE(idle.secondsSinceInput(), std::nullopt); // the desktop never set the hint
        // Five seconds back with the hint still false: the timestamp alone must not count as
        // idleness, so the answer is 0 and not 5.
        session.idleSince = monotonicMicroseconds() - 5'000'000;
        QCOMPARE(idle.secondsSinceInput(), std::optional(0.0)); // set, and not idle: the user is there
        session.idleHint = true;
        // 400 seconds back. Time runs on until the call is answered, so the check takes a range,
        // with 30 seconds to spare for a slow machine.
        session.idleSince = monotonicMicroseconds() - 400'000'000;
        const auto sinceHint = idle.secondsSinceInput();
        QVERIFY(sinceHint && *sinceHint >= 400 && *sinceHint < 430);

        FakeScreenSaver screenSaver;
        serve(screenSaver, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
        QCOMPARE(idle.secondsSinceInput(), std::optional(12.0));

        FakeCompositor compositor;
        serve(compositor, "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core");
        QCOMPARE(idle.secondsSinceInput(), std::optional(400.0));
    }
};

QTEST_GUILESS_MAIN(DesktopIdleTimeTest)
#include "DesktopIdleTimeTest.moc"
