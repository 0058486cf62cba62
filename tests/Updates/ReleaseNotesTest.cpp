#include "Updates/ReleaseNotes.h"
#include "Updates/ReleaseNotesStore.h"

#include <gtest/gtest.h>

using namespace aerlo;

namespace {

std::vector<std::int64_t> builds(const ReleaseNotes& notes) {
    std::vector<std::int64_t> out;
    for (const auto& release : notes.releases) out.push_back(release.build);
    return out;
}

} // namespace

TEST(ReleaseNotesTest, DecodesTolerantlyAndSortsNewestFirstKeepingTies) {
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
    ASSERT_EQ(big.sections.size(), 3u);
    EXPECT_EQ(big.sections[0].kind, ReleaseNotes::Kind::other); // unknown kind
    EXPECT_EQ(big.sections[0].identifier(), "other-Odd");
    EXPECT_TRUE(big.sections[0].items.empty());
    EXPECT_EQ(big.sections[1].kind, ReleaseNotes::Kind::other); // no kind
    EXPECT_EQ(big.sections[1].identifier(), "other-");
    EXPECT_EQ(big.sections[1].items[0].symbol, "fan");
    EXPECT_EQ(notes.releases[3].sections[0].kind, ReleaseNotes::Kind::fixed);
    EXPECT_FALSE(notes.releases[3].sections[0].items[0].detail); // null counts as absent

    EXPECT_TRUE(decodeReleaseNotes(R"({"releases": []})").releases.empty());
}

TEST(ReleaseNotesTest, RefusesDocumentsThatLackWhatTheyNeed) {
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
        EXPECT_THROW(decodeReleaseNotes(body), ReleaseNotesFormatError) << body;
    }
}

TEST(ReleaseNotesTest, BuildNumbersAreWholeDecimalsOrZero) {
    const std::pair<std::optional<std::string_view>, std::int64_t> cases[] = {
        {"123", 123},  {"+7", 7}, {"-3", -3}, {"1.2.3", 0}, {"", 0},       {std::nullopt, 0},
        {" 12", 0},    {"12 ", 0}, {"+-1", 0}, {"++1", 0},  {"9223372036854775808", 0},
        {"9223372036854775807", 9223372036854775807},
    };
    for (const auto& [text, build] : cases)
        EXPECT_EQ(ReleaseNotes::buildNumber(text), build) << (text ? *text : "(none)");
}

TEST(ReleaseNotesTest, DatesAreMidnightUtcOfRealDays) {
    const auto dateOf = [](std::optional<std::string> text) {
        ReleaseNotes::Release release;
        release.date = std::move(text);
        return release.parsedDate();
    };
    // 2025-03-05 00:00 UTC is 1741132800 in Unix seconds.
    EXPECT_EQ(dateOf("2025-03-05")->unixSeconds(), 1741132800.0);
    EXPECT_EQ(dateOf("2024-02-29")->unixSeconds(), 1709164800.0);
    EXPECT_EQ(dateOf("1999-12-31")->unixSeconds(), 946598400.0);
    for (const char* text : {"5 March 2025", "2025-02-29", "2025-13-01", "2025-00-10", "2025-03-00", "25-03-05",
                             "2025-03-05T10:00", "2025/03/05", ""})
        EXPECT_FALSE(dateOf(text)) << text;
    EXPECT_FALSE(dateOf(std::nullopt));
}

namespace {

// Answers the store's requests when the test says so, in any order.
struct HeldFetcher : HttpFetcher {
    std::vector<std::function<void(HttpFetchResult)>> waiting;
    void get(const std::string&, HttpLimits, std::function<void(HttpFetchResult)> done) override {
        waiting.push_back(std::move(done));
    }
};

HttpFetchResult answer(int status, std::string body) {
    return {HttpFetchResult::Outcome::response, status, std::move(body), {}};
}

} // namespace

TEST(ReleaseNotesStoreTest, OnlyTheLatestLoadDecidesTheState) {
    HeldFetcher http;
    ReleaseNotesStore store(http, "https://example.com/aerlo/release-notes.json");
    int changes = 0;
    store.onChange = [&] { ++changes; };
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loading);

    store.load();
    store.load();
    http.waiting[1](answer(200, R"({"releases": [{"version": "2", "build": 2}]})"));
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loaded);
    // The first load answers late, with an error: the newer state stands.
    http.waiting[0](answer(404, ""));
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::loaded);
    EXPECT_EQ(changes, 3);

    // Cancelled while waiting: the connection failure, and the late answer is dropped.
    store.load();
    store.cancel();
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::failed);
    EXPECT_EQ(store.state().failure, ReleaseNotesStore::Failure::connection);
    http.waiting[2](answer(200, R"({"releases": []})"));
    EXPECT_EQ(store.state().kind, ReleaseNotesStore::State::Kind::failed);
}

TEST(ReleaseNotesStoreTest, AnAnswerAfterTheStoreIsGoneIsDropped) {
    HeldFetcher http;
    {
        ReleaseNotesStore store(http, "https://example.com/n.json");
        store.load();
    }
    http.waiting[0](answer(200, R"({"releases": []})")); // must not touch the store
}
