#include "Platform/Paths.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace aerlo::Paths {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

fs::path homeDirectory() { return environmentPath("HOME").value_or(fs::path("/tmp")); }

fs::path underHomeOr(const char* aerloSubfolder, const char* xdgVariable, const fs::path& fallback) {
    if (auto home = environmentPath("AERLO_HOME")) return *home / aerloSubfolder;
    return environmentPath(xdgVariable).value_or(fallback);
}

} // namespace

fs::path dataHome() { return underHomeOr("data", "XDG_DATA_HOME", homeDirectory() / ".local/share"); }
fs::path configHome() { return underHomeOr("config", "XDG_CONFIG_HOME", homeDirectory() / ".config"); }
fs::path cacheHome() { return underHomeOr("cache", "XDG_CACHE_HOME", homeDirectory() / ".cache"); }
fs::path stateHome() { return underHomeOr("state", "XDG_STATE_HOME", homeDirectory() / ".local/state"); }
fs::path runtimeDirectory() { return underHomeOr("run", "XDG_RUNTIME_DIR", fs::path("/tmp")); }

fs::path applicationSupport() { return dataHome() / bundleIdentifier; }
fs::path thermalFolder() { return applicationSupport() / "Thermal"; }
fs::path workloadsFolder() { return applicationSupport() / "Workloads"; }
fs::path appGroupContainer() { return dataHome() / appGroupIdentifier; }
fs::path defaultsFile(const std::string& domain) { return configHome() / (domain + ".json"); }

fs::path smcSocket() { return environmentPath("AERLO_SMC_SOCKET").value_or(runtimeDirectory() / "aerlo-smc.sock"); }
fs::path simulatorControlSocket() {
    if (auto path = environmentPath("AERLO_SIMMAC_CONTROL_SOCKET")) return *path;
    const fs::path smc = smcSocket();
    return smc.parent_path() / (smc.stem().string() + "-control" + smc.extension().string());
}
fs::path helperSocket() {
    return environmentPath("AERLO_HELPER_SOCKET").value_or(runtimeDirectory() / "aerlo-helper.sock");
}

} // namespace aerlo::Paths
