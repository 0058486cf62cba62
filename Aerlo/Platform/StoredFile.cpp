/*
 * Reads, sets aside and saves the app's files, and remembers what went wrong until someone
 * collects it. A refused read ends in putAside, which moves or copies the file, logs it and queues
 * a note that waits until takeStoredFileNotes empties the queue. Failed saves go into a second
 * list, where an entry stands until the same path is saved again. Each list has its own mutex, and
 * no function here holds both. Clearing out leftover temporary files touches neither list.
 */
#include "Platform/StoredFile.h"

#include "Platform/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <mutex>
#include <system_error>
#include <utility>

namespace aerlo {
namespace fs = std::filesystem;
namespace {

std::mutex notesMutex;
std::vector<StoredFileNote> notes;

struct SaveFailure {
    std::filesystem::path file;
    std::string why;
};
std::mutex failuresMutex;
std::vector<SaveFailure> failures; // oldest first, one per file

std::string refusal(const std::system_error& error) {
    switch (error.code().value()) {
    case EFBIG: return "too large";
    case EINVAL: return "not a regular file";
    default: return error.code().message();
    }
}

// "<name>.XXXXXX" after a leading dot: six characters from mkstemp's alphabet.
bool isTemporaryName(const std::string& name) {
    // Nine is the shortest match: two dots, one character of name and the six at the end, as in
    // ".a.Xy12Zz".
    if (name.size() < 9 || name.front() != '.') return false;
    const auto dot = name.rfind('.');
    // The seven are the last dot and the six characters after it: in ".a.Xy12Zz" that dot is at 2,
    // and 9 - 2 = 7.
    if (dot == 0 || name.size() - dot != 7) return false;
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// A copy in `folder` named "<prefix>…<suffix>" of `size` bytes that `same` takes for the one wanted.
std::optional<fs::path> earlierCopy(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                                    std::uintmax_t size, const std::function<bool(const fs::path&)>& same) {
    std::error_code error;
    // An error on opening the folder or stepping through it ends the search, so a folder that
    // cannot be listed counts as holding no copy.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code unreadable;
        // The length test keeps prefix and suffix from sharing characters in a short name.
        // Comparing sizes first spares `same`, which reads contents, for all but likely copies.
        if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix) ||
            it->file_size(unreadable) != size || unreadable)
            continue;
        if (same(it->path())) return it->path();
    }
    return std::nullopt;
}

// The copy of `file` as it is now kept beside it earlier as "<name>.<kind>-…", if one is there.
std::optional<fs::path> earlierCopyOfFile(const fs::path& file, std::string_view kind) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // Without a size there is nothing to compare, so putAside goes on as if no copy existed.
    if (error) return std::nullopt;
    return earlierCopy(file.parent_path(), file.filename().string() + "." + std::string(kind) + "-", "", size,
                       [&file](const fs::path& copy) { return haveSameContents(file, copy); });
}

void logNote(const StoredFileNote& note) {
    const char* file = note.file.c_str();
    const char* why = note.why.c_str();
    if (note.leftOut)
        std::fprintf(stderr, "Aerlo: %s trimmed (%s), the file as it was %s%s\n", file, why,
                     note.aside ? "kept as " : "could not be copied aside", note.aside ? note.aside->c_str() : "");
    else if (note.aside)
        std::fprintf(stderr, "Aerlo: %s set aside (%s) as %s\n", file, why, note.aside->c_str());
    else
        std::fprintf(stderr, "Aerlo: %s unreadable (%s) and could not be set aside\n", file, why);
}

// Moves a file aside, or copies it for an owner that keeps what it left out of it, and notes it. The same file
// put back before each start is kept once: a copy of it already there stands for it (the moved file then goes).
std::optional<fs::path> putAside(const fs::path& file, std::string_view why, std::optional<LeftOutKeys> leftOut) {
    // A trimmed file's copy is named for what it is: nothing in it need be corrupt.
    const std::string_view kind = leftOut ? "untrimmed" : "corrupt";
    std::optional<fs::path> aside = earlierCopyOfFile(file, kind);
    std::error_code error;
    // The removal happens inside this test. If a copy exists but the file cannot be removed, the
    // result is none, the file stays where it is and no rename is tried.
    if (aside && !leftOut && !fs::remove(file, error)) aside.reset();
    else if (!aside) {
        aside = freshAsidePath(file, "", kind);
        try {
            // A rename would take the file away from an owner that goes on using what is left of
            // it.
            if (leftOut) copyFileAtomically(file, *aside);
            else fs::rename(file, *aside);
        } catch (const std::exception&) {
            // The failure is not passed on: the note goes out without a path, and the caller gets
            // none.
            aside.reset();
        }
    }
    // `leftOut` is moved from here, so code after this must ask the note, not `leftOut`, which
    // case it is.
    StoredFileNote note{file, aside, std::string(why), std::move(leftOut)};
    logNote(note);
    noteStoredFile(note);
    return note.aside;
}

} // namespace

std::optional<std::string> readStoredFile(const fs::path& file, std::size_t maxBytes, std::optional<fs::path>* aside) {
    try {
        return readRegularFile(file, maxBytes);
    } catch (const std::system_error& error) {
        // A missing file is not a refusal: no note is made, and `aside` keeps whatever the caller
        // put there.
        if (error.code().value() == ENOENT) return std::nullopt;
        const auto moved = setAsideStoredFile(file, refusal(error));
        if (aside) *aside = moved;
        return std::nullopt;
    }
}

std::optional<fs::path> setAsideStoredFile(const fs::path& file, std::string_view why) {
    return putAside(file, why, std::nullopt);
}

void LeftOutKeys::add(const std::string& key) {
    constexpr std::size_t namedKeys = 5;
    // Keys past the fifth are only counted: after seven calls `named` holds five and `more` is 2.
    if (named.size() == namedKeys) {
        ++more;
        return;
    }
    // Dumping the key as JSON adds quotes and escapes, and the replace handler substitutes invalid
    // UTF-8 where the default would throw. The cut comes last, so a long key loses its closing
    // quote.
    named.push_back(json::Json(key).dump(-1, ' ', false, json::Json::error_handler_t::replace).substr(0, 80));
}

std::optional<fs::path> earlierCopyOfText(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                                          std::string_view text) {
    return earlierCopy(folder, prefix, suffix, text.size(), [text](const fs::path& copy) {
        try {
            return readRegularFile(copy, text.size()) == text;
        } catch (const std::system_error&) {
            // A copy that cannot be read counts as different, and the search goes on to the next
            // one.
            return false;
        }
    });
}

std::optional<fs::path> keepTrimmedFileAside(const fs::path& file, std::string_view why, LeftOutKeys leftOut) {
    // Passing a value, even one that names no keys, is what makes putAside copy the file instead
    // of moving it.
    return putAside(file, why, std::move(leftOut));
}

void noteStoredFile(StoredFileNote note) {
    std::lock_guard lock(notesMutex);
    notes.push_back(std::move(note));
}

std::vector<StoredFileNote> takeStoredFileNotes() {
    std::lock_guard lock(notesMutex);
    // The swap leaves the queue empty under the same lock, so each note is handed out once.
    return std::exchange(notes, {});
}

void saveStoredFile(const fs::path& file, std::string_view contents) {
    const auto sameFile = [&file](const SaveFailure& failure) { return failure.file == file; };
    try {
        writeFileAtomically(file, contents);
    } catch (const std::system_error& error) {
        std::lock_guard lock(failuresMutex);
        const auto known = std::find_if(failures.begin(), failures.end(), sameFile);
        // A file that fails again keeps its place and only its reason changes. If A fails, then B,
        // then A again, A is still the oldest.
        if (known != failures.end()) known->why = error.code().message();
        else failures.push_back({file, error.code().message()});
        throw;
    }
    // Reached only after a successful write. storedFileSaved locks failuresMutex itself, so it
    // must not be called with that lock held.
    storedFileSaved(file);
}

void storedFileSaved(const fs::path& file) {
    std::lock_guard lock(failuresMutex);
    std::erase_if(failures, [&file](const SaveFailure& failure) { return failure.file == file; });
}

std::optional<std::string> storedFileSaveProblem(const fs::path& folder) {
    // Compares whole path components, not characters: "/a/b" covers "/a/b/c.json" but not
    // "/a/bc.json". An empty folder has no components to differ, so it covers every file.
    const auto within = [&folder](const SaveFailure& failure) {
        const fs::path file = failure.file.lexically_normal();
        const fs::path root = folder.lexically_normal();
        return std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    };
    std::lock_guard lock(failuresMutex);
    const auto oldest = std::find_if(failures.begin(), failures.end(), within);
    if (oldest == failures.end()) return std::nullopt;
    return oldest->why;
}

std::size_t removeStaleTemporaryFiles(const fs::path& folder, std::string_view ownName) {
    std::size_t removed = 0;
    const auto removeIfLeftOver = [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        if (!ownName.empty() && !name.starts_with("." + std::string(ownName) + ".")) return;
        std::error_code error;
        // symlink_status looks at the entry itself, so a link with a matching name is left alone.
        // Only a removal that succeeded is counted.
        if (isTemporaryName(name) && fs::is_regular_file(entry.symlink_status(error)) && fs::remove(entry.path(), error))
            ++removed;
    };
    std::error_code error;
    if (!ownName.empty()) {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            removeIfLeftOver(*it);
        return removed;
    }
    // A subfolder that may not be opened is skipped instead of ending the walk. Another error ends
    // it, and the count so far is returned.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
        removeIfLeftOver(*it);
    return removed;
}

} // namespace aerlo
