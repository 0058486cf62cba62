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
#include <iomanip>
#include <ostream>
#include <set>
#include <streambuf>
#include <system_error>
#include <vector>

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
// The text of no settings, "{}"; each member adds its own and a separator.
constexpr std::size_t emptyTextLength = 2;

// What a member's text is gathered in: its value's lines one level deeper, as dump(2) writes a member, and
// nothing past `limit` (the output then fails and the rest of the value is only walked), so a value whose
// indented text would run to many times its compact one is never written out whole.
class MemberBuffer : public std::streambuf {
public:
    MemberBuffer(std::string start, std::size_t limit) : text_(std::move(start)), limit_(limit) {}
    bool full() const { return full_; }
    std::string take() { return std::move(text_); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        return xsputn(&character, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* characters, std::streamsize count) override {
        for (std::streamsize i = 0; i < count; ++i) {
            text_ += characters[i];
            if (characters[i] == '\n') text_ += "  ";
            if (text_.size() > limit_) {
                full_ = true;
                return i;
            }
        }
        return count;
    }

private:
    std::string text_;
    std::size_t limit_;
    bool full_ = false;
};

// A member of the settings object as dump(2) writes it: two spaces in, its value's lines one level deeper; on one
// line when that is longer than `limit` (a compact file read back must not be written many times its size), or
// when the value is not UTF-8 (written with its bad bytes replaced, so it cannot stop every later save).
std::string memberText(const std::string& key, const json::Json& value, std::size_t limit) {
    constexpr auto replace = json::Json::error_handler_t::replace;
    const std::string start = "  " + json::Json(key).dump(-1, ' ', false, replace) + ": ";
    MemberBuffer buffer(start, limit);
    std::ostream out(&buffer);
    try {
        // Text values carry their line breaks escaped: every break in the dump is the layout's own.
        out << std::setw(2) << value;
        if (!buffer.full()) return buffer.take();
    } catch (const json::Json::type_error&) {
    }
    return start + value.dump(-1, ' ', false, replace);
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

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)), textLength_(emptyTextLength) { load(); }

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
    for (const auto& [key, value] : values_.items()) putPiece(key, value);
    // Only the values left out are lost, for every reason at once: the file as it was is kept aside once and
    // said to be trimmed once, of each key, and the rest is written back without them.
    LeftOutKeys leftOut;
    std::string why;
    if (textLength_ > maxFileBytes) {
        leaveOutPastBound(leftOut);
        why = "too large";
    }
    if (!tooDeep.empty()) {
        for (const auto& key : tooDeep) leftOut.add(key);
        why += why.empty() ? "nested too deep" : " and nested too deep";
    }
    if (!why.empty()) trimmedOf(std::move(leftOut), why);
    // A file read past its bound that fits once rewritten is written back whole.
    if (!why.empty() || text->size() > maxFileBytes) persist();
}

void UserDefaults::putPiece(const std::string& key, const json::Json& value) {
    erasePiece(key);
    // Indented while the file stays within its bound that way: the indented text of a value nested deep can be
    // many times the compact text it was read from.
    const std::size_t room = maxFileBytes > textLength_ + 2 ? maxFileBytes - textLength_ - 2 : 0;
    auto& piece = pieces_[key] = memberText(key, value, room);
    textLength_ += piece.size() + 2;
}

void UserDefaults::erasePiece(const std::string& key) {
    const auto piece = pieces_.find(key);
    if (piece == pieces_.end()) return;
    textLength_ -= piece->second.size() + 2;
    pieces_.erase(piece);
}

void UserDefaults::leaveOutPastBound(LeftOutKeys& leftOut) {
    // Left out in this order, the largest first within each: values past their own bound, then the keys the app
    // does not know, then its own, until the rest fit with room to spare, so the app's writes that follow keep
    // the file within its bound and it is not set aside again at the next start.
    struct Candidate {
        int rank; // 0: past its own bound, 1: a key the app does not know, 2: one of its own
        std::size_t size;
        std::string key;
    };
    std::vector<Candidate> candidates;
    for (const auto& [key, piece] : pieces_) {
        const int rank = piece.size() > maxValueBytes ? 0 : isDeclaredSettingsKey(key) ? 2 : 1;
        candidates.push_back({rank, piece.size(), key});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.size > b.size;
    });
    for (const auto& [rank, size, key] : candidates) {
        if (rank > 0 && textLength_ <= keptFileBytes) break;
        values_.erase(key);
        erasePiece(key);
        leftOut.add(key);
    }
}

void UserDefaults::trimmedOf(LeftOutKeys leftOut, std::string_view why) {
    setAside_ = keepTrimmedFileAside(file_, why, leftOut);
    leftOut_ = std::move(leftOut);
}

std::string UserDefaults::text() const {
    if (pieces_.empty()) return "{}";
    std::string text;
    text.reserve(textLength_);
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
    // What is written is read back by the same bound, so no start loses what this one kept.
    if (textLength_ > maxFileBytes) {
        LeftOutKeys leftOut;
        leaveOutPastBound(leftOut);
        trimmedOf(std::move(leftOut), "too large");
    }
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

std::unique_lock<std::mutex> UserDefaults::holdWrites() { return std::unique_lock(writing_); }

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
    putPiece(key, value);
    values_[key] = std::move(value);
    persist();
}

void UserDefaults::saveAgainIfFailed() {
    std::lock_guard lock(mutex_);
    if (lastWriteError_) persist();
}

void UserDefaults::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    erasePiece(key);
    if (values_.erase(key) > 0) persist();
}

void UserDefaults::removeAll() {
    // No background write lands after the file is gone.
    std::lock_guard writing(writing_);
    std::lock_guard lock(mutex_);
    values_ = json::Json::object();
    pieces_.clear();
    textLength_ = emptyTextLength;
    unsaved_ = false;
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

std::optional<LeftOutKeys> UserDefaults::leftOutKeys() const {
    std::lock_guard lock(mutex_);
    return leftOut_;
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
