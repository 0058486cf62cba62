#pragma once

// Awaiting from the main thread. The app model's asynchronous operations are QCoro coroutines started on the
// main thread; they await outcomes that finish on other threads (helper calls, the sensor queue, timers)
// through a TaskScope, which resumes them on the main thread, so model state is only ever touched there.

#include "Helper/Pending.h"
#include "Platform/SerialQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <coroutine>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

namespace aerlo {

// Thrown at an await once the scope has ended: the task unwinds there and runs none of its remaining steps.
struct TaskCancelled {};

// The awaits of one owner's main-thread tasks. When the scope ends (its owner goes away), every task
// suspended in it resumes at once with TaskCancelled, before the owner's other members are gone, so no task
// outlives the state it uses and none stays suspended forever. Main thread only.
class TaskScope {
    struct Suspension {
        std::coroutine_handle<> task;
        bool resumed = false;
        bool cancelled = false;
    };
    struct State {
        std::set<std::shared_ptr<Suspension>> suspended;
        bool ended = false;
    };

public:
    template <class T> class Await {
    public:
        Await(std::shared_ptr<State> state, Pending<T> pending) : state_(std::move(state)), pending_(std::move(pending)) {}

        bool await_ready() const { return state_->ended; }
        void await_suspend(std::coroutine_handle<> task) {
            suspension_ = std::make_shared<Suspension>(Suspension{task});
            state_->suspended.insert(suspension_);
            pending_.then([suspension = suspension_, value = value_, scope = std::weak_ptr<State>(state_)](T outcome) {
                // Always a posted event, even when the outcome is already in: a task never resumes inside
                // its own await.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [suspension, value, scope, outcome = std::move(outcome)]() mutable {
                        if (suspension->resumed) return; // cancelled meanwhile
                        suspension->resumed = true;
                        *value = std::move(outcome);
                        if (auto state = scope.lock()) state->suspended.erase(suspension);
                        suspension->task.resume();
                    },
                    Qt::QueuedConnection);
            });
        }
        T await_resume() {
            if (!suspension_ || suspension_->cancelled) throw TaskCancelled{};
            return std::move(**value_);
        }

    private:
        std::shared_ptr<State> state_;
        Pending<T> pending_;
        std::shared_ptr<Suspension> suspension_;
        std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
    };

    TaskScope() = default;
    ~TaskScope() { end(); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    // `co_await scope(pending)` gives the outcome, resumed on the main thread.
    template <class T> Await<T> operator()(Pending<T> pending) const { return Await<T>(state_, std::move(pending)); }
    // `co_await scope.sleep(1.5)`: resumes that many seconds later on the monotonic clock.
    Await<bool> sleep(double seconds) const;
    // Ends the scope before its owner goes: every task suspended in it resumes with TaskCancelled now, and any
    // later await in it throws at once.
    void end();

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// `work` run on `queue`, its result as a pending outcome.
template <class F> auto pendingOn(SerialQueue& queue, F work) -> Pending<std::invoke_result_t<F>> {
    auto [pending, promise] = Pending<std::invoke_result_t<F>>::make();
    queue.submit([promise, work = std::move(work)]() mutable { promise.finish(work()); });
    return pending;
}

} // namespace aerlo
