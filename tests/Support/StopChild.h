#pragma once

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace aerlo::testing {

// Asks a child started by the test to end, gives it `seconds`, then kills it; `pid` becomes -1.
inline void stopChild(pid_t& pid, double seconds = 5) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < int(seconds * 100) && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    pid = -1;
}

} // namespace aerlo::testing
