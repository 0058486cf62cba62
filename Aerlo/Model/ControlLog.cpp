#include "Model/ControlLog.h"

#include "Platform/SettingsSetAside.h"
#include "Platform/UserDefaults.h"

namespace aerlo::ControlLog {
namespace {

struct Stored {
    std::vector<Entry> entries;
    bool hasUnreadable = false; // something is stored that does not read as entries
};

Stored readStored(const UserDefaults& defaults) {
    Stored result;
    auto stored = defaults.value(key);
    if (!stored) return result;
    if (!stored->is_array()) {
        result.hasUnreadable = true;
        return result;
    }
    result.entries.reserve(stored->size());
    for (const auto& element : *stored) {
        if (auto entry = json::tryDecode<Entry>(element))
            result.entries.push_back(std::move(*entry));
        else
            result.hasUnreadable = true;
    }
    return result;
}

} // namespace

std::vector<Entry> load(const UserDefaults& defaults) { return readStored(defaults).entries; }

void record(UserDefaults& defaults, const std::string& change, ControlTrigger trigger, Date date) {
    auto [entries, hasUnreadable] = readStored(defaults);
    // What does not read is kept aside before the rewrite drops it; when it cannot be kept, the log stays.
    if (hasUnreadable && !setAsideSettingsValue(defaults, key)) return;
    entries.push_back(Entry{date, change, trigger});
    if (entries.size() > capacity) entries.erase(entries.begin(), entries.end() - capacity);
    json::Json encoded;
    try {
        encoded = json::toJson(entries);
    } catch (const json::EncodingError&) {
        return;
    }
    defaults.set(key, std::move(encoded));
}

} // namespace aerlo::ControlLog
