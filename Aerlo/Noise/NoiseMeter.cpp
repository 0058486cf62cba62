/*
 * Turns the capture's buffers into analysed windows. `start` prepares the filter and the analyzer
 * and gives the capture a callback that runs `process`, which mixes, filters, cuts and analyses
 * the samples. Finished windows gather in the shared state under its lock until `takeWindows` or
 * `clearWindows` empties the list, and samples short of a window wait there for the next buffer.
 */
#include "Noise/NoiseMeter.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

NoiseMeter::NoiseMeter(std::unique_ptr<AudioCapture> capture) : capture_(std::move(capture)) {}

NoiseMeter::~NoiseMeter() { stop(); }

void NoiseMeter::start() {
    if (running_) return;
    const AudioFormat format = capture_->inputFormat();
    // The negated comparison also refuses a sample rate that is NaN.
    if (!(format.sampleRate > 0) || format.channels <= 0) throw AudioFailure(AudioFailure::Kind::noMicrophone);
    auto analyzer = std::make_shared<FrequencyAnalyzer>(format.sampleRate);
    {
        std::lock_guard lock(shared_->lock);
        // The filter has to be in place before the capture starts, because `process` drops buffers
        // while there is none.
        shared_->state.filter = AWeightingFilter(format.sampleRate);
    }
    // The tap holds the state and the analyzer itself, never the meter.
    capture_->start(format, FrequencyAnalyzer::length,
                    [shared = shared_, analyzer](const float* samples, std::size_t frames, int channels) {
                        process(samples, frames, channels, *shared, *analyzer);
                    });
    // Set only once the capture has started, so after a throw the meter still counts as stopped
    // and `start` can be tried again.
    running_ = true;
    analyzer_ = std::move(analyzer);
}

void NoiseMeter::stop() {
    if (!running_) return;
    capture_->stop();
    running_ = false;
}

std::vector<AudioWindow> NoiseMeter::takeWindows() {
    std::vector<AudioWindow> taken;
    std::lock_guard lock(shared_->lock);
    // Swapping leaves the shared list empty without copying a window, which keeps the lock short.
    taken.swap(shared_->state.windows);
    return taken;
}

void NoiseMeter::clearWindows() {
    std::lock_guard lock(shared_->lock);
    shared_->state.windows.clear();
}

std::optional<double> NoiseMeter::latestLevel() {
    std::lock_guard lock(shared_->lock);
    return shared_->state.latest;
}

void NoiseMeter::process(const float* interleaved, std::size_t frames, int channels, Shared& shared,
                         FrequencyAnalyzer& analyzer) {
    if (!interleaved || frames == 0 || channels <= 0) return;
    std::vector<float> mono(frames, 0.0f);
    float peak = 0;
    for (std::size_t j = 0; j < frames; ++j)
        for (int c = 0; c < channels; ++c) {
            const float sample = interleaved[j * std::size_t(channels) + std::size_t(c)];
            mono[j] += sample / float(channels);
            // The peak is taken from each channel before mixing, as the mean can hide clipping:
            // 1.0 and 0.0 mix to 0.5.
            peak = std::max(peak, std::fabs(sample));
        }

    std::lock_guard lock(shared.lock);
    State& state = shared.state;
    if (!state.filter) return;
    for (float sample : mono) {
        state.pending.push_back(state.filter->process(sample));
        // Silence is judged on the unfiltered sample, since a filter with memory can go on giving
        // non-zero values after its input falls to zero.
        state.zeroRun = sample == 0.0f ? state.zeroRun + 1 : 0;
        // A run may have begun in samples already cut into a window, so the back-fill below is
        // limited to the flags still pending.
        state.pendingInGap.push_back(state.zeroRun >= gapRun);
        // The run's first samples are a gap too, once it is long enough to be one.
        if (state.zeroRun == gapRun)
            std::fill(state.pendingInGap.end() - std::ptrdiff_t(std::min(gapRun, state.pendingInGap.size())),
                      state.pendingInGap.end(), true);
    }
    // The flag outlives the buffer until the next completed window takes it along and clears it.
    if (peak > 0.98f) state.clipping = true;

    std::size_t used = 0;
    while (state.pending.size() - used >= FrequencyAnalyzer::length) {
        const float* window = state.pending.data() + used;
        double sum = 0;
        for (std::size_t i = 0; i < FrequencyAnalyzer::length; ++i) sum += double(window[i] * window[i]);
        // The lower bound keeps the logarithm finite: a window of zeros reads -180 dB.
        const double level = 10 * std::log10(std::max(sum / double(FrequencyAnalyzer::length), 1e-18));
        auto spectrum = analyzer.powerSpectrum(window);
        auto bands = analyzer.bandLevels(spectrum);
        const auto inGap = state.pendingInGap.begin() + std::ptrdiff_t(used);
        const bool hasGap = std::find(inGap, inGap + std::ptrdiff_t(FrequencyAnalyzer::length), true) !=
                            inGap + std::ptrdiff_t(FrequencyAnalyzer::length);
        // Bands and spectrum are moved from here, so the bands had to be computed first.
        state.windows.push_back(AudioWindow{level, std::move(bands), std::move(spectrum), state.clipping, hasGap});
        state.latest = level;
        state.clipping = false;
        used += FrequencyAnalyzer::length;
    }
    // Both lists lose the same count from the front, so each flag stays with its sample.
    state.pending.erase(state.pending.begin(), state.pending.begin() + std::ptrdiff_t(used));
    state.pendingInGap.erase(state.pendingInGap.begin(), state.pendingInGap.begin() + std::ptrdiff_t(used));
}

} // namespace aerlo
