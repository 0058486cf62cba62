#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace aerlo::testing {

// A session bus of the test's own: a dbus-daemon started with the object and stopped with it, so tests can
// claim names and serve objects without touching the desktop's bus.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon did not come up.
    const QString& address() const { return address_; }
    // A new connection to the bus under a name of its own.
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(address_, name); }

private:
    QProcess daemon_;
    QString address_;
};

} // namespace aerlo::testing
