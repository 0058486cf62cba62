#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace aerlo {

// The deadlines of calls under way, on one thread that sleeps until the earliest deadline of a call that was
// still waiting when it last looked: a call answered in time costs the thread no wakeup of its own, and a
// deadline later than the one it sleeps until does not wake it. So calls a few seconds apart with a 10-s
// timeout wake it about twice per timeout, not twice per call.
class CallDeadlines {
public:
    explicit CallDeadlines(std::string label);
    // Stops: deadlines not reached yet never run.
    ~CallDeadlines();
    CallDeadlines(const CallDeadlines&) = delete;
    CallDeadlines& operator=(const CallDeadlines&) = delete;

    // Runs `expire` on the thread at `deadline` (system uptime, s) unless `settled` is true by then. `settled`
    // is asked under the thread's lock, so it must only look (an atomic flag, a short lock of its own).
    void add(double deadline, std::function<bool()> settled, std::function<void()> expire);
    void stop();

private:
    struct Entry {
        std::function<bool()> settled;
        std::function<void()> expire;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<double, Entry> entries_;
    std::optional<double> armed_; // the deadline the thread sleeps until; none while it waits for an entry
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace aerlo
