#pragma once

#include "Platform/UserDefaults.h"

#include <filesystem>
#include <optional>
#include <string>

namespace aerlo {

// Copies the value under `key` into "<key>.corrupt-<unix seconds>.json" (see freshAsidePath) beside the settings file, so a value
// that no longer decodes is kept for inspection before it is replaced. A value kept so before (a copy of it is
// there, as at every start after the first for a key the app only reads) is not copied or noted again: that
// copy is returned. Returns none when the key is absent or the copy could not be written (the caller should
// then leave the stored value alone).
std::optional<std::filesystem::path> setAsideSettingsValue(const UserDefaults& defaults, const std::string& key);

} // namespace aerlo
