#pragma once

#include "Platform/Clock.h"
#include "Platform/SerialQueue.h"
#include "Widgets/ActivityBackend.h"
#include "Widgets/LiveActivity.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace aerlo {

// The one place in the app that talks to the system's live activities. It owns at most one current activity,
// starts it, feeds it new content without flooding the system, keeps a finished one on screen for a while,
// retries a failed start at a measured pace, logs each distinct failure once, ends what an earlier run left
// and ends everything at quit. It decides nothing about what is shown: the model's chooser tells it.
//
// Confined to the main thread. Changes to existing activities go through one chain that hands them to the
// backend one at a time in the order they were issued, while callers never wait; starts are made directly.
// Below the system version that has live activities every operation does nothing.
class LiveActivityCenter final {
public:
    using Kind = AerloActivityAttributes::Kind;
    using ContentState = AerloActivityAttributes::ContentState;

    struct Services {
        // None shows nothing, as a system without live activities.
        std::shared_ptr<ActivityBackend> backend;
        // Whether the running system has live activities.
        bool supported = false;
        // The clock of stale and dismissal dates; the wall clock when none.
        std::function<Date()> now;
        // Whether the app is in front; not when none.
        std::function<bool()> isApplicationActive;
        // Where start failures are reported; standard error when none.
        std::function<void(const std::string&)> log;
        // Runs each step of the chain later, one after another in order; a queue of the centre's own when none.
        std::function<void(std::function<void()>)> chain;
    };

    static constexpr double staleAfter = 180;     // s after sending
    static constexpr double finishedKept = 300;   // s a final card stays
    static constexpr double resendAfter = 60;     // s: an unchanged state goes out again
    static constexpr double changeSpacing = 5;    // s between sends of a changed state
    static constexpr double activeSpacing = 1;    // s between starts while the app is in front
    static constexpr double inactiveSpacing = 15; // s between starts otherwise
    static constexpr double quitWait = 1.0;       // s the quit waits for the endings at most

    explicit LiveActivityCenter(Services services);
    ~LiveActivityCenter();
    LiveActivityCenter(const LiveActivityCenter&) = delete;
    LiveActivityCenter& operator=(const LiveActivityCenter&) = delete;

    // Makes the activity `id` the current one and brings its content up to date, starting it when needed.
    void update(const std::string& id, Kind kind, const std::string& title, const ContentState& state, Date now);
    // Ends the current activity at once and forgets it.
    void end();
    // Shows the final `state` on the current activity, which the system removes `finishedKept` s later.
    void finish(const ContentState& state);
    // Removes the kept finished activity at once.
    void endFinished();
    // Ends every activity of this app that exists now (an earlier run's included).
    void endLeftoverActivities();
    // Ends every activity of this app, waiting `quitWait` at most.
    void endAllBeforeQuit();

    // The id the chooser asked for last; none once it ended or finished.
    const std::optional<std::string>& currentID() const { return currentID_; }

private:
    struct Sent {
        ContentState state;
        Date at;
    };

    bool available() const { return services_.supported && services_.backend; }
    void request(Kind kind, const std::string& title, const ContentState& state, Date now);
    void enqueue(std::function<void(ActivityBackend&)> step);
    void log(const std::string& message) const;

    Services services_;
    std::optional<std::string> currentID_;
    std::optional<std::string> activity_;
    std::optional<std::string> finished_;
    std::optional<Sent> sent_;
    Date lastAttempt_ = distantPast;
    std::optional<std::string> lastFailure_;
    // The chain when the services bring none; declared last, so what is queued runs while the rest exists.
    std::unique_ptr<SerialQueue> queue_;
};

} // namespace aerlo
