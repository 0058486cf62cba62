/*
 * Computes the section coefficients for a sample rate and runs samples through them. The
 * constructor sets every section first, because the overall gain is measured from the finished
 * coefficients. `process` hands each section's output to the next and keeps each section's last
 * input and output, so one filter serves one stream, in order. `responseDecibels` uses the
 * coefficients and gain alone and can be called mid-stream.
 */
#include "Noise/AWeightingFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aerlo {
namespace {

struct Corner {
    bool highPass;
    double frequency;
};
constexpr std::array<Corner, 6> corners{{{true, 20.598997},
                                         {true, 20.598997},
                                         {true, 107.65265},
                                         {true, 737.86223},
                                         {false, 12194.217},
                                         {false, 12194.217}}};

double magnitude(const AWeightingFilter::Section& s, double omega) {
    return std::hypot(s.b0 + s.b1 * std::cos(omega), -s.b1 * std::sin(omega)) /
           std::hypot(1 + s.a1 * std::cos(omega), -s.a1 * std::sin(omega));
}

} // namespace

AWeightingFilter::AWeightingFilter(double rate) : sampleRate(rate) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The tangent below grows without bound towards half the sample rate, so high corners are
        // lowered: at 16000 Hz, 12194 Hz becomes 7840 Hz.
        const double f = std::min(corners[i].frequency, 0.49 * rate);
        const double k = std::tan(std::numbers::pi * f / rate);
        Section& s = sections[i];
        if (corners[i].highPass) {
            s.b0 = 1 / (1 + k);
            s.b1 = -1 / (1 + k);
        } else {
            s.b0 = s.b1 = k / (1 + k);
        }
        s.a1 = -(1 - k) / (1 + k);
    }
    double product = 1;
    for (const Section& s : sections) product *= magnitude(s, 6283.185307179586 / rate);
    gain = 1 / product;
}

float AWeightingFilter::process(float sample) {
    double x = sample;
    for (Section& s : sections) {
        const double y = s.b0 * x + s.b1 * s.x1 - s.a1 * s.y1;
        s.x1 = x;
        s.y1 = y;
        x = y;
    }
    return float(x * gain);
}

double AWeightingFilter::responseDecibels(double frequency) const {
    const double omega = 2 * std::numbers::pi * frequency / sampleRate;
    double product = gain;
    for (const Section& s : sections) product *= magnitude(s, omega);
    return 20 * std::log10(product);
}

} // namespace aerlo
