#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace aerlo {

// Power spectra of 4096-sample windows, third-octave band levels and how tonal a spectrum is. The FFT set-up
// and its buffers serve `powerSpectrum` on one thread at a time; `bandLevels` and `tonality` read only the
// sample rate and may run anywhere.
class FrequencyAnalyzer {
public:
    static constexpr std::size_t length = 4096;
    static constexpr std::size_t bins = length / 2;
    static constexpr std::size_t bandCount = 24;

    explicit FrequencyAnalyzer(double sampleRate);
    ~FrequencyAnalyzer();
    FrequencyAnalyzer(const FrequencyAnalyzer&) = delete;
    FrequencyAnalyzer& operator=(const FrequencyAnalyzer&) = delete;

    double sampleRate() const { return sampleRate_; }

    // 63 * 2^(k/3) Hz for k = 0...23.
    static const std::array<double, bandCount>& bandCentres();

    // The squared magnitudes of the Hann-windowed block's transform, scaled as |2 X[k]|^2; value 0 holds the
    // zero-frequency and Nyquist terms together. `samples` holds exactly `length` values.
    std::vector<float> powerSpectrum(const float* samples);
    std::vector<float> bandLevels(const std::vector<float>& spectrum) const;
    // How far the strongest bin between 200 Hz and 10 kHz stands above the median of its neighbourhood, in
    // dB; with a reference of the same length, only bins at least 10 dB above it count.
    double tonality(const std::vector<float>& spectrum, const std::vector<float>* reference = nullptr) const;

private:
    double sampleRate_;
    std::vector<float> window_;
    float* input_;
    void* output_; // fftwf_complex[bins + 1]
    void* plan_;
};

} // namespace aerlo
