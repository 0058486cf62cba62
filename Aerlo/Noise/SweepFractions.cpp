/*
 * Chooses the fan fractions to measure: a fixed even sweep, and two sets derived from points
 * already measured. `refinement` and `verification` first sort a copy by fraction, so the caller's
 * order does not matter and neighbours in the list are neighbours in speed. Both compare effective
 * levels and return an ascending list of at most `maxCount` fractions.
 */
#include "Noise/SweepFractions.h"

#include <algorithm>
#include <cmath>

namespace aerlo::SweepFractions {

namespace {
std::vector<NoiseCalibration::Point> sortedByFraction(std::vector<NoiseCalibration::Point> points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    return points;
}
} // namespace

std::array<double, 13> sweep() {
    std::array<double, 13> fractions{};
    // Index 0 keeps its initial 0, so the values run from 0 to 1 in twelve equal steps.
    for (int k = 1; k <= 12; ++k) fractions[size_t(k)] = double(k) / 12;
    return fractions;
}

std::vector<double> refinement(const std::vector<NoiseCalibration::Point>& unsorted, size_t maxCount) {
    // Only points with a neighbour on both sides are judged below, so fewer than three give
    // nothing.
    if (unsorted.size() < 3) return {};
    const auto points = sortedByFraction(unsorted);

    std::vector<double> jumps;
    for (size_t i = 1; i < points.size(); ++i)
        jumps.push_back(std::abs(points[i].effectiveLevel() - points[i - 1].effectiveLevel()));
    std::sort(jumps.begin(), jumps.end());
    // The limit follows the curve's own typical step: jumps of 1, 2 and 6 dB have the median 2, so
    // only those above 5 dB count. The 3 dB minimum keeps small wobbles on a flat curve from
    // counting.
    const double jumpLimit = std::max(2.5 * jumps[jumps.size() / 2], 3.0);

    std::vector<double> candidates;
    const auto addCandidate = [&](double fraction) {
        const double rounded = roundedFraction(fraction, 3);
        if (std::find(candidates.begin(), candidates.end(), rounded) == candidates.end())
            candidates.push_back(rounded);
    };
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const auto& left = points[i - 1];
        const auto& point = points[i];
        const auto& right = points[i + 1];
        // A point near the room is not judged itself but still serves as a neighbour for others.
        if (point.isNearRoom.value_or(false)) continue;
        const double level = point.effectiveLevel();
        const bool standsOut = level > std::max(left.effectiveLevel(), right.effectiveLevel()) + 1;
        const bool jumps = std::abs(level - left.effectiveLevel()) > jumpLimit;
        // A peak is checked on both sides, a jump only on its left: a peak at 0.5 between 0.4 and
        // 0.6 gives 0.45 and 0.55.
        if (standsOut || jumps) addCandidate((left.fraction + point.fraction) / 2);
        if (standsOut) addCandidate((point.fraction + right.fraction) / 2);
    }

    // Comparing whole thousandths matches the rounding of the candidates, where exact equality of
    // doubles could miss a fraction such as 1/12.
    std::erase_if(candidates, [&](double candidate) {
        return std::any_of(points.begin(), points.end(), [&](const auto& point) {
            return std::round(point.fraction * 1000) == std::round(candidate * 1000);
        });
    });
    std::sort(candidates.begin(), candidates.end());
    // The list is already ascending, so the cut keeps the lowest fractions.
    if (candidates.size() > maxCount) candidates.resize(maxCount);
    return candidates;
}

std::vector<double> verification(const std::vector<NoiseCalibration::Point>& unsorted, size_t maxCount) {
    const auto points = sortedByFraction(unsorted);
    struct Gap {
        double midpoint;
        double step;
    };
    std::vector<Gap> gaps;
    for (size_t i = 1; i < points.size(); ++i) {
        const double step = std::abs(points[i].effectiveLevel() - points[i - 1].effectiveLevel());
        if (step > 0.3) gaps.push_back({(points[i - 1].fraction + points[i].fraction) / 2, step});
    }
    // Largest steps come first so that the cut keeps them, and equal steps stay in order of
    // fraction.
    std::stable_sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.step > b.step; });
    if (gaps.size() > maxCount) gaps.resize(maxCount);

    std::vector<double> midpoints;
    for (const auto& gap : gaps) midpoints.push_back(gap.midpoint);
    std::sort(midpoints.begin(), midpoints.end());
    return midpoints;
}

} // namespace aerlo::SweepFractions
