#pragma once

#include "Platform/Calendar.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"

#include <map>
#include <optional>
#include <vector>

namespace aerlo {

class UserDefaults;
struct TopSpeedHistory;

// One fan's top speed compared over time: a tiring fan reaches a lower top speed than it used to.
struct FanTopSpeed {
    int fan = 0;
    double baseline = 0; // median daily top speed of the fan's first days
    double latest = 0;   // median daily top speed of its last days
    std::optional<double> change; // latest / baseline − 1, once the history is long enough
    int days = 0;
    Date since;
    Date lastSeen;

    int id() const { return fan; }
    bool operator==(const FanTopSpeed&) const = default;

    // None when the fan has no recorded days.
    static std::optional<FanTopSpeed> make(int fan, const TopSpeedHistory& history);
};

// The highest steady top speed of each fan for each local calendar day, the newest 180 days per fan.
// Stored under "topSpeedHistory".
struct TopSpeedHistory {
    struct Day {
        Date day; // start of the day in the user's calendar
        double rpm = 0;
        bool operator==(const Day&) const = default;
        template <class C> friend void describe(C& c, Day& v) {
            c("day", v.day);
            c("rpm", v.rpm);
        }
    };

    static constexpr size_t dayLimit = 180;

    std::map<int, std::vector<Day>> fans; // oldest day first

    // Raises the day's top speed of `fan` or starts a new day; true when the history changed. Speeds that
    // are not positive and days before the fan's last recorded day (a clock change) are ignored.
    bool record(int fan, double rpm, Date date, const Calendar& calendar);
    // One summary per fan with recorded days, in fan order.
    std::vector<FanTopSpeed> topSpeeds() const;
    static double median(std::vector<double> values);

    // The stored history, or an empty one when missing or unreadable.
    static TopSpeedHistory load(UserDefaults& defaults);
    static TopSpeedHistory load();
    // A history that cannot be encoded leaves the stored one in place; a stored one that no longer reads is
    // copied aside before it is replaced.
    static void save(const TopSpeedHistory& history, UserDefaults& defaults);
    static void save(const TopSpeedHistory& history);

    bool operator==(const TopSpeedHistory&) const = default;

    // Fan indexes are written as decimal text, the member names of "fans".
    friend void encode(json::Writer& w, const TopSpeedHistory& history);
    friend void decode(const json::Reader& r, TopSpeedHistory& history);
};

} // namespace aerlo
