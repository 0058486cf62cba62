/*
 * Runs expiry callbacks from one worker thread. add files entries sorted by deadline and wakes the
 * worker only when it would sleep too long; run drops settled entries from the front, runs due
 * ones and sleeps until the earliest left. mutex_ guards the entries, armed_ and stopping_.
 */
#include "Helper/CallDeadlines.h"

#include "Platform/Clock.h"

#include <chrono>
#include <pthread.h>

namespace aerlo {

CallDeadlines::CallDeadlines(std::string label) {
    thread_ = std::thread([this] { run(); });
    // Linux accepts at most 15 characters plus the terminator and refuses longer names.
    pthread_setname_np(thread_.native_handle(), label.substr(0, 15).c_str());
}

CallDeadlines::~CallDeadlines() { stop(); }

void CallDeadlines::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The destructor calls stop again after an explicit stop, and joining twice would throw.
    if (thread_.joinable()) thread_.join();
}

void CallDeadlines::add(double deadline, std::function<bool()> settled, std::function<void()> expire) {
    bool sooner = false;
    {
        std::lock_guard lock(mutex_);
        entries_.emplace(deadline, Entry{std::move(settled), std::move(expire)});
        sooner = !armed_ || deadline < *armed_;
    }
    if (sooner) wake_.notify_one();
}

void CallDeadlines::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        while (!entries_.empty() && !stopping_) {
            auto first = entries_.begin();
            if (first->second.settled()) {
                entries_.erase(first);
                continue;
            }
            if (first->first > uptime()) break;
            auto due = std::move(first->second.expire);
            entries_.erase(first);
            // Released so that the callback may call add without deadlocking; its entry is already
            // gone.
            lock.unlock();
            due();
            lock.lock();
        }
        if (stopping_) return;
        if (entries_.empty()) {
            armed_.reset();
            wake_.wait(lock, [this] { return stopping_ || !entries_.empty(); });
            continue;
        }
        const double armed = entries_.begin()->first;
        armed_ = armed;
        // The predicate may read begin() because only this thread erases entries, so the map
        // cannot become empty during the wait.
        wake_.wait_for(lock, std::chrono::duration<double>(armed - uptime()),
                       [this, armed] { return stopping_ || entries_.begin()->first < armed; });
    }
}

} // namespace aerlo
