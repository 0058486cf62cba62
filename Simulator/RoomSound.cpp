/*
 * Synthesises what a microphone hears in a room with fans: a noise floor, broadband noise and a
 * blade tone per fan, and knocks, speech or a louder room on demand. The constructor works out
 * scales that make filtered noise come out at a wanted A-weighted level. Setters store speeds and
 * disturbances under one lock, and render turns them into samples, carrying filters, phases and
 * gains from block to block. truth computes the levels by formula from the same state, for
 * comparison with what is measured from the samples.
 */
#include "RoomSound.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace aerlo::sim {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double wanderSeconds = 2.0; // how slowly a fan's level wanders
constexpr double wanderDecibels = 0.3;
constexpr double speechLevel = -35;   // A-weighted dBFS while someone speaks
constexpr double louderBy = 20;       // dB the room rises by when it gets louder
constexpr double knockPeak = 0.3;

// One-pole filters as they run below, with their exact power responses at angular frequency w.
struct HighPass {
    double a;
    explicit HighPass(double corner) {
        const double rc = 1 / (2 * pi * corner), dt = 1 / RoomSound::sampleRate;
        a = rc / (rc + dt);
    }
    // The squared gain of the recurrence that render runs: 0 at w = 0, so a constant input is
    // removed.
    double power(double w) const { return a * a * (2 - 2 * std::cos(w)) / (1 - 2 * a * std::cos(w) + a * a); }
};
struct LowPass {
    double b;
    explicit LowPass(double corner) {
        const double rc = 1 / (2 * pi * corner), dt = 1 / RoomSound::sampleRate;
        b = dt / (rc + dt);
    }
    // The squared gain is 1 at w = 0, where b * b equals (1 - c) squared, and falls towards higher
    // frequencies.
    double power(double w) const {
        const double c = 1 - b;
        return b * b / (1 - 2 * c * std::cos(w) + c * c);
    }
};

// render takes its coefficients from these objects and the constructor their responses, so a new
// corner changes the sound and its calibration together.
const HighPass fanHighPass(150), speechHighPass(300);
const LowPass fanLowPass(2000), floorLowPass(400), speechLowPass(3000);

// The amplitude that brings unit-variance white noise through `response` to 0 dB A.
template <class Response> double scaleFor(Response response) {
    // Averages the weighted response over 0 to pi, which is the output variance for white noise of
    // variance 1. Sampling at midpoints avoids w = 0, where the weighting is minus infinity. An
    // average of 0.25 gives a scale of 2.
    constexpr int steps = 24000;
    double power = 0;
    for (int i = 0; i < steps; ++i) {
        const double w = pi * (i + 0.5) / steps;
        power += response(w) * std::pow(10.0, RoomSound::aWeighting(w * RoomSound::sampleRate / (2 * pi)) / 10);
    }
    return 1 / std::sqrt(power / steps);
}

// Divides by 20 because this is an amplitude, not a power: -20 dB gives 0.1.
double amplitude(double decibels) { return std::pow(10.0, decibels / 20); }

} // namespace

// The weighting in dB at f hertz. The added 2.00 brings 1 kHz to about 0 dB.
double RoomSound::aWeighting(double f) {
    const double f2 = f * f;
    const double ra = 12194.0 * 12194.0 * f2 * f2 /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    return 20 * std::log10(ra) + 2.00;
}

// The generator's state must never be 0, or xorshift would stay there; seed * 2 + 1 is odd for
// every seed. Sizes come from fans_, since the parameter has been moved from, so fans_ must be
// declared before the members sized by it.
RoomSound::RoomSound(std::vector<FanSound> fans, double floor, std::uint64_t seed)
    : fans_(std::move(fans)), speeds_(fans_.size(), 0), floor_(floor), random_(seed * 2 + 1), channels_(fans_.size()) {
    fanScale_ = scaleFor([](double w) { return fanHighPass.power(w) * fanLowPass.power(w); });
    floorScale_ = scaleFor([](double w) { return floorLowPass.power(w); });
    speechScale_ = scaleFor([](double w) { return speechHighPass.power(w) * speechLowPass.power(w); });
}

void RoomSound::setFanSpeeds(const std::vector<double>& rpms) {
    std::lock_guard guard(lock_);
    // Surplus speeds are ignored, and fans beyond a short list keep their last speed.
    for (std::size_t i = 0; i < speeds_.size() && i < rpms.size(); ++i) speeds_[i] = rpms[i];
}

void RoomSound::disturb(const std::string& kind, double seconds) {
    if (kind != "knock" && kind != "speech" && kind != "louder")
        throw std::invalid_argument("unknown disturbance \"" + kind + "\" (knock, speech, louder)");
    std::lock_guard guard(lock_);
    // A knock has its own envelope and ignores seconds, so it sounds on top of running speech or a
    // louder room. Those two share one slot: a new one replaces the other and restarts the time.
    if (kind == "knock") {
        knockEnvelope_ = 1;
        return;
    }
    disturbance_ = kind;
    disturbanceLeft_ = seconds;
}

void RoomSound::setMicrophone(bool present) {
    std::lock_guard guard(lock_);
    microphone_ = present;
}

bool RoomSound::microphoneWanted() const {
    std::lock_guard guard(lock_);
    return microphone_;
}

double RoomSound::levelNow(std::size_t fan, double rpm) const {
    // Half the maximum speed is 50 * log10(0.5), about 15 dB quieter. A speed of 0 would give
    // minus infinity, so callers test for at least 1 rpm first.
    return fans_[fan].loudness + 50 * std::log10(rpm / fans_[fan].maximumSpeed);
}

std::optional<double> RoomSound::fanLevel(std::size_t fan, double rpm) const {
    // Written as a negation so that NaN is rejected too.
    if (fan >= fans_.size() || !(rpm >= 1)) return std::nullopt;
    const double broadband = levelNow(fan, rpm);
    // The tone is set relative to the broadband level and then weighted at its own frequency: 9
    // blades at 2000 rpm give 300 Hz. Powers are added, not decibels, so two equal parts come out
    // 3 dB higher.
    const double tone = broadband + fans_[fan].tone + aWeighting(fans_[fan].blades * rpm / 60);
    return 10 * std::log10(std::pow(10.0, broadband / 10) + std::pow(10.0, tone / 10));
}

// Leaves out the wander, and the level covers only floor and fans; a disturbance is just named.
// fanLevel takes no lock, so it can be called while this one is held.
nlohmann::json RoomSound::truth() const {
    std::lock_guard guard(lock_);
    nlohmann::json fans = nlohmann::json::array();
    double total = std::pow(10.0, floor_ / 10);
    for (std::size_t i = 0; i < fans_.size(); ++i) {
        const auto level = fanLevel(i, speeds_[i]);
        fans.push_back({{"rpm", speeds_[i]}, {"level", level ? nlohmann::json(*level) : nlohmann::json()}});
        if (level) total += std::pow(10.0, *level / 10);
    }
    nlohmann::json truth{{"floor", floor_}, {"fans", fans}, {"level", 10 * std::log10(total)}};
    truth["disturbance"] = disturbanceLeft_ > 0 ? nlohmann::json(disturbance_) : nlohmann::json();
    return truth;
}

void RoomSound::render(float* out, std::size_t count) {
    std::lock_guard guard(lock_);
    auto white = [this] {
        // xorshift64*: cheap enough for every sample; uniform with unit variance.
        random_ ^= random_ >> 12;
        random_ ^= random_ << 25;
        random_ ^= random_ >> 27;
        // The top 53 bits become a number in 0 to 1, 1 excluded. Stretched to -1 to 1 it has
        // variance 1/3, hence the factor sqrt(3).
        const double u = double((random_ * 0x2545F4914F6CDD1DULL) >> 11) / double(1ULL << 53);
        return (2 * u - 1) * std::sqrt(3.0);
    };
    const double dt = 1 / sampleRate;
    const double blockSeconds = double(count) * dt;

    // Near enough to a normal deviate for a slow wander.
    auto gauss = [&white] { return (white() + white() + white()) / std::sqrt(3.0); };
    const double keep = std::exp(-blockSeconds / wanderSeconds);
    std::vector<double> broadbandTarget(fans_.size(), 0), toneTarget(fans_.size(), 0), frequency(fans_.size(), 0);
    for (std::size_t i = 0; i < fans_.size(); ++i) {
        Channel& c = channels_[i];
        // The two weights keep the spread at 0.3 dB whatever the block length, as keep squared and
        // 1 - keep squared add up to 1. A 0.1-s block keeps 0.951 of the old value.
        c.wander = c.wander * keep + wanderDecibels * std::sqrt(1 - keep * keep) * gauss();
        // Below 1 rpm the targets stay 0, so a stopping fan fades out over the block.
        if (speeds_[i] >= 1) {
            const double level = levelNow(i, speeds_[i]) + c.wander;
            broadbandTarget[i] = amplitude(level) * fanScale_;
            // A sine's RMS is its peak over sqrt(2), so the factor makes the RMS match the level.
            toneTarget[i] = amplitude(level + fans_[i].tone) * std::sqrt(2.0);
            // Fans never turn at exactly one speed together: a slight offset per fan keeps their tones from
            // adding up in phase.
            frequency[i] = fans_[i].blades * speeds_[i] * (1 + 0.004 * double(i)) / 60;
        }
    }
    const bool louder = disturbance_ == "louder" && disturbanceLeft_ > 0;
    const bool speaking = disturbance_ == "speech" && disturbanceLeft_ > 0;
    // Being 20 dB louder multiplies the floor's amplitude by 10.
    const double floorGain = amplitude(floor_ + (louder ? louderBy : 0)) * floorScale_;
    const double speechGain = amplitude(speechLevel) * speechScale_;
    // The envelope falls by a factor e every 20 ms and drops under the 1e-4 cutoff after about
    // 0.18 s.
    const double knockDecay = std::exp(-dt / 0.02);

    for (std::size_t n = 0; n < count; ++n) {
        // Reaches exactly 1 on the last sample, so the targets stored after the loop continue
        // without a jump.
        const double ramp = double(n + 1) / double(count);
        floorState_ += floorLowPass.b * (white() - floorState_);
        double sample = floorGain * floorState_;
        for (std::size_t i = 0; i < fans_.size(); ++i) {
            Channel& c = channels_[i];
            const double x = white();
            // Needs the previous input, so highInput is updated only afterwards; the high-pass
            // output then feeds the low-pass.
            c.high = fanHighPass.a * (c.high + x - c.highInput);
            c.highInput = x;
            c.low += fanLowPass.b * (c.high - c.low);
            // Gains move smoothly through the block, so a speed change makes no click.
            const double broadband = c.broadband + (broadbandTarget[i] - c.broadband) * ramp;
            const double tone = c.tone + (toneTarget[i] - c.tone) * ramp;
            // Phase counts turns and is accumulated, so a change of frequency between blocks
            // leaves the wave unbroken. Wrapping at 1 keeps its precision.
            c.phase = std::fmod(c.phase + frequency[i] * dt, 1.0);
            sample += broadband * c.low + tone * std::sin(2 * pi * c.phase);
        }
        if (speaking) {
            const double x = white();
            speechHigh_ = speechHighPass.a * (speechHigh_ + x - speechHighInput_);
            speechHighInput_ = x;
            speechLow_ += speechLowPass.b * (speechHigh_ - speechLow_);
            // Syllables about four times a second; the envelope's mean square is 1.
            speechClock_ += dt;
            // Squaring below makes four bursts a second, and the mean of a sine's fourth power is
            // 3/8, hence sqrt(8/3).
            const double syllable = std::sin(pi * 4 * speechClock_);
            sample += speechGain * speechLow_ * syllable * syllable * std::sqrt(8.0 / 3.0);
        }
        if (knockEnvelope_ > 1e-4) {
            sample += knockPeak * knockEnvelope_ * white() / std::sqrt(3.0);
            knockEnvelope_ *= knockDecay;
        }
        out[n] = float(sample);
    }
    for (std::size_t i = 0; i < fans_.size(); ++i) {
        channels_[i].broadband = broadbandTarget[i];
        channels_[i].tone = toneTarget[i];
    }
    // Time is taken off in whole blocks: 0.25 s with 0.1-s blocks sounds for three of them.
    if (disturbanceLeft_ > 0) disturbanceLeft_ = std::max(0.0, disturbanceLeft_ - blockSeconds);
}

} // namespace aerlo::sim
