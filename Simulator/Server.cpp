/*
 * Runs a poll loop that feeds bytes from two Unix sockets to a SimulatedMachine and moves its
 * clock on. run() builds the watch list afresh each round, advances the physics when real time
 * applies, serves clients that have input, accepts new ones and finally removes those marked
 * closing. serve() drains a socket into the client's buffer, and serveSmc() or serveControl()
 * consumes the complete frames or lines found there. A client is not erased while it is being
 * served; it is only flagged, so references and iterators into clients_ stay valid through a
 * round.
 */
#include "Server.h"

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Platform/SmcTransport.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace aerlo::sim {
namespace {

// Requests and replies share one layout: a 4-byte little-endian word, then the SMC record. The
// word is the selector on the way in and the kernel return code on the way out.
constexpr std::size_t frameSize = 4 + smcRecordSize;
constexpr double tickSeconds = 0.1;

std::uint32_t littleEndian(const char* bytes) {
    std::uint32_t value = 0;
    // The cast through uint8_t matters where char is signed, since a byte such as 0x80 would
    // otherwise spread ones over the higher bits. Bytes 01 02 00 00 give 1 + 2 * 256 = 513.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(std::uint8_t(bytes[i])) << (8 * i);
    return value;
}

void putLittleEndian(char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = char(value >> (8 * i));
}

} // namespace

Server::Server(SimulatedMachine& machine, std::filesystem::path smcSocket, std::filesystem::path controlSocket)
    : machine_(machine), smcPath_(std::move(smcSocket)), controlPath_(std::move(controlSocket)) {
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGTERM);
    // The signals must be blocked for signalfd to receive them. Left unblocked, their default
    // action would end the process before the destructor could remove the socket files.
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    signals_ = FileDescriptor(::signalfd(-1, &mask, SFD_CLOEXEC));
    ::signal(SIGPIPE, SIG_IGN);
    // The control channel first: whoever sees the SMC socket can already ask for the identity.
    controlListener_ = UnixSocket::listen(controlPath_);
    if (!machine_.serviceAbsent()) openSmcSocket();
}

Server::~Server() {
    closeSmcSocket();
    controlListener_.reset();
    std::error_code ignored;
    std::filesystem::remove(controlPath_, ignored);
}

void Server::openSmcSocket() { smcListener_ = UnixSocket::listen(smcPath_); }

// Does nothing when the listener is already closed, so afterCommand() can call it repeatedly while
// the service is absent. The SMC clients are flagged rather than erased because a caller further
// up may be holding a reference into clients_.
void Server::closeSmcSocket() {
    if (!smcListener_) return;
    smcListener_.reset();
    std::error_code ignored;
    std::filesystem::remove(smcPath_, ignored);
    for (auto& client : clients_)
        if (!client.control) client.closing = true;
}

void Server::accept(int listener, bool control) {
    // Non-blocking mode is what lets serve() read until EAGAIN instead of hanging once the socket
    // is empty.
    FileDescriptor fd(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!fd) return;
    // A client that stops reading is dropped rather than allowed to stall everyone else.
    UnixSocket::setTimeouts(fd.get(), 1.0);
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // If the peer's process cannot be determined, its calls are counted under pid 0.
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) credentials.pid = 0;
    clients_.push_back(Client{std::move(fd), control, false, {}, false, credentials.pid});
}

void Server::send(Client& client, const std::string& data) {
    // A failed write only marks the client, and later sends to it are then skipped. run() drops it
    // at the end of the round.
    if (!client.closing && !UnixSocket::writeAll(client.fd.get(), data.data(), data.size())) client.closing = true;
}

void Server::serveSmc(Client& client) {
    // Every complete frame buffered is answered in one write, so a client's batch wakes it once.
    std::string replies;
    std::size_t offset = 0;
    while (client.input.size() - offset >= frameSize) {
        const char* frame = client.input.data() + offset;
        offset += frameSize;
        char* reply = replies.append(frameSize, '\0').data() + replies.size() - frameSize;
        if (littleEndian(frame) != smcStructSelector) {
            // A wrong selector is answered with an error word and a zeroed record, and the machine
            // never sees it. For a valid frame the word keeps its zero fill, and any SMC error
            // travels inside the record.
            putLittleEndian(reply, std::uint32_t(KernReturn::badArgument));
        } else {
            SMCParamStruct request;
            // Copied rather than cast, because a frame inside the buffer need not be aligned for
            // the struct.
            std::memcpy(&request, frame + 4, smcRecordSize);
            ++callsByProcess_[client.peer];
            if (request.data8 == SMCCommand::readKey) {
                std::string key(4, ' ');
                // The key's first character sits in the highest byte, so 0x464E756D unpacks to
                // "FNum".
                for (int i = 0; i < 4; ++i) key[std::size_t(i)] = char(request.key >> (8 * (3 - i)));
                ++readsByKey_[key];
            }
            const SMCParamStruct answer = machine_.handle(request);
            std::memcpy(reply + 4, &answer, smcRecordSize);
        }
    }
    // An incomplete frame at the end stays buffered until the rest arrives: with two and a half
    // frames, two are answered and half a frame remains.
    client.input.erase(0, offset);
    if (replies.empty()) return;
    ++exchangesByProcess_[client.peer];
    send(client, replies);
}

void Server::serveControl(Client& client) {
    std::size_t end;
    while (!client.closing && (end = client.input.find('\n')) != std::string::npos) {
        const std::string line = client.input.substr(0, end);
        client.input.erase(0, end + 1);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto request = json::parseOrDiscarded(line);
        nlohmann::json reply;
        if (request.is_discarded()) {
            reply = {{"ok", false}, {"error", "not JSON"}};
        } else if (request.is_object() && request.value("cmd", nlohmann::json()) == "subscribe") {
            // Handled here because a subscription belongs to the connection, which the machine
            // knows nothing about. The is_object() test has to come first, as value() throws on
            // any other JSON type.
            client.subscribed = true;
            reply = {{"ok", true}};
        } else if (request.is_object() && request.value("cmd", nlohmann::json()) == "smcCalls") {
            reply = smcCalls();
        } else {
            reply = machine_.control(request);
        }
        // Sockets and events follow the command before the reply, so a client acting on the reply finds them.
        afterCommand();
        send(client, reply.dump() + "\n");
    }
    // After the loop an open client's buffer holds no newline, so this much text is an unfinished
    // line that would otherwise keep growing.
    if (client.input.size() > maximumLine) {
        send(client, R"({"ok":false,"error":"line too long"})" "\n");
        client.closing = true;
    }
}

void Server::serve(Client& client) {
    char chunk[16384];
    for (;;) {
        const ssize_t received = ::recv(client.fd.get(), chunk, sizeof(chunk), 0);
        if (received > 0) {
            client.input.append(chunk, std::size_t(received));
            // Limits what one client can buffer in a single pass. Unread bytes stay in the kernel,
            // and poll reports the socket again next round.
            if (client.input.size() > maximumLine + sizeof(chunk)) break;
            continue;
        }
        if (received < 0 && errno == EINTR) continue;
        // Once a client is closing, serveControl() runs none of its remaining lines, while
        // serveSmc() still applies its buffered frames without sending the replies.
        if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) client.closing = true;
        break;
    }
    if (client.control) serveControl(client);
    else serveSmc(client);
}

nlohmann::json Server::smcCalls() const {
    nlohmann::json byProcess = nlohmann::json::object();
    nlohmann::json exchanges = nlohmann::json::object();
    // Pids become text because JSON object keys must be strings.
    for (const auto& [pid, calls] : callsByProcess_) byProcess[std::to_string(pid)] = calls;
    for (const auto& [pid, count] : exchangesByProcess_) exchanges[std::to_string(pid)] = count;
    return {{"ok", true}, {"byProcess", byProcess}, {"exchangesByProcess", exchanges}, {"readsByKey", readsByKey_}};
}

void Server::afterCommand() {
    if (machine_.serviceAbsent()) closeSmcSocket();
    else if (!smcListener_) openSmcSocket();
    if (!machine_.virtualClock()) lastTick_ = uptime();
    // Taking the events empties the machine's queue, so with no subscriber they are simply
    // dropped.
    const auto events = machine_.takeEvents();
    if (events.empty()) return;
    for (auto& client : clients_)
        if (client.subscribed)
            for (const auto& event : events) send(client, event.dump() + "\n");
}

void Server::run() {
    lastTick_ = uptime();
    for (;;) {
        std::vector<pollfd> watched{{signals_.get(), POLLIN, 0}, {controlListener_.get(), POLLIN, 0}};
        // Remembered because a command served later in the round can open or close the SMC
        // listener. Index 2 is the listener only if it was open when the list was built; otherwise
        // it is a client.
        const bool smcListening = smcListener_.valid();
        if (smcListening) watched.push_back({smcListener_.get(), POLLIN, 0});
        const std::size_t firstClient = watched.size();
        for (const auto& client : clients_) watched.push_back({client.fd.get(), POLLIN, 0});

        const int ready = ::poll(watched.data(), watched.size(), int(tickSeconds * 1000));
        if (ready < 0 && errno != EINTR) break;
        if (watched[0].revents & POLLIN) break;
        if (parent_ && ::getppid() != *parent_) break;

        if (!machine_.virtualClock()) {
            const double now = uptime();
            if (now - lastTick_ >= tickSeconds) {
                // After a long stall the simulation catches up by 5 seconds at most: a gap of 60
                // seconds advances it by 5.
                machine_.advance(std::min(now - lastTick_, 5.0));
                lastTick_ = now;
                afterCommand();
            }
        } else {
            // Keeps the mark current under the virtual clock, so switching back to real time does
            // not replay the time spent in it.
            lastTick_ = uptime();
        }

        // The index and the iterator move in step, which holds because clients are added only
        // after this loop and erased only at the end of the round.
        auto client = clients_.begin();
        for (std::size_t i = firstClient; i < watched.size(); ++i, ++client)
            if (watched[i].revents & (POLLIN | POLLHUP | POLLERR)) serve(*client);
        if (watched[1].revents & POLLIN) accept(controlListener_.get(), true);
        // Only a listener that stayed open through this round: one closed and opened again is polled anew.
        if (smcListening && smcListener_ && (watched[2].revents & POLLIN) && watched[2].fd == smcListener_.get())
            accept(smcListener_.get(), false);
        clients_.remove_if([](const Client& c) { return c.closing; });
    }
}

} // namespace aerlo::sim
