#pragma once

// One connection to the PulseAudio server on a threaded main loop of its own. Callbacks run on that loop's
// thread; everything else takes `Lock` while it touches the context or its streams.

#include <functional>
#include <mutex>
#include <string>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_operation;
struct pa_stream;

namespace aerlo {

class PulseConnection {
public:
    // Connects without starting a server; throws std::runtime_error when none answers within 5 s.
    explicit PulseConnection(const std::string& clientName);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    pa_context* context() const { return context_; }
    pa_threaded_mainloop* loop() const { return loop_; }
    bool inLoopThread() const;

    // Waits, holding the lock, until `operation` finishes; false when it could not start, failed or the
    // server went away.
    bool await(pa_operation* operation);
    // Wakes a waiter; for callbacks.
    void signal();
    // Waits, holding the lock, until `done` holds or `seconds` pass.
    bool waitFor(const std::function<bool()>& done, double seconds);
    // Waits, holding the lock, until a stream just connected is ready; false when it failed or 5 s passed.
    bool awaitReady(pa_stream* stream);
    // Detaches the stream's callbacks, disconnects and releases it; holding the lock.
    static void release(pa_stream*& stream);

private:
    void close();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

} // namespace aerlo
