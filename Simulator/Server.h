#pragma once

// Serves a SimulatedMachine on two Unix sockets: the SMC's 80-byte records and the JSON-lines control
// channel. One thread: requests, physics and events never overlap.

#include "Platform/UnixSocket.h"
#include "SimulatedMachine.h"

#include <filesystem>
#include <list>
#include <optional>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/types.h>
#include <string>

namespace aerlo::sim {

class Server {
public:
    Server(SimulatedMachine& machine, std::filesystem::path smcSocket, std::filesystem::path controlSocket);
    ~Server();

    // Serves until SIGINT or SIGTERM, then removes its sockets.
    void run();
    // Also ends once `parent` is no longer its parent process: a test that crashed leaves none behind.
    void endWithParent(pid_t parent) { parent_ = parent; }

    // Longest control line accepted; a longer one is answered with an error and the connection closed.
    static constexpr std::size_t maximumLine = 64 * 1024;

private:
    struct Client {
        FileDescriptor fd;
        bool control = false;
        bool subscribed = false;
        std::string input;
        bool closing = false;
        pid_t peer = 0; // the SMC client's process, for the call counts
    };

    void openSmcSocket();
    void closeSmcSocket();
    void accept(int listener, bool control);
    void serve(Client& client);
    void serveSmc(Client& client);
    void serveControl(Client& client);
    void send(Client& client, const std::string& data);
    void afterCommand();
    nlohmann::json smcCalls() const;

    SimulatedMachine& machine_;
    std::filesystem::path smcPath_;
    std::filesystem::path controlPath_;
    FileDescriptor smcListener_;
    FileDescriptor controlListener_;
    FileDescriptor signals_;
    std::list<Client> clients_;
    double lastTick_ = 0;
    std::optional<pid_t> parent_;
    // Every SMC record served, by client process, the writes that answered them, and the reads by key;
    // "smcCalls" reports them.
    std::map<pid_t, std::uint64_t> callsByProcess_;
    std::map<pid_t, std::uint64_t> exchangesByProcess_;
    std::map<std::string, std::uint64_t> readsByKey_;
};

} // namespace aerlo::sim
