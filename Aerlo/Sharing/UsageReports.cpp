/*
 * Builds the two reports from a snapshot of the app's state and, for the usage report, the
 * period's counters. Each builder copies the identity fields and leaves the derived parts to the
 * file-local helpers, which coarsen what they pass on: sensor readings to tenths, a calibration
 * date to its month. Neither builder reads a clock or the machine itself; the time and the
 * identities come in as arguments, and AppInfo::current and MacInfo::current are the functions
 * that look them up.
 */
#include "Sharing/UsageReports.h"

#include "Sensing/HardwareInfo.h"
#include "Sensing/SensorReport.h"
#include "Sensing/SourceKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <numeric>
#include <unistd.h>

namespace aerlo {
namespace {

// Halves away from zero; a value no whole number can hold counts as 0.
std::int64_t whole(double value) {
    const double rounded = std::round(value);
    // The bound lies just below 2^63, about 9.22e18, so the cast cannot overflow; NaN and the
    // infinities are caught by isfinite.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 9.2e18) return 0;
    return std::int64_t(rounded);
}
// Towards zero, as fan limits are reported.
std::int64_t truncated(double value) { return whole(std::trunc(value)); }

// Scaled up, rounded and scaled down, so 2.25 to one decimal is 2.3, not 2.3000000000000003.
double toStep(double value, double step) {
    // 1 / step may miss the whole number by a hair, so it is rounded first. With a step of 0.001
    // the scale is 1000, and 0.33349 becomes 333.49, then 333, then 0.333.
    const double scale = std::round(1 / step);
    return std::round(value * scale) / scale;
}
std::optional<double> toStep(const std::optional<double>& value, double step) {
    if (!value) return std::nullopt;
    return toStep(*value, step);
}

std::string flag(bool value) { return value ? "true" : "false"; }

std::string responsivenessName(Responsiveness responsiveness) {
    switch (responsiveness) {
    case Responsiveness::gradual: return "gradual";
    case Responsiveness::fast: return "fast";
    case Responsiveness::automatic: break;
    }
    // Also reached by a value outside the listed cases.
    return "automatic";
}

std::string utcMonth(Date date) {
    // Rounded down rather than cast, so half a second before 1970 falls in 1969-12 and not in
    // 1970-01.
    const auto seconds = std::time_t(std::floor(date.unixSeconds()));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m", &parts));
}

UsageReport::Learning learningOf(const ReportFacts& facts) {
    UsageReport::Learning learning{facts.workloadSamples, facts.workloadDays};
    const auto& report = facts.workloadModel;
    // Without a trained model both flags stay false and the improvement stays absent.
    if (!report) return learning;
    learning.modelTrained = true;
    // A report without the stays-same error has nothing to beat, so its model is never in use.
    const double best = std::min(report->baselineError, report->stayError.value_or(0));
    // In use means at least a tenth better than the stronger simple forecast, strictly. With a
    // baseline error of 2.0, a stays-same error of 1.5 and a model error of 1.2, best is 1.5, the
    // limit is 1.35 and the model is in use.
    learning.modelInUse = report->modelError < 0.9 * best;
    // A percentage here, so that rounding below leaves two decimals of a fraction: 1.2 against 1.5
    // gives 20 and then 0.2. A model worse than best counts as 0, and a best of 0 is kept out of
    // the division.
    const double improvement = best > 0 ? std::max(0.0, 1 - report->modelError / best) * 100 : 0;
    learning.modelImprovement = std::round(improvement) / 100;
    return learning;
}

ImprovementReport::Sensors sensorsOf(const TemperatureSensors& sensors) {
    ImprovementReport::Sensors result;
    result.family = std::string(json::rawValue(sensors.family));
    result.sources = sourceKeysByWord(sensors);
    // The labels stay behind; just the keys go into the report. Sorting them makes the result
    // independent of the order in which they were held.
    for (const auto& [key, label] : sensors.informational) result.informational.push_back(key);
    std::sort(result.informational.begin(), result.informational.end());
    result.unknown = sensors.unknownKeys;
    std::sort(result.unknown.begin(), result.unknown.end());
    return result;
}

ImprovementReport::Readings readingsOf(const SensorProfile& profile) {
    ImprovementReport::Readings readings{profile.idleSamples, profile.busySamples};
    // A key with other characters than ASCII letters and digits is left out. The list for a key
    // always has two places, idle first, so a reader can go by position.
    for (const auto& [key, values] : profile.keys)
        if (isPlainKey(key)) readings.keys[key] = {toStep(values.idle, 0.1), toStep(values.busy, 0.1)};
    return readings;
}

ImprovementReport::Calibration calibrationOf(const NoiseCalibration& calibration) {
    ImprovementReport::Calibration result;
    result.month = utcMonth(calibration.date);
    result.weighted = calibration.isWeighted.value_or(false);
    // A calibration without a count is reported as a single one, like the field's default.
    result.combined = calibration.combinedCount.value_or(1);
    result.room = toStep(calibration.room, 0.1);
    result.accuracy = toStep(calibration.accuracy, 0.1);
    for (const auto& point : calibration.points) {
        // An empty list gives 0 instead of 0 / 0. The sum starts at 0.0 to be taken in double:
        // 1999 and 2002 rpm average 2000.5 and are reported as 2001.
        const double mean = point.rpms.empty() ? 0
                                               : std::accumulate(point.rpms.begin(), point.rpms.end(), 0.0) /
                                                     double(point.rpms.size());
        result.points.push_back({toStep(point.fraction, 0.001), whole(mean), toStep(point.level, 0.1),
                                 toStep(point.tonality, 0.1)});
    }
    return result;
}

} // namespace

AppInfo AppInfo::current() { return {SensorReport::shortVersion(), SensorReport::buildNumber(), false}; }

MacInfo MacInfo::current(int fans) {
    // The lambda runs on the first call and its result serves all later ones. The fan count is
    // left at 0 in it, because it may differ from call to call and is set on the copy below.
    static const MacInfo identity = [] {
        const auto& hardware = HardwareInfo::current();
        // Multiplied as doubles, then divided by 2^30 and rounded: 17179869184 bytes are reported
        // as 16.
        const double bytes = double(::sysconf(_SC_PHYS_PAGES)) * double(::sysconf(_SC_PAGE_SIZE));
        return MacInfo{hardware.model, MachineDescription::readMarketingName().value_or(hardware.model),
                       hardware.chip, majorMinorVersion(hardware.system).value_or("Unknown"),
                       whole(bytes / double(1LL << 30)), 0};
    }();
    MacInfo info = identity;
    info.fans = fans;
    return info;
}

UsageReport makeUsageReport(const ReportFacts& facts, const Usage& usage, const std::string& install, Date now) {
    UsageReport report;
    report.install = install;
    report.app = facts.app;
    report.mac = facts.mac;
    report.language = facts.language;
    report.helper = facts.helper;
    report.settings = {{"temperatureSource", sourceWord(static_cast<int>(facts.source))},
                       {"responsiveness", responsivenessName(facts.responsiveness)},
                       {"anticipateWorkloads", flag(facts.anticipatesWorkloads)},
                       {"focusRule", flag(facts.focusRule)},
                       {"autoOnSleep", flag(facts.autoOnSleep)},
                       {"menuBarIcon", flag(facts.menuBarIcon)},
                       {"dockIcon", flag(facts.dockIcon)}};
    // A kind that ran for less than half a second keeps its key, with the value 0.
    for (const auto& [key, seconds] : usage.seconds) report.usage[key] = whole(seconds);
    const auto healthChecks = std::count(facts.recordPurposes.begin(), facts.recordPurposes.end(),
                                         CalibrationRecord::Purpose::healthCheck);
    report.features = {{"noiseCalibrated", facts.calibration ? 1 : 0},
                       {"calibrationRecords", std::int64_t(facts.recordPurposes.size())},
                       {"healthChecks", std::int64_t(healthChecks)}};
    report.learning = learningOf(facts);
    report.events = usage.events;
    report.crashKinds = usage.crashKinds;
    // Rounded to the nearest hour, so 5400 s, an hour and a half, count as 2.
    report.periodHours = whole(now.secondsSince(usage.since) / 3600);
    return report;
}

ImprovementReport makeImprovementReport(const ReportFacts& facts, const std::string& install) {
    ImprovementReport report;
    // Each of these three parts stays unset when its facts are missing, which sets it apart from a
    // part with empty contents.
    if (facts.sensors) report.sensors = sensorsOf(*facts.sensors);
    if (facts.calibration) report.calibration = calibrationOf(*facts.calibration);
    if (!facts.sensorProfile.keys.empty()) report.readings = readingsOf(facts.sensorProfile);
    report.install = install;
    report.app = facts.app;
    report.mac = facts.mac;
    for (const auto& fan : facts.fans) report.fans.push_back({truncated(fan.minimum), truncated(fan.maximum)});
    return report;
}

bool isPlainKey(std::string_view key) {
    return std::all_of(key.begin(), key.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned byte matters because isalnum is undefined for negative values, and the 0x80
        // limit keeps a locale from admitting further letters.
        return byte < 0x80 && std::isalnum(byte);
    });
}

std::optional<std::string> majorMinorVersion(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto start = std::find_if(text.begin(), text.end(), digit);
    if (start == text.end()) return std::nullopt;
    auto end = std::find_if_not(start, text.end(), digit);
    std::string version(start, end);
    // The dot counts only with a digit behind it, so "14", "14." and "14.x" all become "14.0".
    if (end != text.end() && *end == '.' && end + 1 != text.end() && digit(end[1])) {
        // For "26.1.2", end stands on the first dot and minorEnd on the second, so ".1" is
        // appended to "26".
        const auto minorEnd = std::find_if_not(end + 1, text.end(), digit);
        version.append(end, minorEnd);
    } else {
        version += ".0";
    }
    return version;
}

} // namespace aerlo
