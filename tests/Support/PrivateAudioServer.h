#pragma once

// An audio server of the test's own: a PulseAudio daemon without its default configuration, serving only
// its native protocol on a socket in a temporary folder and nothing on the session bus (where a desktop's own
// server, or another test's, holds the names it would take), stopped with the object. While it lives,
// PULSE_SERVER points at it, so the test's clients and the programs it starts use it and nothing else, and
// PULSE_COOKIE at its cookie in that folder, so none of them writes one into the account's home. It is made
// before the clients that look for it and ended after them.

#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/StopChild.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace aerlo::testing {

class PrivateAudioServer {
public:
    PrivateAudioServer()
        : socket_(folder_ / "native"), runtime_("PULSE_RUNTIME_PATH", folder_.path()),
          state_("PULSE_STATE_PATH", folder_.path()), cookie_("PULSE_COOKIE", (folder_ / "cookie").string()) {

        // A server that ends before it answers (one that lost a race for its folder, say) is started again; one
        // that neither ends nor answers is given up only after a wait no busy machine comes near.
        for (int attempt = 0; attempt < 3 && !running(); ++attempt) start();
        if (pid_ > 0) server_.emplace("PULSE_SERVER", "unix:" + socket_.string());
    }
    ~PrivateAudioServer() { stop(); }
    PrivateAudioServer(const PrivateAudioServer&) = delete;
    PrivateAudioServer& operator=(const PrivateAudioServer&) = delete;

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    const std::filesystem::path& socket() const { return socket_; }

private:
    void start() {
        std::vector<std::string> arguments{
            "pulseaudio", "-n", "--daemonize=no", "--system=false", "--disallow-exit", "--exit-idle-time=-1",
            "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
            "--load=module-native-protocol-unix socket=" + socket_.string() + " auth-anonymous=1 auth-cookie=" +
                (folder_ / "cookie").string()};
        std::string noBus = "DBUS_SESSION_BUS_ADDRESS=disabled:";
        std::vector<char*> environment{noBus.data()};
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::string_view(*variable).rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0) environment.push_back(*variable);
        environment.push_back(nullptr);
        pid_ = startTiedChild(arguments, environment.data());
        if (pid_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + eventWait;
        while (!answering()) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1; // ended without answering
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                stop();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    bool answering() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socket_.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }
    void stop() { stopChild(pid_, 3); }

    TemporaryDirectory folder_;
    std::filesystem::path socket_;
    ScopedEnvironment runtime_;
    ScopedEnvironment state_;
    ScopedEnvironment cookie_; // kept here by the server and its clients, never in the account's home
    std::optional<ScopedEnvironment> server_;
    pid_t pid_ = -1;
};

} // namespace aerlo::testing
