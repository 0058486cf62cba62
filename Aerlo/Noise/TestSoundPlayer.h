#pragma once

// The microphone check's test sound: band-limited noise played through the Mac's built-in speakers, which
// stay at half volume from `start` until `stop` puts their volume back.

#include "Platform/AudioStreams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// Noise of about 500 Hz to 4 kHz whose RMS before the 20 ms fades is `level` dBFS.
std::vector<float> makeTestSound(double sampleRate, double duration, double level);

class TestSoundPlayer {
public:
    TestSoundPlayer(AudioPlayback& playback, AudioDevices& devices) : playback_(playback), devices_(devices) {}
    ~TestSoundPlayer() { stop(); }
    TestSoundPlayer(const TestSoundPlayer&) = delete;
    TestSoundPlayer& operator=(const TestSoundPlayer&) = delete;

    // Throws AudioFailure without built-in speakers (changing nothing), or the output's error after putting
    // the volume back.
    void start();
    // Plays `duration` seconds of the test sound at `level` dBFS, after whatever is already scheduled.
    void play(double level, double duration);
    // Stops the sound and restores the speakers' volume; safe to call more than once.
    void stop();

    double sampleRate() const { return sampleRate_; }
    const std::optional<double>& savedVolume() const { return savedVolume_; }

private:
    AudioPlayback& playback_;
    AudioDevices& devices_;
    std::optional<std::string> device_;
    std::optional<double> savedVolume_;
    double sampleRate_ = 48000;
    bool playing_ = false;
};

} // namespace aerlo
