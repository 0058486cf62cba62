#pragma once

#include "Noise/NoiseCalibration.h"

#include <vector>

namespace aerlo {

// A calibration's scattered measurements as a smooth function from fan-speed fraction to loudness. Shape
// preserving: it never overshoots between knots, so a limit in dB turns into a speed cap without surprises.
// Interpolates over log RPM when the knots' speeds allow it (loudness follows RPM more closely than the
// fraction), else over the fraction. Built on demand, never stored.
struct Curve {
    std::vector<double> fractions; // knot positions, ascending
    std::vector<double> xs;        // interpolation axis: log10 mean RPM when usesLogRPM, else the fraction
    std::vector<double> ys;        // loudness in dB, tonal penalty folded in
    std::vector<double> slopes;    // dy/dx at each knot
    std::vector<double> rpms;      // mean fan speed of each knot
    bool usesLogRPM = true;

    // Points agreeing to four decimals of fraction become one knot (their energy mean).
    explicit Curve(const std::vector<NoiseCalibration::Point>& points);

    // Loudness in dB at a fraction; flat beyond the first and last knots, 0 without knots.
    double level(double fraction) const;

    // Monotone piecewise-cubic Hermite slopes with three-point end slopes.
    static std::vector<double> monotoneSlopes(const std::vector<double>& xs, const std::vector<double>& ys);
};

} // namespace aerlo
