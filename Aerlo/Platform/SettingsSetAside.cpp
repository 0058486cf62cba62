/*
 * Keeps a copy of a settings value that no longer decodes, while the settings themselves stay
 * untouched. An earlier copy with the same text is reused before a fresh path is chosen and
 * written.
 */
#include "Platform/SettingsSetAside.h"

#include "Platform/AtomicFile.h"
#include "Platform/StoredFile.h"

#include <cstdio>

namespace aerlo {

std::optional<std::filesystem::path> setAsideSettingsValue(const UserDefaults& defaults, const std::string& key) {
    const auto stored = defaults.value(key);
    if (!stored) return std::nullopt;
    const auto folder = defaults.file().parent_path();
    std::filesystem::path path;
    try {
        // The indent of 2 is part of the comparison below: with another one, copies kept earlier
        // would no longer match and would be made again.
        const std::string text = stored->dump(2);
        // Only a copy of this key's: two keys holding the same text are each kept.
        if (auto kept = earlierCopyOfText(folder, key + ".corrupt-", ".json", text)) return kept;
        path = freshAsidePath(folder / key, ".json");
        writeFileAtomically(path, text);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Could not keep the unreadable \"%s\" aside: %s\n", key.c_str(), error.what());
        return std::nullopt;
    }
    std::fprintf(stderr, "Unreadable \"%s\" kept as %s\n", key.c_str(), path.c_str());
    noteStoredFile({defaults.file(), path, "the value of \"" + key + "\" does not decode"});
    return path;
}

} // namespace aerlo
