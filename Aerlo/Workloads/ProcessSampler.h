#pragma once

#include "Platform/ProcessList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace aerlo {

// Which applications keep the processors busy: every process's CPU time since the last sample, folded into
// application groups by executable path, as cores (1.0 = one processor fully busy over the interval).
// Not thread-safe: the sensor reader calls it on its queue.
class ProcessSampler {
public:
    struct Group {
        std::string name;
        double cores = 0;
        bool operator==(const Group&) const = default;
    };

    explicit ProcessSampler(const ProcessList& processes = ProcessList::system());

    // The busiest groups (at most three, busiest first) since the last call; `now` is system uptime in s.
    // The first call, and any within 0.5 s of the previous one, only primes the tables and returns nothing.
    std::vector<Group> sample(double now);

    // The group of one process, cached for its life: the outermost application bundle in its path, else its
    // executable's file name; "?" when the path cannot be read.
    const std::string& groupName(std::int32_t pid);
    // The group of an executable path, by the same rule.
    static std::string groupOfPath(const std::string& path);

private:
    const ProcessList& processes_;
    // CPU ticks by process id, ascending: this sample's and the last one's. Both keep their storage, so a
    // sample allocates nothing for the processes that stay.
    std::vector<ProcessList::ProcessTime> current_;
    std::vector<ProcessList::ProcessTime> previous_;
    std::unordered_map<std::string, double> totals_; // ticks per group in this sample
    std::unordered_map<std::int32_t, std::string> groups_;
    std::optional<double> lastTime_;
    double nanosecondsPerTick_;
    std::int32_t ownPID_;
};

} // namespace aerlo
