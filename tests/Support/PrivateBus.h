#pragma once

#include "Support/EventWait.h"
#include "Support/TiedChild.h"

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace aerlo::testing {

// A session bus of the test's own: a dbus-daemon started with the object and stopped with it (or with the thread
// that made it, however that ends), so tests can claim names and serve objects without touching the desktop's bus. It starts services only from
// `servicesFolder` (none without one), never from the user's data folders, where a launcher may have put the
// app's own activation file.
class PrivateBus {
public:
    // `largestMessage`, when given, is the bus's message size limit in bytes (the daemon's default otherwise).
    explicit PrivateBus(const QString& servicesFolder = {}, long long largestMessage = 0) {
        config_.setFileTemplate(QDir::tempPath() + QStringLiteral("/aerlo-bus-XXXXXX.conf"));
        if (!config_.open()) return;
        const QString services =
            servicesFolder.isEmpty() ? QString() : QStringLiteral("<servicedir>%1</servicedir>").arg(servicesFolder);
        const QString limits = largestMessage == 0 ? QString()
                                                   : QStringLiteral("<limit name=\"max_message_size\">%1</limit>"
                                                                    "<limit name=\"max_incoming_bytes\">%2</limit>")
                                                         .arg(largestMessage)
                                                         .arg(2 * largestMessage);
        config_.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>%2%3"
                                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                     "<allow eavesdrop=\"true\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                     "</policy></busconfig>")
                          .arg(socketFolder_.path(), services, limits)
                          .toUtf8());
        config_.close();
        tieToThisThread(daemon_);
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {"--config-file=" + config_.fileName(), "--nofork", "--nopidfile", "--print-address=1"});
        if (daemon_.waitForStarted(eventWaitMs) && daemon_.waitForReadyRead(eventWaitMs))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished(eventWaitMs);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon did not come up.
    const QString& address() const { return address_; }
    // A new connection to the bus under a name of its own.
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(address_, name); }

private:
    // Its socket, in a folder removed with the object: a killed daemon leaves the socket file behind.
    QTemporaryDir socketFolder_{QDir::tempPath() + QStringLiteral("/aerlo-bus-XXXXXX")};
    QTemporaryFile config_;
    QProcess daemon_;
    QString address_;
};

} // namespace aerlo::testing
