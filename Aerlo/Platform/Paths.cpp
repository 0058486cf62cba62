/*
 * Works out where files, sockets and logs live from environment variables, the password database
 * and fixed defaults. The environment is read afresh on each call and nothing is kept, so a
 * changed variable shows in the next path. Folders are made in `preparePrivateFolder` alone, which
 * `preparedRuntimeDirectory` runs on the runtime folder. The socket and log functions build on the
 * unprepared `runtimeDirectory`, so a path from them does not mean that its folder exists.
 */
#include "Platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace aerlo::Paths {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset; taken as a path, it would make the folders built on it
    // relative to the working directory.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

fs::path accountHome() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr && entry->pw_dir != nullptr ? fs::path(entry->pw_dir) : fs::path("/");
}

fs::path homeDirectory() { return environmentPath("HOME").value_or(accountHome()); }

// The folder the login manager keeps for this user, when there is one.
std::optional<fs::path> systemRuntimeDirectory() {
    const fs::path folder = fs::path("/run/user") / std::to_string(::geteuid());
    struct stat info{};
    // lstat does not follow links, so a link at this place is turned down even when it leads to a
    // folder of this user.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return std::nullopt;
    return folder;
}

fs::path underHomeOr(const char* aerloSubfolder, const char* xdgVariable, const fs::path& fallback) {
    if (auto home = environmentPath("AERLO_HOME")) return *home / aerloSubfolder;
    return environmentPath(xdgVariable).value_or(fallback);
}

} // namespace

fs::path dataHome() { return underHomeOr("data", "XDG_DATA_HOME", homeDirectory() / ".local/share"); }
fs::path desktopDataHome() { return environmentPath("XDG_DATA_HOME").value_or(homeDirectory() / ".local/share"); }
fs::path accountDataHome() { return accountHome() / ".local/share"; }
fs::path configHome() { return underHomeOr("config", "XDG_CONFIG_HOME", homeDirectory() / ".config"); }
fs::path cacheHome() { return underHomeOr("cache", "XDG_CACHE_HOME", homeDirectory() / ".cache"); }
fs::path stateHome() { return underHomeOr("state", "XDG_STATE_HOME", homeDirectory() / ".local/state"); }
fs::path runtimeDirectory() {
    if (auto home = environmentPath("AERLO_HOME")) return *home / "run";
    if (auto runtime = environmentPath("XDG_RUNTIME_DIR")) return *runtime;
    if (auto system = systemRuntimeDirectory()) return *system;
    return cacheHome() / cacheRuntimeFolderName();
}
std::string cacheRuntimeFolderName() { return std::string(bundleIdentifier) + "-runtime"; }
fs::path runtimeLog() { return runtimeDirectory() / (std::string(bundleIdentifier) + ".helper.log"); }

void preparePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // An error here can be ignored: if the parent is still missing, mkdir fails next and that
    // failure is thrown.
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    // An existing folder is no failure yet; it goes through the same checks below as a new one.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw PrivateFolderError(fmt::format("Aerlo could not make its private folder {}: {}.", folder.string(),
                                             std::generic_category().message(errno)));
    // mkdir also answers EEXIST for a link or a file, so the type is checked here, then owner and
    // mode. A folder of mode 0750 leaves 050 under the mask 077 and is refused, not tightened;
    // 0700 leaves 0 and passes.
    struct stat info{};
    std::string problem;
    if (::lstat(folder.c_str(), &info) != 0)
        problem = std::generic_category().message(errno);
    else if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode))
        problem = "it is not a folder";
    else if (info.st_uid != ::geteuid())
        problem = fmt::format("it belongs to user {}", info.st_uid);
    else if ((info.st_mode & 077) != 0)
        problem = fmt::format("other users have access to it (mode {:04o}; it must be 0700)", info.st_mode & 07777);
    if (!problem.empty())
        throw PrivateFolderError(
            fmt::format("Aerlo will not use {} for its sockets and logs: {}.", folder.string(), problem));
}

fs::path preparedRuntimeDirectory() {
    const fs::path folder = runtimeDirectory();
    preparePrivateFolder(folder);
    return folder;
}

fs::path applicationSupport() { return dataHome() / bundleIdentifier; }
fs::path thermalFolder() { return applicationSupport() / "Thermal"; }
fs::path workloadsFolder() { return applicationSupport() / "Workloads"; }
fs::path appGroupContainer() { return dataHome() / appGroupIdentifier; }
// Appended as text because replace_extension would take the last part of the identifier for an
// extension and turn "com.mellorin.aerlo" into "com.mellorin.json".
fs::path defaultsFile(const std::string& domain) { return configHome() / (domain + ".json"); }

fs::path smcSocket() { return environmentPath("AERLO_SMC_SOCKET").value_or(runtimeDirectory() / "aerlo-smc.sock"); }
fs::path simulatorControlSocket() {
    if (auto path = environmentPath("AERLO_SIMMAC_CONTROL_SOCKET")) return *path;
    const fs::path smc = smcSocket();
    // Follows an overridden SMC socket: "/tmp/x.sock" gives "/tmp/x-control.sock", so runs with
    // separate SMC sockets get separate control sockets too.
    return smc.parent_path() / (smc.stem().string() + "-control" + smc.extension().string());
}
fs::path helperSocket() {
    return environmentPath("AERLO_HELPER_SOCKET").value_or(runtimeDirectory() / "aerlo-helper.sock");
}

} // namespace aerlo::Paths
