#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"

#include <map>
#include <optional>
#include <string>

namespace aerlo {

// Learned power of each activity, overall and per usage setting.
struct WorkloadPredictor {
    // One activity as stored under "workloads".
    struct Entry {
        struct Stats {
            double power = 0; // smoothed mean W in the minute after the activity starts
            double error = 0; // smoothed miss of the prediction made at the start, W
            int count = 0;
            std::optional<double> stayError; // miss of predicting that nothing changes, W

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
};

} // namespace aerlo
