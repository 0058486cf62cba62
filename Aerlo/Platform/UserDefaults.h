#pragma once

#include "Platform/JsonCoding.h"
#include "Platform/StoredFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace aerlo {

class SerialQueue;

// One settings domain kept as a JSON object in one file, a key per setting. Every assignment rewrites the
// file atomically, so a crash never loses more than the assignment in flight and never leaves a torn file.
// A file that does not parse is moved aside (kept, not deleted) and the domain starts empty. The file is kept
// within what a save can write in a moment (4 MiB), on disk as read back: each value is written indented as
// dump(2) writes it while the file fits that way, on one line past that. One past that bound however it is
// written keeps the settings that fit, each within its own bound and all within 3 MiB (room for the app's
// writes), left out in this order: values past their own bound, keys the app does not know (not declared as a
// SettingsKey), its own, the largest first in each; the file as it was is copied aside once, however often the
// same file comes back (one past 16 MiB is moved aside whole). Each value's text is kept encoded, so an
// assignment encodes only its own value and a save only joins the pieces; after `writeInBackground` the saves
// run on a thread of their own, those asked for while one runs folded into the next, so no save holds the caller.
//
// Typed reads give none both when the key is absent and when it holds another type; `contains` tells the
// two apart for callers that read a legacy key only when the new one is absent.
class UserDefaults {
public:
    explicit UserDefaults(std::filesystem::path file);
    // Writes what is still unsaved.
    ~UserDefaults();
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
    // longer decodes is copied aside once (setAsideSettingsValue: not again at a later start while that copy is
    // there) so the save that replaces it loses nothing.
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

    // From now on saves run on a thread of their own (the app's domain); until then each assignment writes at once.
    void writeInBackground();
    // Waits until every assignment made so far is written (or its write failed).
    void flush();
    // For tests: no background write starts while the lock returned is held, so the assignments made meanwhile
    // fold into one write, whatever the writer's timing. Let it go before flush or removeAll.
    [[nodiscard]] std::unique_lock<std::mutex> holdWrites();

    const std::filesystem::path& file() const { return file_; }
    // Where a corrupt file was set aside at load, if it was, or where a file trimmed of some keys is kept as it was
    // (a copy kept at an earlier start when the same file came back).
    std::optional<std::filesystem::path> setAsidePath() const;
    // The keys the file was trimmed of (past its bound, nested too deep, or both); none when nothing was left out
    // or the file was set aside whole. Set also when the file as it was could not be kept aside.
    std::optional<LeftOutKeys> leftOutKeys() const;
    // The last write failure; the value stays in memory and the next write tries again.
    std::optional<std::string> lastWriteError() const;
    // Writes the domain again when the last write failed, so a change made while the disk was full or
    // read-only is kept once it can be; the app calls it on its own beat.
    void saveAgainIfFailed();

private:
    void load();
    // Called with mutex_ held: writes now, or asks the background writer to.
    void persist();
    // The file's text from the encoded pieces, as json's dump(2) writes the whole object.
    std::string text() const;
    // Encodes `value` as the piece of `key`, within what is left of the file's bound when it can be.
    void putPiece(const std::string& key, const json::Json& value);
    void erasePiece(const std::string& key);
    void write(const std::string& text);
    void writeQueued();
    void keepUndecodable(const std::string& key) const;
    // With the text past the file's bound: leaves out values until the rest fit with room to spare, adding
    // their keys to `leftOut`.
    void leaveOutPastBound(LeftOutKeys& leftOut);
    // Keeps the file as it was aside and notes the keys it was trimmed of.
    void trimmedOf(LeftOutKeys leftOut, std::string_view why);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    json::Json values_ = json::Json::object();
    std::map<std::string, std::string> pieces_; // key → its member's text, as in the file
    std::size_t textLength_;                     // the length of text()
    bool unsaved_ = false;                      // an assignment not yet handed to a write
    bool writeQueued_ = false;
    std::mutex writing_; // held by a background write from taking the text until it is on disk; taken first
    std::unique_ptr<SerialQueue> writer_;
    std::optional<std::filesystem::path> setAside_;
    std::optional<LeftOutKeys> leftOut_;
    std::optional<std::string> lastWriteError_;
    mutable std::set<std::string> keptAside_; // keys whose undecodable value has been copied aside
};

} // namespace aerlo
