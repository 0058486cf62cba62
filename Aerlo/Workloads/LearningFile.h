#pragma once

#include "Platform/AtomicFile.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Platform/StoredFile.h"

#include <filesystem>
#include <vector>

namespace aerlo::learningFile {

// A record dated ahead of now was most likely made before the clock was corrected backwards: it is kept (the
// learners use a moment only once it has passed), unless it lies further ahead than any such correction,
// where it would only hold its place in a bounded list for ever.
inline constexpr double futureAllowance = 30 * 86400.0;
inline bool isDatedTooFarAhead(Date date, Date now) { return date.secondsSince(now) > futureAllowance; }

// A stored list of dated records, read under the stored-file rule (StoredFile.h: a regular file within
// `maxBytes`). Every element that decodes, is not dated too far ahead and passes `plausible` is kept, so one
// bad element costs only itself; a file that is refused or is not a list at all is set aside, so the next
// save does not overwrite it unseen. Missing or refused: empty.
template <class Record, class Plausible>
std::vector<Record> readList(const std::filesystem::path& file, std::size_t maxBytes, Date now, Plausible plausible) {
    const auto text = readStoredFile(file, maxBytes);
    if (!text) return {};
    const auto parsed = json::parseOrDiscarded(*text);
    if (!parsed.is_array()) {
        setAsideStoredFile(file, "not a list");
        return {};
    }
    std::vector<Record> records;
    records.reserve(parsed.size());
    for (const auto& element : parsed)
        if (auto record = json::tryDecode<Record>(element);
            record && !isDatedTooFarAhead(record->date, now) && plausible(*record))
            records.push_back(std::move(*record));
    return records;
}

// Writes atomically, creating the folder; false when it could not (the old file then stays).
template <class Record> bool writeList(const std::filesystem::path& file, const std::vector<Record>& records) {
    try {
        writeFileAtomically(file, json::encode(records));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace aerlo::learningFile
