/*
 * Hands fans back to macOS by writing 0 to their mode keys and judging success by the read-back
 * alone. The outcomes of `restoreAutomatic` go into the map of unresolved fans through `record`;
 * `retry` later works through that map, and `message` words the outcomes for the user. Outcomes
 * and fans are paired by index, so both lists must keep the same order.
 */
#include "Helper/FanRecovery.h"

#include "Helper/HelperFailure.h"

#include "Sensing/SMC.h"

#include <algorithm>

namespace aerlo {

std::vector<RestoreOutcome> restoreAutomatic(FanModeIO& io, const std::vector<int>& fans, int attempts,
                                             const Pause& pause) {
    // Even a count of 0 or less gives each fan one write and one read-back.
    attempts = std::max(attempts, 1);
    std::vector<RestoreOutcome> outcomes;
    for (int fan : fans) {
        const std::string key = io.fanModeKey(fan);
        RestoreOutcome outcome = RestoreOutcome::unverified;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (attempt > 0) pause(0.05);
            try {
                io.write(key, 0);
            } catch (const SMCError&) {
                // What counts is the read-back.
            }
            const auto mode = io.readNumber(key);
            if (mode && *mode == 0) {
                outcome = RestoreOutcome::restored;
                break;
            }
            // Overwritten on each attempt, so the last read decides: 1, then no value, ends as
            // `unverified`.
            outcome = mode ? RestoreOutcome::failed : RestoreOutcome::unverified;
        }
        outcomes.push_back(outcome);
    }
    return outcomes;
}

void FanRecovery::record(const std::vector<RestoreOutcome>& outcomes, const std::vector<int>& fans, double time) {
    for (std::size_t i = 0; i < std::min(outcomes.size(), fans.size()); ++i) {
        if (outcomes[i] == RestoreOutcome::restored)
            unresolved.erase(fans[i]);
        else
            unresolved[fans[i]] = time;
    }
}

FanRecovery::Retry FanRecovery::retry(FanModeIO& io, double now, const Pause& pause) {
    std::vector<int> due;
    // Loops over a copy, since erasing the current entry from the map itself would invalidate the
    // iterator.
    for (const auto& [fan, since] : std::map<int, double>(unresolved)) {
        const auto mode = io.readNumber(io.fanModeKey(fan));
        if (mode && *mode == 0)
            unresolved.erase(fan); // macOS has it again
        else if (now - since >= retrySpacing)
            due.push_back(fan);
    }
    if (due.empty()) return {};
    auto outcomes = restoreAutomatic(io, due, 3, pause);
    // A fan that fails again gets `now` as its time: tried at 100 s, it is next due at 130 s.
    record(outcomes, due, now);
    return {due, outcomes};
}

std::optional<std::string> FanRecovery::message(const std::vector<RestoreOutcome>& outcomes,
                                                const std::optional<std::vector<int>>& fans) {
    std::vector<std::string> failed, unchecked;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (fans && i >= fans->size()) break;
        // Fans count from 0 in the code but from 1 in the text.
        const std::string number = std::to_string((fans ? (*fans)[i] : int(i)) + 1);
        if (outcomes[i] == RestoreOutcome::failed) failed.push_back(number);
        if (outcomes[i] == RestoreOutcome::unverified) unchecked.push_back(number);
    }
    if (failed.empty() && unchecked.empty()) return std::nullopt;
    const auto listed = [](const std::vector<std::string>& numbers) {
        std::string text;
        for (const auto& number : numbers) text += (text.empty() ? "" : ", ") + number;
        return text;
    };
    const UnconfirmedFans unconfirmed{listed(failed), listed(unchecked)};
    return englishText({HelperFailure::Kind::fansUnconfirmed, unconfirmed.detail()});
}

} // namespace aerlo
