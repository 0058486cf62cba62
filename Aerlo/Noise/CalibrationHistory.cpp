/*
 * Averages calibration runs point by point on a common level scale. `combine` picks the newest run
 * as reference, drops those not comparable to it, and gives each remaining run a level shift and a
 * weight. The fractions of all these runs are then thinned to one list, and each becomes a
 * weighted point. The accuracy comes last, because it measures the runs against the curve through
 * the finished points.
 */
#include "Noise/CalibrationHistory.h"

#include "Noise/Median.h"

#include <algorithm>
#include <cmath>

namespace aerlo::CalibrationHistory {

namespace {

constexpr double secondsPerDay = 86400;
constexpr double halfLifeDays = 180;
constexpr double matchDistance = 0.02;   // a run's point this close to a combined fraction measured it
constexpr double unmatchedShare = 0.3;   // a run only interpolated at a fraction counts this much
constexpr double thinningStep = 0.005;   // fractions closer than this become one combined point
// However well many runs agree, a combination claims no better accuracy than this, in dB.
constexpr double lowestAccuracy = 0.3;

std::vector<NoiseCalibration::Point> withoutTonality(std::vector<NoiseCalibration::Point> points) {
    for (auto& point : points) point.tonality.reset();
    return points;
}

// 21 fractions from 0 to 1; the last is set outright so that rounding cannot leave it beside 1.
std::vector<double> grid() {
    std::vector<double> fractions;
    for (int i = 0; i <= 20; ++i) fractions.push_back(i * 0.05);
    fractions.back() = 1;
    return fractions;
}

// With a microphone check offset on both sides, the shift is simply their difference. Otherwise it
// is the median gap between the two curves over the grid, so a few fractions where the runs
// disagree strongly hardly move it.
double shiftToward(const NoiseCalibration& run, const Curve& curve, const NoiseCalibration& reference,
                   const Curve& referenceCurve) {
    if (run == reference) return 0;
    if (run.microphoneCheck && run.microphoneCheck->offset && reference.microphoneCheck &&
        reference.microphoneCheck->offset)
        return *reference.microphoneCheck->offset - *run.microphoneCheck->offset;
    std::vector<double> differences;
    for (double x : grid()) differences.push_back(referenceCurve.level(x) - curve.level(x));
    return median(std::move(differences));
}

// Fractions of every run's points, ascending, with near neighbours folded into the first of them.
std::vector<double> combinedFractions(const std::vector<Run>& runs) {
    std::vector<double> all;
    for (const auto& run : runs)
        for (const auto& point : run.calibration.points) all.push_back(point.fraction);
    std::sort(all.begin(), all.end());
    std::vector<double> kept;
    // Each fraction is compared with the last one kept, not with its direct neighbour, so a dense
    // row cannot collapse into one point: of 0.500, 0.504 and 0.508 the first and the last stay.
    for (double fraction : all)
        if (kept.empty() || fraction > kept.back() + thinningStep) kept.push_back(fraction);
    return kept;
}

// On a tie the earlier point wins; null when there are no points. The pointer looks into
// `calibration` and lives no longer than its points.
const NoiseCalibration::Point* nearestPoint(const NoiseCalibration& calibration, double fraction) {
    const NoiseCalibration::Point* nearest = nullptr;
    for (const auto& point : calibration.points)
        if (nearest == nullptr || std::abs(point.fraction - fraction) < std::abs(nearest->fraction - fraction))
            nearest = &point;
    return nearest;
}

// Every run contributes a level and speeds at `x`, but one without a point nearby counts 0.3 of
// its weight. With equal weights, a matching run at 40 dB and an interpolated one at 44 dB give
// (40 + 0.3 × 44) / 1.3, about 40.9 dB.
std::optional<NoiseCalibration::Point> combinedPoint(const std::vector<Run>& runs, size_t fanCount, double x) {
    double total = 0, matched = 0, nearRoom = 0, levelSum = 0, tonalitySum = 0;
    std::vector<double> rpmSums(fanCount, 0);
    for (const auto& run : runs) {
        const auto* nearest = nearestPoint(run.calibration, x);
        const bool matches = nearest != nullptr && std::abs(nearest->fraction - x) <= matchDistance;
        const double w = matches ? run.weight : unmatchedShare * run.weight;
        total += w;
        // The plain curve is used here because tonality is averaged separately into the point; a
        // level with the penalty already in it would be penalised again once a curve is built from
        // the result.
        levelSum += w * (run.raw.level(x) + run.shift);
        const auto rpms = interpolatedRPMs(run.calibration.points, int(fanCount), x);
        for (size_t fan = 0; fan < fanCount && fan < rpms.size(); ++fan) rpmSums[fan] += w * rpms[fan];
        if (!matches) continue;
        matched += w;
        tonalitySum += w * nearest->tonality.value_or(0);
        if (nearest->isNearRoom.value_or(false)) nearRoom += w;
    }
    if (total <= 0) return std::nullopt;

    NoiseCalibration::Point point;
    point.fraction = x;
    for (double& sum : rpmSums) sum /= total;
    point.rpms = std::move(rpmSums);
    point.level = levelSum / total;
    // Tonality is averaged over matching runs alone and stays unset without one. The near-room
    // share is taken of the whole weight, so runs that were only interpolated count against it.
    if (matched > 0) point.tonality = tonalitySum / matched;
    point.isNearRoom = nearRoom / total > 0.5;
    return point;
}

// Takes the larger of two estimates, each divided by the root of the run count: the weighted
// scatter of the shifted points around the combined curve, and the mean accuracy the runs
// reported. Four runs scattering by 1.0 dB and reporting 1.6 give max(0.5, 0.8) = 0.8. `runs` must
// not be empty.
std::optional<double> combinedAccuracy(const std::vector<Run>& runs, const Curve& combined) {
    double weightedSquares = 0, weights = 0, reportedSum = 0;
    int reportedCount = 0;
    for (const auto& run : runs) {
        for (const auto& point : run.calibration.points) {
            const double residual = run.shift + point.effectiveLevel() - combined.level(point.fraction);
            weightedSquares += run.weight * residual * residual;
            weights += run.weight;
        }
        if (run.calibration.accuracy) {
            reportedSum += *run.calibration.accuracy;
            ++reportedCount;
        }
    }
    const double rootCount = std::sqrt(double(runs.size()));
    std::optional<double> accuracy;
    if (weights > 0) accuracy = std::sqrt(weightedSquares / weights) / rootCount;
    if (reportedCount > 0) accuracy = std::max(accuracy.value_or(0), reportedSum / reportedCount / rootCount);
    if (accuracy) accuracy = std::max(*accuracy, lowestAccuracy);
    return accuracy;
}

} // namespace

std::optional<NoiseCalibration> combine(std::vector<NoiseCalibration> calibrations) {
    if (calibrations.empty()) return std::nullopt;
    std::stable_sort(calibrations.begin(), calibrations.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    // Among equal dates the stable sort leaves the one passed last at the back. This reference and
    // the pointers collected below look into the vector, so it must not change from here on.
    const NoiseCalibration& reference = calibrations.back();

    std::vector<const NoiseCalibration*> compatible;
    for (const auto& calibration : calibrations)
        if (calibration.isComparableTo(reference) && !calibration.points.empty()) compatible.push_back(&calibration);
    if (compatible.size() < 2) return reference;

    const Curve referenceCurve(reference.points);
    std::vector<Run> runs;
    for (const auto* calibration : compatible) {
        Curve curve(calibration->points);
        // The shift has to be computed before the curve is moved into the run.
        const double shift = shiftToward(*calibration, curve, reference, referenceCurve);
        runs.push_back(Run{*calibration, std::move(curve), Curve(withoutTonality(calibration->points)), shift,
                           weight(*calibration, reference)});
    }

    const size_t fanCount = size_t(std::max(reference.fanCount, 0));
    // Whatever is not replaced below, such as the date, is taken from the newest run.
    NoiseCalibration result = reference;
    result.points.clear();
    for (double x : combinedFractions(runs))
        if (auto point = combinedPoint(runs, fanCount, x)) result.points.push_back(std::move(*point));
    result.combinedCount = int(runs.size());
    result.accuracy = combinedAccuracy(runs, Curve(result.points));
    return result;
}

// A run as new as the newest with accuracy 1.5, also the value assumed when none is recorded,
// weighs 1 / 2.5 = 0.4; 180 days older it weighs 0.2, and with a room drift of 4 also 0.06. The
// added 0.25 keeps the weight finite for an accuracy of 0. Room drift counts only upwards,
// microphone drift both ways.
double weight(const NoiseCalibration& run, const NoiseCalibration& newest) {
    const double age = std::max(newest.date.secondsSince(run.date), 0.0);
    const double accuracy = run.accuracy.value_or(1.5);
    double w = std::exp2(-age / secondsPerDay / halfLifeDays) / (accuracy * accuracy + 0.25);
    if (run.roomDrift && *run.roomDrift > 3) w *= 0.3;
    if (run.microphoneDrift && std::abs(*run.microphoneDrift) > 1.5) w *= 0.5;
    return w;
}

std::vector<double> interpolatedRPMs(std::vector<NoiseCalibration::Point> points, int fanCount, double fraction) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::erase_if(points, [&](const auto& point) { return point.rpms.size() != size_t(std::max(fanCount, 0)); });
    if (points.empty()) return std::vector<double>(size_t(std::max(fanCount, 0)), 0);
    if (fraction <= points.front().fraction) return points.front().rpms;
    if (fraction >= points.back().fraction) return points.back().rpms;
    // The two checks above leave a fraction strictly between the end points, so the point found is
    // never the first and `right - 1` is valid.
    const auto right = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.fraction >= fraction; });
    const auto& left = *(right - 1);
    const double t = (fraction - left.fraction) / std::max(right->fraction - left.fraction, 1e-9);
    return blend(left.rpms, right->rpms, t);
}

std::vector<double> blend(const std::vector<double>& a, const std::vector<double>& b, double t) {
    std::vector<double> result;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) result.push_back(a[i] + t * (b[i] - a[i]));
    return result;
}

} // namespace aerlo::CalibrationHistory
