#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Platform/UnixSocket.h"

namespace aerlo {

// A client of the simulated Mac's control channel: JSON objects, one per line, each request answered by
// one line ({"ok":true,...} or {"ok":false,"error":"..."}). After {"cmd":"subscribe"} the simulated Mac
// also pushes event lines ({"event":"willSleep"}, ...) on that connection.
class SimulatorControl {
public:
    // An empty path means Paths::simulatorControlSocket() at the time of connecting.
    explicit SimulatorControl(std::filesystem::path path = {}, double timeoutSeconds = 2.0);

    // Sends one request and returns its reply line; none when the simulated Mac cannot be reached or the
    // reply is not a JSON object. A dropped connection is made again once. A line longer than `maximumLine`,
    // a reply that is no object, and (on a connection without a subscription) anything sent beyond the one
    // reply asked for end the connection: the next request makes a new one.
    static constexpr std::size_t maximumLine = 64 * 1024;
    std::optional<nlohmann::json> request(const nlohmann::json& message);

    // The next line the simulated Mac sends, waiting at most `timeoutSeconds`; none on timeout or close.
    std::optional<nlohmann::json> nextMessage(double timeoutSeconds);

    // One request on a fresh connection, for callers that ask rarely.
    static std::optional<nlohmann::json> ask(const nlohmann::json& message);

private:
    bool ensureConnected();
    std::optional<std::string> readLine(double timeoutSeconds);

    std::filesystem::path path_;
    double timeoutSeconds_;
    FileDescriptor fd_;
    std::string buffered_;
    bool subscribed_ = false; // lines may come unasked
};

} // namespace aerlo
