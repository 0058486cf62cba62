#include "Platform/HostInfo.h"

#include "Platform/Paths.h"
#include "Platform/SimulatorControl.h"

#include <array>
#include <charconv>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace aerlo::HostInfo {
namespace {

std::optional<std::string> askText(const nlohmann::json& request) {
    auto reply = SimulatorControl::ask(request);
    if (!reply || !reply->is_object() || reply->value("ok", false) != true) return std::nullopt;
    auto value = reply->find("value");
    if (value == reply->end() || !value->is_string()) return std::nullopt;
    std::string text = value->get<std::string>();
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> sysctlString(const std::string& name) {
    return askText({{"cmd", "sysctl"}, {"name", name}});
}

std::optional<std::string> deviceTreeProductName() { return askText({{"cmd", "productName"}}); }

std::optional<std::string> operatingSystemVersionString() { return askText({{"cmd", "osVersion"}}); }

ThermalState thermalState() {
    // Asked every few seconds, so one connection is kept; it is made again when it drops or the socket moves.
    static std::mutex mutex;
    static std::optional<SimulatorControl> control;
    static std::filesystem::path controlPath;
    std::optional<nlohmann::json> reply;
    {
        const std::lock_guard lock(mutex);
        if (const auto path = Paths::simulatorControlSocket(); !control || path != controlPath) {
            control.emplace(path);
            controlPath = path;
        }
        reply = control->request({{"cmd", "thermalState"}});
    }
    if (!reply || !reply->is_object() || reply->value("ok", false) != true) return ThermalState::nominal;
    return thermalStateIn(*reply).value_or(ThermalState::nominal);
}

std::optional<ThermalState> thermalStateIn(const nlohmann::json& message) {
    if (!message.is_object()) return std::nullopt;
    const auto value = message.find("value");
    if (value == message.end() || !value->is_number_integer()) return std::nullopt;
    const auto state = value->get<std::int64_t>();
    if (state < 0 || state > 3) return std::nullopt;
    return ThermalState(state);
}

// Read every pass: no streams, nothing allocated.
std::optional<CpuLoadTicks> parseCpuLoadTicks(std::string_view procStat) {
    while (!procStat.empty()) {
        const auto end = procStat.find('\n');
        std::string_view line = procStat.substr(0, end);
        procStat = end == std::string_view::npos ? std::string_view() : procStat.substr(end + 1);
        if (!line.starts_with("cpu ")) continue;
        line.remove_prefix(4);
        // user nice system idle, then iowait irq softirq, absent on very old kernels
        std::uint64_t values[7] = {};
        int read = 0;
        for (; read < 7; ++read) {
            while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), values[read]);
            if (error != std::errc()) break;
            line.remove_prefix(std::size_t(next - line.data()));
        }
        if (read < 4) return std::nullopt;
        const auto [user, nice, system, idle, ioWait, irq, softIrq] = values;
        return CpuLoadTicks{user, system + irq + softIrq, idle + ioWait, nice};
    }
    return std::nullopt;
}

std::optional<CpuLoadTicks> cpuLoadTicks() {
    // Kept open and read from its start each time: the totals are the first line, so the rest (a line per
    // processor and per interrupt) is never copied out.
    static const int file = ::open("/proc/stat", O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::array<char, 512> text{};
    const ssize_t length = ::pread(file, text.data(), text.size(), 0);
    if (length <= 0) return std::nullopt;
    const std::string_view read(text.data(), std::size_t(length));
    return parseCpuLoadTicks(read.substr(0, read.find('\n')));
}

} // namespace aerlo::HostInfo
