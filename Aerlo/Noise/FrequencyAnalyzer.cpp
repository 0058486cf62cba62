/*
 * Turns a block of samples into a power spectrum, and a spectrum into band levels and a tonality
 * figure. The constructor prepares the window, the buffers and the transform plan once, and
 * `powerSpectrum` reuses them for each block. Those buffers are overwritten on every call, so one
 * analyzer must not transform on two threads at once. `bandLevels` and `tonality` work on the
 * spectrum passed in and leave the buffers alone.
 */
#include "Noise/FrequencyAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <fftw3.h>
#include <mutex>
#include <new>
#include <numbers>

namespace aerlo {
namespace {

// FFTW's planner is not thread-safe; executing a plan is.
std::mutex plannerLock;

// The floor turns zero power into -200 dB instead of minus infinity.
float decibels(float power) { return 10.0f * std::log10(std::max(power, 1e-20f)); }

} // namespace

FrequencyAnalyzer::FrequencyAnalyzer(double sampleRate) : sampleRate_(sampleRate), window_(length) {
    for (std::size_t n = 0; n < length; ++n)
        window_[n] = float(0.5 * (1 - std::cos(2 * std::numbers::pi * double(n) / double(length))));
    std::lock_guard lock(plannerLock);
    input_ = fftwf_alloc_real(length);
    auto* output = fftwf_alloc_complex(bins + 1);
    output_ = output;
    plan_ = input_ && output ? fftwf_plan_dft_r2c_1d(int(length), input_, output, FFTW_ESTIMATE) : nullptr;
    // The destructor does not run when a constructor throws, so the buffers are released here.
    if (!plan_) {
        fftwf_free(input_);
        fftwf_free(output);
        throw std::bad_alloc();
    }
}

FrequencyAnalyzer::~FrequencyAnalyzer() {
    std::lock_guard lock(plannerLock);
    fftwf_destroy_plan(static_cast<fftwf_plan>(plan_));
    fftwf_free(input_);
    fftwf_free(static_cast<fftwf_complex*>(output_));
}

const std::array<double, FrequencyAnalyzer::bandCount>& FrequencyAnalyzer::bandCentres() {
    static const auto centres = [] {
        std::array<double, bandCount> table{};
        for (std::size_t k = 0; k < bandCount; ++k) table[k] = 63 * std::pow(2.0, double(k) / 3);
        return table;
    }();
    return centres;
}

// `samples` must hold at least `length` values.
std::vector<float> FrequencyAnalyzer::powerSpectrum(const float* samples) {
    for (std::size_t n = 0; n < length; ++n) input_[n] = samples[n] * window_[n];
    fftwf_execute(static_cast<fftwf_plan>(plan_));
    const auto* x = static_cast<const fftwf_complex*>(output_);
    // The packed real transform this replaces returns twice the plain DFT.
    std::vector<float> power(bins);
    // The first value holds both ends of the transform, 0 Hz and half the sample rate, which keeps
    // the spectrum at `bins` values.
    power[0] = 4 * (x[0][0] * x[0][0] + x[bins][0] * x[bins][0]);
    for (std::size_t k = 1; k < bins; ++k) power[k] = 4 * (x[k][0] * x[k][0] + x[k][1] * x[k][1]);
    return power;
}

std::vector<float> FrequencyAnalyzer::bandLevels(const std::vector<float>& spectrum) const {
    constexpr double sixthOctave = 1.122462048309373;
    const long n = long(spectrum.size());
    std::vector<float> levels;
    levels.reserve(bandCount);
    for (double centre : bandCentres()) {
        // Both edges are rounded down and included, so neighbouring bands can share a bin. With
        // 4096 samples at 48000 Hz the 63 Hz band covers bins 4 to 6, and the next one starts at
        // 6.
        const long lo = long(centre / sixthOctave * double(length) / sampleRate_);
        const long hi = std::min(n - 1, long(centre * sixthOctave * double(length) / sampleRate_));
        // A band that starts beyond the end of the spectrum has no bins and reads -200; the list
        // still gets one entry per band.
        if (lo < 0 || hi < lo) {
            levels.push_back(-200);
            continue;
        }
        float sum = 0;
        for (long k = lo; k <= hi; ++k) sum += spectrum[std::size_t(k)];
        levels.push_back(decibels(sum));
    }
    return levels;
}

// The result is the largest amount in dB by which a bin stands above the median of its
// surroundings, and 0 when none does. With a reference, a bin less than 10 dB above the same bin
// there is passed over; a reference of another size is ignored.
double FrequencyAnalyzer::tonality(const std::vector<float>& spectrum, const std::vector<float>* reference) const {
    const long n = long(spectrum.size());
    std::vector<float> d(spectrum.size()), e;
    std::transform(spectrum.begin(), spectrum.end(), d.begin(), decibels);
    if (reference && reference->size() == spectrum.size()) {
        e.resize(reference->size());
        std::transform(reference->begin(), reference->end(), e.begin(), decibels);
    }
    // At 48000 Hz the scan runs from bin 17 to bin 853. Staying 4 bins from either end guarantees
    // each bin some neighbours, so the median below exists.
    const long first = std::max(long(819200 / sampleRate_), 4L);
    const long last = std::min(n - 4, long(40960000 / sampleRate_));
    if (first >= last) return 0;

    double result = 0;
    std::vector<float> neighbours;
    for (long k = first; k <= last; ++k) {
        const float level = d[std::size_t(k)];
        if (!e.empty() && level - e[std::size_t(k)] < 10) continue;
        // The surroundings grow with the bin number, 4 bins each way at bin 17 and 60 at bin 500.
        // The bin itself and two on each side are left out, so a peak's own spread does not raise
        // the median.
        const long h = std::max(long(0.12 * double(k)), 4L);
        const long lo = std::max(k - h, 0L), hi = std::min(k + h, n - 1);
        // The bin can raise the result only when more than half its neighbours lie below level - result
        // (with a margin for rounding); counting is far cheaper than finding the median.
        const double threshold = double(level) - result + 1e-3;
        std::size_t count = 0, below = 0;
        for (long i = lo; i <= hi; ++i)
            if (std::abs(i - k) >= 3) {
                ++count;
                below += double(d[std::size_t(i)]) < threshold;
            }
        // With 4 neighbours the upper middle value is the third smallest, so at least 3 must lie
        // below the threshold.
        if (below <= count / 2) continue;
        neighbours.clear();
        for (long i = lo; i <= hi; ++i)
            if (std::abs(i - k) >= 3) neighbours.push_back(d[std::size_t(i)]);
        // The upper middle value for an even count, as after a full sort.
        const auto middle = neighbours.begin() + std::ptrdiff_t(neighbours.size() / 2);
        std::nth_element(neighbours.begin(), middle, neighbours.end());
        result = std::max(result, double(level - *middle));
    }
    return result;
}

} // namespace aerlo
