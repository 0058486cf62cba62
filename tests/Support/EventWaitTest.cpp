// The suite's waits (EventWait.h) end on their condition while events run, and one that never comes true fails
// once, at its bound, with its own message: FailingWaits, built with a bound of a moment, is run and its report
// read here.
#include "Support/EventWait.h"

#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

constexpr int failingWaitsBoundMs = FAILING_WAITS_BOUND_MS;

// What a test function of the report came to.
struct Verdict {
    QStringList passes;
    QStringList failures; // their descriptions
    double ms = 0;
};

QMap<QString, Verdict> readReport(const QByteArray& xml) {
    QMap<QString, Verdict> verdicts;
    QXmlStreamReader reader(xml);
    QString function;
    QString incident;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = reader.name();
        if (name == u"TestFunction") {
            function = reader.attributes().value("name").toString();
        } else if (name == u"Incident") {
            incident = reader.attributes().value("type").toString();
            if (incident == u"pass") verdicts[function].passes << QString();
        } else if (name == u"Description" && incident == u"fail") {
            verdicts[function].failures << reader.readElementText();
        } else if (name == u"Duration") {
            verdicts[function].ms = reader.attributes().value("msecs").toDouble();
        }
    }
    return verdicts;
}

} // namespace

class EventWaitTest : public QObject {
    Q_OBJECT

    QMap<QString, Verdict> verdicts;

  private slots:
    void initTestCase() {
        QProcess waits;
        waits.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        waits.start(QStringLiteral(FAILING_WAITS), {QStringLiteral("-o"), QStringLiteral("-,xml")});
        QVERIFY(waits.waitForFinished(aerlo::testing::eventWaitMs));
        QCOMPARE(waits.exitStatus(), QProcess::NormalExit);
        verdicts = readReport(waits.readAllStandardOutput());
    }

    void waitsMetWhileEventsRunPass() {
        const auto verdict = verdicts.value("waitsMetWhileEventsRun");
        QVERIFY2(verdict.failures.isEmpty(), qPrintable(verdict.failures.join('\n')));
        QCOMPARE(verdict.passes.size(), 1);
    }

    void aFailingWaitFailsOnceAtItsBoundWithItsMessage_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("message");
        QTest::newRow("verify") << "aConditionNeverMet" << "'never' returned FALSE. ()";
        QTest::newRow("verify with a message") << "aConditionNeverMetWithItsMessage"
                                               << "'never' returned FALSE. (the words of this wait)";
        QTest::newRow("compare") << "aComparisonNeverMet"
                                 << "Compared values are not the same\n   Actual   (value): 1\n   Expected (2)    : 2";
    }
    void aFailingWaitFailsOnceAtItsBoundWithItsMessage() {
        QFETCH(QString, function);
        QFETCH(QString, message);
        const auto verdict = verdicts.value(function);
        QCOMPARE(verdict.failures, QStringList{message});
        // Waited its bound, and not the twice that again Qt's own QTRY_* add before they fail.
        QVERIFY2(verdict.ms >= failingWaitsBoundMs && verdict.ms < 2 * failingWaitsBoundMs,
                 qPrintable(QStringLiteral("failed after %1 ms, its bound %2 ms").arg(verdict.ms).arg(failingWaitsBoundMs)));
    }
};

QTEST_GUILESS_MAIN(EventWaitTest)
#include "EventWaitTest.moc"
