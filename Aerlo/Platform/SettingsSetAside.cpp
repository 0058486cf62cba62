#include "Platform/SettingsSetAside.h"

#include "Platform/AtomicFile.h"
#include "Platform/StoredFile.h"

#include <cstdio>
#include <system_error>

namespace aerlo {
namespace {

// A copy of `text` kept aside for `key` in `folder` earlier, if one is there.
std::optional<std::filesystem::path> earlierCopy(const std::filesystem::path& folder, const std::string& key,
                                                 const std::string& text) {
    const std::string prefix = key + ".corrupt-";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code unreadable;
        if (!name.starts_with(prefix) || !name.ends_with(".json") || it->file_size(unreadable) != text.size())
            continue;
        try {
            if (readRegularFile(it->path(), text.size()) == text) return it->path();
        } catch (const std::system_error&) {
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> setAsideSettingsValue(const UserDefaults& defaults, const std::string& key) {
    const auto stored = defaults.value(key);
    if (!stored) return std::nullopt;
    const auto folder = defaults.file().parent_path();
    std::filesystem::path path;
    try {
        const std::string text = stored->dump(2);
        if (auto kept = earlierCopy(folder, key, text)) return kept;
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
