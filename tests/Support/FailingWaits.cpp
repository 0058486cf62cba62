// The waits the waits' own test (EventWaitTest.cpp) runs, built with a bound of a moment: the first function's
// come true while events run; each other function's wait never does and must fail once, at its bound.
#include "Support/EventWait.h"

#include <QTimer>
#include <QtTest>

class FailingWaits : public QObject {
    Q_OBJECT

  private slots:
    void waitsMetWhileEventsRun() {
        bool arrived = false;
        QTimer::singleShot(0, this, [&] { arrived = true; });
        AERLO_TRY_VERIFY(arrived);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            if (++ticks == 3) timer.stop();
        });
        timer.start(10);
        AERLO_TRY_COMPARE(ticks, 3);
        // A met wait's message is never built: it may name what is gone by then.
        int messagesBuilt = 0;
        const auto message = [&] {
            ++messagesBuilt;
            return "built";
        };
        AERLO_TRY_VERIFY2(arrived, message());
        QCOMPARE(messagesBuilt, 0);
    }

    void aConditionNeverMet() {
        const bool never = false;
        AERLO_TRY_VERIFY(never);
    }
    void aConditionNeverMetWithItsMessage() {
        const bool never = false;
        AERLO_TRY_VERIFY2(never, "the words of this wait");
    }
    void aComparisonNeverMet() {
        const int value = 1;
        AERLO_TRY_COMPARE(value, 2);
    }
};

QTEST_GUILESS_MAIN(FailingWaits)
#include "FailingWaits.moc"
