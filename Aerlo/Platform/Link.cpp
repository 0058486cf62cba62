#include "Platform/Link.h"

#include "Platform/Clock.h"

#include <atomic>
#include <cerrno>
#include <future>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

// Replies waiting for a peer that does not read; past this the peer is dropped.
constexpr std::size_t maxPendingOutput = 4 * link::maxFrameBytes;
// Peers whose executable is still being checked; further ones are refused until some are done.
constexpr int maxPendingAdmissions = 16;

// The process at the other end, as it was when it connected; 0 when the socket does not say.
pid_t peerPid(int fd) {
    const auto credentials = UnixSocket::peerCredentials(fd);
    return credentials ? credentials->pid : 0;
}

} // namespace

// What waits to go out to one peer, shared with the responders of its calls. Every write to the peer's socket
// happens under `mutex`, from whichever thread holds it, so frames go out whole and in the order they were
// sent; the socket is closed only once `open` is false.
struct LinkOutbox {
    std::mutex mutex;
    int fd = -1;
    std::string waiting; // what the socket did not take yet; the listener's thread sends it when it can
    bool open = true;
};

// ---- Listener ------------------------------------------------------------------------------------------

struct LinkListener::Core : std::enable_shared_from_this<LinkListener::Core> {
    struct Peer {
        FileDescriptor fd;
        link::FrameReader reader;
        std::shared_ptr<LinkOutbox> outbox;
    };

    Core(FileDescriptor socket, link::Schema calls, PeerAdmission rule, Handlers on, std::string label)
        : loop(std::move(label)), listening(std::move(socket)), schema(std::move(calls)), admission(std::move(rule)),
          handlers(std::move(on)) {}

    void begin() {
        UnixSocket::setNonBlocking(listening.get());
        loop.watch(listening.get(), EPOLLIN, [this](std::uint32_t) { acceptPeers(); });
        loop.start();
    }

    // The user is checked here at once; the executable on the admission queue, so a peer whose file is slow
    // to read never holds up the calls of those already admitted.
    void acceptPeers() {
        for (;;) {
            ++arriving; // before the accept, so a peer leaving the backlog stays in sight of `hasArrivals`
            FileDescriptor fd(::accept4(listening.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!fd) return void(--arriving); // EAGAIN, or a peer that vanished while waiting
            const pid_t pid = peerPid(fd.get());
            if (!admission.admitsUser(fd.get())) {
                refuse(pid, Refusal::user);
                continue;
            }
            if (pendingAdmissions >= maxPendingAdmissions) {
                refuse(pid, Refusal::crowded);
                continue;
            }
            ++pendingAdmissions;
            auto peer = std::make_shared<FileDescriptor>(std::move(fd));
            admissions->submit([weak = weak_from_this(), rule = admission, peer, pid] {
                const auto refusal = rule.checkExecutable(peer->get());
                if (auto core = weak.lock())
                    core->loop.post([weak, peer, pid, refusal] {
                        if (auto alive = weak.lock()) alive->admitted(std::move(*peer), pid, refusal);
                    });
            });
        }
    }

    // A refused peer is closed unread and never counted; only `refused` hears of it.
    void refuse(pid_t pid, Refusal why) {
        if (handlers.refused) handlers.refused(pid, why);
        --arriving;
    }

    void admitted(FileDescriptor fd, pid_t pid, std::optional<Refusal> refusal) {
        --pendingAdmissions;
        if (refusal) return refuse(pid, *refusal);
        if (!fd) return void(--arriving);
        const std::uint64_t id = nextId++;
        const int raw = fd.get();
        auto outbox = std::make_shared<LinkOutbox>();
        outbox->fd = raw;
        peers[id] = Peer{std::move(fd), {}, std::move(outbox)};
        loop.watch(raw, EPOLLIN | EPOLLRDHUP, [this, id](std::uint32_t events) { peerReady(id, events); });
        if (handlers.connected) handlers.connected(id);
        --arriving; // only once `connected` has run, so the peer is always counted somewhere
    }

    void peerReady(std::uint64_t id, std::uint32_t events) {
        if (events & EPOLLOUT) flush(id);
        if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) readFrom(id);
    }

    void readFrom(std::uint64_t id) {
        char buffer[64 * 1024];
        for (;;) {
            auto found = peers.find(id);
            if (found == peers.end()) return;
            const ssize_t got = ::recv(found->second.fd.get(), buffer, sizeof(buffer), 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got <= 0) return drop(id);
            found->second.reader.append(buffer, std::size_t(got));
            if (!deliverCalls(id)) return;
        }
    }

    // Hands every complete call to the handler; false once the connection has been dropped.
    bool deliverCalls(std::uint64_t id) {
        for (;;) {
            auto found = peers.find(id);
            if (found == peers.end()) return false;
            auto payload = found->second.reader.next();
            if (found->second.reader.failed()) return drop(id), false;
            if (!payload) return true;
            auto call = link::parseCall(*payload, schema);
            if (!call) return drop(id), false;
            const std::int64_t callId = call->id;
            if (handlers.call)
                handlers.call(std::move(*call), LinkResponder(weak_from_this(), found->second.outbox, id, callId));
        }
    }

    // Sends `frame` to the peer from the calling thread, after whatever still waits for it; what the socket
    // does not take waits for the listener's thread. An empty frame, or one that would leave too much waiting
    // for a peer that does not read, drops the connection.
    void reply(LinkOutbox& outbox, std::uint64_t id, const std::string& frame) {
        enum class Then { nothing, flush, drop } then = Then::nothing;
        {
            std::lock_guard lock(outbox.mutex);
            if (!outbox.open) return;
            if (frame.empty() || outbox.waiting.size() + frame.size() > maxPendingOutput) {
                then = Then::drop;
            } else if (!outbox.waiting.empty()) {
                outbox.waiting += frame; // the listener's thread is already due to send it
            } else {
                outbox.waiting = frame;
                if (!sendWaiting(outbox)) then = Then::drop;
                else if (!outbox.waiting.empty()) then = Then::flush;
            }
            if (then == Then::drop) outbox.open = false; // nothing more goes out on it
        }
        if (then == Then::nothing) return;
        loop.post([weak = weak_from_this(), id, then] {
            auto alive = weak.lock();
            if (!alive) return;
            if (then == Then::drop) alive->drop(id);
            else alive->flush(id);
        });
    }

    // Sends what waits until the socket takes no more; false when the peer is gone. Under the outbox's lock.
    static bool sendWaiting(LinkOutbox& outbox) {
        while (!outbox.waiting.empty()) {
            const ssize_t sent = ::send(outbox.fd, outbox.waiting.data(), outbox.waiting.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            if (sent <= 0) return false;
            outbox.waiting.erase(0, std::size_t(sent));
        }
        return true;
    }

    // On the listener's thread: sends what waits, and watches for room while some still does.
    void flush(std::uint64_t id) {
        auto found = peers.find(id);
        if (found == peers.end()) return;
        LinkOutbox& outbox = *found->second.outbox;
        {
            std::lock_guard lock(outbox.mutex);
            if (!outbox.open) return; // its drop is on the way
            if (sendWaiting(outbox)) {
                const auto room = outbox.waiting.empty() ? 0u : std::uint32_t(EPOLLOUT);
                loop.changeEvents(outbox.fd, EPOLLIN | EPOLLRDHUP | room);
                return;
            }
            outbox.open = false;
        }
        drop(id);
    }

    void drop(std::uint64_t id) {
        auto found = peers.find(id);
        if (found == peers.end()) return;
        closeOutbox(*found->second.outbox);
        loop.unwatch(found->second.fd.get());
        peers.erase(found);
        if (handlers.disconnected) handlers.disconnected(id);
    }

    // No responder writes to the peer's socket after this, so it may be closed.
    static void closeOutbox(LinkOutbox& outbox) {
        std::lock_guard lock(outbox.mutex);
        outbox.open = false;
    }

    EventLoop loop;
    FileDescriptor listening;
    link::Schema schema;
    PeerAdmission admission;
    Handlers handlers;
    std::map<std::uint64_t, Peer> peers;
    std::uint64_t nextId = 1;
    int pendingAdmissions = 0;
    // Peers between their accept and `connected` (or their refusal); read from other threads.
    std::atomic<int> arriving = 0;
    // Owned by the listener, which ends it before letting go of the core, so no check outlives the core
    // and the core is never released on the queue's own thread.
    SerialQueue* admissions = nullptr;
};

LinkListener::LinkListener(FileDescriptor listening, link::Schema schema, PeerAdmission admission,
                           Handlers handlers, std::string label)
    : admissions_(std::make_unique<SerialQueue>("aerlo.link.admission")),
      core_(std::make_shared<Core>(std::move(listening), std::move(schema), std::move(admission),
                                   std::move(handlers), std::move(label))) {
    core_->admissions = admissions_.get();
    core_->begin();
}

bool LinkListener::hasArrivals() const {
    // The backlog first: a peer moves from it to `arriving` only after being counted there.
    pollfd backlog{core_->listening.get(), POLLIN, 0};
    if (::poll(&backlog, 1, 0) > 0 && (backlog.revents & POLLIN)) return true;
    return core_->arriving.load() > 0;
}

LinkListener::~LinkListener() {
    core_->loop.stop();
    admissions_.reset(); // finishes the checks under way; their results find the loop stopped
    // The loop has ended, so the peers are ours to look at; a reply sent from now on goes nowhere.
    for (auto& [id, peer] : core_->peers) Core::closeOutbox(*peer.outbox);
}

void LinkResponder::send(link::Json value) const {
    std::string frame;
    try {
        frame = link::frameReply({call_, std::move(value)});
    } catch (const std::exception&) {
        frame.clear(); // cannot go out: the peer loses the connection rather than wait forever
    }
    deliver(frame);
}

void LinkResponder::abandon() const { deliver({}); }

void LinkResponder::deliver(const std::string& frame) const {
    auto core = std::static_pointer_cast<LinkListener::Core>(core_.lock());
    auto outbox = outbox_.lock();
    if (core && outbox) core->reply(*outbox, connection_, frame);
}

// ---- Connection ----------------------------------------------------------------------------------------

struct LinkConnection::State {
    FileDescriptor fd;
    std::thread reader;

    std::mutex writeMutex;
    mutable std::mutex mutex;
    std::map<std::int64_t, Completion> pending;
    std::int64_t nextId = 1;
    bool open = true;
    std::function<void()> lost;

    void readReplies() {
        link::FrameReader frames;
        char buffer[64 * 1024];
        for (;;) {
            // Waits in poll, which only something to read ends: a recv blocked on a Unix socket also wakes each
            // time the peer takes what we sent (there is room to write again), so every call would wake this
            // thread twice.
            pollfd readable{fd.get(), POLLIN, 0};
            if (::poll(&readable, 1, -1) < 0 && errno != EINTR) break;
            const ssize_t got = ::recv(fd.get(), buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (got <= 0) break;
            frames.append(buffer, std::size_t(got));
            bool broken = false;
            while (auto payload = frames.next()) {
                auto reply = link::parseReply(*payload);
                if (!reply || !deliver(*reply)) {
                    broken = true;
                    break;
                }
            }
            if (broken || frames.failed()) break;
        }
        end();
    }

    // False for an answer to nothing asked (an id never sent, or one answered already): the stream is not to
    // be trusted after it, so the connection ends and the next call opens a new one.
    bool deliver(link::Reply& reply) {
        Completion done;
        {
            std::lock_guard lock(mutex);
            auto found = pending.find(reply.id);
            if (found == pending.end()) return false;
            done = std::move(found->second);
            pending.erase(found);
        }
        done(std::move(reply.value));
        return true;
    }

    // Marks the connection ended and fails everything waiting. Runs once.
    void end() {
        std::map<std::int64_t, Completion> failed;
        std::function<void()> notify;
        {
            std::lock_guard lock(mutex);
            if (!open) return;
            open = false;
            failed.swap(pending);
            notify = std::move(lost);
        }
        ::shutdown(fd.get(), SHUT_RDWR);
        for (auto& [id, done] : failed) done(std::nullopt);
        if (notify) notify();
    }
};

std::unique_ptr<LinkConnection> LinkConnection::open(const std::filesystem::path& path, int& error) {
    FileDescriptor fd = UnixSocket::connect(path, error);
    if (!fd) return nullptr;
    const auto listener = UnixSocket::peerCredentials(fd.get());
    if (!listener || (listener->uid != 0 && listener->uid != ::geteuid())) {
        error = foreignListenerError;
        return nullptr;
    }
    // A peer that stops reading must not block a caller forever.
    timeval limit{10, 0};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    auto state = std::make_shared<State>();
    state->fd = std::move(fd);
    state->reader = std::thread([state] { state->readReplies(); });
    return std::unique_ptr<LinkConnection>(new LinkConnection(std::move(state)));
}

LinkConnection::LinkConnection(std::shared_ptr<State> state) : state_(std::move(state)) {}

LinkConnection::~LinkConnection() {
    close();
    // The reader owns a share of the state, so it may finish on its own when we are on its thread.
    if (state_->reader.get_id() == std::this_thread::get_id())
        state_->reader.detach();
    else if (state_->reader.joinable())
        state_->reader.join();
}

bool LinkConnection::call(const std::string& method, link::Json args, Completion done) {
    std::int64_t id;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->open) {
            done(std::nullopt);
            return false;
        }
        id = state_->nextId++;
        state_->pending[id] = std::move(done);
    }
    std::string frame;
    try {
        frame = link::frameCall({id, method, std::move(args)});
    } catch (const std::exception&) {
        Completion failed;
        {
            std::lock_guard lock(state_->mutex);
            auto found = state_->pending.find(id);
            if (found == state_->pending.end()) return false;
            failed = std::move(found->second);
            state_->pending.erase(found);
        }
        failed(std::nullopt);
        return false;
    }
    std::lock_guard writing(state_->writeMutex);
    if (UnixSocket::writeAll(state_->fd.get(), frame.data(), frame.size())) return true;
    state_->end();
    return false;
}

std::optional<link::Json> LinkConnection::call(const std::string& method, link::Json args, double timeoutSeconds) {
    auto answer = std::make_shared<std::promise<std::optional<link::Json>>>();
    auto future = answer->get_future();
    call(method, std::move(args), [answer](std::optional<link::Json> reply) { answer->set_value(std::move(reply)); });
    if (future.wait_for(std::chrono::duration<double>(timeoutSeconds)) != std::future_status::ready) return std::nullopt;
    return future.get();
}

void LinkConnection::onLost(std::function<void()> lost) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->open) {
            state_->lost = std::move(lost);
            return;
        }
    }
    lost();
}

void LinkConnection::close() { state_->end(); }

bool LinkConnection::isOpen() const {
    std::lock_guard lock(state_->mutex);
    return state_->open;
}

} // namespace aerlo
