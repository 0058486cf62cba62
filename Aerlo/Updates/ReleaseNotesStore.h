#pragma once

#include "Platform/HttpFetch.h"
#include "Updates/ReleaseNotes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aerlo {

// Fetches the release notes on demand and holds the outcome of the latest load as one state: loading,
// loaded with the releases newest first, or failed with the reason the views turn into a message. Confined to
// the thread of its fetcher. Every load carries a generation: an answer to a load that was superseded or
// cancelled is dropped, so a late answer never overwrites a newer state.
class ReleaseNotesStore final {
public:
    // Where the notes live on the maker's web site.
    static constexpr const char* path = "/aerlo/release-notes.json";
    static constexpr double timeoutSeconds = 15;
    // Far above any real document; a larger answer is refused rather than read into memory.
    static constexpr std::size_t maxBytes = 4 << 20;

    enum class Failure {
        status,     // the server answered with another code than 200
        format,     // the body is not a document this version reads
        connection, // no answer: no connection, a time-out, an oversized answer, a cancelled load
    };

    struct State {
        enum class Kind { loading, loaded, failed };
        Kind kind = Kind::loading;
        std::vector<ReleaseNotes::Release> releases; // when loaded
        Failure failure = Failure::connection;       // when failed
        int status = 0;                               // the server's code, for Failure::status
    };

    // Runs `work` away from the store's thread, then `then` back on it. The app decodes a document this way, so
    // reading even the largest one never holds the interface; without one both run at once, in place.
    using Background = std::function<void(std::function<void()> work, std::function<void()> then)>;

    ReleaseNotesStore(HttpFetcher& http, std::string url, HttpLimits limits = {timeoutSeconds, maxBytes},
                      Background background = {});

    const State& state() const { return state_; }
    // Told after every change of `state`.
    std::function<void()> onChange;

    // Back to loading, then the outcome of a fresh GET of the notes.
    void load();
    // The load under way ends as failed with the connection reason; its answer, when it comes, is dropped.
    void cancel();

    // Where a load reads from: the maker's web site and the notes' path.
    static std::string url(const std::string& webSite) { return webSite + path; }

private:
    void setState(State state);
    void finish(std::uint64_t generation, HttpFetchResult result);

    HttpFetcher& http_;
    std::string url_;
    HttpLimits limits_;
    Background background_;
    State state_;
    std::uint64_t generation_ = 0;
    // Answers that arrive after the store is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace aerlo
