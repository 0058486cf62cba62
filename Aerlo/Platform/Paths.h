#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace aerlo {

inline constexpr const char* bundleIdentifier = "com.mellorin.aerlo";
inline constexpr const char* appGroupIdentifier = "QHT90315RW.com.mellorin.aerlo";

// Where Aerlo keeps its files. Everything moves under AERLO_HOME when it is set, so tests and
// side-by-side runs never touch the user's own data.
namespace Paths {

// $AERLO_HOME/data, else $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path dataHome();
// $XDG_DATA_HOME, else ~/.local/share, whatever AERLO_HOME says: where the desktop reads launcher entries.
std::filesystem::path desktopDataHome();
// <the account's home, as the password database names it>/.local/share: where a session bus started without
// XDG_DATA_HOME reads activation files, whatever HOME says.
std::filesystem::path accountDataHome();
// $AERLO_HOME/config, else $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path configHome();
// $AERLO_HOME/cache, else $XDG_CACHE_HOME, else ~/.cache.
std::filesystem::path cacheHome();
// $AERLO_HOME/state, else $XDG_STATE_HOME, else ~/.local/state.
std::filesystem::path stateHome();
// $AERLO_HOME/run, else $XDG_RUNTIME_DIR, else /run/user/<uid> when the system made it, else
// <cache home>/com.mellorin.aerlo-runtime. Never a folder that other users share, such as /tmp.
std::filesystem::path runtimeDirectory();
// The last of these, named in the cache home: "com.mellorin.aerlo-runtime".
std::string cacheRuntimeFolderName();
// The runtime folder's log, "com.mellorin.aerlo.helper.log": the helper daemon's, into which the launcher's bus and
// what Qt says of the bus go too.
std::filesystem::path runtimeLog();

// A folder that nobody but this user can touch, so no other user can put a socket, lock or log of theirs
// where ours belongs.
struct PrivateFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Makes `folder` (mode 0700) when missing and checks that it is a real folder (not a link) owned by this
// user with no access for anyone else; throws PrivateFolderError naming what is wrong otherwise.
void preparePrivateFolder(const std::filesystem::path& folder);
// runtimeDirectory(), made and checked as above.
std::filesystem::path preparedRuntimeDirectory();

// <data home>/com.mellorin.aerlo
std::filesystem::path applicationSupport();
// <application support>/Thermal and <application support>/Workloads
std::filesystem::path thermalFolder();
std::filesystem::path workloadsFolder();
// <data home>/QHT90315RW.com.mellorin.aerlo, shared with the widget.
std::filesystem::path appGroupContainer();
// The settings domain file of a bundle identifier: <config home>/<domain>.json
std::filesystem::path defaultsFile(const std::string& domain = bundleIdentifier);

// AERLO_SMC_SOCKET, else <runtime>/aerlo-smc.sock: the simulated Mac's SMC.
std::filesystem::path smcSocket();
// AERLO_SIMMAC_CONTROL_SOCKET, else "<smc socket stem>-control<extension>" beside the SMC socket: the
// simulated Mac's control channel (identity, thermal state, and the test and tool commands).
std::filesystem::path simulatorControlSocket();
// AERLO_HELPER_SOCKET, else <runtime>/aerlo-helper.sock: the helper daemon's link.
std::filesystem::path helperSocket();

} // namespace Paths
} // namespace aerlo
