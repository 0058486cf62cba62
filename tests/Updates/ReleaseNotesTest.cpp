/*
 * Checks how a release-notes document is decoded, bounded and refused, and how the store turns
 * fetched answers into its state. The decoding tests pass JSON text to plain functions and compare
 * the result or expect one type of exception. The store tests put a fetcher in place of the
 * network that keeps the callbacks, so a test chooses when and in which order answers arrive. Two
 * of them also supply the background runner, to hold back an outcome already decoded or to count
 * decodings.
 */
#include "Updates/ReleaseNotes.h"
#include "Updates/ReleaseNotesStore.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace aerlo;

namespace {

// Keeps the decoded order, so one comparison checks both the sorting and the number of releases.
std::vector<std::int64_t> builds(const ReleaseNotes& notes) {
    std::vector<std::int64_t> out;
    for (const auto& release : notes.releases) out.push_back(release.build);
    return out;
}

} // namespace

TEST(ReleaseNotesTest, DecodesTolerantlyAndSortsNewestFirstKeepingTies) {
    // Members the decoder does not know, such as "future" and "extra", are passed over, and
    // missing section or item lists read as empty.
    const auto notes = decodeReleaseNotes(R"({"releases": [
        {"version": "2.0", "build": 40, "sections": [{"kind": "fixed", "items": [{"title": "A", "detail": null}]}]},
        {"version": "2.2", "build": 42, "title": "Big", "future": {"x": 1},
         "sections": [{"kind": "renamed", "title": "Odd"}, {"items": [{"title": "B", "symbol": "fan"}]}, {}]},
        {"version": "2.1", "build": 41, "date": "2025-03-05"},
        {"version": "2.1b", "build": 41}
    ], "extra": true})");
    EXPECT_EQ(builds(notes), (std::vector<std::int64_t>{42, 41, 41, 40}));
    EXPECT_EQ(notes.releases[1].version, "2.1"); // equal builds keep the document's order
    EXPECT_EQ(notes.releases[2].version, "2.1b");
    EXPECT_TRUE(notes.releases[1].sections.empty());

    const auto& big = notes.releases[0];
    // Even the empty object counts as a section.
    ASSERT_EQ(big.sections.size(), 3u);
    EXPECT_EQ(big.sections[0].kind, ReleaseNotes::Kind::other); // unknown kind
    // Built from the decoded kind, not the word in the document: "renamed" has already become
    // other.
    EXPECT_EQ(big.sections[0].identifier(), "other-Odd");
    EXPECT_TRUE(big.sections[0].items.empty());
    EXPECT_EQ(big.sections[1].kind, ReleaseNotes::Kind::other); // no kind
    EXPECT_EQ(big.sections[1].identifier(), "other-");
    EXPECT_EQ(big.sections[1].items[0].symbol, "fan");
    EXPECT_EQ(notes.releases[3].sections[0].kind, ReleaseNotes::Kind::fixed);
    EXPECT_FALSE(notes.releases[3].sections[0].items[0].detail); // null counts as absent

    // An empty list is a valid document; a missing one is refused in the next test.
    EXPECT_TRUE(decodeReleaseNotes(R"({"releases": []})").releases.empty());
}

TEST(ReleaseNotesTest, RefusesDocumentsThatLackWhatTheyNeed) {
    // Tolerance ends at wrong types and missing essentials: version, build and an item's title are
    // required, and an optional field that is present must have the right type. An unknown kind is
    // accepted as a string, but the number 3 is refused.
    for (const char* body : {
             "",
             "not json",
             "[]",
             R"({"releases": {}})",
             R"({"other": []})",
             R"({"releases": [{"version": "2.1", "build": "41"}]})", // a build given as a string
             R"({"releases": [{"version": "2.1"}]})",
             R"({"releases": [{"build": 41}]})",
             R"({"releases": [{"version": "2.1", "build": 41.5}]})",
             R"({"releases": [{"version": "2.1", "build": 41, "title": 7}]})",
             R"({"releases": [{"version": "2.1", "build": 41, "sections": [{"kind": 3}]}]})",
             R"({"releases": [{"version": "2.1", "build": 41, "sections": [{"items": ["text"]}]}]})",
             R"({"releases": [{"version": "2.1", "build": 41, "sections": [{"items": [{"detail": "x"}]}]}]})",
         }) {
        // A JSON parser's own exception escaping for "not json" would fail here, unless it derives
        // from this type.
        EXPECT_THROW(decodeReleaseNotes(body), ReleaseNotesFormatError) << body;
    }
}

TEST(ReleaseNotesTest, TextsAreCutWithAnEllipsisNeverInsideACharacter) {
    struct Case {
        std::string text;
        // Counts characters, not bytes, and includes the ellipsis: "Calmer fans" has 11, so a
        // limit of 10 keeps nine and adds the ellipsis. "ab" with two four-byte characters takes
        // 10 bytes but fits a limit of 4.
        std::size_t limit;
        std::string cut;
    };
    for (const auto& [text, limit, cut] : std::initializer_list<Case>{
             {"Calmer fans", 11, "Calmer fans"},
             {"Calmer fans", 10, "Calmer fa\u2026"},
             {"\u00e9\u00e9\u00e9", 2, "\u00e9\u2026"},             // two-byte characters
             {"ab\U0001F600\U0001F600", 3, "ab\u2026"},               // a four-byte character is not split
             {"ab\U0001F600\U0001F600", 4, "ab\U0001F600\U0001F600"},
             {"", 5, ""},
         })
        EXPECT_EQ(cutText(text, limit), cut) << text << " at " << limit;
}

// Whoever serves the notes cannot make the views lay out more than a real release would ever hold.
TEST(ReleaseNotesTest, EveryFieldAndCountIsBoundedWhereItIsRead) {
    // One repeated single-byte letter, so each expected cut is simply a prefix of limit - 1
    // letters and the ellipsis.
    const std::string huge(3'000'000, 'w');
    std::string items, sections, releases;
    // The parts nest: 100 items with 5000 letters each make about 500 kB, repeated in 30 sections,
    // or about 15 MB in all.
    for (int i = 0; i < 100; ++i) items += (i ? "," : "") + std::string(R"({"title": "T", "detail": ")") + huge.substr(0, 5000) + R"("})";
    for (int i = 0; i < 30; ++i) sections += (i ? "," : "") + std::string(R"({"kind": "new", "title": ")") + huge.substr(0, 1000) + R"(", "items": [)" + items + "]}";
    // Each entry begins with a comma because the list follows the big release in the document.
    for (int i = 0; i < 600; ++i) releases += R"(,{"version": "1.)" + std::to_string(i) + R"(", "build": )" + std::to_string(i) + "}";
    // The big release's build does not fit in 32 bits, so a narrower integer on the way would
    // show.
    const auto notes = decodeReleaseNotes(R"({"releases": [{"version": ")" + huge.substr(0, 100) + R"(", "build": 5000000000,
        "title": ")" + huge + R"(", "summary": ")" + huge.substr(0, 10000) + R"(", "symbol": ")" + huge.substr(0, 101) + R"(",
        "date": ")" + huge.substr(0, 100) + R"(", "sections": [)" + sections + "]}" + releases + "]}");

    // The small releases are listed in ascending order, so sorting must come before cutting. With
    // a limit of 3, the big one, 599 and 598 would stay, and 598 is 600 - 3 + 1.
    ASSERT_EQ(notes.releases.size(), ReleaseNotesLimits::releases);
    // The newest are kept: the big one, then 599 downwards.
    EXPECT_EQ(notes.releases.back().build, 600 - std::int64_t(ReleaseNotesLimits::releases) + 1);
    const auto& release = notes.releases[0];
    EXPECT_EQ(release.build, 5000000000);
    const std::string ellipsis = "\u2026";
    EXPECT_EQ(*release.title, huge.substr(0, ReleaseNotesLimits::title - 1) + ellipsis);
    EXPECT_EQ(*release.summary, huge.substr(0, ReleaseNotesLimits::summary - 1) + ellipsis);
    EXPECT_EQ(release.version, huge.substr(0, ReleaseNotesLimits::version - 1) + ellipsis);
    // size() counts bytes and the ellipsis takes three in UTF-8, so a cut date is two bytes longer
    // than its limit in characters.
    EXPECT_EQ(release.date->size(), ReleaseNotesLimits::date - 1 + ellipsis.size());
    EXPECT_FALSE(release.symbol); // too long to name a symbol
    ASSERT_EQ(release.sections.size(), ReleaseNotesLimits::sectionsPerRelease);
    EXPECT_EQ(*release.sections[0].title, huge.substr(0, ReleaseNotesLimits::title - 1) + ellipsis);
    ASSERT_EQ(release.sections[0].items.size(), ReleaseNotesLimits::itemsPerSection);
    EXPECT_EQ(*release.sections[0].items[0].detail, huge.substr(0, ReleaseNotesLimits::detail - 1) + ellipsis);

    // An item past the limit is still read: a malformed one fails the document as any other would.
    std::string many;
    // Fills the section exactly to its limit, which makes the malformed item the first one past
    // it.
    for (std::size_t i = 0; i < ReleaseNotesLimits::itemsPerSection; ++i) many += R"({"title": "T"},)";
    EXPECT_THROW(decodeReleaseNotes(R"({"releases": [{"version": "1", "build": 1, "sections": [{"items": [)" + many +
                                    R"({"detail": "no title"}]}]}]})"),
                 ReleaseNotesFormatError);
}

TEST(ReleaseNotesTest, BuildNumbersAreWholeDecimalsOrZero) {
    // One leading sign is accepted, but a second sign, a space or any other character makes the
    // whole text 0: "1.2.3" does not read as 1. The value one above the largest 64-bit integer
    // also gives 0 instead of wrapping.
    const std::pair<std::optional<std::string_view>, std::int64_t> cases[] = {
        {"123", 123},  {"+7", 7}, {"-3", -3}, {"1.2.3", 0}, {"", 0},       {std::nullopt, 0},
        {" 12", 0},    {"12 ", 0}, {"+-1", 0}, {"++1", 0},  {"9223372036854775808", 0},
        {"9223372036854775807", 9223372036854775807},
    };
    for (const auto& [text, build] : cases)
        EXPECT_EQ(ReleaseNotes::buildNumber(text), build) << (text ? *text : "(none)");
}

// Midnight UTC is a whole multiple of 86400 seconds: 1741132800 is day 20152 since 1970.
TEST(ReleaseNotesTest, DatesAreMidnightUtcOfRealDays) {
    const auto dateOf = [](std::optional<std::string> text) {
        ReleaseNotes::Release release;
        release.date = std::move(text);
        return release.parsedDate();
    };
    // 2025-03-05 00:00 UTC is 1741132800 in Unix seconds.
    EXPECT_EQ(dateOf("2025-03-05")->unixSeconds(), 1741132800.0);
    // A leap day that exists; the same day in 2025 is refused below.
    EXPECT_EQ(dateOf("2024-02-29")->unixSeconds(), 1709164800.0);
    EXPECT_EQ(dateOf("1999-12-31")->unixSeconds(), 946598400.0);
    // Both the shape and the calendar are checked, over the whole text: "2025-03-05T10:00" fails
    // although it begins with a real date.
    for (const char* text : {"5 March 2025", "2025-02-29", "2025-13-01", "2025-00-10", "2025-03-00", "25-03-05",
                             "2025-03-05T10:00", "2025/03/05", ""})
        EXPECT_FALSE(dateOf(text)) << text;
    EXPECT_FALSE(dateOf(std::nullopt));
}

namespace {

// Answers the store's requests when the test says so, in any order.
struct HeldFetcher : HttpFetcher {
    // In order of request and never removed, so waiting[n] stays the callback of load n, counted
    // from 0, even after it was called.
    std::vector<std::function<void(HttpFetchResult)>> waiting;
    void get(const std::string&, HttpLimits, std::function<void(HttpFetchResult)> done) override {
        waiting.push_back(std::move(done));
    }
};

// A 404 is a response too; judging the status is left to the store.
HttpFetchResult answer(int status, std::string body) {
    return {HttpFetchResult::Outcome::response, status, std::move(body), {}};
}

} // namespace

TEST(ReleaseNotesStoreTest, OnlyTheLatestLoadDecidesTheState) {
    // Declared before the store, so it is destroyed after it.
    HeldFetcher http;
    ReleaseNotesStore store(http, "https://example.com/aerlo/release-notes.json");
    int changes = 0;
    store.onChange = [&] { ++changes; };
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loading);

    store.load();
    store.load();
    // Index 1 is the second load, answered before the first.
    http.waiting[1](answer(200, R"({"releases": [{"version": "2", "build": 2}]})"));
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loaded);
    // The first load answers late, with an error: the newer state stands.
    http.waiting[0](answer(404, ""));
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loaded);
    // One call for each load and one for the outcome that landed; reporting the dropped answer
    // would make four.
    EXPECT_EQ(changes, 3);

    // Cancelled while waiting: the connection failure, and the late answer is dropped.
    store.load();
    store.cancel();
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::failed);
    EXPECT_EQ(store.state().failure, ReleaseNotesStore::Failure::connection);
    // A valid document, so letting it through would turn the state to loaded.
    http.waiting[2](answer(200, R"({"releases": []})"));
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::failed);
}

// The document is read by the background the app gives; its outcome lands only if no newer load began meanwhile.
TEST(ReleaseNotesStoreTest, DecodingRunsInTheBackgroundAndALateOutcomeIsDropped) {
    HeldFetcher http;
    std::vector<std::function<void()>> thens;
    bool decodedAway = false;
    ReleaseNotesStore store(http, "https://example.com/n.json", {15, ReleaseNotesStore::maxBytes},
                            [&](std::function<void()> work, std::function<void()> then) {
                                // Decodes at once but holds back the second step, which opens the
                                // gap between reading a document and publishing its outcome.
                                work();
                                decodedAway = true;
                                thens.push_back(std::move(then));
                            });
    store.load();
    http.waiting[0](answer(200, R"({"releases": [{"version": "2", "build": 2}]})"));
    EXPECT_TRUE(decodedAway);
    // The document is decoded, yet the state changes only when the held step runs.
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loading);
    thens[0]();
    ASSERT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loaded);
    EXPECT_EQ(store.state().releases.size(), 1u);

    store.load();
    // If this outcome landed, the state would be failed. The load after it is never answered, so
    // loading can only be its own state.
    http.waiting[1](answer(200, "not json"));
    store.load(); // supersedes the one being decoded
    thens[1]();
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loading);
}

TEST(ReleaseNotesStoreTest, AnAnswerAfterTheStoreIsGoneIsDropped) {
    HeldFetcher http;
    int decodings = 0;
    {
        // The inner block ends the store's life while the fetcher still holds its callback.
        ReleaseNotesStore store(http, "https://example.com/n.json", {15, ReleaseNotesStore::maxBytes},
                                [&](std::function<void()> work, std::function<void()> then) {
                                    ++decodings;
                                    work();
                                    then();
                                });
        store.load();
    }
    // The body is a valid document, which a living store would have sent to be decoded, so a count
    // of 0 shows that the callback stopped first.
    http.waiting[0](answer(200, R"({"releases": []})")); // must not touch the store
    EXPECT_EQ(decodings, 0) << "the answer reached the store after it was gone";
}
