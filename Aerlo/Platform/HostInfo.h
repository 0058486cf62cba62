#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// The system's thermal state as the process information reports it.
enum class ThermalState { nominal = 0, fair = 1, serious = 2, critical = 3 };

// Host processor-load counters, in ticks since boot.
struct CpuLoadTicks {
    std::uint64_t user = 0;
    std::uint64_t system = 0;
    std::uint64_t idle = 0;
    std::uint64_t nice = 0;
};

// Host information. The Mac's identity and thermal state come from the simulated Mac (its control channel,
// Paths::simulatorControlSocket()); uptime is Clock's `uptime()`; load ticks are this host's own.
namespace HostInfo {

// A kernel system-control text by name ("hw.model", "machdep.cpu.brand_string"); none when unknown or
// the simulated Mac cannot be reached.
std::optional<std::string> sysctlString(const std::string& name);

// The device tree's "product-name" of "IODeviceTree:/product"; none when the Mac has none.
std::optional<std::string> deviceTreeProductName();

// The operating-system version text, worded as the process information words it.
std::optional<std::string> operatingSystemVersionString();

// The thermal state now; nominal when the simulated Mac cannot be asked.
ThermalState thermalState();
// The thermal state a simulated Mac's message carries in "value" (its reply to the question, or its
// "thermalState" event); none when the message holds no valid state.
std::optional<ThermalState> thermalStateIn(const nlohmann::json& message);

// Processor-load ticks of this host from /proc/stat (interrupt time counts as system, I/O wait as idle);
// none when unreadable.
std::optional<CpuLoadTicks> cpuLoadTicks();
// The same from a /proc/stat text, for tests.
std::optional<CpuLoadTicks> parseCpuLoadTicks(std::string_view procStat);

} // namespace HostInfo
} // namespace aerlo
