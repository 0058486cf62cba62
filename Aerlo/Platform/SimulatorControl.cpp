/*
 * Exchanges JSON lines with a Unix socket, one reply line per request. A request connects if no
 * connection is open, writes its line and takes the next line from the buffer that readLine fills;
 * nextMessage reads through the same buffer without sending. A reset descriptor tells the other
 * methods that the stream ended, and request uses it to choose between a second attempt and giving
 * up.
 */
#include "Platform/SimulatorControl.h"

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Platform/Paths.h"

#include <poll.h>
#include <sys/socket.h>

namespace aerlo {

SimulatorControl::SimulatorControl(std::filesystem::path path, double timeoutSeconds)
    : path_(std::move(path)), timeoutSeconds_(timeoutSeconds) {}

bool SimulatorControl::ensureConnected() {
    if (fd_) return true;
    int error = 0;
    fd_ = UnixSocket::connect(path_.empty() ? Paths::simulatorControlSocket() : path_, error);
    if (fd_) UnixSocket::setTimeouts(fd_.get(), timeoutSeconds_);
    // Bytes left from the old connection would be taken for the first reply on the new one.
    buffered_.clear();
    subscribed_ = false;
    return fd_.valid();
}

// Bytes past the first newline stay buffered for the next call: "a\nb" gives "a" and keeps "b".
// None with the descriptor still open means the wait ran out or failed; none with it reset means
// the stream ended.
std::optional<std::string> SimulatorControl::readLine(double timeoutSeconds) {
    const double deadline = uptime() + waitAllowance(timeoutSeconds);
    for (;;) {
        if (auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const double remaining = deadline - uptime();
        if (remaining <= 0) return std::nullopt;
        pollfd waiting{fd_.get(), POLLIN, 0};
        // Rounded up to whole milliseconds: 0.0004 s left waits 1 ms, where 0 would not wait at
        // all.
        if (::poll(&waiting, 1, int(remaining * 1000) + 1) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t received = ::recv(fd_.get(), chunk, sizeof(chunk), 0);
        if (received <= 0) {
            fd_.reset();
            return std::nullopt;
        }
        buffered_.append(chunk, std::size_t(received));
        if (buffered_.size() > maximumLine && buffered_.find('\n') == std::string::npos) {
            fd_.reset();
            return std::nullopt;
        }
    }
}

std::optional<nlohmann::json> SimulatorControl::request(const nlohmann::json& message) {
    const std::string line = message.dump() + "\n";
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A line nobody asked for is waiting: the stream is out of step with its requests.
        char waiting = 0;
        // The peek neither waits nor consumes. A peer that has closed gives 0 here, so that case
        // passes on to the write or read below, which leads to the second attempt.
        if (fd_ && !subscribed_ && (!buffered_.empty() || ::recv(fd_.get(), &waiting, 1, MSG_PEEK | MSG_DONTWAIT) > 0))
            fd_.reset();
        if (!ensureConnected()) return std::nullopt;
        if (!UnixSocket::writeAll(fd_.get(), line.data(), line.size())) {
            fd_.reset();
            continue;
        }
        auto reply = readLine(timeoutSeconds_);
        if (!reply) {
            // A connection the peer had already closed (a kept one, say) is made again; a silent peer may
            // still answer late, so its connection is dropped and never paired with a later request.
            if (!fd_) continue;
            fd_.reset();
            return std::nullopt;
        }
        auto parsed = json::parseOrDiscarded(*reply);
        if (!parsed.is_object()) {
            fd_.reset();
            return std::nullopt;
        }
        if (message.is_object() && message.value("cmd", nlohmann::json()) == "subscribe") subscribed_ = true;
        return parsed;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> SimulatorControl::nextMessage(double timeoutSeconds) {
    if (!fd_) return std::nullopt;
    auto line = readLine(timeoutSeconds);
    if (!line) return std::nullopt;
    auto parsed = json::parseOrDiscarded(*line);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::optional<nlohmann::json> SimulatorControl::ask(const nlohmann::json& message) {
    SimulatorControl control;
    return control.request(message);
}

} // namespace aerlo
