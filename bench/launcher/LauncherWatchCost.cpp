// What scripts/launch costs while it keeps a session up with its own Aerlo gone, against the floor under any such
// watch: `while :; do sleep 0.5; done`, looks without the looking.
// Each is measured for AERLO_BENCH_SECONDS (30) once settled:
// - cpu_pct: the shell's CPU time with that of the processes it started and waited for (the kernel's count,
//   in clock ticks), as a share of one core;
// - processes: the processes on the machine, which a look through all of them reads one by one;
// - load: the machine's one-minute load average at the end, since the machine may be shared.
// Two states are measured:
// - launcherWatching: the launcher's own Aerlo has quit and it watches an Aerlo from outside. It runs on a stand-in
//   build with no simulated Mac (so it starts no audio server, no bus and no machine, and only its watching costs);
// - launcherKeepingAJoinedSession: the serving launcher's own Aerlo and widget are gone while the widget of a
//   launch that joined its session keeps the session up. A joined launch needs a simulated Mac that answers, so
//   the build's real one serves (and the audio server beside it); only the two launchers are measured, the serving
//   one as cpu_pct and the joined one as joined_cpu_pct.
// Each runs in a home of its own; AERLO_BENCH_LAUNCHER names another launcher to measure (an older one, say).

#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

double setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : fallback;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Own and waited-for children's CPU time of a process, in seconds (the fields after its name in its stat line).
double cpuWithChildren(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    if (field.size() < 15) return 0;
    double ticks = 0;
    for (int i = 11; i <= 14; ++i) ticks += std::stod(field[i]); // utime, stime, cutime, cstime
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

double processCount() {
    double count = 0;
    for (const auto& entry : fs::directory_iterator("/proc"))
        count += std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0])) ? 1 : 0;
    return count;
}

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Starts `command` in a session of its own with `environment` added; returns its process id.
pid_t start(const std::vector<std::string>& command, const std::vector<std::pair<std::string, std::string>>& environment,
            const std::vector<std::string>& unset = {}) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::setsid();
    for (const auto& name : unset) ::unsetenv(name.c_str());
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    _exit(127);
}

void writeScript(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_all);
}

// The share of one core `pid` (with its waited-for children) takes over the run's seconds, once settled.
void measure(benchmark::State& state, pid_t pid) {
    const double seconds = setting("AERLO_BENCH_SECONDS", 30);
    for (auto _ : state) {
        const double before = cpuWithChildren(pid);
        const auto begun = std::chrono::steady_clock::now();
        pause(seconds);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(wall);
        state.counters["cpu_pct"] = 100 * (cpuWithChildren(pid) - before) / wall;
    }
    state.counters["processes"] = processCount();
    state.counters["load"] = std::atof(readFile("/proc/loadavg").c_str());
}

void launcherWatching(benchmark::State& state) {
    aerlo::testing::TemporaryDirectory folder;
    const fs::path outsidePid = folder / "outside.pid";
    // The Aerlo from outside: runs until SIGTERM, with the launcher's simulated Mac in its environment.
    writeScript(folder / "outside/Aerlo", "#!/bin/bash\necho $$ >'" + outsidePid.string() +
                                              "'\ntrap 'kill $nap 2>/dev/null; exit 0' TERM\n"
                                              "while :; do sleep 60 & nap=$!; wait $nap; done\n");
    // The launcher's own Aerlo starts it and quits.
    writeScript(folder / "bin/Aerlo", "#!/bin/sh\nsetsid '" + (folder / "outside/Aerlo").string() +
                                          "' </dev/null >/dev/null 2>&1 &\n");
    const char* chosen = std::getenv("AERLO_BENCH_LAUNCHER");
    const std::string launcher = chosen ? chosen : AERLO_BENCH_SOURCE_DIR "/scripts/launch";
    const pid_t pid = start({"bash", launcher},
                            {{"AERLO_HOME", (folder / "home").string()},
                             {"AERLO_BIN_DIR", (folder / "bin").string()},
                             {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}},
                            {"AERLO_SMC_SOCKET", "PULSE_SERVER", "XDG_DATA_HOME"});
    for (int look = 0; look < 200 && readFile(outsidePid).empty(); ++look) pause(0.05);
    const pid_t outside = std::atoi(readFile(outsidePid).c_str());
    if (outside <= 0) state.SkipWithError("the Aerlo from outside did not start");
    else {
        pause(3); // the launcher's own Aerlo has ended and it watches the other
        measure(state, pid);
        ::kill(outside, SIGTERM);
    }
    // It ends a few seconds after the last Aerlo; bounded in case it does not.
    bool ended = false;
    for (int look = 0; look < 200 && !ended; ++look) {
        ended = ::waitpid(pid, nullptr, WNOHANG) == pid;
        if (!ended) pause(0.05);
    }
    if (!ended) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        state.SkipWithError("the launcher did not end once the last Aerlo had quit");
    }
}
BENCHMARK(launcherWatching)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Waits up to 20 s for launcher `pid` to end once nothing keeps its session up; stops and reports one that does not.
void awaitEnd(benchmark::State& state, pid_t pid) {
    bool ended = false;
    for (int look = 0; look < 400 && !ended; ++look) {
        ended = ::waitpid(pid, nullptr, WNOHANG) == pid;
        if (!ended) pause(0.05);
    }
    if (!ended) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        state.SkipWithError("a launcher did not end once nothing kept its session up");
    }
}

// The numbers in `file`, one a line.
std::vector<pid_t> numbers(const fs::path& file) {
    std::istringstream lines(readFile(file));
    std::vector<pid_t> found;
    for (pid_t number; lines >> number;) found.push_back(number);
    return found;
}

void launcherKeepingAJoinedSession(benchmark::State& state) {
    aerlo::testing::TemporaryDirectory folder;
    const fs::path widgets = folder / "widget.starts";
    // Aerlo quits at once; the widget runs until SIGTERM, noting its number.
    writeScript(folder / "bin/Aerlo", "#!/bin/sh\nexit 0\n");
    writeScript(folder / "bin/aerlo-widget", "#!/bin/bash\necho $$ >>'" + widgets.string() +
                                                 "'\ntrap 'kill $nap 2>/dev/null; exit 0' TERM\n"
                                                 "while :; do sleep 60 & nap=$!; wait $nap; done\n");
    fs::create_symlink(AERLO_BENCH_BIN_DIR "/aerlo-simmac", folder / "bin/aerlo-simmac");
    const char* chosen = std::getenv("AERLO_BENCH_LAUNCHER");
    const std::string launcher = chosen ? chosen : AERLO_BENCH_SOURCE_DIR "/scripts/launch";
    const auto launch = [&] {
        return start({"bash", launcher, "--widget"},
                     {{"AERLO_HOME", (folder / "home").string()},
                      {"AERLO_BIN_DIR", (folder / "bin").string()},
                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}},
                     {"AERLO_SMC_SOCKET", "PULSE_SERVER", "XDG_DATA_HOME"});
    };
    const auto widgetsStarted = [&](std::size_t count) {
        for (int look = 0; look < 400 && numbers(widgets).size() < count; ++look) pause(0.05);
        return numbers(widgets).size() >= count;
    };
    const pid_t serving = launch();
    const bool servingUp = widgetsStarted(1);
    const pid_t joined = servingUp ? launch() : 0;
    if (!servingUp || !widgetsStarted(2)) {
        state.SkipWithError("a launcher's widget did not start");
    } else {
        ::kill(numbers(widgets)[0], SIGTERM);
        pause(3); // the serving launcher has seen its widget go and keeps the session for the joined one's
        const double joinedBefore = cpuWithChildren(joined);
        const auto begun = std::chrono::steady_clock::now();
        measure(state, serving);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.counters["joined_cpu_pct"] = 100 * (cpuWithChildren(joined) - joinedBefore) / wall;
        ::kill(numbers(widgets)[1], SIGTERM);
    }
    if (joined > 0) awaitEnd(state, joined);
    awaitEnd(state, serving);
}
BENCHMARK(launcherKeepingAJoinedSession)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void bareSleepLoop(benchmark::State& state) {
    const pid_t pid = start({"bash", "-c", "while :; do sleep 0.5; done"}, {});
    pause(1);
    measure(state, pid);
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}
BENCHMARK(bareSleepLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
