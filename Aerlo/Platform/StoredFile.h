#pragma once

// The one way a stored file (settings, learning files, models, the app's own records) is read. A missing file
// is none. Only a regular file is read, opened without waiting (a pipe or device put in its place is refused
// rather than waited on for ever), and only up to its kind's size limit, well above the largest file the app
// writes. Anything refused, and a file its owner then cannot decode, is set aside as
// "<name>.corrupt-<unix seconds>" (or removed when a copy of the same bytes is there already) and noted; the
// app model moves the notes into the control log, and the owner starts that part afresh.

#include "Platform/JsonCoding.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

// The whole file; none when it is missing or was refused (and set aside, to `aside` when given).
std::optional<std::string> readStoredFile(const std::filesystem::path& file, std::size_t maxBytes,
                                          std::optional<std::filesystem::path>* aside = nullptr);

// Sets aside a stored file that read but does not decode, and notes why. Returns where it went, or none when
// it could not be moved (then it stays, noted all the same).
std::optional<std::filesystem::path> setAsideStoredFile(const std::filesystem::path& file, std::string_view why);

// The keys a file was trimmed of: the first few by name, quoted as the file writes them and each cut to 80
// bytes (the names go into the control log), and how many more.
struct LeftOutKeys {
    std::vector<std::string> named;
    std::size_t more = 0;
    void add(const std::string& key);
    bool operator==(const LeftOutKeys&) const = default;
};

// For an owner that keeps what did read and writes the file back without `leftOut`: copies the file as it was
// aside as "<name>.untrimmed-<unix seconds>" and notes what was left out and why. A copy of the same bytes kept
// there earlier (the same file put back before each start) stands for it: no second copy. A copy cut short (a
// full disk) is removed. Returns the copy, or none when it could not be made (noted all the same).
std::optional<std::filesystem::path> keepTrimmedFileAside(const std::filesystem::path& file, std::string_view why,
                                                          LeftOutKeys leftOut);

// A copy kept earlier in `folder`, named "<prefix>…<suffix>", whose bytes are `text`; none when there is none.
std::optional<std::filesystem::path> earlierCopyOfText(const std::filesystem::path& folder, std::string_view prefix,
                                                       std::string_view suffix, std::string_view text);

// A record kept in a file of its own: none when the file is missing, refused, or does not decode (then it is
// set aside).
template <class Record>
std::optional<Record> readStoredRecord(const std::filesystem::path& file, std::size_t maxBytes) {
    const auto text = readStoredFile(file, maxBytes);
    if (!text) return std::nullopt;
    if (auto record = json::tryDecode<Record>(json::parseOrDiscarded(*text))) return record;
    setAsideStoredFile(file, "does not decode");
    return std::nullopt;
}

// What was set aside since the last time the notes were taken.
struct StoredFileNote {
    std::filesystem::path file;
    std::optional<std::filesystem::path> aside;
    std::string why;
    // A file trimmed rather than dropped (keepTrimmedFileAside): what it was trimmed of; the rest was kept.
    std::optional<LeftOutKeys> leftOut;
};
void noteStoredFile(StoredFileNote note);
std::vector<StoredFileNote> takeStoredFileNotes();

// Writes a stored file atomically (writeFileAtomically: the old file stays whole when the write fails) and
// keeps what failed, by file, until that file is saved again, so the app can tell the user that changes are not
// being saved, and why. Throws as writeFileAtomically does.
void saveStoredFile(const std::filesystem::path& file, std::string_view contents);
// For a file also saved another way (appended to): it is saved, and an earlier failure of it no longer stands.
void storedFileSaved(const std::filesystem::path& file);
// Why stored files cannot be saved now ("No space left on device"): the reason of the oldest failure still
// standing; none when every file saved last time it was written. Given a folder, only its files count, so an
// owner of files in one folder hears of its own failures alone.
std::optional<std::string> storedFileSaveProblem(const std::filesystem::path& folder = {});

// Removes the temporary files of atomic writes (".<name>.XXXXXX", see AtomicFile.h) that a process killed
// mid-write left behind: in `folder` and its subfolders, or, given `ownName`, only those of that file in
// `folder` itself (a folder other programs share). Called at start, before anything of ours writes there.
// Returns how many were removed.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder, std::string_view ownName = {});

} // namespace aerlo
