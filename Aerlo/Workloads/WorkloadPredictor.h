#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Workloads/WorkloadForecast.h"
#include "Workloads/WorkloadSetting.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// Learned power of each activity (an application that is busy or in front), overall and per usage setting:
// the mean power of the minute after the activity starts, and how well that predicted it. Times are system
// uptime in seconds. A value owned by the sensor reader and used on its queue.
struct WorkloadPredictor {
    // One activity as stored under "workloads".
    struct Entry {
        struct Stats {
            double power = 0; // smoothed mean W in the minute after the activity starts
            double error = 0; // smoothed miss of the prediction made at the start, W
            int count = 0;
            std::optional<double> stayError; // miss of predicting that nothing changes, W

            // One completed observation: `value` W followed a start predicted at `predicted` (this power when
            // none) with `stay` W before it. Returns the new power.
            double update(std::optional<double> predicted, std::optional<double> stay, double value);
            // 0…1: enough runs, a small miss against the power, and better than predicting no change.
            double confidence() const;

            bool operator==(const Stats&) const = default;
            template <class C> friend void describe(C& c, Stats& v) {
                c("power", v.power);
                c("error", v.error);
                c("count", v.count);
                c("stayError", v.stayError);
            }
        };

        std::string key;
        Stats all;
        std::map<std::string, Stats> settings; // by WorkloadSetting::key()
        Date lastSeen;

        bool operator==(const Entry&) const = default;
        template <class C> friend void describe(C& c, Entry& v) {
            c("key", v.key);
            c("all", v.all);
            c("settings", v.settings);
            c("lastSeen", v.lastSeen);
        }
    };

    struct Current {
        std::string key;
        double since = 0;
    };
    // The minute after an activity started, collecting power.
    struct Window {
        std::string key;
        std::string setting;
        double start = 0;
        std::optional<double> predicted;
        std::optional<double> before;
        double sum = 0;
        int samples = 0;
    };
    struct Reading {
        double time = 0;
        double watts = 0;
    };

    static constexpr std::size_t maximumEntries = 80;

    std::map<std::string, Entry> entries;
    std::optional<Current> current;
    std::vector<Window> windows;
    std::vector<Reading> recent; // valid power of the last 60 s

    // The stored entries, with nothing going on; a later entry with the same key wins.
    static WorkloadPredictor restore(const std::vector<Entry>& stored);

    // "busy:<group>" while the busiest group uses at least 1.5 cores, else "front:<app>", else none.
    static std::optional<std::string> activityKey(const std::optional<std::pair<std::string, double>>& busiest,
                                                  const std::optional<std::string>& frontmost);
    // The part of a key after its first ":" (empty without one).
    static std::string activityName(const std::string& key);

    // One pass: the activity in force, the setting, the system power (W, none when unread), the date and
    // the uptime.
    void observe(const std::optional<std::string>& key, const WorkloadSetting& setting, std::optional<double> power,
                 Date date, double now);
    // The power expected of an activity in a setting, when the table is sure enough of it.
    std::optional<double> expectedPower(const WorkloadSetting& setting, const std::optional<std::string>& key) const;
    // The expected power as a forecast: full confidence for 120 s after the activity began (`since`), fading to
    // none at 360 s.
    std::optional<WorkloadForecast> forecast(const WorkloadSetting& setting, const std::optional<std::string>& key,
                                             double since, double now) const;
    // The same for the current activity.
    std::optional<WorkloadForecast> forecast(const WorkloadSetting& setting, double now) const;

    // The entries, most recently seen first.
    std::vector<Entry> entriesByLastSeen() const;

private:
    // The statistics to trust for an activity in a setting (before the 0.05 test), and its entry.
    const Entry::Stats* chosenStats(const std::string& settingKey, const std::optional<std::string>& key) const;
    std::optional<double> qualifiedPower(const std::string& settingKey, const std::optional<std::string>& key) const;
    void closeWindows(Date date, double now);
};

} // namespace aerlo
