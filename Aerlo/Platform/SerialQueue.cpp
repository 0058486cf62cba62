#include "Platform/SerialQueue.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <system_error>

#include <pthread.h>

namespace aerlo {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)) {
    if (::sem_init(&wake_, 0, 0) != 0) throw std::system_error(errno, std::generic_category(), "sem_init");
    worker_ = std::thread([this] { run(); });
    // Thread names are capped at 15 characters; the label is for debuggers only.
    pthread_setname_np(worker_.native_handle(), label_.substr(0, 15).c_str());
}

SerialQueue::~SerialQueue() {
    ::sem_post(&wake_); // the stop's count: no job comes with it
    worker_.join();
    ::sem_destroy(&wake_);
}

void SerialQueue::submit(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }
    ::sem_post(&wake_);
}

void SerialQueue::run() {
    for (;;) {
        // Only a signal ends the wait early.
        while (::sem_wait(&wake_) != 0 && errno == EINTR) continue;
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            // A count with nothing waiting is the stop's: every job before it has run.
            if (pending_.empty()) return;
            work = std::move(pending_.front());
            pending_.pop_front();
        }
        try {
            work();
        } catch (const std::exception& error) {
            // A failing job must not take the queue and its owner down with it.
            std::fprintf(stderr, "%s: unhandled error: %s\n", label_.c_str(), error.what());
        }
    }
}

} // namespace aerlo
