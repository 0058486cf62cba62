#pragma once

// The two anonymous reports the app shares: the usage report (how long each kind of fan control ran, the
// settings and features in use, the events of one period) and the improvement report (this Mac's fans,
// temperature keys, learned sensor readings and latest noise calibration), with the counters of a usage period.
// The builders read only the facts they are given, so identical facts give identical reports.

#include "Helper/HelperProtocol.h"
#include "Noise/CalibrationRecord.h"
#include "Noise/NoiseCalibration.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Sensing/SensorProfile.h"
#include "Sensing/TemperatureSensors.h"
#include "Sensing/TemperatureSource.h"
#include "Workloads/WorkloadModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

// The counters of one usage period, stored under "sharingUsage"; every key is required when read back.
struct Usage {
    Date since;
    std::map<std::string, double> seconds;       // per control-kind key
    std::map<std::string, std::int64_t> events;  // per event key
    std::vector<std::string> crashKinds;         // the newest crash descriptions, oldest first

    static constexpr std::size_t keptCrashKinds = 10;

    bool operator==(const Usage&) const = default;
    template <class C> friend void describe(C& c, Usage& v) {
        c("since", v.since);
        c("seconds", v.seconds);
        c("events", v.events);
        c("crashKinds", v.crashKinds);
    }
};

// The app's identity, in both reports.
struct AppInfo {
    std::string version;
    std::string build;
    bool debug = false;

    static AppInfo current();

    bool operator==(const AppInfo&) const = default;
    template <class C> friend void describe(C& c, AppInfo& v) {
        c("version", v.version);
        c("build", v.build);
        c("debug", v.debug);
    }
};

// The machine, in both reports.
struct MacInfo {
    std::string model;
    std::string name;
    std::string chip;
    std::string macOS;
    std::int64_t memoryGB = 0;
    std::int64_t fans = 0;

    // This Mac with the number of fans the app knows; its identity is read once per process.
    static MacInfo current(int fans);

    bool operator==(const MacInfo&) const = default;
    template <class C> friend void describe(C& c, MacInfo& v) {
        c("model", v.model);
        c("name", v.name);
        c("chip", v.chip);
        c("macOS", v.macOS);
        c("memoryGB", v.memoryGB);
        c("fans", v.fans);
    }
};

struct UsageReport {
    struct Learning {
        std::int64_t notes = 0;
        std::int64_t days = 0;
        bool modelTrained = false;
        bool modelInUse = false;
        std::optional<double> modelImprovement;

        bool operator==(const Learning&) const = default;
        template <class C> friend void describe(C& c, Learning& v) {
            c("notes", v.notes);
            c("days", v.days);
            c("modelTrained", v.modelTrained);
            c("modelInUse", v.modelInUse);
            c("modelImprovement", v.modelImprovement);
        }
    };

    std::string kind = "weekly";
    std::int64_t schema = 1;
    std::string install;
    AppInfo app;
    MacInfo mac;
    std::string language;
    std::string helper;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::int64_t> usage;
    std::map<std::string, std::int64_t> features;
    Learning learning;
    std::map<std::string, std::int64_t> events;
    std::vector<std::string> crashKinds;
    std::int64_t periodHours = 0;

    bool operator==(const UsageReport&) const = default;
    template <class C> friend void describe(C& c, UsageReport& v) {
        c("kind", v.kind);
        c("schema", v.schema);
        c("install", v.install);
        c("app", v.app);
        c("mac", v.mac);
        c("language", v.language);
        c("helper", v.helper);
        c("settings", v.settings);
        c("usage", v.usage);
        c("features", v.features);
        c("learning", v.learning);
        c("events", v.events);
        c("crashKinds", v.crashKinds);
        c("periodHours", v.periodHours);
    }
};

struct ImprovementReport {
    struct FanRange {
        std::int64_t minimum = 0;
        std::int64_t maximum = 0;

        bool operator==(const FanRange&) const = default;
        template <class C> friend void describe(C& c, FanRange& v) {
            c("minimum", v.minimum);
            c("maximum", v.maximum);
        }
    };
    struct Sensors {
        std::string family;
        std::map<std::string, std::vector<std::string>> sources;
        std::vector<std::string> informational;
        std::vector<std::string> unknown;

        bool operator==(const Sensors&) const = default;
        template <class C> friend void describe(C& c, Sensors& v) {
            c("family", v.family);
            c("sources", v.sources);
            c("informational", v.informational);
            c("unknown", v.unknown);
        }
    };
    struct Readings {
        std::int64_t idleSamples = 0;
        std::int64_t busySamples = 0;
        std::map<std::string, std::vector<std::optional<double>>> keys; // [idle, busy], null when absent

        bool operator==(const Readings&) const = default;
        template <class C> friend void describe(C& c, Readings& v) {
            c("idleSamples", v.idleSamples);
            c("busySamples", v.busySamples);
            c("keys", v.keys);
        }
    };
    struct Calibration {
        struct Point {
            double fraction = 0;
            std::int64_t rpm = 0;
            double level = 0;
            std::optional<double> tonality;

            bool operator==(const Point&) const = default;
            template <class C> friend void describe(C& c, Point& v) {
                c("fraction", v.fraction);
                c("rpm", v.rpm);
                c("level", v.level);
                c("tonality", v.tonality);
            }
        };
        std::string month;
        bool weighted = false;
        std::int64_t combined = 1;
        std::optional<double> room;
        std::optional<double> accuracy;
        std::vector<Point> points;

        bool operator==(const Calibration&) const = default;
        template <class C> friend void describe(C& c, Calibration& v) {
            c("month", v.month);
            c("weighted", v.weighted);
            c("combined", v.combined);
            c("room", v.room);
            c("accuracy", v.accuracy);
            c("points", v.points);
        }
    };

    std::string kind = "improvement";
    std::int64_t schema = 1;
    std::string install;
    AppInfo app;
    MacInfo mac;
    std::vector<FanRange> fans;
    std::optional<Sensors> sensors;
    std::optional<Readings> readings;
    std::optional<Calibration> calibration;

    bool operator==(const ImprovementReport&) const = default;
    template <class C> friend void describe(C& c, ImprovementReport& v) {
        c("kind", v.kind);
        c("schema", v.schema);
        c("install", v.install);
        c("app", v.app);
        c("mac", v.mac);
        c("fans", v.fans);
        c("sensors", v.sensors);
        c("readings", v.readings);
        c("calibration", v.calibration);
    }
};

// What the builders read of the app: its model's state at one moment.
struct ReportFacts {
    struct FanLimits {
        double minimum = 0; // rpm
        double maximum = 0; // rpm
    };

    AppInfo app;
    MacInfo mac;
    std::string language = "en";
    std::string helper = "checking"; // the helper status's case name
    TemperatureSource source = TemperatureSource::overall;
    Responsiveness responsiveness = Responsiveness::automatic;
    bool anticipatesWorkloads = false;
    bool focusRule = false;
    bool autoOnSleep = false;
    bool menuBarIcon = true;
    bool dockIcon = true;
    std::vector<FanLimits> fans;
    std::optional<NoiseCalibration> calibration;
    std::vector<CalibrationRecord::Purpose> recordPurposes; // one per saved calibration record
    int workloadSamples = 0;
    int workloadDays = 0;
    std::optional<WorkloadModel::Report> workloadModel;
    std::optional<TemperatureSensors> sensors;
    SensorProfile sensorProfile;
};

UsageReport makeUsageReport(const ReportFacts& facts, const Usage& usage, const std::string& install, Date now);
ImprovementReport makeImprovementReport(const ReportFacts& facts, const std::string& install);

// Only ASCII letters and digits; the empty key counts as plain.
bool isPlainKey(std::string_view key);
// "26.1" of "Version 26.1.2 (Build 25B78)": the first version number's major and minor part; none without one.
std::optional<std::string> majorMinorVersion(std::string_view systemVersion);

} // namespace aerlo
