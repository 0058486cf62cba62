#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#include <semaphore.h>

namespace aerlo {

// One worker thread running submitted work in submission order. State confined to a queue is touched
// only from work running on it. Destruction runs everything already submitted, then joins.
class SerialQueue {
public:
    explicit SerialQueue(std::string label);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const std::string& label() const { return label_; }

    // Runs `work` later on the queue.
    void submit(std::function<void()> work);

    // Runs `work` on the queue; the future carries its result or its exception.
    template <class F> auto async(F work) -> std::future<std::invoke_result_t<F>> {
        using R = std::invoke_result_t<F>;
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(work));
        auto future = task->get_future();
        submit([task] { (*task)(); });
        return future;
    }

    // Runs `work` on the queue and waits for it. Must not be called from the queue itself.
    template <class F> auto sync(F work) -> std::invoke_result_t<F> { return async(std::move(work)).get(); }

    // True when called from this queue's worker thread.
    bool isCurrent() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    void run();

    std::string label_;
    std::mutex mutex_;
    // One count per submitted job, and one for the stop. A condition variable would hand the woken worker its
    // mutex marked contended, so every job would cost the worker a futile wake call as it let go of it.
    sem_t wake_;
    std::deque<std::function<void()>> pending_;
    std::thread worker_;
};

} // namespace aerlo
