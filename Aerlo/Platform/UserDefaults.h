#pragma once

#include "Platform/JsonCoding.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace aerlo {

// One settings domain kept as a JSON object in one file, a key per setting. Every assignment rewrites the
// file atomically, so a crash never loses more than the assignment in flight and never leaves a torn file.
// A file that does not parse is moved aside (kept, not deleted) and the domain starts empty.
//
// Typed reads give none both when the key is absent and when it holds another type; `contains` tells the
// two apart for callers that read a legacy key only when the new one is absent.
class UserDefaults {
public:
    explicit UserDefaults(std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The app's own domain at Paths::defaultsFile().
    static UserDefaults& standard();

    bool contains(const std::string& key) const;
    std::optional<json::Json> value(const std::string& key) const;
    std::optional<bool> boolean(const std::string& key) const;
    std::optional<double> real(const std::string& key) const;
    std::optional<long long> integer(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;

    // A record stored under `key`; none when absent or when it no longer decodes. A stored value that no
    // longer decodes is copied aside (once, until the key is assigned again) so the save that replaces it
    // loses nothing.
    template <class T> std::optional<T> record(const std::string& key) const {
        auto stored = value(key);
        if (!stored) return std::nullopt;
        auto decoded = json::tryDecode<T>(*stored);
        if (!decoded) keepUndecodable(key);
        return decoded;
    }

    void set(const std::string& key, json::Json value);
    template <class T> void setRecord(const std::string& key, const T& record) { set(key, json::toJson(record)); }
    // Stores the record unless it cannot be encoded (a number that is not finite); the stored value then stays.
    template <class T> bool setRecordIfEncodable(const std::string& key, const T& record) {
        json::Json encoded;
        try {
            encoded = json::toJson(record);
        } catch (const json::EncodingError&) {
            return false;
        }
        set(key, std::move(encoded));
        return true;
    }
    void remove(const std::string& key);
    // Drops every key of the domain and its file.
    void removeAll();

    const std::filesystem::path& file() const { return file_; }
    // Where a corrupt file was set aside at load, if it was.
    std::optional<std::filesystem::path> setAsidePath() const;
    // The last write failure; the value stays in memory and the next write tries again.
    std::optional<std::string> lastWriteError() const;
    // Writes the domain again when the last write failed, so a change made while the disk was full or
    // read-only is kept once it can be; the app calls it on its own beat.
    void saveAgainIfFailed();

private:
    void load();
    void persist();
    void keepUndecodable(const std::string& key) const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    json::Json values_ = json::Json::object();
    std::optional<std::filesystem::path> setAside_;
    std::optional<std::string> lastWriteError_;
    mutable std::set<std::string> keptAside_; // keys whose undecodable value has been copied aside
};

} // namespace aerlo
