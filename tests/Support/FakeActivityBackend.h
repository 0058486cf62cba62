#pragma once

#include "Widgets/ActivityBackend.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace aerlo::testing {

// Records every call as one line ("request cooling Cooling Down", "update A1 On target", "end A1 now",
// "end A1 final finished after 300") and answers from what the test set.
class FakeActivityBackend final : public ActivityBackend {
public:
    bool enabled = true;
    // The next requests throw these texts, one each, before requests succeed again.
    std::vector<std::string> failures;
    std::map<std::string, ActivityState> states;
    std::vector<std::string> existing;
    std::vector<std::string> calls;
    std::map<std::string, ActivityContent> contents;
    // The moment dismissal dates are counted from.
    std::function<Date()> clock = [] { return Date::now(); };

    bool areActivitiesEnabled() override { return enabled; }
    std::string request(const AerloActivityAttributes& attributes, const ActivityContent& content) override {
        calls.push_back("request " + std::string(json::rawValue(attributes.kind)) + " " + attributes.title);
        if (!failures.empty()) {
            const auto text = failures.front();
            failures.erase(failures.begin());
            throw ActivityRequestError(text);
        }
        const std::string id = "A" + std::to_string(++count_);
        states[id] = ActivityState::active;
        contents[id] = content;
        existing.push_back(id);
        return id;
    }
    ActivityState state(const std::string& id) override {
        const auto found = states.find(id);
        return found == states.end() ? ActivityState::ended : found->second;
    }
    void update(const std::string& id, const ActivityContent& content) override {
        calls.push_back("update " + id + " " + content.state.headline);
        contents[id] = content;
    }
    void end(const std::string& id, const std::optional<ActivityContent>& finalContent,
             std::optional<Date> dismissAfter) override {
        std::string line = "end " + id;
        if (finalContent)
            line += " final " + std::string(json::rawValue(finalContent->state.phase)) + " " + finalContent->state.headline;
        line += dismissAfter ? " after " + std::to_string(std::lround(dismissAfter->secondsSince(clock()))) : " now";
        if (finalContent) contents[id] = *finalContent;
        calls.push_back(line);
        states[id] = ActivityState::ended;
        std::erase(existing, id);
    }
    std::vector<std::string> activities() override { return existing; }

    // The calls since the last look.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

private:
    int count_ = 0;
};

} // namespace aerlo::testing
