/*
 * Runs callbacks one after another on one thread, which sleeps in epoll_wait until posted work, a
 * due timer, a signal or a watched descriptor wakes it. Each source carries a token in its epoll
 * event, by which dispatch() picks what to run. post() hands work over under a mutex, so other
 * threads may call it; timers, watches and signal handlers have no lock and belong to the loop's
 * thread or to the time before it starts. stop() sets a flag that the loop checks between
 * callbacks.
 */
#include "Platform/EventLoop.h"

#include "Platform/Clock.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <system_error>
#include <unistd.h>

namespace aerlo {
namespace {

// dispatch() tests these three before it looks through the watches, so nextToken_ must not hand
// out 0, 1 or 2.
constexpr std::uint64_t wakeToken = 0;
constexpr std::uint64_t timerToken = 1;
constexpr std::uint64_t signalToken = 2;

void check(bool ok, const char* what) {
    if (!ok) throw std::system_error(errno, std::generic_category(), what);
}

void addToEpoll(int epoll, int fd, std::uint32_t events, std::uint64_t token) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = token;
    check(::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) == 0, "epoll_ctl");
}

template <class F> void runGuarded(const std::string& label, F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // One failing handler must not take the loop and everything on it down.
        std::fprintf(stderr, "%s: unhandled error: %s\n", label.c_str(), error.what());
    }
}

} // namespace

EventLoop::EventLoop(std::string label)
    : label_(std::move(label)), epoll_(::epoll_create1(EPOLL_CLOEXEC)),
      wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      timerFd_(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
    check(epoll_.valid() && wakeFd_.valid() && timerFd_.valid(), "event loop");
    addToEpoll(epoll_.get(), wakeFd_.get(), EPOLLIN, wakeToken);
    addToEpoll(epoll_.get(), timerFd_.get(), EPOLLIN, timerToken);
}

EventLoop::~EventLoop() { stop(); }

void EventLoop::start() {
    ownThread_ = std::thread([this] { run(); });
    // Linux refuses thread names longer than 15 characters.
    pthread_setname_np(ownThread_.native_handle(), label_.substr(0, 15).c_str());
}

void EventLoop::stop() {
    // The flag goes up before the write: epoll_wait has no timeout, so a sleeping loop sees it
    // only once woken. On the loop's own thread the join is left out, since a thread cannot join
    // itself.
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_.get(), &one, sizeof(one));
    if (ownThread_.joinable() && ownThread_.get_id() != std::this_thread::get_id()) ownThread_.join();
}

bool EventLoop::isCurrent() const { return loopThread_.load() == std::this_thread::get_id(); }

void EventLoop::post(std::function<void()> work) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(work));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_.get(), &one, sizeof(one));
}

EventLoop::TimerId EventLoop::after(double seconds, std::function<void()> work) {
    return every(seconds, 0, std::move(work));
}

EventLoop::TimerId EventLoop::every(double first, double interval, std::function<void()> work) {
    const TimerId id = nextTimer_++;
    timers_[id] = Timer{interval, std::move(work)};
    deadlines_.emplace(uptime() + std::max(first, 0.0), id);
    armTimerFd();
    return id;
}

void EventLoop::cancel(TimerId timer) {
    timers_.erase(timer);
    for (auto it = deadlines_.begin(); it != deadlines_.end(); ++it) {
        if (it->second == timer) {
            deadlines_.erase(it);
            break;
        }
    }
    armTimerFd();
}

void EventLoop::watch(int fd, std::uint32_t events, std::function<void(std::uint32_t)> ready) {
    // A fresh token for each registration keeps an event already fetched for an earlier watch of
    // the same descriptor number from reaching this one.
    const std::uint64_t token = nextToken_++;
    addToEpoll(epoll_.get(), fd, events, token);
    watches_[fd] = Watch{token, std::move(ready)};
}

void EventLoop::changeEvents(int fd, std::uint32_t events) {
    auto found = watches_.find(fd);
    if (found == watches_.end()) return;
    epoll_event event{};
    event.events = events;
    // EPOLL_CTL_MOD replaces the stored data too, so the token has to be given again.
    event.data.u64 = found->second.token;
    check(::epoll_ctl(epoll_.get(), EPOLL_CTL_MOD, fd, &event) == 0, "epoll_ctl");
}

void EventLoop::unwatch(int fd) {
    if (watches_.erase(fd) == 0) return;
    ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, fd, nullptr);
}

void EventLoop::onSignal(int signal, std::function<void()> handler) {
    signalHandlers_[signal] = std::move(handler);
    sigset_t mask;
    sigemptyset(&mask);
    for (const auto& [number, unused] : signalHandlers_) sigaddset(&mask, number);
    // A signal must be blocked to wait for the descriptor instead of taking its usual action. The
    // block covers the calling thread and those it starts later, so register before starting other
    // threads.
    check(::pthread_sigmask(SIG_BLOCK, &mask, nullptr) == 0, "pthread_sigmask");
    const bool created = !signalFd_.valid();
    // signalfd replaces the whole mask, which is why it holds the earlier signals too; an existing
    // descriptor is updated in place and stays in epoll.
    const int fd = ::signalfd(created ? -1 : signalFd_.get(), &mask, SFD_CLOEXEC | SFD_NONBLOCK);
    check(fd >= 0, "signalfd");
    if (created) {
        signalFd_ = FileDescriptor(fd);
        addToEpoll(epoll_.get(), fd, EPOLLIN, signalToken);
    }
}

void EventLoop::run() {
    loopThread_ = std::this_thread::get_id();
    epoll_event events[32];
    while (!stopping_) {
        const int count = ::epoll_wait(epoll_.get(), events, 32, -1);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "epoll_wait");
        }
        for (int i = 0; i < count && !stopping_; ++i) dispatch(events[i].data.u64, events[i].events);
    }
}

void EventLoop::dispatch(std::uint64_t token, std::uint32_t events) {
    switch (token) {
    case wakeToken: return runPosted();
    case timerToken: return runDueTimers();
    case signalToken: return runSignals();
    }
    // Earlier handlers of this round may have dropped or replaced the watch: match by token.
    for (auto& [fd, watch] : watches_) {
        if (watch.token != token) continue;
        auto ready = watch.ready; // the handler may unwatch itself
        runGuarded(label_, [&] { ready(events); });
        // The handler may have changed watches_, so the iteration must not go on.
        return;
    }
}

void EventLoop::runPosted() {
    std::uint64_t ignored;
    // Drained before the swap: work posted after this read raises the counter again, so it cannot
    // be left behind while the loop sleeps.
    [[maybe_unused]] auto drained = ::read(wakeFd_.get(), &ignored, sizeof(ignored));
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        // The callbacks run outside the lock, so they may post themselves; such work waits for the
        // next round.
        batch.swap(posted_);
    }
    for (auto& work : batch) {
        if (stopping_) return;
        runGuarded(label_, work);
    }
}

void EventLoop::runDueTimers() {
    std::uint64_t ignored;
    [[maybe_unused]] auto drained = ::read(timerFd_.get(), &ignored, sizeof(ignored));
    const double now = uptime();
    while (!deadlines_.empty() && deadlines_.begin()->first <= now && !stopping_) {
        const auto [deadline, id] = *deadlines_.begin();
        deadlines_.erase(deadlines_.begin());
        auto found = timers_.find(id);
        if (found == timers_.end()) continue;
        // A copy, since a one-shot entry is erased below and a repeating timer may cancel itself
        // while it runs.
        auto work = found->second.work;
        if (found->second.interval > 0) {
            const double interval = found->second.interval;
            // Missed turns are skipped and the original rhythm is kept: with a deadline of 10, an
            // interval of 2 and now at 15, floor(2.5) is 2, so the next deadline is 10 + 3 * 2 =
            // 16. It is queued before the work runs, so that the work can cancel it.
            const double missed = std::floor((now - deadline) / interval);
            deadlines_.emplace(deadline + (missed + 1) * interval, id);
        } else {
            timers_.erase(found);
        }
        runGuarded(label_, work);
    }
    armTimerFd();
}

void EventLoop::armTimerFd() {
    itimerspec deadline{};
    if (!deadlines_.empty()) {
        // An absolute monotonic deadline; a deadline already past fires at once (never a zero, which disarms).
        const double at = std::max(deadlines_.begin()->first, 1e-9);
        deadline.it_value.tv_sec = static_cast<time_t>(at);
        // A deadline of 12.25 becomes 12 seconds and 250000000 nanoseconds.
        deadline.it_value.tv_nsec = static_cast<long>((at - std::floor(at)) * 1e9);
        if (deadline.it_value.tv_sec == 0 && deadline.it_value.tv_nsec == 0) deadline.it_value.tv_nsec = 1;
    }
    ::timerfd_settime(timerFd_.get(), TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void EventLoop::runSignals() {
    signalfd_siginfo info{};
    // The descriptor does not block, so the read fails once no signal is pending, which ends the
    // loop.
    while (::read(signalFd_.get(), &info, sizeof(info)) == sizeof(info)) {
        auto found = signalHandlers_.find(static_cast<int>(info.ssi_signo));
        if (found == signalHandlers_.end()) continue;
        auto handler = found->second;
        runGuarded(label_, handler);
        if (stopping_) return;
    }
}

} // namespace aerlo
