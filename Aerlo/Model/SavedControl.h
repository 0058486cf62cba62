#pragma once

#include <map>

namespace aerlo {

class UserDefaults;

// The control to re-apply after start or wake: a Temperature-mode hold, or fixed speeds per fan (RPM as the
// user asked for them, before any limit).
struct SavedControl {
    bool holdsTemperature = false;
    std::map<int, double> manualSpeeds; // fan id → RPM

    bool operator==(const SavedControl&) const = default;

    // "manualSpeeds": fan id as decimal text → RPM. Any value that is not a number empties the map; a key that
    // is not a decimal integer (an optional sign allowed) is skipped.
    static std::map<int, double> loadManualSpeeds(const UserDefaults& defaults);
    void saveManualSpeeds(UserDefaults& defaults) const;
};

} // namespace aerlo
