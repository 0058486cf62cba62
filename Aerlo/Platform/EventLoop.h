#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/UnixSocket.h"

namespace aerlo {

// One thread that waits on file descriptors, timers and signals and runs their handlers one at a time, in
// the order they become ready. State confined to a loop needs no lock. Handlers that block (a slow SMC
// write) hold up everything else on the loop, by design: the loop is the lock.
//
// `post` and `stop` may be called from any thread. Everything else is for the loop's own thread, or for
// setting the loop up before it runs.
class EventLoop {
public:
    using TimerId = std::uint64_t;

    explicit EventLoop(std::string label);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    const std::string& label() const { return label_; }

    // Runs the loop on the calling thread until `stop`.
    void run();
    // Runs the loop on a thread of its own, joined by `stop`-and-destroy.
    void start();
    // Makes `run` return after the handler now running; joins the loop's own thread when called elsewhere.
    void stop();

    // Runs `work` on the loop, after the work posted before it.
    void post(std::function<void()> work);

    // Runs `work` once, `seconds` from now (monotonic clock).
    TimerId after(double seconds, std::function<void()> work);
    // Runs `work` `first` seconds from now, then every `interval` seconds. A loop held up past several
    // deadlines runs the work once and keeps the original rhythm.
    TimerId every(double first, double interval, std::function<void()> work);
    void cancel(TimerId timer);

    // Calls `ready` with the epoll events whenever `fd` has any of `events`. One watch per descriptor.
    void watch(int fd, std::uint32_t events, std::function<void(std::uint32_t)> ready);
    void changeEvents(int fd, std::uint32_t events);
    void unwatch(int fd);

    // Delivers `signal` to the loop through a signalfd. The signal is blocked in the calling thread, so call
    // this before any other thread starts: threads started later inherit the mask.
    void onSignal(int signal, std::function<void()> handler);

    bool isCurrent() const;

private:
    struct Timer {
        double interval = 0; // 0 for a one-shot timer
        std::function<void()> work;
    };
    struct Watch {
        std::uint64_t token = 0;
        std::function<void(std::uint32_t)> ready;
    };

    void runPosted();
    void runDueTimers();
    void armTimerFd();
    void runSignals();
    void dispatch(std::uint64_t token, std::uint32_t events);

    std::string label_;
    FileDescriptor epoll_;
    FileDescriptor wakeFd_;
    FileDescriptor timerFd_;
    FileDescriptor signalFd_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::thread::id> loopThread_;
    std::thread ownThread_;

    std::multimap<double, TimerId> deadlines_;
    std::map<TimerId, Timer> timers_;
    TimerId nextTimer_ = 1;
    std::map<int, Watch> watches_;
    std::uint64_t nextToken_ = 3; // 0, 1 and 2 are the loop's own descriptors
    std::map<int, std::function<void()>> signalHandlers_;
};

} // namespace aerlo
