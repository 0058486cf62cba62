#include "Updates/ReleaseNotesStore.h"

namespace aerlo {

ReleaseNotesStore::ReleaseNotesStore(HttpFetcher& http, std::string url, HttpLimits limits)
    : http_(http), url_(std::move(url)), limits_(limits) {}

void ReleaseNotesStore::setState(State state) {
    state_ = std::move(state);
    if (onChange) onChange();
}

void ReleaseNotesStore::load() {
    const std::uint64_t generation = ++generation_;
    setState({});
    http_.get(url_, limits_,
              [this, alive = std::weak_ptr<bool>(alive_), generation](HttpFetchResult result) {
                  if (alive.lock()) finish(generation, result);
              });
}

void ReleaseNotesStore::cancel() {
    ++generation_;
    if (state_.kind == State::Kind::loading) setState({State::Kind::failed, {}, Failure::connection, 0});
}

void ReleaseNotesStore::finish(std::uint64_t generation, const HttpFetchResult& result) {
    if (generation != generation_) return;
    if (result.outcome != HttpFetchResult::Outcome::response) {
        setState({State::Kind::failed, {}, Failure::connection, 0});
        return;
    }
    if (result.status != 200) {
        setState({State::Kind::failed, {}, Failure::status, result.status});
        return;
    }
    try {
        setState({State::Kind::loaded, decodeReleaseNotes(result.body).releases, Failure::connection, 0});
    } catch (const ReleaseNotesFormatError&) {
        setState({State::Kind::failed, {}, Failure::format, 0});
    }
}

} // namespace aerlo
