// The idle inhibitor against a stand-in logind on a bus of the test's own, given as the system bus: what it
// asks for, and that it holds the lock it gets until it goes.

#include "Platform/IdleInhibitor.h"

#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Support/ScopedEnvironment.h"

#include <QDBusUnixFileDescriptor>
#include <QTest>
#include <future>
#include <poll.h>
#include <unistd.h>

using namespace aerlo;

// Hands out the write end of a pipe for every inhibitor; the test watches the read end for the last close.
class FakeLogin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList asked;
    int readEnd = -1;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode) {
        asked = {what, who, why, mode};
        int ends[2];
        if (::pipe(ends) != 0) return {};
        readEnd = ends[0];
        QDBusUnixFileDescriptor lock(ends[1]); // a copy of its own
        ::close(ends[1]);
        return lock;
    }
};

namespace {

// Whether every write end of the pipe has closed.
bool released(int readEnd) {
    pollfd watched{readEnd, POLLIN, 0};
    char byte;
    return ::poll(&watched, 1, 0) == 1 && ::read(readEnd, &byte, 1) == 0;
}

} // namespace

class IdleInhibitorTest : public QObject {
    Q_OBJECT

private slots:
    void holdsLogindsIdleLockUntilItGoes() {
        testing::PrivateBus bus;
        QVERIFY(!bus.address().isEmpty());
        testing::ScopedEnvironment system("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toStdString());
        auto service = bus.connect("login");
        FakeLogin login;
        QVERIFY(service.registerObject("/org/freedesktop/login1", &login, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService("org.freedesktop.login1"));

        // The call blocks, so it is made off the thread that serves the stand-in.
        auto made = std::async(std::launch::async, [] { return std::make_unique<IdleInhibitor>("Measuring"); });
        AERLO_TRY_VERIFY(made.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        auto inhibitor = made.get();
        QVERIFY(inhibitor->isHeld());
        QCOMPARE(login.asked, (QStringList{"idle", "Aerlo", "Measuring", "block"}));
        QVERIFY(!released(login.readEnd));
        inhibitor.reset();
        QVERIFY(released(login.readEnd));
        ::close(login.readEnd);
    }

    void withoutLogindNothingIsHeld() {
        testing::PrivateBus bus;
        testing::ScopedEnvironment system("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toStdString());
        QVERIFY(!IdleInhibitor("Measuring").isHeld());
    }
};

QTEST_GUILESS_MAIN(IdleInhibitorTest)
#include "IdleInhibitorTest.moc"
