#include "Platform/SerialQueue.h"

#include <cstdio>
#include <exception>

#include <pthread.h>

namespace aerlo {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)) {
    worker_ = std::thread([this] { run(); });
    // Thread names are capped at 15 characters; the label is for debuggers only.
    pthread_setname_np(worker_.native_handle(), label_.substr(0, 15).c_str());
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SerialQueue::submit(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void SerialQueue::run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (pending_.empty()) return; // stopping and drained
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
