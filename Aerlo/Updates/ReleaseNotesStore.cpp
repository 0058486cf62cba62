/*
 * Loads the release notes over HTTP and turns each outcome into a single state that listeners read
 * after onChange. A load passes from the fetcher to finish, which sorts out failures and hands the
 * body to the background runner for decoding. The generation counter ties these steps together and
 * is compared again after each wait.
 */
#include "Updates/ReleaseNotesStore.h"

#include <optional>

namespace aerlo {

ReleaseNotesStore::ReleaseNotesStore(HttpFetcher& http, std::string url, HttpLimits limits, Background background)
    : http_(http), url_(std::move(url)), limits_(limits), background_(std::move(background)) {
    if (!background_) background_ = [](std::function<void()> work, std::function<void()> then) {
        work();
        then();
    };
}

void ReleaseNotesStore::setState(State state) {
    state_ = std::move(state);
    if (onChange) onChange();
}

void ReleaseNotesStore::load() {
    // The new generation and the loading state come before the request, so even an answer
    // delivered during get() finds them in place and is not overwritten by loading.
    const std::uint64_t generation = ++generation_;
    setState({});
    http_.get(url_, limits_,
              [this, alive = std::weak_ptr<bool>(alive_), generation](HttpFetchResult result) {
                  if (alive.lock()) finish(generation, std::move(result));
              });
}

void ReleaseNotesStore::cancel() {
    // Raised in every state, but a finished load keeps its releases or its failure.
    ++generation_;
    if (state_.kind == State::Kind::loading) setState({State::Kind::failed, {}, Failure::connection, 0});
}

void ReleaseNotesStore::finish(std::uint64_t generation, HttpFetchResult result) {
    if (generation != generation_) return;
    if (result.outcome != HttpFetchResult::Outcome::response) {
        setState({State::Kind::failed, {}, Failure::connection, 0});
        return;
    }
    if (result.status != 200) {
        setState({State::Kind::failed, {}, Failure::status, result.status});
        return;
    }
    // The work touches only this shared result and its own copy of the body, never the store,
    // which may be gone by then. A format error leaves the result empty, and the second step
    // reports that as Failure::format.
    auto decoded = std::make_shared<std::optional<std::vector<ReleaseNotes::Release>>>();
    background_(
        [decoded, body = std::move(result.body)] {
            try {
                *decoded = decodeReleaseNotes(body).releases;
            } catch (const ReleaseNotesFormatError&) {
            }
        },
        [this, alive = std::weak_ptr<bool>(alive_), generation, decoded] {
            // Checked anew because a load, a cancel or the store's end may have come while the
            // body was being decoded.
            if (!alive.lock() || generation != generation_) return;
            if (*decoded) setState({State::Kind::loaded, std::move(**decoded), Failure::connection, 0});
            else setState({State::Kind::failed, {}, Failure::format, 0});
        });
}

} // namespace aerlo
