#pragma once

// The benchmark load's threads ("aerlo-load-<n>", "aerlo-load-gpu") of this process as the kernel shows them in
// /proc/self/task: scheduler state and CPU time.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace aerlo::testing {

struct LoadThread {
    std::string id;   // thread id
    std::string name; // "aerlo-load-3"
    char state = '?'; // 'R' running or runnable, 'S' sleeping, …
    double cpuSeconds = 0;
    bool isGPU() const { return name == "aerlo-load-gpu"; }
};

inline std::vector<LoadThread> loadThreads() {
    std::vector<LoadThread> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        LoadThread thread{task.path().filename().string()};
        std::getline(std::ifstream(task.path() / "comm"), thread.name);
        if (thread.name.rfind("aerlo-load-", 0) != 0) continue;
        // One line; getline, unlike a stream-buffer iterator, turns the read error of a thread that has just
        // ended (ESRCH) into a failed stream rather than an exception.
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        const auto close = stat.rfind(')');
        if (close == std::string::npos || close + 2 >= stat.size()) continue; // it ended while being read
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 3) thread.state = field[0];
            if (i == 14 || i == 15) ticks += std::stol(field);
        }
        thread.cpuSeconds = double(ticks) / double(::sysconf(_SC_CLK_TCK));
        threads.push_back(thread);
    }
    return threads;
}

} // namespace aerlo::testing
