#pragma once

// A real aerlo-simmac for integration tests: started on sockets in a temporary folder with a given machine
// file, a virtual clock unless asked otherwise, and stopped at the end of the test.
//
//     SimulatedMac mac({.machine = "mac15-6"});
//     SMC smc(mac.transport());
//     mac.step(30);
//
// While it lives, AERLO_SMC_SOCKET points at it, so `SMC()`, HostInfo and child processes find it (the variable
// is set from the start, see FixedEnvironment.h; only its value changes here).

#include "Platform/SimulatorControl.h"
#include "Platform/SmcTransport.h"
#include "Support/EventWait.h"
#include "Support/FixedEnvironment.h"
#include "Support/StopChild.h"
#include "Support/TemporaryDirectory.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace aerlo::testing {

struct SimulatedMacOptions {
    std::string machine = "mac15-6"; // a file name under Simulator/machines/, without ".json"
    bool virtualClock = true;
    std::string workload = "idle"; // as aerlo-simmac's --workload
    std::uint64_t seed = 1;
    bool sound = false; // speakers and a microphone on the audio server (PULSE_SERVER) that tests start
};

class SimulatedMac {
public:
    using Options = SimulatedMacOptions;

    static std::filesystem::path binDirectory() { return requiredEnvironment("AERLO_BIN_DIR"); }
    static std::filesystem::path machineFile(const std::string& name) {
        return std::filesystem::path(requiredEnvironment("AERLO_SOURCE_DIR")) / "Simulator/machines" / (name + ".json");
    }

    explicit SimulatedMac(Options options = {})
        : smcSocket_(folder_ / "smc.sock"), controlSocket_(folder_ / "smc-control.sock"), transport_(smcSocket_),
          control_(controlSocket_, 5.0) {
        previousSocket_ = FixedEnvironment::replace("AERLO_SMC_SOCKET", smcSocket_.string());

        std::vector<std::string> arguments{(binDirectory() / "aerlo-simmac").string(),
                                           "--machine", machineFile(options.machine).string(),
                                           "--socket", smcSocket_.string(),
                                           "--control", controlSocket_.string(),
                                           "--workload", options.workload,
                                           "--seed", std::to_string(options.seed),
                                           // a test that crashes takes it along rather than leave it holding
                                           // the test runner's output open
                                           "--parent", std::to_string(::getpid())};
        if (options.virtualClock) arguments.push_back("--virtual-clock");
        if (!options.sound) arguments.push_back("--no-sound");
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + arguments[0]);

        const auto deadline = std::chrono::steady_clock::now() + eventWait;
        while (!std::filesystem::exists(smcSocket_) || !control_.request({{"cmd", "ping"}})) {
            if (!running() || std::chrono::steady_clock::now() > deadline) {
                stop();
                restoreEnvironment();
                throw std::runtime_error("aerlo-simmac did not come up with " + options.machine);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    ~SimulatedMac() {
        stop();
        restoreEnvironment();
    }
    SimulatedMac(const SimulatedMac&) = delete;
    SimulatedMac& operator=(const SimulatedMac&) = delete;

    const std::filesystem::path& smcSocket() const { return smcSocket_; }
    const std::filesystem::path& controlSocket() const { return controlSocket_; }
    SmcTransport& transport() { return transport_; }
    pid_t pid() const { return pid_; }

    // True while the process has not exited.
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        return true;
    }

    // One control request; throws when it cannot be sent or the reply is not {"ok":true,...}.
    nlohmann::json request(const nlohmann::json& message) {
        auto reply = control_.request(message);
        if (!reply) throw std::runtime_error("no reply from aerlo-simmac to " + message.dump());
        if (reply->value("ok", false) != true) throw std::runtime_error("aerlo-simmac refused " + message.dump() + ": " + reply->dump());
        return *reply;
    }
    // The reply as it comes, refusals included; none when there is no reply.
    std::optional<nlohmann::json> tryRequest(const nlohmann::json& message) { return control_.request(message); }

    nlohmann::json state() { return request({{"cmd", "state"}})["state"]; }
    // The SMC exchanges this process has made with it.
    std::uint64_t exchangesOfThisProcess() {
        return request({{"cmd", "smcCalls"}})["exchangesByProcess"].value(std::to_string(::getpid()), std::uint64_t(0));
    }
    void step(double seconds) { request({{"cmd", "step"}, {"seconds", seconds}}); }
    void setWorkload(double cpu, double gpu = 0) {
        request({{"cmd", "setWorkload"}, {"workload", {{"kind", "constant"}, {"cpu", cpu}, {"gpu", gpu}}}});
    }
    void fault(const std::string& name, nlohmann::json parameters = nlohmann::json::object(), bool on = true) {
        parameters["cmd"] = "fault";
        parameters["fault"] = name;
        parameters["on"] = on;
        request(parameters);
    }

    void stop() { stopChild(pid_); }

private:
    void restoreEnvironment() { FixedEnvironment::restore("AERLO_SMC_SOCKET", previousSocket_); }
    static std::string requiredEnvironment(const char* name) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') throw std::runtime_error(std::string(name) + " is not set; run through ctest");
        return value;
    }

    TemporaryDirectory folder_;
    std::filesystem::path smcSocket_;
    std::filesystem::path controlSocket_;
    SocketSmcTransport transport_;
    SimulatorControl control_;
    std::optional<std::string> previousSocket_;
    pid_t pid_ = -1;
};

} // namespace aerlo::testing
