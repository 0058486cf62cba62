/*
 * Makes band-limited noise and plays it through the built-in speakers at a fixed volume.
 * `makeTestSound` filters random samples, scales them to the wanted level and fades both ends.
 * `play` does nothing until `start` has succeeded. `start` also saves the output volume, which
 * `stop` puts back.
 */
#include "Noise/TestSoundPlayer.h"

#include "Noise/NoiseMeter.h"

#include <cmath>
#include <random>

namespace aerlo {

std::vector<float> makeTestSound(double sampleRate, double duration, double level) {
    const auto n = std::size_t(sampleRate * duration);
    const double dt = 1 / sampleRate;
    std::vector<float> samples(n);
    std::random_device source;
    std::mt19937 random(source());
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (float& sample : samples) sample = uniform(random);

    constexpr double highPassRC = 0.0003183098861837907; // 500 Hz
    constexpr double lowPassRC = 3.978873577297384e-05;  // 4 kHz
    // Deriving both coefficients from the sample period keeps the corner frequencies in place at
    // other rates; at 48 kHz they are about 0.94 and 0.34.
    const auto alpha = float(highPassRC / (highPassRC + dt));
    const auto beta = float(dt / (dt + lowPassRC));
    for (int pass = 0; pass < 2; ++pass) {
        float yPrevious = 0, xPrevious = 0;
        for (float& x : samples) {
            const float y = alpha * (yPrevious + x - xPrevious);
            // `x` is about to be overwritten with the output, so the input is kept first for the
            // next difference.
            xPrevious = x;
            yPrevious = x = y;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        float yPrevious = 0;
        for (float& x : samples) yPrevious = x = yPrevious + beta * (x - yPrevious);
    }

    float sumOfSquares = 0;
    for (float x : samples) sumOfSquares += x * x;
    const float meanSquare = sumOfSquares / float(std::max<std::size_t>(n, 1));
    // The level sets the RMS before the fades: -20 asks for 0.1. Silent or empty samples get a
    // gain of 0 instead of a division by zero.
    const double gain = meanSquare > 0 ? std::pow(10.0, level / 20) / std::sqrt(double(meanSquare)) : 0;

    const auto fade = std::size_t(sampleRate * 0.02);
    for (std::size_t i = 0; i < n; ++i) {
        double g = i < fade ? gain * double(i) / double(fade) : gain;
        // Adding instead of computing n - fade avoids unsigned wrap-around when the sound is
        // shorter than the fade.
        if (i + fade > n) g = g * double(n - i) / double(fade);
        samples[i] = float(samples[i] * g);
    }
    return samples;
}

void TestSoundPlayer::start() {
    device_ = devices_.builtInOutputDevice();
    if (!device_) throw AudioFailure(AudioFailure::Kind::noBuiltInSpeakers);
    const double rate = playback_.outputRate(*device_);
    sampleRate_ = rate > 0 ? rate : 48000;
    savedVolume_ = devices_.volumeScalar(*device_, AudioScope::output);
    devices_.setOutputVolume(*device_, 0.5);
    try {
        playback_.start(*device_, sampleRate_);
    } catch (...) {
        // The volume has to be restored here, because `playing_` is still false and `stop` would
        // return early.
        if (savedVolume_) devices_.setOutputVolume(*device_, *savedVolume_);
        savedVolume_.reset();
        throw;
    }
    playing_ = true;
}

void TestSoundPlayer::play(double level, double duration) {
    if (!playing_) return;
    auto samples = makeTestSound(sampleRate_, duration, level);
    if (!samples.empty()) playback_.schedule(std::move(samples));
}

void TestSoundPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    playback_.stop();
    // Playback stops first, so the test sound is not played on at the restored volume.
    if (device_ && savedVolume_) devices_.setOutputVolume(*device_, *savedVolume_);
}

} // namespace aerlo
