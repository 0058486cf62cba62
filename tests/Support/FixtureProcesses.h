#pragma once

// A process table for tests: processes with executable paths and CPU time that the test runs forward.
//
//     FixtureProcesses table;
//     table.add(10, "/Applications/Foo.app/Contents/MacOS/Foo");
//     table.run(10, 1.5, 2.0); // 1.5 cores for 2 s

#include "Platform/ProcessList.h"

#include <cmath>
#include <map>

namespace aerlo::testing {

class FixtureProcesses final : public ProcessList {
public:
    struct Process {
        std::optional<std::string> path; // none: unreadable
        std::uint64_t ticks = 0;
        bool readable = true;            // its CPU time can be read
    };

    static constexpr double tick = 1e6; // ns: millisecond ticks

    std::map<std::int32_t, Process> processes;
    std::int32_t own = 1;
    bool listFails = false;

    void add(std::int32_t pid, std::optional<std::string> path, std::uint64_t ticks = 0) {
        processes[pid] = {std::move(path), ticks, true};
    }
    // `pid` busy on `cores` processors for `seconds`.
    void run(std::int32_t pid, double cores, double seconds) {
        processes[pid].ticks += std::uint64_t(std::llround(cores * seconds * 1e9 / tick));
    }

    std::optional<std::vector<std::int32_t>> processIDs() const override {
        if (listFails) return std::nullopt;
        std::vector<std::int32_t> ids;
        for (const auto& [pid, process] : processes) ids.push_back(pid);
        return ids;
    }
    std::optional<std::uint64_t> cpuTicks(std::int32_t pid) const override {
        const auto found = processes.find(pid);
        if (found == processes.end() || !found->second.readable) return std::nullopt;
        return found->second.ticks;
    }
    std::optional<std::string> executablePath(std::int32_t pid) const override {
        const auto found = processes.find(pid);
        return found == processes.end() ? std::nullopt : found->second.path;
    }
    double nanosecondsPerTick() const override { return tick; }
    std::int32_t ownID() const override { return own; }
};

} // namespace aerlo::testing
