/*
 * Builds a piecewise cubic through merged calibration points and evaluates it. The constructor
 * groups the points, chooses the axis and only then computes the slopes, which are valid for that
 * axis alone. `level` finds the interval by fraction and converts the position to the same axis.
 * The vectors run in parallel, one entry per knot, so they must change together.
 */
#include "Noise/Curve.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace aerlo {

namespace {

double meanOf(const std::vector<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double value : values) sum += value;
    return sum / double(values.size());
}

// The end slope from the end interval `d0` (width h0) and its neighbour `d1` (width h1).
double endSlope(double h0, double h1, double d0, double d1) {
    // A weighted estimate from two intervals, zeroed when it points against the end interval and
    // capped when the curve turns. Widths of 1 with slopes 1 and -6 give 4.5, which is cut to 3.
    const double m = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
    if (m * d0 <= 0) return 0;
    if (d0 * d1 <= 0 && std::abs(m) > std::abs(3 * d0)) return 3 * d0;
    return m;
}

} // namespace

Curve::Curve(const std::vector<NoiseCalibration::Point>& points) {
    // The ordered map yields the knots by ascending fraction, as the search in `level` requires.
    std::map<double, std::vector<NoiseCalibration::Point>> groups;
    for (const auto& point : points) groups[roundedFraction(point.fraction, 4)].push_back(point);

    std::vector<double> logRPMs;
    for (const auto& [key, group] : groups) {
        const auto merged = NoiseCalibration::mergedPoint(group);
        fractions.push_back(merged.fraction);
        ys.push_back(merged.level);
        rpms.push_back(meanOf(merged.rpms));
        // The floor of 1 RPM keeps the logarithm finite for standing fans.
        logRPMs.push_back(std::log10(std::max(rpms.back(), 1.0)));
    }

    // The log axis needs every knot at 100 RPM or more and strictly rising speeds; otherwise an
    // interval could have no width or run backwards.
    usesLogRPM = std::all_of(rpms.begin(), rpms.end(), [](double rpm) { return rpm >= 100; }) &&
                 std::adjacent_find(logRPMs.begin(), logRPMs.end(), std::greater_equal<>()) == logRPMs.end();
    xs = usesLogRPM ? logRPMs : fractions;
    slopes = monotoneSlopes(xs, ys);
}

double Curve::level(double fraction) const {
    if (fractions.empty()) return 0;
    if (fractions.size() == 1 || fraction <= fractions.front()) return ys.front();
    if (fraction >= fractions.back()) return ys.back();

    const size_t i = size_t(std::lower_bound(fractions.begin(), fractions.end(), fraction) - fractions.begin());
    double x = fraction;
    if (usesLogRPM) {
        const double share = (fraction - fractions[i - 1]) / (fractions[i] - fractions[i - 1]);
        // Speed is interpolated linearly before the logarithm: halfway between 1000 and 3000 RPM
        // is 2000 RPM, so x is about 3.30.
        x = std::log10(rpms[i - 1] + share * (rpms[i] - rpms[i - 1]));
    }
    const double h = xs[i] - xs[i - 1];
    if (h <= 0) return ys[i - 1];
    const double t = (x - xs[i - 1]) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * ys[i - 1] + (t3 - 2 * t2 + t) * h * slopes[i - 1] + (-2 * t3 + 3 * t2) * ys[i] +
           (t3 - t2) * h * slopes[i];
}

std::vector<double> Curve::monotoneSlopes(const std::vector<double>& xs, const std::vector<double>& ys) {
    const size_t n = xs.size();
    if (n == 0) return {};
    if (n == 1) return {0};

    std::vector<double> h(n - 1), d(n - 1);
    for (size_t k = 0; k + 1 < n; ++k) {
        h[k] = xs[k + 1] - xs[k];
        d[k] = h[k] > 0 ? (ys[k + 1] - ys[k]) / h[k] : 0;
    }
    if (n == 2) return {d[0], d[0]};

    std::vector<double> slopes(n, 0);
    for (size_t k = 1; k + 1 < n; ++k) {
        // At a peak, a dip or beside a flat stretch the slope stays 0, which prevents overshoot.
        // Elsewhere a weighted harmonic mean leans to the flatter side: slopes 1 and 3 at even
        // spacing give 1.5.
        if (d[k - 1] * d[k] <= 0) continue;
        const double w1 = 2 * h[k] + h[k - 1];
        const double w2 = h[k] + 2 * h[k - 1];
        slopes[k] = (w1 + w2) / (w1 / d[k - 1] + w2 / d[k]);
    }
    slopes[0] = endSlope(h[0], h[1], d[0], d[1]);
    // The same rule mirrored: the last interval comes first, then the one before it.
    slopes[n - 1] = endSlope(h[n - 2], h[n - 3], d[n - 2], d[n - 3]);
    return slopes;
}

} // namespace aerlo
