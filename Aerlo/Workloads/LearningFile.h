#pragma once

#include "Platform/AtomicFile.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"

#include <filesystem>
#include <vector>

namespace aerlo::learningFile {

// A record dated ahead of now was most likely made before the clock was corrected backwards: it is kept (the
// learners use a moment only once it has passed), unless it lies further ahead than any such correction,
// where it would only hold its place in a bounded list for ever.
inline constexpr double futureAllowance = 30 * 86400.0;
inline bool isDatedTooFarAhead(Date date, Date now) { return date.secondsSince(now) > futureAllowance; }

// A stored list of dated records. Every element that decodes and is not dated too far ahead is kept, so one
// bad element costs only itself; a file that is not a list at all is set aside, so the next save does not
// overwrite it unseen. Missing or unreadable: empty.
template <class Record> std::vector<Record> readList(const std::filesystem::path& file, Date now) {
    std::optional<std::string> text;
    try {
        text = readFile(file);
    } catch (const std::exception&) {
        return {};
    }
    if (!text) return {};
    const auto parsed = json::parseOrDiscarded(*text);
    if (!parsed.is_array()) {
        try {
            setAsideCorruptFile(file);
        } catch (const std::exception&) {
        }
        return {};
    }
    std::vector<Record> records;
    records.reserve(parsed.size());
    for (const auto& element : parsed)
        if (auto record = json::tryDecode<Record>(element); record && !isDatedTooFarAhead(record->date, now))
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
