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

// Copies `from` (a regular file) to `to` as writeFileAtomically writes: a copy cut short (a full disk) leaves
// nothing under `to` and takes no space. Throws std::system_error on failure.
void copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether both are regular files of the same bytes; false when either cannot be read.
bool haveSameContents(const std::filesystem::path& a, const std::filesystem::path& b);

// The whole file, or none when it does not exist. Throws std::system_error on other read failures.
std::optional<std::string> readFile(const std::filesystem::path& path);

// The whole of `path` when it is a regular file of at most `maxBytes`. It is opened without waiting, so a pipe
// or device put in its place is refused rather than read for ever. Throws std::system_error otherwise.
std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Moves an unreadable file aside as "<name>.corrupt-<unix seconds>" so it is kept for inspection but no
// longer read. Returns the new path.
std::filesystem::path setAsideCorruptFile(const std::filesystem::path& path);

// "<stem>.<kind>-<unix seconds><extension>", or with "-2", "-3", … after the seconds when that name is taken,
// so a second copy set aside within the same second never replaces the first.
std::filesystem::path freshAsidePath(const std::filesystem::path& stem, const std::string& extension = "",
                                     std::string_view kind = "corrupt");

} // namespace aerlo
