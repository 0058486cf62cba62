#include "Platform/UserDefaults.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/SerialQueue.h"
#include "Platform/SettingsKey.h"
#include "Platform/SettingsSetAside.h"
#include "Platform/StoredFile.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <system_error>

namespace aerlo {

namespace {

// Several times what the app stores (the control log, workloads and records: well under 1 MiB), and small
// enough that its last save does not hold the quit.
constexpr std::size_t maxFileBytes = 4 << 20;
// A larger file is still read up to this size, and its settings kept where each is within `maxValueBytes` (several
// times the largest real one) and together within the file's bound; the rest are dropped, the file copied aside.
constexpr std::size_t maxSalvagedFileBytes = 16 << 20;
constexpr std::size_t maxValueBytes = 1 << 20;
// What a file past its bound is cut to: room for the app's writes that follow, as much as a value may take.
constexpr std::size_t keptFileBytes = maxFileBytes - maxValueBytes;
// The keys left out that the set-aside note names.
constexpr std::size_t namedKeys = 5;

// A member of the settings object as dump(2) writes it: two spaces in, its value's lines one level deeper. A
// value that is not UTF-8 is written with its bad bytes replaced, so it cannot stop every later save.
std::string memberText(const std::string& key, const json::Json& value) {
    constexpr auto replace = json::Json::error_handler_t::replace;
    std::string text = "  " + json::Json(key).dump(-1, ' ', false, replace) + ": ";
    // Text values carry their line breaks escaped: every break in the dump is the layout's own.
    for (const char c : value.dump(2, ' ', false, replace)) {
        text += c;
        if (c == '\n') text += "  ";
    }
    return text;
}

// The settings object of text that parseOrDiscarded refused, leaving out the top-level values nested deeper
// than json::maxNesting (their keys go into `tooDeep`): the parser keeps its own stack, so deep text costs no
// recursion while nothing deep is kept. Discarded when it is not an object even so.
json::Json settingsLeavingOutDeepValues(std::string_view text, std::set<std::string>& tooDeep) {
    std::string topKey;
    const auto keep = [&](int depth, json::Json::parse_event_t event, json::Json& parsed) {
        if (event == json::Json::parse_event_t::key && depth == 1 && parsed.is_string())
            topKey = parsed.get<std::string>();
        const bool opens =
            event == json::Json::parse_event_t::object_start || event == json::Json::parse_event_t::array_start;
        if (!opens || depth < json::maxNesting) return true;
        tooDeep.insert(topKey);
        return false;
    };
    json::Json parsed = json::Json::parse(text, keep, /*allow_exceptions=*/false);
    if (!parsed.is_object() || tooDeep.empty()) return json::Json(json::Json::value_t::discarded);
    for (const auto& key : tooDeep) parsed.erase(key);
    return parsed;
}

} // namespace

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) { load(); }

UserDefaults::~UserDefaults() {
    // The queue runs what was submitted before it ends.
    writer_.reset();
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(Paths::defaultsFile());
    return defaults;
}

void UserDefaults::load() {
    const auto text = readStoredFile(file_, maxSalvagedFileBytes, &setAside_);
    if (!text) return;
    std::set<std::string> tooDeep;
    auto parsed = json::parseOrDiscarded(*text);
    if (parsed.is_discarded()) parsed = settingsLeavingOutDeepValues(*text, tooDeep);
    if (!parsed.is_object()) {
        setAside_ = setAsideStoredFile(file_, "not a settings object");
        return;
    }
    values_ = std::move(parsed);
    for (const auto& [key, value] : values_.items()) pieces_[key] = memberText(key, value);
    if (text->size() > maxFileBytes) {
        keepWithinBound();
        return;
    }
    if (tooDeep.empty()) return;
    // Only those values are lost: the file as it was is kept aside, and the rest is written back without them.
    std::string keys;
    for (const auto& key : tooDeep) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    setAside_ = setAsideStoredFile(file_, "nested too deep: " + keys, /*keepingFile=*/true);
    persist();
}

void UserDefaults::keepWithinBound() {
    // Left out in this order, the largest first within each: values past their own bound, then the keys the app
    // does not know, then its own, until the rest fit with room to spare, so the app's writes that follow keep
    // the file within its bound and it is not set aside again at the next start.
    struct Candidate {
        int rank; // 0: past its own bound, 1: a key the app does not know, 2: one of its own
        std::size_t size;
        std::string key;
    };
    std::vector<Candidate> candidates;
    std::size_t total = 0;
    for (const auto& [key, piece] : pieces_) {
        const int rank = piece.size() > maxValueBytes ? 0 : isDeclaredSettingsKey(key) ? 2 : 1;
        candidates.push_back({rank, piece.size(), key});
        total += piece.size() + 2;
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.size > b.size;
    });
    std::string named;
    std::size_t dropped = 0;
    for (const auto& [rank, size, key] : candidates) {
        if (rank > 0 && total <= keptFileBytes) break;
        total -= size + 2;
        values_.erase(key);
        pieces_.erase(key);
        // The note names a few: it goes into the control log.
        if (++dropped <= namedKeys)
            named += (named.empty() ? "" : ", ") +
                     json::Json(key).dump(-1, ' ', false, json::Json::error_handler_t::replace).substr(0, 80);
    }
    if (dropped > namedKeys) named += " and " + std::to_string(dropped - namedKeys) + " more";
    setAside_ = setAsideStoredFile(file_, "too large; left out: " + named, /*keepingFile=*/true);
    persist();
}

std::string UserDefaults::text() const {
    if (pieces_.empty()) return "{}";
    std::size_t size = 4;
    for (const auto& [key, piece] : pieces_) size += piece.size() + 2;
    std::string text;
    text.reserve(size);
    text += "{\n";
    for (const auto& [key, piece] : pieces_) {
        if (text.size() > 2) text += ",\n";
        text += piece;
    }
    text += "\n}";
    return text;
}

void UserDefaults::write(const std::string& text) {
    try {
        saveStoredFile(file_, text);
        lastWriteError_.reset();
    } catch (const std::exception& error) {
        // Said once per run of failures: the app tries again every few seconds.
        if (!lastWriteError_) std::fprintf(stderr, "Could not save settings: %s\n", error.what());
        lastWriteError_ = error.what();
    }
}

void UserDefaults::persist() {
    unsaved_ = true;
    if (!writer_) {
        unsaved_ = false;
        write(text());
        return;
    }
    if (writeQueued_) return; // the queued write takes this assignment too
    writeQueued_ = true;
    writer_->submit([this] { writeQueued(); });
}

void UserDefaults::writeQueued() {
    std::lock_guard writing(writing_);
    std::string contents;
    {
        std::lock_guard lock(mutex_);
        writeQueued_ = false;
        if (!unsaved_) return;
        unsaved_ = false;
        contents = text();
    }
    // On disk while only this thread waits; the failure, if any, is kept under the lock.
    std::optional<std::string> failure;
    try {
        saveStoredFile(file_, contents);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    std::lock_guard lock(mutex_);
    if (failure && !lastWriteError_) std::fprintf(stderr, "Could not save settings: %s\n", failure->c_str());
    lastWriteError_ = failure;
}

void UserDefaults::writeInBackground() {
    std::lock_guard lock(mutex_);
    if (!writer_) writer_ = std::make_unique<SerialQueue>("aerlo.settings.writer");
}

void UserDefaults::flush() {
    if (writer_) writer_->sync([] {});
}

bool UserDefaults::contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

std::optional<json::Json> UserDefaults::value(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

std::optional<bool> UserDefaults::boolean(const std::string& key) const {
    auto stored = value(key);
    if (!stored || !stored->is_boolean()) return std::nullopt;
    return stored->get<bool>();
}

std::optional<double> UserDefaults::real(const std::string& key) const {
    auto stored = value(key);
    if (!stored || !stored->is_number()) return std::nullopt;
    return stored->get<double>();
}

std::optional<long long> UserDefaults::integer(const std::string& key) const {
    auto stored = value(key);
    if (!stored) return std::nullopt;
    long long result = 0;
    try {
        json::fromJson(*stored, result);
    } catch (const json::DecodingError&) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> UserDefaults::string(const std::string& key) const {
    auto stored = value(key);
    if (!stored || !stored->is_string()) return std::nullopt;
    return stored->get<std::string>();
}

void UserDefaults::keepUndecodable(const std::string& key) const {
    {
        std::lock_guard lock(mutex_);
        if (!keptAside_.insert(key).second) return;
    }
    if (setAsideSettingsValue(*this, key)) return;
    std::lock_guard lock(mutex_);
    keptAside_.erase(key); // try again next time
}

void UserDefaults::set(const std::string& key, json::Json value) {
    std::lock_guard lock(mutex_);
    // The same value again (the passes set some on every round) changes nothing on disk: no write is queued.
    const auto held = values_.find(key);
    if (held != values_.end() && *held == value && held->type() == value.type() && !keptAside_.contains(key)) return;
    keptAside_.erase(key);
    pieces_[key] = memberText(key, value);
    values_[key] = std::move(value);
    persist();
}

void UserDefaults::saveAgainIfFailed() {
    std::lock_guard lock(mutex_);
    if (lastWriteError_) persist();
}

void UserDefaults::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    pieces_.erase(key);
    if (values_.erase(key) > 0) persist();
}

void UserDefaults::removeAll() {
    // No background write lands after the file is gone.
    std::lock_guard writing(writing_);
    std::lock_guard lock(mutex_);
    values_ = json::Json::object();
    pieces_.clear();
    unsaved_ = false;
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

std::optional<std::filesystem::path> UserDefaults::setAsidePath() const {
    std::lock_guard lock(mutex_);
    return setAside_;
}

std::optional<std::string> UserDefaults::lastWriteError() const {
    std::lock_guard lock(mutex_);
    return lastWriteError_;
}

} // namespace aerlo
