#pragma once

// The real app as a process of a test or benchmark: bin/Aerlo on folders of its own, offscreen, on the simulated
// Mac that AERLO_SMC_SOCKET names.

#include "Platform/AtomicFile.h"
#include "Support/EventWait.h"
#include "Support/SimulatedMac.h"
#include "Support/TiedChild.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace aerlo::testing {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class Condition> inline bool within(double seconds, Condition condition) {
    const auto start = Clock::now();
    while (!condition()) {
        if (secondsSince(start) > seconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// bin/Aerlo with its folders under `home`, on the given session bus (by default none, so it is the only
// instance by itself), its standard error in `home`/`logName`, started with `arguments`.
class AppProcess {
public:
    explicit AppProcess(const std::filesystem::path& home, std::map<std::string, std::string> extra = {},
                        const std::string& logName = "app.log", std::vector<std::string> arguments = {}) {
        std::map<std::string, std::string> overrides{
            {"AERLO_HOME", home.string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
            {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
            {"AERLO_SERVICE_MODE", "session"},
            {"AERLO_LANGUAGE_MODEL_URL", ""},
        };
        for (auto& [name, value] : extra) overrides[name] = value;
        std::vector<std::string> environment;
        for (const auto& [name, value] : overrides) environment.push_back(name + "=" + value);
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (!overrides.count(text.substr(0, text.find('=')))) environment.push_back(text);
        }
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        const std::string program = (SimulatedMac::binDirectory() / "Aerlo").string();
        arguments.insert(arguments.begin(), program);
        log_ = home / logName;
        pid_ = startTiedChild(arguments, envp.data(), log_);
        if (pid_ < 0) throw std::runtime_error("cannot start " + program);
    }
    ~AppProcess() {
        if (running()) ::kill(pid_, SIGKILL);
        waitForExit();
    }

    pid_t pid() const { return pid_; }
    bool running() { return !status_ && !reap(WNOHANG); }
    // Its exit status once it has ended, or none after `seconds` (0: whether it has ended now).
    std::optional<int> waitForExit(double seconds = eventWaitSeconds) {
        within(seconds, [&] { return !running(); });
        return status_;
    }
    // Resident memory in MiB, from /proc.
    double residentMiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
        return 0;
    }
    std::string errors() const { return readFile(log_).value_or(""); }

private:
    bool reap(int flags) {
        int status = 0;
        if (::waitpid(pid_, &status, flags) != pid_) return false;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path log_;
};

} // namespace aerlo::testing
