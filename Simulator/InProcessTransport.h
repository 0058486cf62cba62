#pragma once

// The simulated Mac in the caller's own process: each 80-byte record goes straight to the machine, with no
// socket in between. For benchmarks that measure the code above the transport on a virtual clock.

#include "Platform/SmcTransport.h"
#include "SimulatedMachine.h"

#include <cstring>
#include <memory>

namespace aerlo::sim {

class InProcessTransport : public SmcTransport {
public:
    explicit InProcessTransport(SimulatedMachine& machine) : machine_(machine) {}

    SmcOpenResult open() override { return {true, KernReturn::success, std::make_unique<Connection>(machine_)}; }

private:
    class Connection : public SmcConnection {
    public:
        explicit Connection(SimulatedMachine& machine) : machine_(machine) {}
        std::int32_t call(std::uint32_t, const SmcRecord& request, SmcRecord& reply) override {
            SMCParamStruct in;
            std::memcpy(&in, request.data(), sizeof in);
            const SMCParamStruct out = machine_.handle(in);
            std::memcpy(reply.data(), &out, sizeof out);
            return KernReturn::success;
        }

    private:
        SimulatedMachine& machine_;
    };

    SimulatedMachine& machine_;
};

} // namespace aerlo::sim
