#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Platform/SettingsKey.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

class UserDefaults;

// What caused a change of fan control. Stored as its text, so the texts are part of the stored log.
enum class ControlTrigger { window, menu, widget, calibration, restore, resume, focus, settings, helper, plus };

constexpr std::array<std::pair<ControlTrigger, const char*>, 10> rawValues(ControlTrigger) {
    return {{{ControlTrigger::window, "window"},
             {ControlTrigger::menu, "menu"},
             {ControlTrigger::widget, "widget"},
             {ControlTrigger::calibration, "calibration"},
             {ControlTrigger::restore, "restore"},
             {ControlTrigger::resume, "resume"},
             {ControlTrigger::focus, "focus"},
             {ControlTrigger::settings, "settings"},
             {ControlTrigger::helper, "helper"},
             {ControlTrigger::plus, "plus"}}};
}

// The app's own history of what happened to fan control and why, kept in the settings under "controlLog"
// (newest 200 entries) and carried whole by the diagnostic report.
namespace ControlLog {

inline const SettingsKey key{"controlLog"};
inline constexpr std::size_t capacity = 200;

struct Entry {
    Date date;
    std::string change;
    ControlTrigger trigger = ControlTrigger::window;

    bool operator==(const Entry&) const = default;

    template <class C> friend void describe(C& c, Entry& e) {
        c("date", e.date);
        c("change", e.change);
        c("trigger", e.trigger);
    }
};

// The stored log, oldest first. Entries that no longer decode (an unknown trigger, say) are skipped so one
// bad entry never costs the rest; a value that is not a list reads as an empty log. The next `record` keeps
// such a stored value aside first (Platform/SettingsSetAside.h), and records nothing when it cannot.
std::vector<Entry> load(const UserDefaults& defaults);

// Appends one entry and keeps the newest `capacity`. Nothing is reported: a log that cannot be encoded
// keeps its previous stored value.
void record(UserDefaults& defaults, const std::string& change, ControlTrigger trigger, Date date = Date::now());

} // namespace ControlLog
} // namespace aerlo
