#pragma once

#include <array>
#include <string>
#include <utility>

namespace aerlo {

class UserDefaults;

// How the correction planner weighs quiet against precise holding. Stored as its text under "plusPreference".
enum class PlusPreference { quieter, balanced, precise };

constexpr std::array<std::pair<PlusPreference, const char*>, 3> rawValues(PlusPreference) {
    return {{{PlusPreference::quieter, "quieter"},
             {PlusPreference::balanced, "balanced"},
             {PlusPreference::precise, "precise"}}};
}

// "Quieter", "Balanced", "Precise".
std::string title(PlusPreference preference);

// Balanced when nothing or an unknown text is stored.
PlusPreference loadPlusPreference(const UserDefaults& defaults);
void savePlusPreference(UserDefaults& defaults, PlusPreference preference);

} // namespace aerlo
