/*
 * Gathers the sensor report and turns it into JSON text. `build` takes the discovered sensors, the
 * profile, the estimate and a ready-made learning section, then reads the SMC again for the key
 * list, so key values may be newer than the estimate beside them. `learningSection` runs before
 * it, turning the learners' raw state into rounded figures. Values that are not finite are
 * filtered out on the way, because `encoded` cannot write them. The inputs are copied before
 * sorting, so the callers' data keeps its order.
 */
#include "Sensing/SensorReport.h"

#include "Sensing/SMC.h"
#include "Sensing/SourceKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <initializer_list>
#include <string_view>

namespace aerlo {
namespace {

constexpr std::array<std::string_view, 10> numericTypes{"flt ", "sp78", "fpe2", "ui8 ", "ui16",
                                                        "ui32", "si8 ", "si16", "si32", "flag"};
constexpr std::size_t largestDataSize = 32;
constexpr double fullProgressSamples = 600;

// To the nearest multiple of `step`, halves away from zero: scaled up, rounded and scaled down, so the text
// reads 77.8, not the 77.80000000000001 of 778 × 0.1.
double rounded(double value, double step) {
    // The step must be one over a whole number. With 0.01 the scale is 100, so 0.637 becomes 63.7,
    // then 64, then 0.64; a step above 2 would give scale 0 and a division by zero.
    const double scale = std::round(1 / step);
    return std::round(value * scale) / scale;
}
// A learner's value that is not a number is left out rather than failing the whole report.
std::optional<double> rounded(const std::optional<double>& value, double step) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return rounded(*value, step);
}
// Guards figures stored in plain `double` fields, which have no empty state: the caller drops the
// whole entry instead.
bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

std::string utc(Date date, const char* format) {
    // Rounds down rather than towards zero, so half a second before the epoch falls in the second
    // before it.
    const std::time_t seconds = std::time_t(std::floor(date.unixSeconds()));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    // `strftime` returns the length written, or 0 when the text does not fit in 32 bytes, which
    // gives an empty string.
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

// A source wins over a label; a key the classifier does not recognise is still reported, as
// "unknown", so that new sensors show up.
std::string roleOf(std::string_view key, ChipFamily family) {
    const KeyClass found = TemperatureSensors::classifyKey(key, family);
    if (found.source) return sourceWord(static_cast<int>(*found.source));
    if (found.label) return "info: " + *found.label;
    return "unknown";
}

std::vector<SensorReport::Key> readKeys(SMC& smc, ChipFamily family) {
    std::vector<SensorReport::Key> keys;
    for (const auto& key : smc.allKeys()) {
        // Checked before the read, so keys of other groups cost no SMC access.
        if (key.empty() || (key[0] != 'T' && key[0] != 'F' && key[0] != 'P')) continue;
        SMCValue read;
        try {
            read = smc.read(key);
        } catch (const std::exception&) {
            // One unreadable key is skipped without losing the others.
            continue;
        }
        // Type names are compared in full, including the space that pads "flt " and "ui8 " to four
        // characters.
        if (std::find(numericTypes.begin(), numericTypes.end(), read.type) == numericTypes.end()) continue;
        const auto value = SMC::decode(read.type, read.bytes);
        if (!value || !std::isfinite(*value)) continue;
        SensorReport::Key entry{key, read.type, int(std::min(read.bytes.size(), largestDataSize)), *value};
        if (key[0] == 'T') entry.role = roleOf(key, family);
        keys.push_back(std::move(entry));
    }
    return keys;
}

// Regions and profile are filled in even without an estimate; the remaining fields then stay
// empty.
SensorReport::Overall overallOf(const TemperatureSensors& sensors, const std::optional<ThermalProfile>& profile,
                                const std::optional<OverallEstimate>& estimate) {
    SensorReport::Overall overall;
    for (const auto region : allThermalRegions) {
        const auto found = sensors.regions.find(region);
        if (found == sensors.regions.end() || found->second.empty()) continue;
        auto keys = found->second;
        std::sort(keys.begin(), keys.end());
        overall.regions[std::string(json::rawValue(region))] = std::move(keys);
    }
    overall.profile = profile;
    if (!estimate) return overall;
    static constexpr const char* accuracies[] = {"low", "medium", "high"};
    overall.celsius = estimate->celsius;
    // The confidence's number is the index into `accuracies`, so the enum must run 0, 1, 2 in the
    // order low, medium, high.
    overall.accuracy = accuracies[static_cast<int>(estimate->confidence)];
    overall.coverage = estimate->coverage;
    // Makes the map present even if nothing is added, so an estimate without contributions differs
    // from no estimate at all.
    overall.shares.emplace();
    for (const auto& contribution : estimate->contributions)
        (*overall.shares)[std::string(json::rawValue(contribution.region))] = contribution.share;
    if (estimate->powerRange) overall.powerRange = std::vector<double>{estimate->powerRange->low, estimate->powerRange->high};
    overall.unobserved.emplace();
    for (const auto region : estimate->unobserved) overall.unobserved->emplace_back(json::rawValue(region));
    return overall;
}

} // namespace

std::string SensorReport::shortVersion() { return AERLO_VERSION; }
std::string SensorReport::buildNumber() { return AERLO_BUILD; }
std::string SensorReport::appVersion() { return shortVersion() + " (" + buildNumber() + ")"; }

// `controlLog` is not set here; a caller that wants it in the export adds it to the returned
// report.
SensorReport SensorReport::build(SMC& smc, const TemperatureSensors& sensors, const std::optional<ThermalProfile>& profile,
                                 const std::optional<OverallEstimate>& estimate, Learning learning,
                                 const HardwareInfo& hardware, Date now) {
    SensorReport report;
    report.learning = std::move(learning);
    report.aerlo = appVersion();
    report.date = utc(now, "%Y-%m-%d");
    report.hardware = hardware;
    report.chipFamily = std::string(json::rawValue(sensors.family));
    report.sources = sourceKeysByWord(sensors);
    report.keys = readKeys(smc, sensors.family);
    report.overall = overallOf(sensors, profile, estimate);
    return report;
}

SensorReport::Learning SensorReport::learningSection(bool anticipates, const std::vector<CoolingModel>& cooling,
                                                     const UsageFacts& usage) {
    Learning learning;
    learning.anticipatesWorkloads = anticipates;

    auto models = cooling;
    // The sort is stable, so models of the same source keep their incoming order.
    std::stable_sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.source < b.source; });
    for (const auto& model : models) {
        Learning::Cooling entry{sourceWord(model.source), model.samples};
        const auto summary = model.summary();
        entry.inUse = summary.has_value();
        const double spread = (model.fanHigh - model.fanLow) / 0.3;
        // Samples taken at one fan level count for half; a fan range of 0.3 or more counts in
        // full.
        const double coverage = spread <= 0 ? 0.5 : 0.5 + 0.5 * std::min(spread, 1.0);
        // 300 samples over fan levels 0.2 to 0.35 without a summary give 0.5 × 0.75 × 0.9 =
        // 0.3375, shown as 0.34. Without a summary the progress cannot pass 0.9.
        entry.progress = rounded(std::min(model.samples / fullProgressSamples, 1.0) * coverage * (summary ? 1 : 0.9), 0.01);
        // Fan levels that are not numbers carry through to the progress, and the model is left
        // out.
        if (!std::isfinite(entry.progress)) continue;
        if (summary) {
            // Wrapping the value in `std::optional` picks the overload that drops a non-finite
            // figure, so one bad figure does not remove the model.
            entry.respondsInMinutes = rounded(std::optional(summary->timeConstant), 0.01);
            entry.fullFanDegrees = rounded(std::optional(summary->sensitivity), 0.1);
            entry.degreesPerWatt = rounded(std::optional(summary->powerGain), 0.001);
            entry.confidence = rounded(std::optional(summary->confidence), 0.01);
        }
        learning.cooling.push_back(std::move(entry));
    }

    auto activities = usage.activities;
    // Most recently seen first; ties keep their order.
    std::stable_sort(activities.begin(), activities.end(),
                     [](const auto& a, const auto& b) { return a.entry.lastSeen > b.entry.lastSeen; });
    for (const auto& [entry, confidence] : activities) {
        // An activity without runs has no average to show, and its power, error and confidence
        // have to be finite as they are not optional in the report.
        if (entry.all.count <= 0 || !allFinite({entry.all.power, entry.all.error, confidence})) continue;
        Learning::Activity activity{entry.key, rounded(entry.all.power, 0.1), rounded(entry.all.error, 0.1),
                                    rounded(entry.all.stayError, 0.1), entry.all.count, rounded(confidence, 0.01)};
        for (const auto& [key, stats] : entry.settings)
            if (std::isfinite(stats.power)) activity.bySetting[key] = {rounded(stats.power, 0.1), double(stats.count)};
        learning.activities.push_back(std::move(activity));
    }
    learning.notes = usage.samples;

    if (const auto& model = usage.trainedModel;
        model && allFinite({model->modelError, model->baselineError, model->confidence})) {
        // A missing stay error counts as 0, so a model whose error is not negative is then
        // reported as not in use.
        const double stay = model->stayError.value_or(0);
        // In use means beating the better of the two simple guesses by more than a tenth, judged
        // before rounding: with errors of 5.0 and 4.8 the limit is 4.32, so 4.0 passes and 4.5
        // does not.
        learning.patternModel = Learning::PatternModel{
            utc(model->trained, "%Y-%m-%dT%H:%M:%SZ"), model->samples, rounded(model->modelError, 0.1),
            rounded(model->baselineError, 0.1), rounded(model->stayError, 0.1),
            model->modelError < 0.9 * std::min(model->baselineError, stay), rounded(model->confidence, 0.01)};
    }
    return learning;
}

// Invalid UTF-8 in a string is replaced by U+FFFD instead of making `dump` throw, and other
// non-ASCII text is written as it is.
std::string SensorReport::encoded(const SensorReport& report) {
    // The JSON library keeps an object's members sorted by key.
    return json::toJson(report).dump(2, ' ', false, json::Json::error_handler_t::replace);
}

} // namespace aerlo
