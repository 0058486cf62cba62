/*
 * Replaces real audio hardware with plain public fields that a test sets beforehand and reads
 * afterwards. Nothing here runs by itself: captured samples flow only when the test calls
 * `deliver`, which runs the tap on the calling thread between `start` and `stop`. Each `failStart`
 * makes `start` throw before it changes anything, so a refused start leaves the counters and flags
 * as they were.
 */
#pragma once

// In-memory stand-ins for the audio services: a capture whose tap the test calls itself, a playback that
// keeps what was scheduled, and devices with settable volumes.

#include "Platform/AudioStreams.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace aerlo::testing {

class FakeCapture : public AudioCapture {
public:
    AudioFormat format{48000, 1};
    bool failStart = false;
    int starts = 0;
    Tap tap;

    AudioFormat inputFormat() override { return format; }
    void start(AudioFormat, std::size_t, Tap t) override {
        if (failStart) throw std::runtime_error("input refused");
        ++starts;
        tap = std::move(t);
    }
    void stop() override { tap = nullptr; }
    // Frames are samples divided by channels: 960 floats with 2 channels reach the tap as 480
    // frames. `channels` must not be zero, and `stop` clears the tap.
    void deliver(const std::vector<float>& interleaved, int channels) {
        tap(interleaved.data(), interleaved.size() / std::size_t(channels), channels);
    }
};

class FakePlayback : public AudioPlayback {
public:
    double rate = 48000;
    bool failStart = false;
    bool started = false;
    std::vector<std::vector<float>> scheduled;

    double outputRate(const std::string&) override { return rate; }
    void start(const std::string&, double) override {
        if (failStart) throw std::runtime_error("output refused");
        started = true;
    }
    void schedule(std::vector<float> samples) override { scheduled.push_back(std::move(samples)); }
    void stop() override { started = false; }
};

class FakeDevices : public AudioDevices {
public:
    std::optional<std::string> speakers = "speakers";
    std::optional<std::string> microphone = "microphone";
    std::map<std::string, double> volumes{{"speakers", 0.8}, {"microphone", 0.7}};
    std::vector<double> volumeWrites;

    std::optional<std::string> defaultInputDevice() override { return microphone; }
    std::optional<std::string> defaultInputName() override {
        return microphone ? std::optional<std::string>("Test Microphone") : std::nullopt;
    }
    std::optional<std::string> builtInOutputDevice() override { return speakers; }
    std::optional<double> volumeScalar(const std::string& device, AudioScope) override {
        auto found = volumes.find(device);
        return found == volumes.end() ? std::nullopt : std::optional<double>(found->second);
    }
    // Derived from the scalar on a 60 dB scale: 1 gives 0 dB, 0.1 gives -60 dB, and 0 gives
    // negative infinity. An unknown device gives none.
    std::optional<double> volumeDecibels(const std::string& device, AudioScope scope) override {
        auto scalar = volumeScalar(device, scope);
        return scalar ? std::optional<double>(60 * std::log10(*scalar)) : std::nullopt;
    }
    bool setOutputVolume(const std::string& device, double value) override {
        // Clamped before it is recorded, so `volumeWrites` holds 1 for a request of 1.5; negative
        // values and NaN become 0.
        value = value > 0 ? std::min(value, 1.0) : 0;
        volumeWrites.push_back(value);
        volumes[device] = value;
        return true;
    }
};

} // namespace aerlo::testing
