/*
 * Finds the session bus's data home by asking the bus for its own process id and then searching
 * that process's environment under /proc. Failing to identify or read the process gives no result,
 * while a readable environment without the variable gives the account's default.
 */
#include "Platform/Desktop/SessionBusFolders.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"

#include <QDBusConnectionInterface>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace aerlo {

namespace {
// A process's environment is bounded by the kernel's argument limit, far below this.
constexpr std::size_t environmentLimit = 4 * 1024 * 1024;
} // namespace

std::optional<std::filesystem::path> sessionBusDataHome(const QDBusConnection& bus) {
    if (!bus.isConnected()) return std::nullopt;
    const auto pid = bus.interface()->servicePid(QStringLiteral("org.freedesktop.DBus"));
    if (!pid.isValid() || pid.value() == 0) return std::nullopt;
    const std::filesystem::path process = "/proc/" + std::to_string(pid.value());
    struct stat info{};
    if (::stat(process.c_str(), &info) != 0 || info.st_uid != ::geteuid()) return std::nullopt;
    std::string environment;
    try {
        environment = readRegularFile(process / "environ", environmentLimit);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    constexpr std::string_view name = "XDG_DATA_HOME=";
    for (std::size_t start = 0; start < environment.size();) {
        // Entries end in a NUL; should the last one lack it, find returns npos, which min cuts to
        // the size, and the loop ends after that entry.
        const auto end = std::min(environment.find('\0', start), environment.size());
        const std::string_view entry(environment.data() + start, end - start);
        // An XDG_DATA_HOME with an empty value is passed over like an unset one.
        if (entry.starts_with(name) && entry.size() > name.size()) return std::filesystem::path(entry.substr(name.size()));
        start = end + 1;
    }
    return Paths::accountDataHome();
}

} // namespace aerlo
