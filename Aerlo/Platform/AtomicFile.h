#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// Replaces `path` with `contents` so that a reader (or a crash at any moment) sees either the whole old
// file or the whole new one: a temporary file in the same folder, fsync, rename, fsync of the folder.
// Creates missing parent folders. Throws std::system_error on failure, leaving the old file in place.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or none when it does not exist. Throws std::system_error on other read failures.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Moves an unreadable file aside as "<name>.corrupt-<unix seconds>" so it is kept for inspection but no
// longer read. Returns the new path.
std::filesystem::path setAsideCorruptFile(const std::filesystem::path& path);

} // namespace aerlo
