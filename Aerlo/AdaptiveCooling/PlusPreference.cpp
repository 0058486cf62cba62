/*
 * Gives the planner preference a display title and keeps the choice in the user defaults under one
 * key.
 */
#include "AdaptiveCooling/PlusPreference.h"

#include "Platform/JsonCoding.h"
#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

namespace aerlo {
namespace {
const SettingsKey key{"plusPreference"};
}

std::string title(PlusPreference preference) {
    switch (preference) {
    case PlusPreference::quieter: return "Quieter";
    case PlusPreference::balanced: return "Balanced";
    case PlusPreference::precise: return "Precise";
    }
    // Reached only by a value outside the enumerators, which gets an empty title.
    return {};
}

PlusPreference loadPlusPreference(const UserDefaults& defaults) {
    auto text = defaults.string(key);
    return text ? json::fromRawValue<PlusPreference>(*text).value_or(PlusPreference::balanced)
                : PlusPreference::balanced;
}

void savePlusPreference(UserDefaults& defaults, PlusPreference preference) {
    // Stores the raw text, not the title, so titles can be reworded without losing saved choices.
    defaults.set(key, std::string(json::rawValue(preference)));
}

} // namespace aerlo
