#include "Platform/Desktop/ReportUpload.h"

#include "Platform/Clock.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"

#include <QTest>
#include <future>
#include <limits>

using namespace aerlo;
using aerlo::testing::FakeHttpServer;

namespace {

// The escaped slash shows whether the body travels byte for byte: parsing and writing it anew
// could drop the backslash.
const std::string body = R"({"kind":"weekly","path":"a\/b"})";

// Extra header lines bring their own line ends, and the last one here closes the head: head(204)
// gives a status line and an empty line.
std::string head(int status, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + extra + "\r\n";
}

} // namespace

class ReportUploadTest : public QObject {
    Q_OBJECT

private slots:
    // An infinite limit lifts the quit that aQuitEndsTheExchange sets; left in place, it would
    // make later uploads fail.
    void cleanup() { endWaitsBy(std::numeric_limits<double>::infinity()); }

    // What the server answers decides the outcome, and the report goes out exactly once whatever it does.
    void eachAnswerEndsTheExchangeWithOneRequest_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200") << QString::fromStdString(FakeHttpServer::json(200, "{}")) << true;
        QTest::newRow("500") << QString::fromStdString(FakeHttpServer::json(500, "{}")) << false;
        // A success in HTTP, yet not accepted: the rows that pass all end in a 200.
        QTest::newRow("204") << QString::fromStdString(head(204)) << false;
        QTest::newRow("redirect, not followed")
            << QString::fromStdString(head(307, "Location: http://127.0.0.1:1/elsewhere\r\n")) << false;
        // The 100 is not the outcome; the head that follows it decides.
        QTest::newRow("an interim answer, then 200")
            << QString::fromStdString(head(100) + FakeHttpServer::json(200, "{}")) << true;
        QTest::newRow("closed without an answer") << QString(FakeHttpServer::drop) << false;
        QTest::newRow("not HTTP") << QString("SSH-2.0-OpenSSH\r\n\r\n") << false;
        // Its body is never read: a flood after the status costs nothing.
        QTest::newRow("200 and a flood")
            << QString::fromStdString(head(200, "Content-Length: 999999999\r\n") + std::string(8 << 20, 'x'))
            << true;
        // A head that never ends is refused at the cap.
        QTest::newRow("an endless head")
            << QString::fromStdString("HTTP/1.1 200 OK\r\n" + std::string(1 << 20, 'h')) << false;
    }
    void eachAnswerEndsTheExchangeWithOneRequest() {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        FakeHttpServer server({answer.toStdString()});
        QCOMPARE(postJsonReport(server.url("/aerlo/api/report.php"), body), accepted);
        const auto requests = server.requests();
        // A retry or a followed redirect back to this server would show as a second request.
        QCOMPARE(requests.size(), std::size_t(1));
        QVERIFY(requests[0].head.starts_with("POST /aerlo/api/report.php HTTP/1.1\r\n"));
        QVERIFY(requests[0].head.find("\r\nContent-Type: application/json") != std::string::npos);
        QCOMPARE(requests[0].body, body);
    }

    // A server that never answers, or answers a byte at a time, holds the exchange no longer than its deadline.
    void theWholeExchangeHasOneDeadline() {
        // The trickled answer is a good 200, so only time can make it fail. At one byte every 100
        // ms, about five bytes arrive within 0.5 s; a limit that began anew with each byte would
        // let it through.
        for (const auto& answer :
             {std::string(), FakeHttpServer::trickle(FakeHttpServer::json(200, "{}"), std::chrono::milliseconds(100))}) {
            FakeHttpServer server({answer});
            const auto started = uptime();
            QVERIFY(!postJsonReport(server.url("/r"), body, {.timeoutSeconds = 0.5}));
            // Ten times the deadline, to leave room for a slow machine.
            QVERIFY(uptime() - started < 5);
        }
    }

    // A quit ends an exchange under way, and none starts after it.
    void aQuitEndsTheExchange() {
        FakeHttpServer server({});
        auto upload = std::async(std::launch::async, [&] {
            return postJsonReport(server.url("/r"), body, {.timeoutSeconds = 600});
        });
        // The request must have arrived before the quit, or this would test an upload that never
        // started.
        AERLO_TRY_COMPARE(server.requests().size(), std::size_t(1));
        // From now on waits are over, long before the 600 seconds the upload was given.
        endWaitsBy(uptime());
        QCOMPARE(upload.wait_for(aerlo::testing::eventWait), std::future_status::ready);
        QVERIFY(!upload.get());

        // This server would answer 200, so the refusal can come only from the quit, and the empty
        // request list shows that nothing was sent.
        FakeHttpServer later({FakeHttpServer::json(200, "{}")});
        QVERIFY(!postJsonReport(later.url("/r"), body));
        QVERIFY(later.requests().empty());
    }

    void onlyHttpsOrLoopbackAddressesAreAsked() {
        // In turn: plain HTTP to another host, another scheme even on loopback, a user name in the
        // address, and no address at all.
        for (const auto* url : {"http://example.org/r", "ftp://127.0.0.1/r", "https://user@example.org/r", ""})
            QVERIFY(!postJsonReport(url, body, {.timeoutSeconds = 1}));
    }
};

QTEST_GUILESS_MAIN(ReportUploadTest)
#include "ReportUploadTest.moc"
