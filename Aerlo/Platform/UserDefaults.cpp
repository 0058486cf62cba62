#include "Platform/UserDefaults.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/SettingsSetAside.h"

#include <cstdio>
#include <system_error>

namespace aerlo {

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) { load(); }

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(Paths::defaultsFile());
    return defaults;
}

void UserDefaults::load() {
    std::optional<std::string> text;
    try {
        text = readFile(file_);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "Settings unreadable, using defaults: %s\n", error.what());
        return;
    }
    if (!text) return;
    auto parsed = json::parseOrDiscarded(*text);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    setAside_ = setAsideCorruptFile(file_);
    std::fprintf(stderr, "Settings file was corrupt; kept as %s and started on defaults\n", setAside_->c_str());
}

void UserDefaults::persist() {
    try {
        writeFileAtomically(file_, values_.dump(2));
        lastWriteError_.reset();
    } catch (const std::exception& error) {
        lastWriteError_ = error.what();
        std::fprintf(stderr, "Could not save settings: %s\n", error.what());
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
