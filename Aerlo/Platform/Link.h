#pragma once

// The local link between the app and its privileged helper: a Unix stream socket carrying the frames of
// LinkFrame.h. The helper listens (LinkListener) and admits only peers that PeerAdmission accepts; the app
// connects (LinkConnection). Calls on one connection may be answered in any order.

#include "Platform/EventLoop.h"
#include "Platform/LinkFrame.h"
#include "Platform/PeerAdmission.h"
#include "Platform/SerialQueue.h"
#include "Platform/UnixSocket.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace aerlo {

struct LinkOutbox;

// The way back for one call: sends its reply, from any thread. Sending after the connection or the
// listener has gone does nothing. A reply goes out from the sending thread itself when nothing of that
// connection waits to go out before it, so the listener's thread need not wake for it; replies keep the
// order in which they were sent.
class LinkResponder {
public:
    void send(link::Json value) const;
    // Closes the connection instead of replying, when no truthful reply can be given.
    void abandon() const;
    std::uint64_t connection() const { return connection_; }

private:
    friend class LinkListener;
    LinkResponder(std::weak_ptr<void> core, std::weak_ptr<LinkOutbox> outbox, std::uint64_t connection,
                  std::int64_t call)
        : core_(std::move(core)), outbox_(std::move(outbox)), connection_(connection), call_(call) {}
    // Sends `frame`; an empty frame drops the connection.
    void deliver(const std::string& frame) const;

    std::weak_ptr<void> core_;
    std::weak_ptr<LinkOutbox> outbox_;
    std::uint64_t connection_;
    std::int64_t call_;
};

// Serves a listening socket on a thread of its own, like the platform's connection runtime. A peer that
// PeerAdmission refuses is closed before anything of it is read, and only `refused` hears of it. The peer's
// user is checked on accepting; its executable on a queue of its own ("aerlo.link.admission"), so the calls
// of peers already admitted never wait for it. A frame that
// is too large or malformed, an unknown method or an argument of the wrong kind closes that connection
// before any handler sees the call.
class LinkListener {
public:
    struct Handlers {
        std::function<void(std::uint64_t connection)> connected;
        std::function<void(std::uint64_t connection)> disconnected;
        std::function<void(link::Call call, LinkResponder responder)> call;
        // A peer closed unread, with the process id it connected from (0 when unknown) and why.
        std::function<void(pid_t peer, Refusal why)> refused;
    };

    // Handlers run on the listener's thread, named `label`.
    LinkListener(FileDescriptor listening, link::Schema schema, PeerAdmission admission, Handlers handlers,
                 std::string label = "aerlo.link");
    // Closes every connection; no handler runs once this returns.
    ~LinkListener();
    LinkListener(const LinkListener&) = delete;
    LinkListener& operator=(const LinkListener&) = delete;

    // Whether a peer is on its way in: waiting to be accepted, or accepted and not yet through `connected` or
    // refused. Safe from any thread; a server that ends with its last peer looks here first.
    bool hasArrivals() const;

    struct Core;

private:
    std::unique_ptr<SerialQueue> admissions_;
    std::shared_ptr<Core> core_;
};

// The app's end: one connection, with a reader thread that delivers replies.
class LinkConnection {
public:
    // Runs once with the reply, or with none when the connection ends before the reply comes.
    using Completion = std::function<void(std::optional<link::Json> reply)>;

    // Connects to the listener at `path`; none, with errno in `error`, when nobody listens there. Before anything
    // is sent, the listener must be running as root or as this user; a socket of anyone else is closed at once
    // with `foreignListenerError`.
    static std::unique_ptr<LinkConnection> open(const std::filesystem::path& path, int& error);
    static constexpr int foreignListenerError = EPERM;

    // Closes the connection (see `close`).
    ~LinkConnection();
    LinkConnection(const LinkConnection&) = delete;
    LinkConnection& operator=(const LinkConnection&) = delete;

    // Sends one call; true when its frame went out whole. `done` runs on the reader thread, or at once on the
    // caller's thread when the connection has already ended or the call cannot be sent.
    bool call(const std::string& method, link::Json args, Completion done);
    // Waits for the reply at most `timeoutSeconds`; none on time-out or when the connection ends. A reply
    // that comes later is dropped.
    std::optional<link::Json> call(const std::string& method, link::Json args, double timeoutSeconds);

    // Runs `lost` once when the connection ends, whatever the cause (the peer closing it or refusing us, a
    // malformed reply, or `close`); at once when it has already ended. Runs on the reader thread or the
    // caller's. Replaces an earlier notification that has not run.
    void onLost(std::function<void()> lost);

    // Ends the connection: every call still waiting completes with none. Safe from any thread, also from a
    // completion.
    void close();
    bool isOpen() const;

    struct State;

private:
    explicit LinkConnection(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

} // namespace aerlo
