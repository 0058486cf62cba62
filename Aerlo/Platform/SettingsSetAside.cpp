#include "Platform/SettingsSetAside.h"

#include "Platform/AtomicFile.h"
#include "Platform/StoredFile.h"

#include <cstdio>

namespace aerlo {

std::optional<std::filesystem::path> setAsideSettingsValue(const UserDefaults& defaults, const std::string& key) {
    const auto stored = defaults.value(key);
    if (!stored) return std::nullopt;
    const auto path = freshAsidePath(defaults.file().parent_path() / key, ".json");
    try {
        writeFileAtomically(path, stored->dump(2));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Could not keep the unreadable \"%s\" aside: %s\n", key.c_str(), error.what());
        return std::nullopt;
    }
    std::fprintf(stderr, "Unreadable \"%s\" kept as %s\n", key.c_str(), path.c_str());
    noteStoredFile({defaults.file(), path, "the value of \"" + key + "\" does not decode"});
    return path;
}

} // namespace aerlo
