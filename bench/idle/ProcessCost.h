#pragma once

// What a process costs, read from /proc: its CPU time and its memory; and the run's settings.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <csignal>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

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

// How often each thread of a process has gone to sleep so far (its voluntary switches: one a wakeup), by thread.
inline std::map<pid_t, double> sleepsByThread(pid_t pid) {
    std::map<pid_t, double> sleeps;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        sleeps[std::atoi(task.path().filename().c_str())] = statusField(task.path() / "status", "voluntary_ctxt_switches");
    return sleeps;
}

// Wakeups a second of each thread between two readings `seconds` apart (threads born meanwhile count from 0).
inline std::vector<double> wakeupRates(const std::map<pid_t, double>& before, const std::map<pid_t, double>& after,
                                       double seconds) {
    std::vector<double> rates;
    for (const auto& [thread, sleeps] : after) {
        const auto earlier = before.find(thread);
        const double woke = sleeps - (earlier == before.end() ? 0 : earlier->second);
        if (woke > 0) rates.push_back(woke / seconds);
    }
    return rates;
}

// Starts `program` (bench/wake_only) waking at `rates`; returns its process id, 0 when it could not start.
inline pid_t startWakeOnly(const std::filesystem::path& program, const std::vector<double>& rates) {
    std::vector<std::string> words{program.string()};
    for (double rate : rates) words.push_back(std::to_string(rate));
    std::vector<char*> command;
    for (auto& word : words) command.push_back(word.data());
    command.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(command.front(), command.data());
        _exit(127);
    }
    return child > 0 ? child : 0;
}

inline void stop(pid_t child) {
    if (child <= 0) return;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// The machine's load (the one-minute average of /proc/loadavg), to read beside a figure: the machine is shared.
inline double loadAverage() { return std::atof(readFile("/proc/loadavg").c_str()); }

// The way the windows reach the screen in this run: "desktop" (X11 under a window manager, with the renderer
// the program picks for the machine, as a user runs it) or "offscreen" (Qt's offscreen platform and the
// software renderer). Empty in the parent run, which runs the program once for each.
inline std::string_view drawingPath() {
    const char* path = std::getenv("AERLO_BENCH_PATH");
    return path ? path : "";
}

// Runs this program again for each drawing path, the desktop one on a display of its own under openbox
// (tests/Support/with-window-manager), one after the other so they do not share the machine; each prints its
// own rows. Returns 0 when both ran.
inline int runEachDrawingPath(char** argv, const char* sourceFolder) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string launcher = std::string(sourceFolder) + "/tests/Support/with-window-manager";
    int failed = 0;
    for (const char* path : {"desktop", "offscreen"}) {
        std::vector<char*> command;
        if (std::string_view(path) == "desktop") command.push_back(const_cast<char*>(launcher.c_str()));
        command.push_back(const_cast<char*>(self.c_str()));
        for (char** argument = argv + 1; *argument != nullptr; ++argument) command.push_back(*argument);
        command.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("AERLO_BENCH_PATH", path, 1);
            ::execv(command.front(), command.data());
            _exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = 1;
    }
    return failed;
}

} // namespace aerlo::bench
