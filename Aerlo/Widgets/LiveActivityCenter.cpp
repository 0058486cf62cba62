/*
 * Turns the chooser's calls into backend calls and remembers what was last sent. update either
 * starts an activity through request or queues new content; end and finish queue the ending and
 * forget the current activity, with finish keeping its id so that endFinished can remove the card
 * later. Starts and state queries run directly on the backend, while updates and most endings go
 * through the chain. Queued steps carry copies of ids and states, so they don't read the centre's
 * members.
 */
#include "Widgets/LiveActivityCenter.h"

#include "Platform/Paths.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

namespace aerlo {

LiveActivityCenter::LiveActivityCenter(Services services) : services_(std::move(services)) {
    if (!services_.now) services_.now = [] { return Date::now(); };
    if (!services_.chain) {
        queue_ = std::make_unique<SerialQueue>("aerlo.liveactivities");
        // The raw pointer holds because the queue belongs to this same object, which can't be
        // copied, and only enqueue calls the chain.
        services_.chain = [queue = queue_.get()](std::function<void()> step) { queue->submit(std::move(step)); };
    }
}

LiveActivityCenter::~LiveActivityCenter() = default;

void LiveActivityCenter::log(const std::string& message) const {
    if (services_.log) services_.log(message);
    else std::fprintf(stderr, "%s [LiveActivity] %s\n", bundleIdentifier, message.c_str());
}

void LiveActivityCenter::enqueue(std::function<void(ActivityBackend&)> step) {
    // The step shares ownership of the backend, which therefore lives at least until the step has
    // run.
    services_.chain([backend = services_.backend, step = std::move(step)] { step(*backend); });
}

void LiveActivityCenter::update(const std::string& id, Kind kind, const std::string& title, const ContentState& state,
                                Date now) {
    if (!available()) return;
    if (currentID_ != id) {
        // Runs before the new id is set, because end clears currentID_.
        end();
        currentID_ = id;
        // The first request for a new activity is never held back by an earlier one's attempt.
        lastAttempt_ = distantPast;
    }
    if (!activity_) {
        request(kind, title, state, now);
        return;
    }
    switch (services_.backend->state(*activity_)) {
    case ActivityState::ended:
        // Both go before the new start: if request is held back or fails, the next update finds no
        // activity and tries again.
        activity_.reset();
        sent_.reset();
        request(kind, title, state, now);
        return;
    case ActivityState::active:
    case ActivityState::stale: break;
    case ActivityState::other: return; // dismissed: left alone while the chooser asks for the same id
    }
    // A new phase goes out at once. Other changes wait for their spacing: progress that moves 3 s
    // after the last send is dropped, not queued, and a later update must bring it. The resend
    // after 60 s renews an unchanged state well before its 180 s stale date.
    if (sent_) {
        const bool phaseChanged = state.phase != sent_->state.phase;
        const bool due = now.hasElapsedSince(sent_->at, resendAfter);
        const bool changed = state != sent_->state && now.hasElapsedSince(sent_->at, changeSpacing);
        if (!phaseChanged && !due && !changed) return;
    }
    // Noted when queued, so the spacing doesn't depend on the chain. The stale date is taken when
    // the step runs, so waiting in the chain doesn't shorten it.
    sent_ = Sent{state, now};
    enqueue([id = *activity_, state, clock = services_.now](ActivityBackend& backend) {
        backend.update(id, {state, clock().addingSeconds(staleAfter), 0});
    });
}

void LiveActivityCenter::request(Kind kind, const std::string& title, const ContentState& state, Date now) {
    const bool active = services_.isApplicationActive && services_.isApplicationActive();
    if (!now.hasElapsedSince(lastAttempt_, active ? activeSpacing : inactiveSpacing)) return;
    // Set before the enabled check and the start, so refused and failed tries count towards the
    // spacing too.
    lastAttempt_ = now;
    auto& backend = *services_.backend;
    if (!backend.areActivitiesEnabled()) return;
    try {
        activity_ = backend.request({kind, title}, {state, services_.now().addingSeconds(staleAfter), 0});
    } catch (const ActivityRequestError& error) {
        const std::string text = error.what();
        if (lastFailure_ != text)
            log("Couldn't start the " + std::string(json::rawValue(kind)) + " activity: " + text);
        lastFailure_ = text;
        return;
    }
    sent_ = Sent{state, now};
    // After a success the same failure text is news again and gets logged.
    lastFailure_.reset();
    // A new calibration, health check or benchmark takes the previous final card away; cooling may stand beside it.
    if (kind != Kind::cooling) endFinished();
}

void LiveActivityCenter::end() {
    if (!available()) return;
    if (activity_)
        enqueue([id = *activity_](ActivityBackend& backend) { backend.end(id, std::nullopt, std::nullopt); });
    activity_.reset();
    sent_.reset();
    currentID_.reset();
}

void LiveActivityCenter::finish(const ContentState& state) {
    if (!available()) return;
    // finished_ has room for one id, so the earlier card is removed before its id is overwritten.
    endFinished();
    if (activity_) {
        finished_ = activity_;
        enqueue([id = *activity_, state, clock = services_.now](ActivityBackend& backend) {
            backend.end(id, ActivityContent{state, std::nullopt, 0}, clock().addingSeconds(finishedKept));
        });
    }
    activity_.reset();
    sent_.reset();
    currentID_.reset();
}

void LiveActivityCenter::endFinished() {
    if (!available() || !finished_) return;
    enqueue([id = *finished_](ActivityBackend& backend) { backend.end(id, std::nullopt, std::nullopt); });
    finished_.reset();
}

void LiveActivityCenter::endLeftoverActivities() {
    if (!available()) return;
    // Listed now, not when the step runs, so an activity started after this call isn't ended with
    // the leftovers.
    auto leftovers = services_.backend->activities();
    if (leftovers.empty()) return;
    enqueue([leftovers = std::move(leftovers)](ActivityBackend& backend) {
        for (const auto& id : leftovers) backend.end(id, std::nullopt, std::nullopt);
    });
}

void LiveActivityCenter::endAllBeforeQuit() {
    if (!available() || services_.backend->activities().empty()) return;
    // Shared with the thread, because the wait may time out and return while the thread still
    // needs the promise.
    auto done = std::make_shared<std::promise<void>>();
    auto ended = done->get_future();
    // Apart from the chain, which may be busy: the quit waits for this alone, and not for long.
    std::thread([backend = services_.backend, done] {
        for (const auto& id : backend->activities()) backend->end(id, std::nullopt, std::nullopt);
        done->set_value();
    }).detach();
    ended.wait_for(std::chrono::duration<double>(quitWait));
}

} // namespace aerlo
