/*
 * Keeps the tally of a usage period in a Usage that the caller owns: time and events add up under
 * string keys, and takeOutSent later subtracts a copy that was sent. The functions hold no state
 * of their own, and time counted between that copy and the subtraction stays for the next period.
 */
#include "Sharing/UsagePeriod.h"

#include <algorithm>
#include <array>

namespace aerlo {
namespace {

constexpr double longestCountedGap = 15;
constexpr double smallestKeptSeconds = 0.5;

} // namespace

const char* usageKey(ControlKind kind) {
    // The enum value is the index, so the keys must stand in the order in which ControlKind
    // declares its cases.
    static constexpr std::array<const char*, 6> keys{"auto", "speed", "max", "temperature", "noise", "calibration"};
    return keys[static_cast<std::size_t>(kind)];
}

const char* usageKey(UsageEvent event) {
    static constexpr std::array<const char*, 5> keys{"uncleanExit", "crash", "hang", "helperError", "wakeRestore"};
    return keys[static_cast<std::size_t>(event)];
}

ControlKind controlKindFromIndex(int index) {
    return index >= 0 && index <= 5 ? static_cast<ControlKind>(index) : ControlKind::automatic;
}

namespace usagePeriod {

Usage fresh(Date now) { return Usage{now, {}, {}, {}}; }

bool countTime(Usage& usage, ControlKind kind, double gap) {
    // Put as a negation so that a NaN gap is refused too; exactly 15 s is not counted.
    if (!(gap > 0 && gap < longestCountedGap)) return false;
    usage.seconds[usageKey(kind)] += gap;
    return true;
}

void countEvent(Usage& usage, UsageEvent event) { usage.events[usageKey(event)] += 1; }

void countDiagnostics(Usage& usage, long long crashes, long long hangs, const std::vector<std::string>& descriptions) {
    usage.events[usageKey(UsageEvent::crash)] += crashes;
    usage.events[usageKey(UsageEvent::hang)] += hangs;
    auto& kinds = usage.crashKinds;
    kinds.insert(kinds.end(), descriptions.begin(), descriptions.end());
    // With 8 descriptions kept and 4 added, the first 2 of the 12 go.
    if (kinds.size() > Usage::keptCrashKinds) kinds.erase(kinds.begin(), kinds.end() - Usage::keptCrashKinds);
}

void takeOutSent(Usage& usage, const Usage& sent, Date now) {
    usage.since = now;
    // Of 100 s now and 99.7 s sent, 0.3 s remain, and the erase below drops the entry.
    for (const auto& [key, seconds] : sent.seconds)
        if (auto found = usage.seconds.find(key); found != usage.seconds.end()) found->second -= seconds;
    std::erase_if(usage.seconds, [](const auto& entry) { return entry.second <= smallestKeptSeconds; });
    for (const auto& [key, count] : sent.events)
        if (auto found = usage.events.find(key); found != usage.events.end()) found->second -= count;
    std::erase_if(usage.events, [](const auto& entry) { return entry.second <= 0; });
    const auto sentKinds = std::min(usage.crashKinds.size(), sent.crashKinds.size());
    usage.crashKinds.erase(usage.crashKinds.begin(), usage.crashKinds.begin() + std::ptrdiff_t(sentKinds));
}

} // namespace usagePeriod
} // namespace aerlo
