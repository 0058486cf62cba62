#include "Model/ControlLog.h"

#include "Platform/UserDefaults.h"

namespace aerlo::ControlLog {

std::vector<Entry> load(const UserDefaults& defaults) {
    std::vector<Entry> entries;
    auto stored = defaults.value(key);
    if (!stored || !stored->is_array()) return entries;
    entries.reserve(stored->size());
    for (const auto& element : *stored)
        if (auto entry = json::tryDecode<Entry>(element)) entries.push_back(std::move(*entry));
    return entries;
}

void record(UserDefaults& defaults, const std::string& change, ControlTrigger trigger, Date date) {
    auto entries = load(defaults);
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
