#include "Platform/SettingsSetAside.h"

#include "Platform/AtomicFile.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>

namespace aerlo {

std::optional<std::filesystem::path> setAsideSettingsValue(const UserDefaults& defaults, const std::string& key) {
    const auto stored = defaults.value(key);
    if (!stored) return std::nullopt;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto path = defaults.file().parent_path() / fmt::format("{}.corrupt-{}.json", key, seconds.count());
    try {
        writeFileAtomically(path, stored->dump(2));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Could not keep the unreadable \"%s\" aside: %s\n", key.c_str(), error.what());
        return std::nullopt;
    }
    std::fprintf(stderr, "Unreadable \"%s\" kept as %s\n", key.c_str(), path.c_str());
    return path;
}

} // namespace aerlo
