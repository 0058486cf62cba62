#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace aerlo {

// The one outcome of an operation that finishes elsewhere. Several parties may race to finish it (a reply,
// a lost connection, a timer): the first to claim it decides, everyone later is ignored.
//
// Usable both ways: `get` blocks until the outcome is known; `then` runs a continuation on the thread that
// delivers the outcome, or at once on the caller's thread when it is already known. A continuation must
// not block: it runs on a connection's reader or a timer thread, so it hands its work on instead.
template <class T> class Pending {
    struct State {
        std::mutex mutex;
        std::condition_variable delivered;
        bool claimed = false;
        std::optional<T> value;
        std::function<void(T)> continuation;
    };

public:
    // The finishing side.
    class Promise {
    public:
        // True for the first caller only, who must then `fulfil`; false for everyone after.
        bool claim() const {
            std::lock_guard lock(state_->mutex);
            return !std::exchange(state_->claimed, true);
        }
        bool isClaimed() const {
            std::lock_guard lock(state_->mutex);
            return state_->claimed;
        }
        // Delivers the outcome after a successful `claim`; the claimer may change other state in between.
        void fulfil(T value) const {
            std::function<void(T)> continuation;
            {
                std::lock_guard lock(state_->mutex);
                state_->value = value;
                continuation = std::move(state_->continuation);
            }
            state_->delivered.notify_all();
            if (continuation) continuation(std::move(value));
        }
        // Claims and fulfils in one step; false when someone else came first.
        bool finish(T value) const {
            if (!claim()) return false;
            fulfil(std::move(value));
            return true;
        }

    private:
        friend class Pending;
        explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    static std::pair<Pending, Promise> make() {
        auto state = std::make_shared<State>();
        return {Pending(state), Promise(state)};
    }
    static Pending ready(T value) {
        auto [pending, promise] = make();
        promise.finish(std::move(value));
        return pending;
    }

    // Waits for the outcome.
    T get() const {
        std::unique_lock lock(state_->mutex);
        state_->delivered.wait(lock, [&] { return state_->value.has_value(); });
        return *state_->value;
    }
    bool isReady() const {
        std::lock_guard lock(state_->mutex);
        return state_->value.has_value();
    }

    // Runs `continuation` once with the outcome. One continuation per operation.
    void then(std::function<void(T)> continuation) const {
        std::unique_lock lock(state_->mutex);
        if (!state_->value) {
            state_->continuation = std::move(continuation);
            return;
        }
        T value = *state_->value;
        lock.unlock();
        continuation(std::move(value));
    }

    // The outcome passed through `transform`, as a new pending outcome.
    template <class F> auto map(F transform) const -> Pending<std::invoke_result_t<F, T>> {
        auto [mapped, promise] = Pending<std::invoke_result_t<F, T>>::make();
        then([promise, transform = std::move(transform)](T value) { promise.finish(transform(std::move(value))); });
        return mapped;
    }

private:
    explicit Pending(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

} // namespace aerlo
