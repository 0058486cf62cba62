// Usage sharing over a real model: counting, the schedule on a fake clock, the uploads against a local HTTP
// server, what a failure leaves, and the preview.

#include "Model/SettingsKeys.h"
#include "ModelFixture.h"
#include "Platform/Desktop/ReportUpload.h"
#include "Sharing/ReportEncoding.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/TemporaryDirectory.h"

#include <QtTest>
#include <algorithm>
#include <future>
#include <thread>

using namespace aerlo;
using aerlo::testing::FakeHttpServer;
using aerlo::testing::ModelFixture;

namespace {

// Drives the sharing object through its public calls and then looks at three things: the bodies
// posted, the counts held in memory and the settings stored. Time is a plain variable that the
// tests move, starting from this moment, so waits of days cost nothing. Some tests take the
// sharing object from a model and post over HTTP; others build one beside the model with
// `sharingWith` and answer its posts themselves. In both cases the model supplies the fans and
// sensors for the improvement report, and usage comes from ticks and noted events.
const Date launch = Date::fromUnix(1750000000);

// One CPU key is enough for the model to count as having sensors, without which the schedule
// starts no upload.
TemperatureSensors someSensors() {
    TemperatureSensors sensors;
    sensors.family = ChipFamily::m3;
    sensors.keys[TemperatureSource::cpu] = {"Tp01"};
    return sensors;
}

// A model that has read the Mac: two fans, sensors found, the helper ready.
void loadModel(FanModel& model) {
    // Put in through the setters, so no hardware or helper is asked. The upload test expects both
    // fans in the improvement report.
    model.setFans({Fan{.id = 0, .actual = 1200, .minimum = 1200, .maximum = 6000, .target = 1200},
                   Fan{.id = 1, .actual = 1300, .minimum = 1300, .maximum = 6200, .target = 1300}});
    model.setSensors(someSensors());
    model.setHasLoaded(true);
    model.setHelperStatus(FanModel::HelperStatus::ready);
}

// Posts answered by the test: each call records its body and returns the next outcome (the last one again).
struct RecordedPosts {
    // Shared pointers, because `post` hands out a function that is stored elsewhere: its copies
    // and the test must see the same two lists.
    std::shared_ptr<std::vector<std::string>> bodies = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<bool>> outcomes = std::make_shared<std::vector<bool>>(std::vector<bool>{true});
    std::function<bool(const std::string&, const std::string&)> post() {
        return [bodies = bodies, outcomes = outcomes](const std::string&, const std::string& body) {
            bodies->push_back(body);
            // The body is already recorded, so the size is the number of this call. With outcomes
            // {true, false, true}, call 2 reads index 1 (false) and call 5 reads min(5, 3) - 1 = 2
            // (true). The list must hold at least one outcome.
            return (*outcomes)[std::min(bodies->size(), outcomes->size()) - 1];
        };
    }
};

json::Json parsed(const std::string& body) { return json::parse(body); }

} // namespace

class UsageSharingTest : public QObject {
    Q_OBJECT

    ModelFixture f;
    // Read through a lambda at each question, so moving it changes the time that an existing
    // sharing object sees.
    Date clock = launch;

    // Works on the fixture's current settings object, which `f.reset()` replaces: make the sharing
    // object after a reset and drop it before the next one. Tests that upload nothing pass an
    // empty `post`.
    std::unique_ptr<UsageSharing> sharingWith(std::function<bool(const std::string&, const std::string&)> post,
                                              std::optional<std::string> endpoint = "https://reports.example.org") {
        return std::make_unique<UsageSharing>(UsageSharing::Services{
            .defaults = f.defaults(), .now = [this] { return clock; }, .endpoint = endpoint, .post = std::move(post)});
    }

private slots:
    void init() {
        // Clears the stored settings and the model, but leaves the fixture's public members as
        // they are. A `postReport` set by one test therefore stays for the next, and the ones set
        // here capture nothing that could go out of scope.
        f.reset();
        clock = launch;
    }

    void uploadNowPostsBothReportsSortedAndCompactToTheServer() {
        FakeHttpServer server({FakeHttpServer::json(200, "{}")});
        f.defaults().set("reportURL", server.url());
        // Has to be set before `f.model()` is first called, since the fixture copies it into the
        // model's services at that point.
        f.postReport = [](const std::string& url, const std::string& body) { return postJsonReport(url, body); };
        auto& model = f.model();
        loadModel(model);
        auto& sharing = model.sharing();
        sharing.noteEvent(UsageSharing::Event::helperError);

        QVERIFY(QCoro::waitFor(sharing.sendNow(model)));
        QVERIFY(!sharing.isSending());
        const auto requests = server.requests();
        QCOMPARE(requests.size(), std::size_t(2));
        for (const auto& request : requests) {
            QVERIFY(request.head.starts_with("POST /aerlo/api/report.php HTTP/1.1"));
            QVERIFY(request.head.find("Content-Type: application/json") != std::string::npos);
            // Exactly the bytes the upload encoder writes: compact, keys sorted, slashes escaped.
            QCOMPARE(uploadText(parsed(request.body)), request.body);
        }
        // The order is fixed: the usage report goes first, and the improvement report follows once
        // it is accepted.
        QCOMPARE(parsed(requests[0].body).at("kind"), "weekly");
        QCOMPARE(parsed(requests[0].body).at("events").at("helperError"), 1);
        QCOMPARE(parsed(requests[1].body).at("kind"), "improvement");
        QCOMPARE(parsed(requests[1].body).at("fans").size(), std::size_t(2));
        // The stored fingerprint is the hash of the body as sent, written as a decimal number.
        QCOMPARE(f.defaults().string(settingsKey::sharingImprovementFingerprint),
                 std::optional(std::to_string(fnv1a64(requests[1].body))));
        QVERIFY(sharing.lastSent());
        // The counts that went out are out of the period.
        QVERIFY(sharing.usage.events.empty());
    }

    void aFailedUploadChangesNothingStored() {
        for (const auto* answer : {"500", "drop"}) {
            f.reset();
            // `answer` is a C string, so it is compared through `std::string` to match the text
            // and not the pointer.
            FakeHttpServer server({answer == std::string("500") ? FakeHttpServer::json(500, "{}")
                                                               : std::string(FakeHttpServer::drop)});
            f.defaults().set("reportURL", server.url());
            f.postReport = [](const std::string& url, const std::string& body) { return postJsonReport(url, body); };
            // Owned by the loop body, unlike `f.model()`, so it is gone before its server and
            // before the next pass resets the settings.
            auto model = f.relaunched();
            loadModel(*model);
            auto& sharing = model->sharing();
            sharing.noteEvent(UsageSharing::Event::wakeRestore);
            // A copy to compare with at the end: the counts must survive a failure so that a later
            // upload can carry them.
            const auto before = sharing.usage;

            QVERIFY(!QCoro::waitFor(sharing.sendNow(*model)));
            // Stopped at the first report, which went out once.
            QCOMPARE(server.requests().size(), std::size_t(1));
            QCOMPARE(parsed(server.requests()[0].body).at("kind"), "weekly");
            QVERIFY(!sharing.isSending());
            QVERIFY(!sharing.lastSent());
            QVERIFY(!f.defaults().contains(settingsKey::sharingLastSent));
            QVERIFY(!f.defaults().contains(settingsKey::sharingImprovementFingerprint));
            QVERIFY(sharing.usage == before);
        }
    }

    // Each limit is tried on both sides and must be exceeded, not just reached: 120 s after
    // launch, 3600 s after an attempt, 601200 s after a success.
    void theScheduleWaitsForLaunchAttemptAndSuccess() {
        RecordedPosts posts;
        *posts.outcomes = {false, true};
        auto sharing = sharingWith(posts.post());
        sharing->setSharesAnalytics(false); // the improvement report alone: one post per upload
        auto& model = f.model();
        loadModel(model);
        // True if a post went out. False covers two cases: `sendIfDue` started nothing, or it
        // started but found nothing new to post.
        const auto attempt = [&](double at) {
            clock = launch.addingSeconds(at);
            const auto before = posts.bodies->size();
            sharing->sendIfDue(model);
            if (!sharing->isSending()) return false;
            // The macro sits in a lambda of its own that returns nothing, because a check that
            // leaves by a plain return would not compile in one returning bool.
            [&] { AERLO_TRY_VERIFY(!sharing->isSending()); }();
            return posts.bodies->size() > before;
        };
        QVERIFY(!attempt(120));
        QVERIFY(attempt(121));            // fails: the server answers 500
        QVERIFY(!sharing->lastSent());
        QVERIFY(!attempt(121 + 3600));    // an hour after the attempt, not yet
        QVERIFY(attempt(121 + 3601));     // succeeds
        QCOMPARE(*sharing->lastSent(), launch.addingSeconds(121 + 3601));
        const double sent = 121 + 3601;
        // 601200 s is seven days less an hour (604800 - 3600).
        QVERIFY(!attempt(sent + 601200));
        // Due again, but the improvement report has not changed: nothing goes out, nothing counts as sent.
        QVERIFY(!attempt(sent + 601201));
        QCOMPARE(*sharing->lastSent(), launch.addingSeconds(sent));
        model.setSensors(std::nullopt);
        // Far beyond both the weekly wait and the hour after the last attempt, so the missing
        // sensors are the one thing left to hold the upload back.
        clock = launch.addingSeconds(sent + 900000);
        sharing->sendIfDue(model);
        QVERIFY(!sharing->isSending()); // no sensors, no scheduled upload
    }

    // The three outcomes spread over two uploads: usage accepted and improvement refused in the
    // first, then usage accepted in the second. The fourth post repeats the last outcome. Body 2
    // is thus the second upload's usage report.
    void theCountsOfTheUsageReportGoOutOnceEvenWhenTheOtherReportFails() {
        RecordedPosts posts;
        *posts.outcomes = {true, false, true};
        auto sharing = sharingWith(posts.post());
        auto& model = f.model();
        loadModel(model);
        // The first tick sets the starting point and the second adds the 10 s between them, so
        // there is time to send as well as an event.
        sharing->tick(UsageSharing::Mode::max);
        clock = clock.addingSeconds(10);
        sharing->tick(UsageSharing::Mode::max);
        sharing->noteEvent(UsageSharing::Event::helperError);

        QVERIFY(!QCoro::waitFor(sharing->sendNow(model))); // usage accepted, improvement refused
        // One accepted report out of two does not count as sent, yet the counts it carried are
        // cleared, or they would be reported twice.
        QVERIFY(!sharing->lastSent());
        QVERIFY(sharing->usage.seconds.empty() && sharing->usage.events.empty());
        QVERIFY(QCoro::waitFor(sharing->sendNow(model)));
        // The next upload's usage report no longer holds what was accepted.
        QCOMPARE(parsed(posts.bodies->at(2)).at("usage").size(), std::size_t(0));
        QCOMPARE(parsed(posts.bodies->at(2)).at("events").size(), std::size_t(0));
    }

    // Both passes must end with 5 s. Without a restart, 15 s were counted and the 10 s sent are
    // taken off. With one, the new period holds just the later 5 s, and taking the 10 s off it
    // would be wrong.
    void countsMadeWhileUploadingSurviveAndARestartedPeriodIsLeftAlone() {
        for (const bool restart : {false, true}) {
            f.reset();
            auto release = std::make_shared<std::promise<void>>();
            // A shared future can be copied, which the lambda needs in order to be stored in a
            // `std::function`.
            auto released = release->get_future().share();
            auto sharing = sharingWith([released](const std::string&, const std::string&) {
                released.wait_for(aerlo::testing::eventWait); // held by the test, never past the bound
                return true;
            });
            // Leaves one post per upload, so a single release lets it finish.
            sharing->setSharesImprovementData(false);
            auto& model = f.model();
            loadModel(model);
            sharing->tick(UsageSharing::Mode::speed);
            clock = clock.addingSeconds(10);
            sharing->tick(UsageSharing::Mode::speed);

            // Returns while the post is still held on another thread, with the usage to send
            // already copied. What follows up to the release happens during the upload.
            auto upload = sharing->sendNow(model);
            // Setting the value it already has starts a new period in the middle of the upload.
            if (restart) sharing->setSharesAnalytics(true);
            clock = clock.addingSeconds(5);
            sharing->tick(UsageSharing::Mode::speed);
            sharing->noteEvent(UsageSharing::Event::wakeRestore);
            // Must come before the wait below, or the post would be held until its time limit.
            release->set_value();
            QVERIFY(QCoro::waitFor(upload));
            // Only what came after the copy (or, after a restart, everything of the new period) remains.
            QVERIFY(sharing->usage.seconds.count("speed"));
            QCOMPARE(sharing->usage.seconds.at("speed"), 5.0);
            QCOMPARE(sharing->usage.events.at("wakeRestore"), std::int64_t(1));
        }
    }

    // The tick saves once more than a minute has passed since the last save (the launch counts as one), not sooner.
    void theTickSavesOnceAMinute() {
        auto sharing = sharingWith({});
        // Reads the stored record and not the counts in memory, so it shows what the last save
        // wrote; empty if nothing was saved under "auto".
        const auto savedSeconds = [this]() -> std::optional<double> {
            const auto usage = f.defaults().record<Usage>(settingsKey::sharingUsage);
            if (!usage || !usage->seconds.count("auto")) return std::nullopt;
            return usage->seconds.at("auto");
        };
        const auto tickUntil = [&](double secondsSinceLaunch) {
            // The small slack keeps rounding in the sums of 1.5 s from adding a tick: reaching 60
            // takes exactly 40.
            while (clock.secondsSince(launch) < secondsSinceLaunch - 1e-9) {
                clock = clock.addingSeconds(1.5);
                sharing->tick(UsageSharing::Mode::automatic);
            }
        };
        sharing->tick(UsageSharing::Mode::automatic);
        tickUntil(60);
        QCOMPARE(savedSeconds(), std::nullopt);
        tickUntil(61.5);
        QCOMPARE(savedSeconds(), std::optional<double>(61.5));
        // Exactly 60 s after the save at 61.5, so not yet more than a minute; the next tick, at
        // 123, saves.
        tickUntil(121.5);
        QCOMPARE(savedSeconds(), std::optional<double>(61.5));
        tickUntil(123);
        QCOMPARE(savedSeconds(), std::optional<double>(123));
    }

    void countingFollowsTheAnalyticsChoice() {
        auto sharing = sharingWith({});
        sharing->tick(UsageSharing::Mode::temperature);
        clock = clock.addingSeconds(1.5);
        sharing->tick(UsageSharing::Mode::temperature);
        clock = clock.addingSeconds(20); // a sleep: dropped
        sharing->tick(UsageSharing::Mode::temperature);
        // Of the 21.5 s that have passed, the 20 s gap is left out.
        QCOMPARE(sharing->usage.seconds.at("temperature"), 1.5);
        // The tick saves at most once a minute.
        QVERIFY(!f.defaults().contains(settingsKey::sharingUsage));
        // 45 ticks of 1.5 s bring the clock to 89 s after launch, past the minute that a save
        // needs.
        for (int i = 0; i < 45; ++i) {
            clock = clock.addingSeconds(1.5);
            sharing->tick(UsageSharing::Mode::automatic);
        }
        QVERIFY(f.defaults().contains(settingsKey::sharingUsage));

        // Turning sharing off throws away the counts at once, and the calls below must add nothing
        // while it is off.
        sharing->setSharesAnalytics(false);
        QVERIFY(sharing->usage.seconds.empty());
        clock = clock.addingSeconds(1.5);
        sharing->tick(UsageSharing::Mode::max);
        sharing->noteEvent(UsageSharing::Event::helperError);
        sharing->noteDiagnostics(1, 1, {"1.0 exception 0 signal 11"});
        QVERIFY(sharing->usage.seconds.empty() && sharing->usage.events.empty() && sharing->usage.crashKinds.empty());
        // Assigning the value it holds still starts a new period.
        sharing->setSharesAnalytics(true);
        sharing->noteEvent(UsageSharing::Event::helperError);
        const Date since = sharing->usage.since;
        // Moves time on so that the new period's start can be told apart from the old one.
        clock = clock.addingSeconds(30);
        sharing->setSharesAnalytics(true);
        QVERIFY(sharing->usage.events.empty());
        QVERIFY(sharing->usage.since > since);
        // The new period is stored straight away, without waiting for a tick to save it.
        QCOMPARE(f.defaults().record<Usage>(settingsKey::sharingUsage)->since, sharing->usage.since);
    }

    // The heartbeat and the watchdog run only while usage is shared; a stalled main thread is then counted.
    void hangsAreWatchedForOnlyWhileUsageIsShared() {
        aerlo::testing::TemporaryDirectory folder;
        auto collector = std::make_shared<CrashCollector>(folder / "crash-records.txt", "1.0", 0.3);
        // Stored before the sharing object is built, so `start` finds the choice already off.
        f.defaults().set(settingsKey::sharesAnalytics, false);
        UsageSharing sharing({.defaults = f.defaults(), .now = [this] { return clock; }, .crashes = collector});
        sharing.start();
        QVERIFY(!sharing.watchesForHangs());
        sharing.setSharesAnalytics(true);
        QVERIFY(sharing.watchesForHangs());
        // A plain sleep and not `QTest::qWait`, which would keep the event loop running, so the
        // main thread would not stall.
        std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the main thread stalls
        // The count arrives some time after the stall, so it is polled. The brackets give 0 for a
        // missing key, where `at` would throw.
        AERLO_TRY_VERIFY(sharing.usage.events[usageKey(UsageEvent::hang)] >= 1);
        sharing.setSharesAnalytics(false);
        QVERIFY(!sharing.watchesForHangs());
        sharing.setSharesAnalytics(true);
        QVERIFY(sharing.watchesForHangs());
    }

    void anUncleanEndIsCountedAtTheNextStart() {
        // Stays alive to the end of the test but is not told to terminate, so its running mark is
        // still stored when the next model starts, as after a kill.
        auto& model = f.model();
        model.sharing().start();
        QCOMPARE(f.defaults().boolean(settingsKey::sharingRunning), std::optional(true));
        // Killed: no termination handler ran. The next run counts it.
        auto next = f.relaunched();
        next->sharing().start();
        QCOMPARE(next->sharing().usage.events.at("uncleanExit"), std::int64_t(1));
        // The orderly end: it clears the running mark, so the third start finds nothing to count
        // and just loads the stored 1.
        next->prepareForTermination();
        QCOMPARE(f.defaults().boolean(settingsKey::sharingRunning), std::optional(false));
        auto third = f.relaunched();
        third->sharing().start();
        QCOMPARE(third->sharing().usage.events.at("uncleanExit"), std::int64_t(1)); // kept, not counted again
    }

    void withoutAnAddressNothingIsSentOrMarked() {
        RecordedPosts posts;
        auto sharing = sharingWith(posts.post(), std::nullopt);
        auto& model = f.model();
        loadModel(model);
        QVERIFY(!QCoro::waitFor(sharing->sendNow(model)));
        // Well past the two minutes after launch, so the missing address is what stops the upload.
        clock = launch.addingSeconds(1000);
        sharing->sendIfDue(model);
        QVERIFY(!sharing->isSending());
        QVERIFY(posts.bodies->empty());
        QVERIFY(!sharing->lastSent());
    }

    void thePreviewShowsWhatEachChoiceShares() {
        auto& model = f.model();
        loadModel(model);
        auto sharing = sharingWith({});
        // The slash shows the difference from the upload, whose encoder escapes it.
        f.defaults().set(settingsKey::sharingInstallID, "id/1");
        const auto both = sharing->previewReports(model);
        // Finds the end of the first indented object, the blank line and the start of the second.
        // Adding 2 to the position keeps the first closing brace; adding 4 lands on the second
        // opening brace.
        const auto gap = both.find("\n}\n\n{\n");
        QVERIFY(gap != std::string::npos);
        QCOMPARE(json::parse(both.substr(0, gap + 2)).at("kind"), "weekly");
        QCOMPARE(json::parse(both.substr(gap + 4)).at("kind"), "improvement");
        QVERIFY(both.find("\"install\": \"id/1\"") != std::string::npos); // slashes as they stand
        sharing->setSharesAnalytics(false);
        QCOMPARE(json::parse(sharing->previewReports(model)).at("kind"), "improvement");
        sharing->setSharesImprovementData(false);
        QCOMPARE(sharing->previewReports(model), std::string());
        // With both choices off there is no report to send, and that counts as not sent.
        QVERIFY(!QCoro::waitFor(sharing->sendNow(model)));
    }

    void theInstallIdentifierIsMadeOnceInLowerCase() {
        auto sharing = sharingWith({});
        const auto id = sharing->installID();
        // 36 characters is the text form of a UUID: 32 hex digits and 4 hyphens.
        QCOMPARE(id.size(), std::size_t(36));
        // The cast matters because `std::isupper` is undefined for negative values, which a plain
        // `char` can hold.
        QVERIFY(std::none_of(id.begin(), id.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
        QCOMPARE(sharing->installID(), id);
        QCOMPARE(f.defaults().string(settingsKey::sharingInstallID), std::optional(id));
    }
};

// Creates a `QCoreApplication`, which gives `waitFor` and the polling checks an event loop without
// needing a display.
QTEST_GUILESS_MAIN(UsageSharingTest)
#include "UsageSharingTest.moc"
