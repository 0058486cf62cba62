/*
 * Drives the updater's engine and its notification layer against canned HTTP answers, then checks
 * the feed reader, the package file names, the notification answers and the configuration on their
 * own. The fixture wires the engine to an in-memory fetcher and records what is revealed, posted
 * and removed. Since the fetcher answers before its call returns, a check or install has reached
 * its final phase by the next line and nothing waits. Tests arrange the served bodies first, then
 * check, then install, and close the window before the next round.
 */
#include "Platform/UserDefaults.h"
#include "SignedFeed.h"
#include "Support/TemporaryDirectory.h"
#include "Updates/SoftwareUpdater.h"
#include "Updates/UpdateConfiguration.h"
#include "Updates/Updater.h"

#include <gtest/gtest.h>
#include <map>

using namespace aerlo;
using namespace aerlo::testing;
using Phase = SoftwareUpdater::Phase;
using Failure = SoftwareUpdater::Failure;

namespace {

// Serves fixed answers by address, at once.
struct ServedFetcher : HttpFetcher {
    // An address with no entry here answers 404, so clearing the map makes everything missing.
    std::map<std::string, std::string> bodies;
    // Addresses that give no answer, and how.
    std::map<std::string, HttpFetchResult::Outcome> unanswered;
    std::vector<std::string> asked;
    void get(const std::string& url, HttpLimits limits, std::function<void(HttpFetchResult)> done) override {
        asked.push_back(url);
        // Looked up before the bodies, so an address listed here fails even when a body is served
        // for it.
        if (const auto failed = unanswered.find(url); failed != unanswered.end())
            return done({failed->second, 0, {}, {}});
        const auto found = bodies.find(url);
        if (found == bodies.end()) return done({HttpFetchResult::Outcome::response, 404, {}, {}});
        // A body of exactly maxBytes still passes; one byte more is refused without handing over
        // any of it.
        if (found->second.size() > limits.maxBytes) return done({HttpFetchResult::Outcome::tooLarge, 0, {}, {}});
        done({HttpFetchResult::Outcome::response, 200, found->second, {}});
    }
};

const std::string feedUrl = "https://updates.example/feed.json";
const std::string packageUrl = "https://updates.example/Aerlo-1.1.tar.gz";

// Members are built in the order they stand: the engine is made from the folder, defaults, fetcher
// and keys above it, and the updater from the engine. Keep that order when adding members, since
// an initializer that reads a later one would read it before it exists.
struct UpdaterFixture : ::testing::Test {
    TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    TestKeys keys = TestKeys::make();
    ServedFetcher http;
    std::vector<std::filesystem::path> revealed;
    // 45 is the build that feed items are measured against: an item with build 45 means up to
    // date, one with 46 is an update.
    SoftwareUpdater engine{{http, defaults, feedUrl, keys.publicKey, 45, folder.path() / "Downloads",
                            [this](const std::filesystem::path& path) { revealed.push_back(path); }}};
    std::vector<std::string> posted;
    int removed = 0;
    int versionChanges = 0;
    bool notificationsAllowed = true;
    // The permission is asked through a lambda that reads the flag at each call, so a test can
    // change it halfway through.
    Updater updater{{engine, defaults, [this] { return notificationsAllowed; },
                     [this](const std::string& version) { posted.push_back(version); }, [this] { ++removed; }}};

    UpdaterFixture() { updater.onAvailableVersionChanged = [this] { ++versionChanges; }; }

    // Signs the feed and package as they are now. A test that alters the served bytes must do so
    // after this call, which would otherwise overwrite them. Without a packageSigner the package
    // takes the feed's signer, so passing only a feedSigner has both signed by that key.
    void serve(const std::string& package, const TestKeys* packageSigner = nullptr,
               const TestKeys* feedSigner = nullptr) {
        // The older build 44 comes first and shares the address, so taking the first item, or
        // matching on the address alone, would pick the wrong one.
        http.bodies[feedUrl] =
            signedFeed(feedSigner ? *feedSigner : keys, {{"1.0", 44, packageUrl, "old", nullptr},
                                                         {"1.1", 46, packageUrl, package, packageSigner}});
        http.bodies[packageUrl] = package;
    }
    std::size_t filesIn(const std::filesystem::path& dir) {
        // directory_iterator throws on a missing folder, and a refused package may leave the
        // folder uncreated; that counts as zero files.
        if (!std::filesystem::exists(dir)) return 0;
        return std::size_t(std::distance(std::filesystem::directory_iterator(dir), {}));
    }
};

} // namespace

// One version goes through three finds, two in the background and one by the user, and may be
// posted only once. The removal count grows separately, when the user's check shows the update and
// again when the window closes.
TEST_F(UpdaterFixture, AScheduledFindNotifiesOnceAndTheUserCheckShowsIt) {
    serve("package bytes");
    engine.checkInBackground();
    EXPECT_EQ(engine.phase(), Phase::available);
    EXPECT_FALSE(engine.showsWindow());
    EXPECT_EQ(updater.availableVersion(), "1.1 (46)");
    EXPECT_EQ(posted, std::vector<std::string>{"1.1 (46)"});

    // Found again: no new version for the observers.
    engine.checkInBackground();
    // The count is still 1 after two finds because the callback follows changes of the version,
    // not checks.
    EXPECT_EQ(versionChanges, 1);

    // "Update Now" opens the window on the update and takes the notification away.
    engine.checkForUpdates();
    EXPECT_TRUE(engine.showsWindow());
    EXPECT_EQ(engine.phase(), Phase::available);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(posted.size(), 1u);

    engine.closeWindow();
    // Closing drops the offered version as well as the window, so a later find counts as new.
    EXPECT_FALSE(updater.availableVersion());
    EXPECT_EQ(removed, 2);
}

// Three rounds with the same update, each with a different reason to stay silent: the user asked,
// the setting is off, the permission is missing. The version is offered in the first and last
// rounds all the same.
TEST_F(UpdaterFixture, NotificationsFollowTheSettingAndThePermission) {
    serve("package bytes");
    engine.checkForUpdates(); // the user asked: the window, no notification
    EXPECT_EQ(updater.availableVersion(), "1.1 (46)");
    EXPECT_TRUE(posted.empty());
    // Without this the next find would be a repeat of a known version, which is not posted anyway,
    // and the setting would go untested.
    engine.closeWindow();

    defaults.set("notifiesAboutUpdates", false);
    engine.checkInBackground();
    EXPECT_TRUE(posted.empty());
    engine.closeWindow();

    defaults.set("notifiesAboutUpdates", "yes"); // not a Bool: on
    // With the setting no longer off, the permission is what holds the notification back.
    notificationsAllowed = false;
    engine.checkInBackground();
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(updater.availableVersion(), "1.1 (46)"); // the menus still offer it
}

TEST_F(UpdaterFixture, AVerifiedPackageIsSavedAndRevealed) {
    serve("package bytes");
    engine.checkForUpdates();
    engine.installUpdate();
    ASSERT_EQ(engine.phase(), Phase::ready);
    // Stops the test here if nothing was revealed, since the lines below index the first entry.
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], folder.path() / "Downloads" / "Aerlo-1.1.tar.gz");
    // One file in all, so the download leaves no partial or temporary copy beside the package.
    EXPECT_EQ(filesIn(folder.path() / "Downloads"), 1u);
    const auto perms = std::filesystem::status(revealed[0]).permissions();
    // The saved archive must not be executable by its owner.
    EXPECT_EQ(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
}

// Runs every way a check or download can go wrong through one engine. Each case must end in its
// own failure, with nothing revealed and no file left in the download folder.
TEST_F(UpdaterFixture, NothingUnverifiedIsSavedOrOpened) {
    const TestKeys stranger = TestKeys::make();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Phase phase;
        Failure failure;
    };
    // The altered packages separate two checks. "bytez" has the signed length of 5, so only the
    // signature can catch it; "bytes+" with 6 bytes and "byte" with 4 are reported as a package
    // failure instead. The same fetch outcome also reads differently by stage: failed means
    // connection for the feed but download for the package.
    const Case cases[] = {
        {"feed signed by another key", [&] { serve("bytes", nullptr, &stranger); }, Phase::failed, Failure::signature},
        {"package signed by another key", [&] { serve("bytes", &stranger); }, Phase::failed, Failure::signature},
        {"package changed after signing",
         [&] { serve("bytes"), http.bodies[packageUrl] = "bytez"; }, Phase::failed, Failure::signature},
        {"package longer than signed", [&] { serve("bytes"), http.bodies[packageUrl] = "bytes+"; }, Phase::failed,
         Failure::package},
        {"package shorter than signed", [&] { serve("bytes"), http.bodies[packageUrl] = "byte"; }, Phase::failed,
         Failure::package},
        {"feed not signed at all",
         [&] { http.bodies[feedUrl] = R"({"payload": "{\"items\": []}", "signature": ""})"; }, Phase::failed,
         Failure::signature},
        {"feed not JSON", [&] { http.bodies[feedUrl] = "<html/>"; }, Phase::failed, Failure::feed},
        // What went wrong is named: the server's status, an oversized feed, no answer, no connection.
        {"feed missing", [&] { http.bodies.clear(); }, Phase::failed, Failure::status},
        {"feed too large", [&] { http.bodies[feedUrl] = std::string(SoftwareUpdater::maxFeedBytes + 1, ' '); },
         Phase::failed, Failure::tooLarge},
        {"feed unanswered", [&] { http.unanswered[feedUrl] = HttpFetchResult::Outcome::timedOut; }, Phase::failed,
         Failure::noAnswer},
        {"feed unreachable", [&] { http.unanswered[feedUrl] = HttpFetchResult::Outcome::failed; }, Phase::failed,
         Failure::connection},
        {"package missing", [&] { serve("bytes"), http.bodies.erase(packageUrl); }, Phase::failed, Failure::status},
        {"package unanswered",
         [&] { serve("bytes"), http.unanswered[packageUrl] = HttpFetchResult::Outcome::timedOut; }, Phase::failed,
         Failure::noAnswer},
        {"package cut off or refused",
         [&] { serve("bytes"), http.unanswered[packageUrl] = HttpFetchResult::Outcome::failed; }, Phase::failed,
         Failure::download},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.bodies.clear();
        // A leftover entry would hide later cases: the feed timing out in one would keep the
        // missing package in another from ever being reached.
        http.unanswered.clear();
        c.arrange();
        engine.checkForUpdates();
        // Called even when the feed already failed, so installing with no update on offer must
        // leave the phase and failure as they were.
        engine.installUpdate();
        EXPECT_EQ(engine.phase(), c.phase);
        EXPECT_EQ(engine.failure(), c.failure);
        // The status is kept only for status failures. The fetcher's one error status is 404, and
        // the other failures must report 0, even after a case that set it.
        EXPECT_EQ(engine.failedStatus(), c.failure == Failure::status ? 404 : 0);
        EXPECT_TRUE(revealed.empty());
        EXPECT_EQ(filesIn(folder.path() / "Downloads"), 0u);
        // The engine is shared, so each case closes its window before the next begins.
        engine.closeWindow();
    }
}

TEST_F(UpdaterFixture, UpToDateAndQuietScheduledFailures) {
    // The same build as the running one is not an update; only a higher one is.
    http.bodies[feedUrl] = signedFeed(keys, {{"1.0", 45, packageUrl, "same", nullptr}});
    engine.checkForUpdates();
    EXPECT_EQ(engine.phase(), Phase::upToDate);
    EXPECT_FALSE(updater.availableVersion());
    engine.closeWindow();

    // A user's check on a body that is not JSON ends in a feed failure, but the same kind of body
    // in the background leaves the engine idle.
    http.bodies[feedUrl] = "garbage";
    engine.checkInBackground();
    EXPECT_EQ(engine.phase(), Phase::idle); // nothing to show for a check nobody asked for
    EXPECT_FALSE(engine.showsWindow());
}

// A good signature does not excuse a bad address. All three items are signed alike, yet the file
// address and the plain http one are dropped, and the rest of the feed is still read.
TEST(UpdateFeedTest, ItemsOffTheWebAndFileNamesAreTamed) {
    const TestKeys keys = TestKeys::make();
    const auto items = readSignedFeed(signedFeed(keys, {{"1.1", 46, "file:///bin/sh", "x", nullptr},
                                                        {"1.2", 47, "http://evil.example/a", "x", nullptr},
                                                        {"1.3", 48, "https://ok.example/a.tgz", "x", nullptr}}),
                                      keys.publicKey);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].build, 48);

    // Builds an item with just the two fields the file name is made from.
    const auto nameOf = [](std::string url, std::string version = "1.1") {
        UpdateItem item;
        item.url = std::move(url);
        item.version = std::move(version);
        return packageFileName(item);
    };
    // The name is the last part of the path, with the query and fragment cut off.
    EXPECT_EQ(nameOf("https://a.example/x/Aerlo-1.1.tar.gz?sig=1#f"), "Aerlo-1.1.tar.gz");
    // %2F is not decoded into a slash. The percent signs and the leading dots go, while dots
    // further in stay, which turns "..%2F..%2F.bashrc" into "2F..2F.bashrc".
    EXPECT_EQ(nameOf("https://a.example/..%2F..%2F.bashrc"), "2F..2F.bashrc");
    EXPECT_EQ(nameOf("https://a.example/.hidden"), "hidden");
    // With no last path part the name is built from the version, whose slashes are removed too, so
    // it cannot point into another folder.
    EXPECT_EQ(nameOf("https://a.example/", "1.1/../x"), "Aerlo-1.1..x");
}

// A feed nested deeper than its envelope could be is refused as malformed before it is parsed, even with a
// good signature; brackets inside its strings (a signed payload's own) are text, not nesting.
TEST(UpdateFeedTest, NestedFeedsAreRefusedBeforeTheyAreParsed) {
    const TestKeys keys = TestKeys::make();
    const std::string feed = signedFeed(keys, {{"1.1", 46, "https://ok.example/a.tgz", "x", nullptr}});
    // Swaps the closing brace for one more member and a new brace. The member sits outside the
    // payload, so the signature still holds and only the nesting can cause a refusal.
    const auto withMember = [&](const std::string& value) {
        return feed.substr(0, feed.size() - 1) + R"(,"extra":)" + value + "}";
    };
    // A depth of 2 gives "[[]]".
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        const char* name;
        std::string body;
        bool read;
    };
    // The envelope's own brace counts as a level: 7 nested arrays make 8 levels and are read, 8
    // make 9 and are refused.
    const std::vector<Case> cases{
        {"the envelope as signed", feed, true},
        {"a member nested within the bound", withMember(nested(7)), true},
        {"brackets inside a string", withMember('"' + std::string(100'000, '[') + '"'), true},
        {"a member nested past the bound", withMember(nested(8)), false},
        {"a member nested a hundred thousand deep", withMember(nested(100'000)), false},
        {"a megabyte of opening brackets", std::string(1 << 20, '['), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(readSignedFeed(c.body, keys.publicKey).size(), 1u);
            // Reached only when reading did not throw, so a feed that should have been refused
            // fails here; one refused wrongly fails in the handler.
            EXPECT_TRUE(c.read);
        } catch (const UpdateFeedError& error) {
            EXPECT_FALSE(c.read) << error.what();
            // Malformed, not a signature error, shows that the shape was what refused it.
            EXPECT_EQ(error.kind, UpdateFeedError::Kind::malformed);
        }
    }
}

// The effect depends on category and action together: "default" checks for updates in one
// category, opens health in another and does nothing in an unknown one.
TEST(UpdateNotificationsTest, AnswersDoWhatTheirCategoryAsks) {
    using namespace updateNotifications;
    EXPECT_EQ(effectOfAnswer("AERLO_UPDATE", "UPDATE_NOW"), Effect::checkForUpdates);
    EXPECT_EQ(effectOfAnswer("AERLO_UPDATE", "default"), Effect::checkForUpdates);
    EXPECT_EQ(effectOfAnswer("AERLO_UPDATE", "LATER"), Effect::none);
    EXPECT_EQ(effectOfAnswer("AERLO_FAN_CHECK", "default"), Effect::openHealth);
    EXPECT_EQ(effectOfAnswer("OTHER", "default"), Effect::none);
    const auto all = categories();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].actions.size(), 2u);
    EXPECT_EQ(all[0].actions[0].identifier, "UPDATE_NOW");
    EXPECT_EQ(all[0].actions[1].identifier, "LATER");
}

TEST(UpdateConfigurationTest, AnotherKeyComesOnlyWithALoopbackFeed) {
    const TestKeys builtInKeys = TestKeys::make();
    const TestKeys testKeys = TestKeys::make();
    const UpdateConfiguration::BuiltIn builtIn{"https://www.mellorin.com/aerlo/updates.json",
                                               builtInKeys.publicBase64(),
                                               "https://www.mellorin.com/aerlo/release-notes.json"};
    // Resolves against a map standing in for the environment; a name not in the map reads as an
    // unset variable.
    const auto resolve = [&](std::map<std::string, std::string> env) {
        return UpdateConfiguration::resolve(builtIn, [env](const char* name) -> std::optional<std::string> {
            if (auto found = env.find(name); found != env.end()) return found->second;
            return std::nullopt;
        });
    };
    EXPECT_EQ(resolve({}).publicKey, builtInKeys.publicKey);
    EXPECT_EQ(resolve({}).feedUrl, builtIn.feedUrl);

    // Over loopback all three settings are taken, plain http included.
    const auto local = resolve({{"AERLO_UPDATE_FEED", "http://127.0.0.1:8000/feed.json"},
                                {"AERLO_UPDATE_PUBLIC_KEY", testKeys.publicBase64()},
                                {"AERLO_RELEASE_NOTES_URL", "http://127.0.0.1:8000/notes.json"}});
    EXPECT_EQ(local.feedUrl, "http://127.0.0.1:8000/feed.json");
    EXPECT_EQ(local.publicKey, testKeys.publicKey);
    EXPECT_EQ(local.releaseNotesUrl, "http://127.0.0.1:8000/notes.json");

    // A foreign feed keeps the maker's key; plain http off this machine is not taken at all.
    const auto foreign = resolve({{"AERLO_UPDATE_FEED", "https://evil.example/feed.json"},
                                  {"AERLO_UPDATE_PUBLIC_KEY", testKeys.publicBase64()}});
    EXPECT_EQ(foreign.publicKey, builtInKeys.publicKey);
    // The refused address falls back to the built-in feed instead of leaving none.
    EXPECT_EQ(resolve({{"AERLO_UPDATE_FEED", "http://evil.example/f"}}).feedUrl, builtIn.feedUrl);
}
