// How long the running app keeps its interface waiting: for the given number of seconds, every 10 ms, a call on
// the session bus that the app's main thread answers at once (a quick action it refuses, which changes nothing).
// Prints the longest time until an answer in milliseconds, with the number of calls and of those never answered
// (each waits at most 5 s), as "longest_ms=… calls=… unanswered=…".
//
//     app_answer_probe 8

#include "Widgets/QuickActionIntent.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0;
    int calls = 0, unanswered = 0, outstanding = 0;
    bool sending = true;
    const auto finishIfDone = [&] {
        if (!sending && outstanding == 0) QCoreApplication::quit();
    };
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (clock.elapsed() > qint64(seconds * 1000)) {
            sending = false;
            ticker.stop();
            finishIfDone();
            return;
        }
        auto call = QDBusMessage::createMethodCall(QString::fromUtf8(aerlo::appBus::serviceName),
                                                   QString::fromUtf8(aerlo::appBus::objectPath),
                                                   QString::fromUtf8(aerlo::appBus::interfaceName),
                                                   QStringLiteral("PerformQuickAction"));
        call << QStringLiteral("probe");
        const qint64 sent = clock.nsecsElapsed();
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
        ++calls;
        ++outstanding;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [&, sent, watcher] {
            const QDBusMessage reply = watcher->reply();
            // The app refuses the action (InvalidArgs): that is its answer. No answer at all is a time-out or
            // a missing name.
            const QString error = reply.errorName();
            if (reply.type() == QDBusMessage::ErrorMessage && error != QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")) {
                ++unanswered;
            } else {
                longest = std::max(longest, clock.nsecsElapsed() - sent);
            }
            watcher->deleteLater();
            --outstanding;
            finishIfDone();
        });
    });
    ticker.start(10);
    QCoreApplication::exec();
    std::printf("longest_ms=%.1f calls=%d unanswered=%d\n", double(longest) / 1e6, calls, unanswered);
    return 0;
}
