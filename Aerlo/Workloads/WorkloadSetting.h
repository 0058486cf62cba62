#pragma once

#include "Platform/Clock.h"

#include <string>

namespace aerlo {

class PowerSource;
class DisplayList;

// The usage context of a moment, by which workload statistics are filed.
struct WorkloadSetting {
    // Stored as its integer index.
    enum class TimeOfDay { night, morning, afternoon, evening };

    TimeOfDay timeOfDay = TimeOfDay::night;
    bool weekend = false;
    bool pluggedIn = false;
    bool externalDisplay = false;

    bool operator==(const WorkloadSetting&) const = default;

    static TimeOfDay timeOfDayForHour(int hour);

    // This moment in the local time zone. Plugged in unless the power source says otherwise (so a desktop
    // without power-supply information counts as on mains); an external display only when the display list
    // answers and names a display that is not built in.
    static WorkloadSetting current(const PowerSource& power, const DisplayList& displays, Date now = Date::now());

    // The text statistics are filed under: time of day, "w" on a weekend, "p" or "b", "d" with a display.
    std::string key() const;

    template <class C> friend void describe(C& c, WorkloadSetting& s) {
        c("timeOfDay", s.timeOfDay);
        c("weekend", s.weekend);
        c("pluggedIn", s.pluggedIn);
        c("externalDisplay", s.externalDisplay);
    }
};

constexpr int indexCount(WorkloadSetting::TimeOfDay) { return 4; }

} // namespace aerlo
