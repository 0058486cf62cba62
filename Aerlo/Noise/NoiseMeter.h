#pragma once

// Listening to the room: the input's channels mixed to mono, A-weighted, cut into back-to-back windows of
// 4096 samples, each analysed into an AudioWindow on the audio thread. Consumers take the collected windows
// on the main thread whenever they measure something.

#include "Noise/AWeightingFilter.h"
#include "Noise/AudioWindow.h"
#include "Noise/FrequencyAnalyzer.h"
#include "Platform/AudioStreams.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

// A fatal condition of the noise calibration, carrying the message shown to the user.
struct NoiseFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NoiseMeter {
public:
    struct State {
        std::vector<AudioWindow> windows;
        std::optional<double> latest;
        std::vector<float> pending;      // filtered samples short of a whole window
        std::vector<bool> pendingInGap;  // for each of them: inside a run of digital silence
        std::size_t zeroRun = 0;         // exact zeros in a row at the input so far
        std::optional<AWeightingFilter> filter;
        bool clipping = false;
    };
    // The state with the lock the audio thread shares.
    struct Shared {
        std::mutex lock;
        State state;
    };

    explicit NoiseMeter(std::unique_ptr<AudioCapture> capture);
    ~NoiseMeter();
    NoiseMeter(const NoiseMeter&) = delete;
    NoiseMeter& operator=(const NoiseMeter&) = delete;

    // Opens the input and starts the analysis. Throws AudioFailure (no microphone) when there is
    // no usable input, or the capture's error when it cannot open. While running it does nothing: the input
    // never carries two taps.
    void start();
    void stop();
    bool isRunning() const { return running_; }
    // The analyzer of the last successful start, for rating tonality at the input's rate.
    std::shared_ptr<const FrequencyAnalyzer> analyzer() const { return analyzer_; }

    std::vector<AudioWindow> takeWindows();
    void clearWindows();
    std::optional<double> latestLevel();

    // Exact zeros in a row from which the input counts as a gap rather than the quietest sound (1.3 ms at 48 kHz).
    static constexpr std::size_t gapRun = 64;

    // One buffer of interleaved samples; the tap's work on the audio thread.
    static void process(const float* interleaved, std::size_t frames, int channels, Shared& shared,
                        FrequencyAnalyzer& analyzer);

private:
    std::unique_ptr<AudioCapture> capture_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    bool running_ = false;
    std::shared_ptr<FrequencyAnalyzer> analyzer_;
};

} // namespace aerlo
