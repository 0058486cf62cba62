#pragma once

// An audio server of the test's own: a PulseAudio daemon without its default configuration, serving only
// its native protocol on a socket in a temporary folder, stopped with the object. While it lives,
// PULSE_SERVER points at it, so the test's clients and the programs it starts use it and nothing else.

#include "Support/StopChild.h"
#include "Support/TemporaryDirectory.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <string>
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
    PrivateAudioServer() : socket_(folder_ / "native") {
        for (const char* name : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
            else saved_.emplace_back(name, std::nullopt);
        ::setenv("PULSE_RUNTIME_PATH", folder_.path().c_str(), 1);
        ::setenv("PULSE_STATE_PATH", folder_.path().c_str(), 1);

        std::vector<std::string> arguments{
            "pulseaudio", "-n", "--daemonize=no", "--system=false", "--disallow-exit", "--exit-idle-time=-1",
            "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
            "--load=module-native-protocol-unix socket=" + socket_.string() + " auth-anonymous=1"};
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawnp(&pid_, "pulseaudio", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (pid_ > 0 && !answering()) {
            if (std::chrono::steady_clock::now() > deadline) {
                stop();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (pid_ > 0) ::setenv("PULSE_SERVER", ("unix:" + socket_.string()).c_str(), 1);
    }
    ~PrivateAudioServer() {
        stop();
        for (const auto& [name, value] : saved_)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
    }
    PrivateAudioServer(const PrivateAudioServer&) = delete;
    PrivateAudioServer& operator=(const PrivateAudioServer&) = delete;

    bool running() const { return pid_ > 0; }

private:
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
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    pid_t pid_ = -1;
};

} // namespace aerlo::testing
