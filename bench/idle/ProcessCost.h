#pragma once

// What a process costs, read from /proc: its CPU time and its memory; and the run's settings.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <time.h>

namespace aerlo::bench {

// A number from the environment, or `fallback`.
inline double setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : fallback;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Time on a CPU of the whole process, in seconds, to the nanosecond: the kernel's process clock, which keeps the
// time of threads that have ended (a sum over /proc/<pid>/task loses it, and a pooled thread ends after 30 s idle).
inline double cpuSeconds(pid_t pid) {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0) return 0;
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// A "Name: value" field of a /proc status file, as a number.
inline double statusField(const std::filesystem::path& path, const std::string& name) {
    std::istringstream lines(readFile(path));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1));
    return 0;
}

// "VmRSS" now, or "VmHWM" for the most it ever held.
inline double residentMegabytes(pid_t pid, const char* field = "VmRSS") {
    return statusField("/proc/" + std::to_string(pid) + "/status", field) / 1024;
}

} // namespace aerlo::bench
