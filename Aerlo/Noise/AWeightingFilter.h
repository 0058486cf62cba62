#pragma once

#include <array>

namespace aerlo {

// The A-weighting curve as six first-order sections (bilinear transform, corners pre-warped), scaled so
// that 1 kHz passes at 0 dB. A value: processing advances this copy's memories.
struct AWeightingFilter {
    struct Section {
        double b0 = 0, b1 = 0, a1 = 0;
        double x1 = 0, y1 = 0; // previous input and output
    };

    std::array<Section, 6> sections;
    double gain = 1;
    double sampleRate = 0;

    explicit AWeightingFilter(double sampleRate);

    float process(float sample);
    // The filter's gain at `frequency`, in dB, from its coefficients.
    double responseDecibels(double frequency) const;
};

} // namespace aerlo
