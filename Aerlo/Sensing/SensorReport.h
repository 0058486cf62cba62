/*
 * Defines the report as nested plain structs, each with a `describe` that hands its fields, with
 * their names, to a coder. Those names are the members of the exported JSON, so renaming one
 * changes the document's format even if the C++ field stays as it is. `learningSection` makes the
 * learning part, `build` takes it in and fills the rest, and `encoded` writes the result. Neither
 * of the first two sets `recentForecasts` or `controlLog`, so a caller adds those before encoding.
 */
#pragma once

// The diagnostic sensor report: what the app finds on this Mac (every readable temperature, fan and power key
// with its role, the keys behind each source and region, the Overall estimate and its profile) and what its
// learners hold, as one JSON document the user exports for support.

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Sensing/CoolingModel.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/OverallEstimate.h"
#include "Sensing/TemperatureSensors.h"
#include "Sensing/ThermalProfile.h"
#include "Workloads/UsageFacts.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// A forward declaration is enough, since `build` only takes a reference.
class SMC;

struct SensorReport {
    // `readKeys` fills this by position, so the order of the first four fields matters: swapping
    // `key` and `type` would still compile.
    struct Key {
        std::string key;
        // The SMC type name, with its padding space where it has one, such as "flt ".
        std::string type;
        // Bytes of the raw value, capped at 32 by `readKeys`.
        int size = 0;
        double value = 0;
        std::optional<std::string> role; // temperature keys only: a source, "info: <label>" or "unknown"

        bool operator==(const Key&) const = default;
        // A friend defined inside the struct is found through the type of its argument, so each
        // nested struct can have its own `describe` without clashes. The non-const reference lets
        // a coder fill the fields as well as read them.
        template <class C> friend void describe(C& c, Key& v) {
            c("key", v.key);
            c("type", v.type);
            c("size", v.size);
            c("value", v.value);
            c("role", v.role);
        }
    };

    struct Overall {
        // Region name to its sorted keys; a region without keys has no entry.
        std::map<std::string, std::vector<std::string>> regions;
        std::optional<ThermalProfile> profile;
        // This and the fields below stay empty when there was no estimate.
        std::optional<double> celsius;
        std::optional<std::string> accuracy;
        std::optional<double> coverage;
        // Each contributing region's share in the estimate, by region name.
        std::optional<std::map<std::string, double>> shares;
        // Two numbers, low then high; empty also when the estimate carries no range.
        std::optional<std::vector<double>> powerRange;
        // An empty list means the estimate names no unobserved region, while no value means there
        // was no estimate.
        std::optional<std::vector<std::string>> unobserved;

        bool operator==(const Overall&) const = default;
        template <class C> friend void describe(C& c, Overall& v) {
            c("regions", v.regions);
            c("profile", v.profile);
            c("celsius", v.celsius);
            c("accuracy", v.accuracy);
            c("coverage", v.coverage);
            c("shares", v.shares);
            c("powerRange", v.powerRange);
            c("unobserved", v.unobserved);
        }
    };

    struct Learning {
        // `learningSection` sets `source` and `samples` by position and the rest by name.
        struct Cooling {
            std::string source;
            int samples = 0;
            // Between 0 and 1 in steps of 0.01, from the sample count and the range of fan levels
            // covered; it stays at 0.9 or below until the model yields a summary.
            double progress = 0;
            // True exactly when the model yields a summary, the origin of the four figures below.
            bool inUse = false;
            // All empty without a summary; with one, a single figure is empty if it was not
            // finite.
            std::optional<double> respondsInMinutes, fullFanDegrees, degreesPerWatt, confidence;

            bool operator==(const Cooling&) const = default;
            template <class C> friend void describe(C& c, Cooling& v) {
                c("source", v.source);
                c("samples", v.samples);
                c("progress", v.progress);
                c("inUse", v.inUse);
                c("respondsInMinutes", v.respondsInMinutes);
                c("fullFanDegrees", v.fullFanDegrees);
                c("degreesPerWatt", v.degreesPerWatt);
                c("confidence", v.confidence);
            }
        };
        // Filled by position in `learningSection`: several neighbours are plain numbers, so a
        // changed order would go unnoticed by the compiler.
        struct Activity {
            std::string activity;
            double watts = 0;
            double missWatts = 0;
            // Empty when the learner holds no such error or it is not finite.
            std::optional<double> staysSameMissWatts;
            int runs = 0;
            double confidence = 0;
            // The run count is stored as a `double` to share a list with the watts: 12.34 W over 4
            // runs becomes [12.3, 4]. The map's keys are the codes that `settingLegend` explains.
            std::map<std::string, std::vector<double>> bySetting; // [watts, runs]

            bool operator==(const Activity&) const = default;
            template <class C> friend void describe(C& c, Activity& v) {
                c("activity", v.activity);
                c("watts", v.watts);
                c("missWatts", v.missWatts);
                c("staysSameMissWatts", v.staysSameMissWatts);
                c("runs", v.runs);
                c("confidence", v.confidence);
                c("bySetting", v.bySetting);
            }
        };
        // Also filled by position, so new fields need a matching change in `learningSection`.
        struct PatternModel {
            // UTC time to the second, ending in "Z".
            std::string trained;
            int notes = 0;
            double missWatts = 0;
            double averagesMissWatts = 0;
            std::optional<double> staysSameMissWatts;
            // Whether the model's error is below 0.9 times the smaller of the two errors it is
            // compared with, taken before rounding; the rounded figures shown here may therefore
            // seem to disagree in a close case.
            bool inUse = false;
            double confidence = 0;

            bool operator==(const PatternModel&) const = default;
            template <class C> friend void describe(C& c, PatternModel& v) {
                c("trained", v.trained);
                c("notes", v.notes);
                c("missWatts", v.missWatts);
                c("averagesMissWatts", v.averagesMissWatts);
                c("staysSameMissWatts", v.staysSameMissWatts);
                c("inUse", v.inUse);
                c("confidence", v.confidence);
            }
        };
        struct Forecast {
            std::string time;
            std::string activity;
            std::string by; // "model" or "averages"
            double predictedWatts = 0;
            double confidence = 0;
            std::optional<double> actualWatts;

            bool operator==(const Forecast&) const = default;
            template <class C> friend void describe(C& c, Forecast& v) {
                c("time", v.time);
                c("activity", v.activity);
                c("by", v.by);
                c("predictedWatts", v.predictedWatts);
                c("confidence", v.confidence);
                c("actualWatts", v.actualWatts);
            }
        };

        // Explains the codes used as keys in `bySetting`; by this legend a 3 together with w
        // stands for a weekend evening.
        static constexpr const char* settingLegend =
            "0\u20133 night/morning/afternoon/evening, w weekend, p plugged in or b battery, d external display";

        bool anticipatesWorkloads = false;
        std::vector<Cooling> cooling;
        std::vector<Activity> activities;
        // A field rather than just a constant, so that the legend travels in the exported
        // document.
        std::string settingKey = settingLegend;
        // The usage facts' sample count, set even when there is no trained model.
        int notes = 0;
        // Empty when no model is trained or when one of its errors or its confidence is not
        // finite.
        std::optional<PatternModel> patternModel;
        std::vector<Forecast> recentForecasts;

        bool operator==(const Learning&) const = default;
        template <class C> friend void describe(C& c, Learning& v) {
            c("anticipatesWorkloads", v.anticipatesWorkloads);
            c("cooling", v.cooling);
            c("activities", v.activities);
            c("settingKey", v.settingKey);
            c("notes", v.notes);
            c("patternModel", v.patternModel);
            c("recentForecasts", v.recentForecasts);
        }
    };

    using UsageFacts = aerlo::UsageFacts;

    // A control-log entry in its stored form.
    struct LogEntry {
        Date date;
        std::string change;
        std::string trigger;

        bool operator==(const LogEntry&) const = default;
        template <class C> friend void describe(C& c, LogEntry& v) {
            c("date", v.date);
            c("change", v.change);
            c("trigger", v.trigger);
        }
    };

    int formatVersion = 3;
    std::string aerlo;
    // The day in UTC, which near midnight can differ from the user's local day.
    std::string date;
    HardwareInfo hardware;
    std::string chipFamily;
    std::map<std::string, std::vector<std::string>> sources;
    std::vector<Key> keys;
    // `build` sets this even without an estimate, as it also carries the regions and the profile.
    std::optional<Overall> overall;
    std::optional<Learning> learning;
    std::optional<std::vector<LogEntry>> controlLog;

    bool operator==(const SensorReport&) const = default;
    template <class C> friend void describe(C& c, SensorReport& v) {
        c("formatVersion", v.formatVersion);
        c("aerlo", v.aerlo);
        c("date", v.date);
        c("hardware", v.hardware);
        c("chipFamily", v.chipFamily);
        c("sources", v.sources);
        c("keys", v.keys);
        c("overall", v.overall);
        c("learning", v.learning);
        c("controlLog", v.controlLog);
    }

    // "1.0 (1)": the app's version and build.
    static std::string appVersion();
    static std::string shortVersion();
    static std::string buildNumber();
    // Reads every "T", "F" and "P" key once; keys that cannot be read or hold no finite number are left out.
    static SensorReport build(SMC& smc, const TemperatureSensors& sensors, const std::optional<ThermalProfile>& profile,
                              const std::optional<OverallEstimate>& estimate, Learning learning,
                              const HardwareInfo& hardware, Date now = Date::now());
    // What the learners hold, rounded for reading.
    static Learning learningSection(bool anticipates, const std::vector<CoolingModel>& cooling, const UsageFacts& usage);
    // Pretty-printed with every object's keys sorted; throws json::EncodingError on a non-finite number.
    static std::string encoded(const SensorReport& report);
};

} // namespace aerlo
