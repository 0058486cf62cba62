/*
 * Runs a PulseAudio context on its own loop thread and turns asynchronous requests into blocking
 * calls. State callbacks on that thread call `signal`; the waiter in `waitFor` then wakes, tests
 * its condition and sleeps again if it does not hold. Sleeping gives up the loop's lock, which is
 * what lets the callbacks run. Connecting, `await` and `awaitReady` all build on this with a limit
 * of 5 seconds.
 */
#include "Platform/Audio/PulseConnection.h"

#include <chrono>
#include <pulse/pulseaudio.h>
#include <stdexcept>

namespace aerlo {

PulseConnection::PulseConnection(const std::string& clientName) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) throw std::runtime_error("cannot create the audio loop");
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), clientName.c_str());
    pa_context_set_state_callback(
        context_, [](pa_context*, void* self) { static_cast<PulseConnection*>(self)->signal(); }, this);
    bool ready = false;
    // Taken before the loop starts, so no state change can slip by before the wait begins.
    pa_threaded_mainloop_lock(loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
        pa_threaded_mainloop_start(loop_) >= 0) {
        // A failed state ends the wait as well, so a refused connection is reported without
        // sitting out the 5 seconds; the check after it tells ready from failed.
        ready = waitFor([this] {
            const auto state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        }, 5.0) && pa_context_get_state(context_) == PA_CONTEXT_READY;
    }
    pa_threaded_mainloop_unlock(loop_);
    if (!ready) {
        // Read before `close`, which releases the context that holds the error.
        const std::string reason = pa_strerror(pa_context_errno(context_));
        // Needed here because the destructor does not run when the constructor throws.
        close();
        throw std::runtime_error("no audio server: " + reason);
    }
}

PulseConnection::~PulseConnection() { close(); }

void PulseConnection::close() {
    if (!loop_) return;
    // Joins the loop thread, so the lock must not be held here. After it no callback runs, and the
    // rest needs no lock.
    pa_threaded_mainloop_stop(loop_);
    if (context_) {
        // Detached first, since disconnecting changes the state and would call `signal` during the
        // teardown.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

PulseConnection::Lock::Lock(PulseConnection& connection) : loop_(connection.loop_) {
    pa_threaded_mainloop_lock(loop_);
}

PulseConnection::Lock::~Lock() { pa_threaded_mainloop_unlock(loop_); }

bool PulseConnection::inLoopThread() const { return pa_threaded_mainloop_in_thread(loop_) != 0; }

// The 0 means the loop thread does not wait for the woken thread to take notice.
void PulseConnection::signal() { pa_threaded_mainloop_signal(loop_, 0); }

bool PulseConnection::waitFor(const std::function<bool()>& done, double seconds) {
    // The loop's own wait has no timeout: a timer event wakes it when the time is up.
    bool expired = false;
    auto* api = pa_threaded_mainloop_get_api(loop_);
    struct Wake {
        PulseConnection* connection;
        bool* expired;
    } wake{this, &expired};
    timeval when{};
    // Seconds to microseconds: 5.0 becomes 5000000.
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(seconds * 1e6));
    pa_time_event* timer = api->time_new(
        api, &when,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
            auto* w = static_cast<Wake*>(data);
            *w->expired = true;
            w->connection->signal();
        },
        &wake);
    while (!done() && !expired) pa_threaded_mainloop_wait(loop_);
    // Must happen before returning, because the timer points at `wake` and `expired` on this
    // stack.
    api->time_free(timer);
    // Asked once more, so a result that arrives just as the time runs out still counts.
    return done();
}

bool PulseConnection::awaitReady(pa_stream* stream) {
    pa_stream_set_state_callback(
        stream, [](pa_stream*, void* self) { static_cast<PulseConnection*>(self)->signal(); }, this);
    const bool ready = waitFor([stream] {
        const auto state = pa_stream_get_state(stream);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    }, 5.0) && pa_stream_get_state(stream) == PA_STREAM_READY;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    return ready;
}

// Takes the pointer by reference to null the owner's copy, so a second release does nothing.
// Callbacks go first, so disconnecting cannot call back into the owner.
void PulseConnection::release(pa_stream*& stream) {
    if (!stream) return;
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

bool PulseConnection::await(pa_operation* operation) {
    if (!operation) return false;
    pa_operation_set_state_callback(
        operation, [](pa_operation*, void* self) { static_cast<PulseConnection*>(self)->signal(); }, this);
    // A lost context ends the wait too, rather than leaving the caller to the timeout.
    const bool finished = waitFor([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING ||
                                               !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)); },
                                  5.0);
    const bool done = finished && pa_operation_get_state(operation) == PA_OPERATION_DONE;
    // Gives up the reference the caller passed in, so callers must not use the operation
    // afterwards.
    pa_operation_unref(operation);
    return done;
}

} // namespace aerlo
