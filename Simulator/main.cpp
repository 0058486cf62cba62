// aerlo-simmac: the simulated Mac that Aerlo's app and daemon read and drive.

#include "ControlCommands.h"
#include "Platform/Paths.h"
#include "Server.h"
#include "SoundOutput.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>

using namespace aerlo;

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when the
// arguments were wrong.
void usage(std::ostream& out) {
    out << "usage: aerlo-simmac --machine FILE [--socket PATH] [--control PATH] [--workload W] [--virtual-clock]\n"
           "                    [--seed N] [--no-sound] [--parent PID]\n"
           "  --socket    the SMC socket (default: AERLO_SMC_SOCKET or <runtime dir>/aerlo-smc.sock)\n"
           "  --control   the control socket (default: beside the SMC socket, \"-control\" added to its name)\n"
           "  --workload  host (this computer's CPU use, the default), idle, constant:CPU[:GPU] with shares 0-1,\n"
           "              or a timeline file {\"steps\":[{\"at\":0,\"cpu\":0.9,\"gpu\":0.2},...],\"repeat\":true}\n"
           "  --virtual-clock  time stands still until the control channel sends {\"cmd\":\"step\",\"seconds\":N}\n"
           "  --no-sound  make no speakers or microphone on the audio server (by default the room's sound,\n"
           "              fans included, plays into a microphone of its own there)\n"
           "  --parent    end as well once process PID is no longer this one's parent\n"
           "control commands, one JSON object a line on the control socket ({\"cmd\":\"NAME\", ...}):\n";
    // Printed from the shared command table, so a command added there shows up here without an
    // edit.
    for (const auto& command : sim::controlCommands) {
        out << "  " << command.name;
        if (!command.arguments.empty()) out << " {" << command.arguments << "}";
        out << ": " << command.effect << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string machinePath, workload = "host", controlPath;
    bool virtualClock = false, sound = true;
    std::uint64_t seed = 1;
    std::optional<pid_t> parent;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the value after the current option and moves i past it, so the loop does not read
        // the value as an option. A missing value ends the process with status 2, like the other
        // usage errors.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "aerlo-simmac: " << argument << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (argument == "--machine") machinePath = next();
        else if (argument == "--socket") ::setenv("AERLO_SMC_SOCKET", next().c_str(), 1);
        else if (argument == "--control") controlPath = next();
        else if (argument == "--workload") workload = next();
        else if (argument == "--virtual-clock") virtualClock = true;
        else if (argument == "--seed") seed = std::stoull(next());
        else if (argument == "--no-sound") sound = false;
        else if (argument == "--parent") parent = pid_t(std::stol(next()));
        else if (argument == "--help" || argument == "-h") {
            usage(std::cout);
            return 0;
        } else {
            std::cerr << "aerlo-simmac: unknown argument " << argument << "\n";
            usage(std::cerr);
            return 2;
        }
    }
    if (machinePath.empty()) {
        usage(std::cerr);
        return 2;
    }
    try {
        // A bad machine file or workload throws here and ends in the catch below with status 1,
        // before any socket or audio device is made.
        sim::SimulatedMachine machine(sim::Machine::load(machinePath), sim::Workload::fromArgument(workload), seed);
        // Sent before the server runs, so the clock is already virtual when the first client is
        // served.
        if (virtualClock) machine.control({{"cmd", "virtualClock"}, {"on", true}});
        // Declared after the machine because it holds a reference to the machine's sound: locals
        // are destroyed in reverse order, so the output closes its stream while that sound still
        // exists.
        std::unique_ptr<sim::SoundOutput> output;
        if (sound) {
            try {
                // The process ID in the prefix keeps the device names of simulators running side
                // by side apart. If this throws, the simulator carries on without sound and the
                // machine's device names stay empty.
                output = std::make_unique<sim::SoundOutput>(machine.sound(), "aerlo_simmac_" + std::to_string(::getpid()));
                machine.setAudioDevices(output->speakers(), output->microphone());
            } catch (const std::exception& error) {
                std::cerr << "aerlo-simmac: silent (" << error.what() << ")\n";
            }
        }
        const auto smcPath = Paths::smcSocket();
        // The folder is prepared just when the socket lies directly in the runtime directory; a
        // folder chosen through --socket is left as it is.
        if (smcPath.parent_path() == Paths::runtimeDirectory()) Paths::preparePrivateFolder(smcPath.parent_path());
        sim::Server server(machine, smcPath, controlPath.empty() ? Paths::simulatorControlSocket() : std::filesystem::path(controlPath));
        // Must come before run(), which holds this thread until the server ends.
        if (parent) server.endWithParent(*parent);
        std::cerr << "aerlo-simmac: " << machinePath << " on " << smcPath.string() << "\n";
        server.run();
    } catch (const std::exception& error) {
        std::cerr << "aerlo-simmac: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
