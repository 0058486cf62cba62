#pragma once

#include "Platform/UserDefaults.h"

#include <filesystem>
#include <optional>
#include <string>

namespace aerlo {

// Copies the value under `key` into "<key>.corrupt-<unix seconds>.json" (see freshAsidePath) beside the settings file, so a value
// that no longer decodes is kept for inspection before it is replaced. Returns the copy's path, or none when
// the key is absent or the copy could not be written (the caller should then leave the stored value alone).
std::optional<std::filesystem::path> setAsideSettingsValue(const UserDefaults& defaults, const std::string& key);

} // namespace aerlo
