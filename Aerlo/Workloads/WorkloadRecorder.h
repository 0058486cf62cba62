#pragma once

#include "Platform/Clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// What was going on when the activity changed (or every 180 s otherwise).
struct WorkloadFeatures {
    std::string activity;      // the activity key
    std::string second;        // the next busy group (≥ 0.5 cores) that is not the activity's app; "none"
    double hour = 0;           // 0…23, local
    double weekday = 0;        // 1…7, 1 is Sunday
    double pluggedIn = 0;      // 1 or 0
    double display = 0;        // 1 with an external display, else 0
    double recentPower = 0;    // mean W of the last 60 s
    double sustainedPower = 0; // mean W of the last 600 s
    double cores = 0;          // of the busiest group
    double sinceStart = 0;     // s since the activity began, at most 1800
    double tableForecast = 0;  // W the activity table expects, else `recentPower`

    bool operator==(const WorkloadFeatures&) const = default;
    template <class C> friend void describe(C& c, WorkloadFeatures& v) {
        c("activity", v.activity);
        c("second", v.second);
        c("hour", v.hour);
        c("weekday", v.weekday);
        c("pluggedIn", v.pluggedIn);
        c("display", v.display);
        c("recentPower", v.recentPower);
        c("sustainedPower", v.sustainedPower);
        c("cores", v.cores);
        c("sinceStart", v.sinceStart);
        c("tableForecast", v.tableForecast);
    }
};

// A note with the mean power of the minute that followed it.
struct WorkloadSample {
    WorkloadFeatures features;
    double next = 0; // W
    Date date;       // when the minute was complete

    bool operator==(const WorkloadSample&) const = default;
    template <class C> friend void describe(C& c, WorkloadSample& v) {
        c("features", v.features);
        c("next", v.next);
        c("date", v.date);
    }
};

// The long-term record of workload anticipation, stored in "samples.json". Times are system uptime in s.
// A value owned by the sensor reader and used on its queue.
struct WorkloadRecorder {
    struct Pending {
        WorkloadFeatures features;
        double start = 0;
        double sum = 0;
        int count = 0;
    };
    struct Reading {
        double time = 0;
        double watts = 0;
    };

    static constexpr std::size_t maximumSamples = 6000;

    std::vector<WorkloadSample> samples; // oldest first
    int added = 0;                       // samples completed since the recorder was made
    std::vector<Pending> pending;
    std::vector<Reading> power;          // valid power of the last 600 s
    std::optional<double> lastNote;
    int days = 0;                        // calendar days on which samples were completed

    // The newest 6000 of `stored`, with their days counted and nothing pending.
    static WorkloadRecorder restore(std::vector<WorkloadSample> stored);
    // Distinct local calendar days among the samples' dates.
    static int countDays(const std::vector<WorkloadSample>& samples);

    // Starts a note unless one was made less than 180 s ago (`force` starts it anyway); whether it did.
    bool note(const WorkloadFeatures& features, bool force, double now);
    // One pass's power (W; none, non-finite or outside 0…500 is ignored); completes notes whose minute is over.
    void record(std::optional<double> watts, Date date, double now);

    // Mean W of the readings since `now - seconds` (all readings without a span); 0 when none.
    double meanPower(double now, std::optional<double> seconds = std::nullopt) const;

    // "samples.json" in `folder`, oldest first. Reading keeps every sample that decodes and is not dated after
    // `now`; a file that is not a list at all is set aside so the next save does not overwrite it unseen.
    static std::vector<WorkloadSample> read(const std::filesystem::path& folder, Date now);
    // Writes atomically, creating the folder; false when it could not.
    static bool save(const std::filesystem::path& folder, const std::vector<WorkloadSample>& samples);
};

} // namespace aerlo
