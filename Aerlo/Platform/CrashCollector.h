#pragma once

// Crash and hang counts for the usage report, where no system service delivers them: a fatal signal appends a
// one-line record to a file (written with async-signal-safe calls only) that the next start hands over, and a
// watchdog thread, while asked to watch, counts the main thread as hung when its heartbeat stops for
// `hangSeconds`. The watchdog sleeps until a silence would reach that limit, not on a clock of its own. With a
// `probe`, the watched thread need not beat on a clock either (it beats whenever it wakes anyway): after a
// silence of the limit the watchdog asks it to beat, and counts a hang only when that ask waits the limit.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace aerlo {

class CrashCollector {
public:
    // Crashes, hangs and the crash descriptions ("1.4 exception 0 signal 11"); called on any thread.
    using Report = std::function<void(long long crashes, long long hangs, std::vector<std::string> descriptions)>;

    static constexpr double defaultHangSeconds = 2;

    // `records`: the file the signal handler appends to; `version`: the app version the descriptions name.
    CrashCollector(std::filesystem::path records, std::string version, double hangSeconds = defaultHangSeconds);
    ~CrashCollector();
    CrashCollector(const CrashCollector&) = delete;
    CrashCollector& operator=(const CrashCollector&) = delete;

    Report onReport;
    // Asks the watched thread to beat soon (posts it a beat); called on the watchdog's thread.
    std::function<void()> probe;

    // Once: hands over the records an earlier run left (then removes them) and installs the fatal-signal
    // handlers.
    void start();
    // Starts the watchdog (again after `stopWatching`); the watched thread must call `beat` regularly from now.
    void startWatching();
    // The watched thread is alive.
    void beat();
    // Ends the watchdog; `onReport` is not called from it afterwards. The signal handlers stay.
    void stopWatching();

    // The records a crashed run left in `records`, as descriptions (UTF-8, each line cut to a record's length);
    // the file is removed. One that is not a regular file of a sane size is set aside unread.
    static std::vector<std::string> takeRecords(const std::filesystem::path& records);

private:
    void watch();

    std::filesystem::path records_;
    std::string version_;
    double hangSeconds_;
    std::atomic<double> lastBeat_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool started_ = false;
    std::thread watchdog_;
};

} // namespace aerlo
