#include "Platform/UserDefaults.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/SettingsSetAside.h"
#include "Platform/StoredFile.h"

#include <cstdio>
#include <system_error>

namespace aerlo {

namespace {

// Far above what the app stores (the control log, workloads and records: well under 1 MiB).
constexpr std::size_t maxFileBytes = 16 << 20;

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

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(Paths::defaultsFile());
    return defaults;
}

void UserDefaults::load() {
    const auto text = readStoredFile(file_, maxFileBytes, &setAside_);
    if (!text) return;
    std::set<std::string> tooDeep;
    auto parsed = json::parseOrDiscarded(*text);
    if (parsed.is_discarded()) parsed = settingsLeavingOutDeepValues(*text, tooDeep);
    if (!parsed.is_object()) {
        setAside_ = setAsideStoredFile(file_, "not a settings object");
        return;
    }
    values_ = std::move(parsed);
    if (tooDeep.empty()) return;
    // Only those values are lost: the file as it was is kept aside, and the rest is written back without them.
    std::string keys;
    for (const auto& key : tooDeep) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    setAside_ = setAsideStoredFile(file_, "nested too deep: " + keys, /*keepingFile=*/true);
    persist();
}

void UserDefaults::persist() {
    try {
        // A value that is not UTF-8 is written with its bad bytes replaced, so it cannot stop every later save.
        saveStoredFile(file_, values_.dump(2, ' ', false, json::Json::error_handler_t::replace));
        lastWriteError_.reset();
    } catch (const std::exception& error) {
        // Said once per run of failures: the app tries again every few seconds.
        if (!lastWriteError_) std::fprintf(stderr, "Could not save settings: %s\n", error.what());
        lastWriteError_ = error.what();
    }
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
    keptAside_.erase(key);
    values_[key] = std::move(value);
    persist();
}

void UserDefaults::saveAgainIfFailed() {
    std::lock_guard lock(mutex_);
    if (lastWriteError_) persist();
}

void UserDefaults::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) persist();
}

void UserDefaults::removeAll() {
    std::lock_guard lock(mutex_);
    values_ = json::Json::object();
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
