/*
 * Runs the release notes store and the updater over the real network fetcher against small local
 * HTTP servers. Answers arrive through Qt's event loop, so each test starts a load or check, waits
 * for the state to change and only then compares. The cases cover status and format errors, size
 * limits, the deadline, tampered packages, and which addresses and redirects are followed.
 */
#include "../SignedFeed.h"
#include "Platform/Desktop/NetworkFetcher.h"
#include "Platform/UserDefaults.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/TemporaryDirectory.h"
#include "Updates/ReleaseNotesStore.h"
#include "Updates/SoftwareUpdater.h"

#include <QElapsedTimer>
#include <QTest>

using namespace aerlo;
using aerlo::testing::FakeHttpServer;
using Kind = ReleaseNotesStore::State::Kind;

namespace {

// Waits on the event loop until the store leaves loading.
bool settle(ReleaseNotesStore& store) {
    // qWaitFor keeps processing events, without which no reply would arrive, and returns false if
    // the store is still loading when the time is up.
    return QTest::qWaitFor([&] { return store.state().kind != Kind::loading; }, aerlo::testing::eventWaitMs);
}

// The length is taken from the body, so raw(200, "abc") announces 3 bytes. Cases that need a
// missing length write their response by hand.
std::string raw(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace

class UpdatesNetworkTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name and then runs that test once for each
    // row. Enums travel as int, which needs no metatype registration.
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
        // A loaded store's failure and status are not compared, so the last two values only fill
        // their columns.
        row("200", raw(200, R"({"releases": [{"version": "2.1", "build": 41}]})"), Kind::loaded, F::connection, 0);
        row("404", raw(404, R"({"releases": []})"), Kind::failed, F::status, 404);
        // 204 is a success code, but without a body there are no notes to read, so it is reported
        // as a status failure.
        row("204", "HTTP/1.1 204 No Content\r\n\r\n", Kind::failed, F::status, 204);
        // The build is a string here, not a number, and that alone makes the document a format
        // failure.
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
        // Finding the text at position 0 means the request starts with it. The space after the
        // path keeps a longer path from matching.
        QVERIFY(requests[0].head.rfind("GET /aerlo/release-notes.json ", 0) == 0);
    }

    void aServerThatNeverAnswersEndsByTheDeadline() {
        FakeHttpServer server({}); // reads the request and keeps silent
        NetworkFetcher http;
        // The deadline is cut to one second; the size limit keeps its usual value.
        ReleaseNotesStore store(http, ReleaseNotesStore::url(server.url()), {1.0, ReleaseNotesStore::maxBytes});
        QElapsedTimer clock;
        clock.start();
        store.load();
        QVERIFY(settle(store));
        QCOMPARE(int(store.state().failure), int(ReleaseNotesStore::Failure::connection));
        // Five seconds leaves a slow machine room beyond the one-second deadline, yet still shows
        // that the deadline ended the wait.
        QVERIFY(clock.elapsed() < 5000);
    }

    // The updater over the app's fetcher: a signed feed on one local server, its package on another.
    void aPackageIsRevealedOnlyWhenItsSignatureHolds_data() {
        QTest::addColumn<bool>("tampered");
        QTest::newRow("signed") << false;
        QTest::newRow("tampered") << true;
    }

    void aPackageIsRevealedOnlyWhenItsSignatureHolds() {
        QFETCH(bool, tampered);
        const auto keys = testing::TestKeys::make();
        const std::string package(300000, 'p');
        std::string served = package;
        // One byte changes and the length stays at 300000, so the length check passes and the
        // signature has to catch it.
        if (tampered) served[1234] = 'q';
        FakeHttpServer packageServer({raw(200, served)});
        const std::string packageUrl = packageServer.url("/Aerlo-1.1.tar.gz");
        // The feed signs the original package, not the served bytes. It is built after the package
        // server because it needs that server's address.
        FakeHttpServer feedServer({raw(200, testing::signedFeed(keys, {{"1.1", 46, packageUrl, package, nullptr}}))});

        testing::TemporaryDirectory folder;
        UserDefaults defaults(folder.path() / "defaults.json");
        NetworkFetcher http;
        std::vector<std::filesystem::path> revealed;
        SoftwareUpdater updater({http, defaults, feedServer.url("/feed.json"), keys.publicKey, 45,
                                 folder.path() / "Downloads",
                                 [&](const std::filesystem::path& path) { revealed.push_back(path); }});
        updater.checkForUpdates();
        // Installing needs an update on offer, and here the feed arrives some time after the check
        // returns.
        QVERIFY(QTest::qWaitFor([&] { return updater.phase() == SoftwareUpdater::Phase::available; },
                                aerlo::testing::eventWaitMs));
        updater.installUpdate();
        // This relies on installUpdate entering the downloading phase before it returns; otherwise
        // the wait would end at once, still on the available phase.
        QVERIFY(QTest::qWaitFor([&] { return updater.phase() != SoftwareUpdater::Phase::downloading; },
                                aerlo::testing::eventWaitMs));
        if (tampered) {
            QCOMPARE(int(updater.failure()), int(SoftwareUpdater::Failure::signature));
            QVERIFY(revealed.empty());
            QVERIFY(!std::filesystem::exists(folder.path() / "Downloads" / "Aerlo-1.1.tar.gz"));
        } else {
            QCOMPARE(int(updater.phase()), int(SoftwareUpdater::Phase::ready));
            QCOMPARE(revealed.size(), size_t(1));
            // The file on disk must have all 300000 bytes, so a package cut short would not pass.
            QCOMPARE(std::filesystem::file_size(revealed[0]), package.size());
        }
    }

    // Each hop passes the rule the first address passed, and a loop ends after a few hops.
    void redirectsStayOnTheStartsKindOfHost() {
        const auto redirect = [](const std::string& to) {
            return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n";
        };
        // The servers stand in order of need: the notes come first because the onward redirect
        // names their address. Offward points to an address reserved for documentation, and circle
        // sends each request back to itself.
        FakeHttpServer notes({raw(200, R"({"releases": [{"version": "2.1", "build": 41}]})")});
        FakeHttpServer onward({redirect(notes.url("/moved.json"))});
        FakeHttpServer offward({redirect("http://192.0.2.1/aerlo/release-notes.json")});
        FakeHttpServer circle({redirect("/again")});
        NetworkFetcher http;
        const auto load = [&](const FakeHttpServer& start) {
            auto store = std::make_unique<ReleaseNotesStore>(http, ReleaseNotesStore::url(start.url()));
            store->load();
            // QVERIFY returns without a value when it fails, which would not compile in a lambda
            // that returns a pointer, so it gets a void lambda of its own.
            [&] { QVERIFY(settle(*store)); }();
            return store;
        };
        QCOMPARE(int(load(onward)->state().kind), int(Kind::loaded));
        // One request at the notes server shows that the redirect was followed, and followed once.
        QCOMPARE(notes.requests().size(), std::size_t(1));
        const auto off = load(offward);
        QCOMPARE(int(off->state().kind), int(Kind::failed));
        QCOMPARE(int(off->state().failure), int(ReleaseNotesStore::Failure::connection));
        // The refused hop is not followed by a second try at the start address.
        QCOMPARE(offward.requests().size(), std::size_t(1));

        QCOMPARE(int(load(circle)->state().kind), int(Kind::failed));
        // At most the first request and five more.
        QVERIFY(circle.requests().size() <= 6);
    }

    void addressesOffThisMachineOverPlainHttpAreNeverAsked() {
        NetworkFetcher http;
        ReleaseNotesStore store(http, "http://192.0.2.1/aerlo/release-notes.json");
        store.load();
        // The refusal arrives as an ordinary connection failure, the same one an off-machine
        // redirect gives.
        QVERIFY(settle(store));
        QCOMPARE(int(store.state().failure), int(ReleaseNotesStore::Failure::connection));
    }
};

// The guiless main provides the event loop the network needs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(UpdatesNetworkTest)
#include "UpdatesNetworkTest.moc"
