/*
 * Turns calibration runs and daily top speeds into one status, then picks the single finding that
 * explains it. compareChecks sorts the runs, keeps those comparable to the newest, builds a
 * baseline from the first one or two and grades loudness, top speed and new tones. The records
 * constructor starts from that result and can only raise its status for a slowed fan. finding
 * tests the same speed limits again to name the cause, so its branches have to stay in step with
 * the grading.
 */
#include "Health/FanHealthReport.h"
#include "Health/HealthFinding.h"

#include "Noise/Curve.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

using Status = FanHealthReport::Status;

constexpr size_t fewestPointsToCompare = 5;
// 2,592,000 s is 30 days of 86,400 s; a second check exactly 30 days later stays out, since the
// test is a strict less-than.
constexpr double baselinePairing = 2592000;  // a second check this soon after the first joins the baseline
constexpr double whinePenalty = 1.5;         // tonal penalty (dB) of a tone worth naming
constexpr double quietPenalty = 0.5;         // below this the baseline had no tone there
constexpr double whineDistance = 0.05;       // fractions this close measured the same speed
constexpr double slowerTopSpeed = -0.05;
constexpr double muchSlowerTopSpeed = -0.10;

double meanRPM(const NoiseCalibration::Point& point) {
    if (point.rpms.empty()) return 0;
    double sum = 0;
    for (double rpm : point.rpms) sum += rpm;
    return sum / double(point.rpms.size());
}

bool hasOffset(const NoiseCalibration& check) { return check.microphoneCheck && check.microphoneCheck->offset; }

// Returns the speed of the first point, in stored order, that has a strong tone now while its
// nearest neighbour by fraction in the first check had almost none. A tone at 0.80 is judged
// against an old point at 0.78, but an old point at 0.70 is too far away and proves nothing.
std::optional<double> newWhine(const NoiseCalibration& newest, const NoiseCalibration& first) {
    for (const auto& candidate : newest.points) {
        if (candidate.tonalPenalty() < whinePenalty) continue;
        const NoiseCalibration::Point* nearest = nullptr;
        for (const auto& point : first.points)
            if (nearest == nullptr ||
                std::abs(point.fraction - candidate.fraction) < std::abs(nearest->fraction - candidate.fraction))
                nearest = &point;
        if (nearest != nullptr && std::abs(nearest->fraction - candidate.fraction) <= whineDistance &&
            nearest->tonalPenalty() < quietPenalty)
            return meanRPM(candidate);
    }
    return std::nullopt;
}

// Averages the accuracy over only the checks that have one and takes 1.5 times the mean, bounded
// from below. Accuracies of 0.8 and 1.2 average 1.0 and give a margin of 1.5 dB.
double noiseFloorOf(const std::vector<const NoiseCalibration*>& checks, bool referenced) {
    double sum = 0;
    int count = 0;
    for (const auto* check : checks)
        if (check->accuracy) {
            sum += *check->accuracy;
            ++count;
        }
    const double accuracyTerm = count > 0 ? 1.5 * sum / count : 1.5;
    return std::max(referenced ? 0.75 : 1.5, accuracyTerm);
}

} // namespace

// Tonality is cleared on a copy, so the check itself keeps its tones for newWhine. Sampling the
// curve at fixed fractions lets checks measured at different speeds be compared.
double healthLoudness(const NoiseCalibration& check, bool referenced) {
    auto plain = check.points;
    for (auto& point : plain) point.tonality.reset();
    const Curve curve(plain);
    double sum = 0;
    for (double fraction : {0.5, 0.625, 0.75, 0.875, 1.0}) sum += curve.level(fraction);
    double loudness = sum / 5;
    // The offset is tested again because a caller may ask for a referenced value of a check
    // without one, and the empty value must not be dereferenced.
    if (referenced && hasOffset(check)) loudness -= *check.microphoneCheck->offset;
    return loudness;
}

std::optional<double> topSpeedRPM(const NoiseCalibration& check) {
    const NoiseCalibration::Point* top = nullptr;
    for (const auto& point : check.points)
        if (top == nullptr || point.fraction > top->fraction) top = &point;
    if (top == nullptr || top->fraction <= 0.95) return std::nullopt;
    return meanRPM(*top);
}

FanHealthReport FanHealthReport::compareChecks(const std::vector<CalibrationRecord>& unsorted) {
    FanHealthReport report;
    if (unsorted.empty()) return report;
    auto records = unsorted;
    // Stable, so among runs with equal dates the one given last counts as the newest.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.calibration.date < b.calibration.date; });
    const NoiseCalibration& newest = records.back().calibration;

    // These pointers refer into the sorted local copy, so records must not be resized or reordered
    // from here on.
    std::vector<const NoiseCalibration*> checks;
    for (const auto& record : records)
        if (record.calibration.isComparableTo(newest) && record.calibration.points.size() >= fewestPointsToCompare)
            checks.push_back(&record.calibration);
    const size_t n = checks.size();
    // One check without an offset switches the whole comparison to plain levels; mixing both kinds
    // would show the offset as a loudness change.
    report.isReferenced = std::all_of(checks.begin(), checks.end(), [](const auto* c) { return hasOffset(*c); });
    report.comparableChecks = int(n);
    report.lastCheck = newest.date;
    if (n > 0) report.firstCheck = checks.front()->date;
    // Nothing can be compared yet, so the status stays unknown; finding tells the two cases apart
    // by comparableChecks.
    if (n <= 1) {
        if (n == 1) report.trend.push_back({checks.front()->date, 0});
        return report;
    }

    std::vector<const NoiseCalibration*> baseline{checks[0]};
    // Pairing needs a third check, otherwise the latest one would be part of its own baseline:
    // with two checks at 40 and 44 dB the change would read 2 dB instead of 4.
    if (n >= 3 && checks[1]->date.secondsSince(checks[0]->date) < baselinePairing) baseline.push_back(checks[1]);
    double baselineLoudness = 0;
    for (const auto* check : baseline) baselineLoudness += healthLoudness(*check, report.isReferenced);
    baselineLoudness /= double(baseline.size());

    for (const auto* check : checks)
        report.trend.push_back({check->date, healthLoudness(*check, report.isReferenced) - baselineLoudness});
    // This is the newest check that passed the filter, while top speed and whine below read the
    // newest run itself, even one with too few points for the trend.
    report.loudnessChange = report.trend.back().loudness;

    const auto firstTop = topSpeedRPM(*checks.front());
    const auto newestTop = topSpeedRPM(newest);
    if (firstTop && newestTop && *firstTop > 0) report.topSpeedChange = *newestTop / *firstTop - 1;
    report.newWhineRPM = newWhine(newest, *checks.front());
    report.noiseFloor = noiseFloorOf(checks, report.isReferenced);

    const double change = *report.loudnessChange;
    const bool slower = report.topSpeedChange && *report.topSpeedChange <= slowerTopSpeed;
    const bool muchSlower = report.topSpeedChange && *report.topSpeedChange <= muchSlowerTopSpeed;
    // A noise floor of 2 dB puts watch at 2 dB and attention at 4 dB; with 0.75 dB the fixed
    // minimums of 1.5 and 3 dB take over. A new whine alone gives watch.
    if (change >= std::max(2 * report.noiseFloor, 3.0) || muchSlower)
        report.status = Status::attention;
    else if (change >= std::max(report.noiseFloor, 1.5) || report.newWhineRPM || slower)
        report.status = Status::watch;
    else
        report.status = Status::good;
    return report;
}

FanHealthReport::FanHealthReport(const std::vector<CalibrationRecord>& records,
                                 const std::vector<FanTopSpeed>& topSpeeds)
    : FanHealthReport(compareChecks(records)) {
    fanTopSpeeds = topSpeeds;
    // A speed is stored only if it has a change, which is why weakFan->change can be dereferenced
    // below. Of equal drops the earlier entry stays.
    for (const auto& speed : topSpeeds)
        if (speed.change && *speed.change <= slowerTopSpeed && (!weakFan || *speed.change < *weakFan->change))
            weakFan = speed;
    if (!weakFan) return;
    // Relies on the order of the Status values: a report still unknown for lack of checks becomes
    // watch or attention, and attention from the checks survives a fan that alone would give
    // watch.
    status = std::max(status, *weakFan->change <= muchSlowerTopSpeed ? Status::attention : Status::watch);
}

// The first matching branch wins: a single slow fan goes before causes that concern the whole
// machine, and loudness is what remains. If the weak fan lost 6 % but loudness caused attention,
// the 10 % test fails and the result is clearlyLouder.
HealthFinding finding(const FanHealthReport& report) {
    switch (report.status) {
    case FanHealthReport::Status::unknown:
        return report.comparableChecks == 0 ? HealthFinding::noCheck : HealthFinding::oneCheck;
    case FanHealthReport::Status::good: return HealthFinding::same;
    case FanHealthReport::Status::watch:
        if (report.weakFan && *report.weakFan->change <= slowerTopSpeed) return HealthFinding::fanSlower;
        if (report.newWhineRPM) return HealthFinding::newWhine;
        if (report.topSpeedChange && *report.topSpeedChange <= slowerTopSpeed) return HealthFinding::fansSlower;
        return HealthFinding::louder;
    case FanHealthReport::Status::attention:
        if (report.weakFan && *report.weakFan->change <= muchSlowerTopSpeed) return HealthFinding::fanMuchSlower;
        if (report.topSpeedChange && *report.topSpeedChange <= muchSlowerTopSpeed)
            return HealthFinding::fansMuchSlower;
        return HealthFinding::clearlyLouder;
    }
    return HealthFinding::noCheck;
}

} // namespace aerlo
