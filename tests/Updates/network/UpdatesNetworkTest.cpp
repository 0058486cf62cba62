#include "Platform/Desktop/NetworkFetcher.h"
#include "Support/FakeHttpServer.h"
#include "Updates/ReleaseNotesStore.h"

#include <QElapsedTimer>
#include <QTest>

using namespace aerlo;
using aerlo::testing::FakeHttpServer;
using Kind = ReleaseNotesStore::State::Kind;

namespace {

// Waits on the event loop until the store leaves loading, or a bound well past its own deadline.
bool settle(ReleaseNotesStore& store) {
    return QTest::qWaitFor([&] { return store.state().kind != Kind::loading; }, 20000);
}

std::string raw(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace

class UpdatesNetworkTest : public QObject {
    Q_OBJECT

private slots:
    void releaseNotesLoadOrFailWithTheirReason_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        const auto row = [](const char* name, const std::string& response, Kind kind,
                            ReleaseNotesStore::Failure failure, int status) {
            QTest::newRow(name) << QByteArray::fromStdString(response) << int(kind) << int(failure) << status;
        };
        using F = ReleaseNotesStore::Failure;
        row("200", raw(200, R"({"releases": [{"version": "2.1", "build": 41}]})"), Kind::loaded, F::connection, 0);
        row("404", raw(404, R"({"releases": []})"), Kind::failed, F::status, 404);
        row("204", "HTTP/1.1 204 No Content\r\n\r\n", Kind::failed, F::status, 204);
        row("malformed", raw(200, R"({"releases": [{"version": "2.1", "build": "41"}]})"), Kind::failed, F::format, 0);
        row("not json", raw(200, "<html>maintenance</html>"), Kind::failed, F::format, 0);
        // 50 MB: refused at its announced length, never read into memory.
        row("huge", raw(200, std::string(50u << 20, ' ')), Kind::failed, F::connection, 0);
        // The same without a length: refused once the limit is crossed.
        row("huge unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(50u << 20, ' '),
            Kind::failed, F::connection, 0);
    }

    void releaseNotesLoadOrFailWithTheirReason() {
        QFETCH(QByteArray, response);
        QFETCH(int, kind);
        QFETCH(int, failure);
        QFETCH(int, status);
        FakeHttpServer server({response.toStdString()});
        NetworkFetcher http;
        ReleaseNotesStore store(http, ReleaseNotesStore::url(server.url()));
        store.load();
        QVERIFY(settle(store));
        QCOMPARE(int(store.state().kind), kind);
        if (store.state().kind == Kind::failed) {
            QCOMPARE(int(store.state().failure), failure);
            QCOMPARE(store.state().status, status);
        } else {
            QCOMPARE(store.state().releases.size(), size_t(1));
        }
        const auto requests = server.requests();
        QVERIFY(!requests.empty());
        QVERIFY(requests[0].head.rfind("GET /aerlo/release-notes.json ", 0) == 0);
    }

    void aServerThatNeverAnswersEndsByTheDeadline() {
        FakeHttpServer server({}); // reads the request and keeps silent
        NetworkFetcher http;
        ReleaseNotesStore store(http, ReleaseNotesStore::url(server.url()), {1.0, ReleaseNotesStore::maxBytes});
        QElapsedTimer clock;
        clock.start();
        store.load();
        QVERIFY(settle(store));
        QCOMPARE(int(store.state().failure), int(ReleaseNotesStore::Failure::connection));
        QVERIFY(clock.elapsed() < 5000);
    }

    void addressesOffThisMachineOverPlainHttpAreNeverAsked() {
        NetworkFetcher http;
        ReleaseNotesStore store(http, "http://192.0.2.1/aerlo/release-notes.json");
        store.load();
        QVERIFY(settle(store));
        QCOMPARE(int(store.state().failure), int(ReleaseNotesStore::Failure::connection));
    }
};

QTEST_GUILESS_MAIN(UpdatesNetworkTest)
#include "UpdatesNetworkTest.moc"
