/*
 * Turns raw CPU tick counters into the few application groups that used the most processor time
 * since the last sample. Each call to sample reads all processes in order of id, walks them beside
 * the previous reading to get tick differences, adds these up by group name and ranks the totals
 * as cores. The current reading then becomes the previous one, so every successful call moves the
 * baseline, even one that returns nothing. Group names are cached by process id and dropped once
 * the process is gone.
 */
#include "Workloads/ProcessSampler.h"

#include <algorithm>

namespace aerlo {
namespace {

constexpr double minimumInterval = 0.5; // s
constexpr std::size_t reportedGroups = 3;

} // namespace

ProcessSampler::ProcessSampler(const ProcessList& processes)
    : processes_(processes), nanosecondsPerTick_(processes.nanosecondsPerTick()), ownPID_(processes.ownID()) {}

std::vector<ProcessSampler::Group> ProcessSampler::sample(double now) {
    // A failed or empty reading returns before previous_ and lastTime_ change, so the next good
    // sample covers the whole longer interval.
    if (!processes_.cpuTimes(current_) || current_.empty()) return {};
    const auto byPid = [](const ProcessList::ProcessTime& a, const ProcessList::ProcessTime& b) { return a.pid < b.pid; };
    // Both the side-by-side walk and the binary search below need ascending ids.
    if (!std::is_sorted(current_.begin(), current_.end(), byPid)) std::sort(current_.begin(), current_.end(), byPid);

    totals_.clear();
    auto before = previous_.begin();
    for (const auto& [pid, total] : current_) {
        if (pid <= 0 || pid == ownPID_) continue;
        while (before != previous_.end() && before->pid < pid) ++before;
        std::uint64_t delta = 0;
        if (before != previous_.end() && before->pid == pid) {
            if (total <= before->ticks) continue; // idle, or a counter that went back
            delta = total - before->ticks;
        } else {
            // A process born since the last sample spent all its time in this interval.
            if (!lastTime_ || total == 0) continue;
            delta = total;
        }
        totals_[groupName(pid)] += double(delta);
    }

    const double elapsed = lastTime_ ? now - *lastTime_ : 0;
    std::swap(previous_, current_);
    lastTime_ = now;
    // previous_ now holds the newest reading. Forgetting ids absent from it keeps the cache small
    // and stops a later process with the same id from inheriting the old name.
    std::erase_if(groups_, [this](const auto& entry) {
        return !std::binary_search(previous_.begin(), previous_.end(), ProcessList::ProcessTime{entry.first, 0},
                                   [](const auto& a, const auto& b) { return a.pid < b.pid; });
    });
    if (!(elapsed > minimumInterval)) return {};

    std::vector<Group> busiest;
    busiest.reserve(totals_.size());
    // Ticks worth 3e9 ns over 2 s are 1.5 cores.
    for (const auto& [name, ticks] : totals_) busiest.push_back({name, nanosecondsPerTick_ * ticks / 1e9 / elapsed});
    const auto kept = std::min(busiest.size(), reportedGroups);
    std::partial_sort(busiest.begin(), busiest.begin() + std::ptrdiff_t(kept), busiest.end(),
                      [](const Group& a, const Group& b) { return a.cores > b.cores; });
    busiest.resize(kept);
    return busiest;
}

// The reference stays valid while other names are added, but only until sample drops the entry.
const std::string& ProcessSampler::groupName(std::int32_t pid) {
    if (const auto cached = groups_.find(pid); cached != groups_.end()) return cached->second;
    const auto path = processes_.executablePath(pid);
    return groups_[pid] = path ? groupOfPath(*path) : "?";
}

std::string ProcessSampler::groupOfPath(const std::string& path) {
    std::string_view taken = path;
    // Cutting at the first ".app/" picks the outermost bundle:
    // "/Applications/A.app/Contents/B.app/Contents/MacOS/B" becomes "/Applications/A" and then
    // "A", so helpers count towards their application.
    if (const auto inside = taken.find(".app/"); inside != std::string_view::npos) {
        taken = taken.substr(0, inside);
    } else if (taken.size() >= 4 && taken.substr(taken.size() - 4) == ".app") {
        taken = taken.substr(0, taken.find(".app"));
    }
    while (!taken.empty() && taken.back() == '/') taken.remove_suffix(1);
    const auto slash = taken.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? taken : taken.substr(slash + 1);
    return last.empty() ? "?" : std::string(last);
}

} // namespace aerlo
