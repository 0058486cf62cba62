#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Widgets/WidgetAction.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// Everything the desktop widget shows, as the app last published it in "thermal-widget.json" in the app-group
// folder. Temperatures are in °C whatever the unit; the defaults make up what a reader shows without a file.
struct WidgetSnapshot {
    struct Sample {
        Date date;
        double temperature = 0;
        bool operator==(const Sample&) const = default;
        template <class C> friend void describe(C& c, Sample& v) {
            c("date", v.date);
            c("temperature", v.temperature);
        }
    };
    struct FanReading {
        int id = 0;
        double rpm = 0;
        bool operator==(const FanReading&) const = default;
        template <class C> friend void describe(C& c, FanReading& v) {
            c("id", v.id);
            c("rpm", v.rpm);
        }
    };

    static constexpr const char* fileName = "thermal-widget.json";
    // The widget kind the app asks to reload after each publish.
    static constexpr const char* widgetKind = "AerloThermalWidget";
    // The trend: a sample when the newest is this old, none older than the window, at most this many.
    static constexpr double sampleSpacing = 30;
    static constexpr double trendWindow = 600;
    static constexpr std::size_t maxSamples = 21;

    Date date = distantPast;
    std::optional<double> temperature;
    std::string source = "CPU";
    std::optional<int> sourceID;
    bool fahrenheit = false;
    std::vector<FanReading> fans;
    std::vector<Sample> samples;
    // "Hold", "Max", "Manual" or "Auto".
    std::string mode = "Auto";
    double target = 70;
    bool canControl = false;
    std::optional<std::string> error;
    std::optional<double> heldTarget;
    // By size name ("small", "medium", "large"): the filled slots as buttons.
    std::optional<std::map<std::string, std::vector<WidgetActionItem>>> actions;

    bool operator==(const WidgetSnapshot&) const = default;
    // Whether `next` shows more than fresher readings of what this one shows: another mode, selection, button,
    // error or unit, a first temperature, or a fan whose speed moved by `newsworthyRpm` or more.
    bool differsInWhatItShows(const WidgetSnapshot& next) const;
    static constexpr double newsworthyRpm = 500;
    // This snapshot once no app holds the fans: the helper has handed them back, so they run automatic, no
    // target is held and only an Auto button is lit. The readings stay as they were.
    WidgetSnapshot handedBack() const;
    template <class C> friend void describe(C& c, WidgetSnapshot& v) {
        c("date", v.date);
        c("temperature", v.temperature);
        c("source", v.source);
        c("sourceID", v.sourceID);
        c("fahrenheit", v.fahrenheit);
        c("fans", v.fans);
        c("samples", v.samples);
        c("mode", v.mode);
        c("target", v.target);
        c("canControl", v.canControl);
        c("error", v.error);
        c("heldTarget", v.heldTarget);
        c("actions", v.actions);
    }

    // <app group>/thermal-widget.json; none when there is no app-group folder.
    static std::optional<std::filesystem::path> fileURL();
    // Replaces the file whole (a reader sees the old file or the new one, never part of either). Throws
    // json::EncodingError for a non-finite number and std::system_error when there is no folder or the write
    // fails; the file on disk then stays as it was.
    void write() const;
    // The snapshot in the file, or the defaults when it is missing, unreadable or does not decode.
    static WidgetSnapshot read(const std::filesystem::path& file);
};

// The trend's bookkeeping at `now`: a known temperature becomes a sample when the newest is at least 30 s
// old, then samples over 600 s old go and at most the newest 21 stay. A temperature that is not a number is
// unknown.
void recordWidgetSample(std::vector<WidgetSnapshot::Sample>& samples, Date now, std::optional<double> celsius);

} // namespace aerlo
