#pragma once

#include "Platform/Clock.h"
#include "Widgets/LiveActivity.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

// What an activity shows: its state, the moment after which it counts as stale, and its relevance.
struct ActivityContent {
    AerloActivityAttributes::ContentState state;
    std::optional<Date> staleDate;
    double relevanceScore = 0;

    bool operator==(const ActivityContent&) const = default;
    template <class C> friend void describe(C& c, ActivityContent& v) {
        c("state", v.state);
        c("staleDate", v.staleDate);
        c("relevanceScore", v.relevanceScore);
    }
};

// Where an activity stands as the system sees it. Anything else (dismissed by the user, say) is `other`.
enum class ActivityState { active, stale, ended, other };

// A request the system refused; `what()` is its description.
struct ActivityRequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The system's side of live activities: the activities it holds for this app, each known by the id it gave.
// Calls may come from several threads (the app's chain of changes and its ending at quit).
class ActivityBackend {
public:
    virtual ~ActivityBackend() = default;

    // Whether the user allows this app's live activities.
    virtual bool areActivitiesEnabled() = 0;
    // A new activity showing `content`; its id. Throws ActivityRequestError.
    virtual std::string request(const AerloActivityAttributes& attributes, const ActivityContent& content) = 0;
    virtual ActivityState state(const std::string& id) = 0;
    virtual void update(const std::string& id, const ActivityContent& content) = 0;
    // Ends an activity, showing `finalContent` (when given) until `dismissAfter`, or removing it at once
    // without a date.
    virtual void end(const std::string& id, const std::optional<ActivityContent>& finalContent,
                     std::optional<Date> dismissAfter) = 0;
    // Every activity of this app that exists now, those of an earlier run included.
    virtual std::vector<std::string> activities() = 0;
};

} // namespace aerlo
