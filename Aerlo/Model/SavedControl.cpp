/*
 * Stores the per-fan speeds as one settings object and reads them back: saving writes each fan id
 * as decimal text, and loading parses that text into an id again.
 */
#include "Model/SavedControl.h"

#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <charconv>
#include <optional>
#include <string>

namespace aerlo {
namespace {

const SettingsKey manualSpeedsKey{"manualSpeeds"};

// from_chars takes a leading minus but no plus, so one plus is dropped first. The whole text must
// be used up: "+2" gives 2, while "2a", "+" and a number too large for int give none.
std::optional<int> fanId(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::map<int, double> SavedControl::loadManualSpeeds(const UserDefaults& defaults) {
    std::map<int, double> speeds;
    auto stored = defaults.value(manualSpeedsKey);
    if (!stored || !stored->is_object()) return speeds;
    for (const auto& [key, value] : stored->items()) {
        if (!value.is_number()) return {};
        if (auto id = fanId(key)) speeds[*id] = value.get<double>();
    }
    return speeds;
}

void SavedControl::saveManualSpeeds(UserDefaults& defaults) const {
    json::Json object = json::Json::object();
    for (const auto& [id, rpm] : manualSpeeds) object[std::to_string(id)] = rpm;
    defaults.set(manualSpeedsKey, std::move(object));
}

} // namespace aerlo
