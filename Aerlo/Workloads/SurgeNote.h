#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"

#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// One sustained jump of system power, as "surges.json" stores it: what ran, the power before, every 5 s of
// the first 90 s and each of the 16 minutes after the 20-s mark, how long it stayed high, and temperatures and
// fans minute by minute. While the jump is followed, a provisional copy (a clue, with `checkpoint`) is handed
// out 20, 45 and 90 s after it.
struct SurgeNote {
    struct Process {
        std::string name;
        double cores = 0;
        bool operator==(const Process&) const = default;
        template <class C> friend void describe(C& c, Process& v) {
            c("name", v.name);
            c("cores", v.cores);
        }
    };
    struct Temperature {
        int source = 0; // TemperatureSource index
        double atJump = 0;
        std::vector<double> minutes;
        bool operator==(const Temperature&) const = default;
        template <class C> friend void describe(C& c, Temperature& v) {
            c("source", v.source);
            c("atJump", v.atJump);
            c("minutes", v.minutes);
        }
    };

    Date date;
    std::vector<Process> startProcesses;
    std::vector<Process> processes;
    std::optional<std::string> frontmost;
    std::optional<std::string> activity;
    int hour = 0;
    int weekday = 1;
    bool pluggedIn = false;
    bool externalDisplay = false;
    double before = 0;
    double sustainedBefore = 0;
    std::vector<double> early;
    std::vector<double> minutes;
    double lasted = 0;
    std::optional<std::vector<Temperature>> temperatures;
    std::optional<double> fanAtJump;
    std::optional<std::vector<double>> fanMinutes;
    std::optional<std::vector<double>> aerloMinutes;
    std::optional<bool> censored; // only ever true
    std::optional<double> checkpoint;
    std::optional<double> predicted15;
    std::optional<Date> predictedBy;

    // The early readings known `seconds` after the jump.
    std::vector<double> earlyUntil(double seconds) const;

    bool operator==(const SurgeNote&) const = default;
    template <class C> friend void describe(C& c, SurgeNote& v) {
        c("date", v.date);
        c("startProcesses", v.startProcesses);
        c("processes", v.processes);
        c("frontmost", v.frontmost);
        c("activity", v.activity);
        c("hour", v.hour);
        c("weekday", v.weekday);
        c("pluggedIn", v.pluggedIn);
        c("externalDisplay", v.externalDisplay);
        c("before", v.before);
        c("sustainedBefore", v.sustainedBefore);
        c("early", v.early);
        c("minutes", v.minutes);
        c("lasted", v.lasted);
        c("temperatures", v.temperatures);
        c("fanAtJump", v.fanAtJump);
        c("fanMinutes", v.fanMinutes);
        c("aerloMinutes", v.aerloMinutes);
        c("censored", v.censored);
        c("checkpoint", v.checkpoint);
        c("predicted15", v.predicted15);
        c("predictedBy", v.predictedBy);
    }
};

} // namespace aerlo
