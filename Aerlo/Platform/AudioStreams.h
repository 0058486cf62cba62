#pragma once

// The audio services the noise work needs, as small interfaces: capturing the input, playing a sound to an
// output device, and the devices with their volumes. `Platform/Audio/` implements them over PulseAudio; tests
// hand in their own.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

// Why a sound could not be heard or played. The kind is what callers show in their own words; `what()` is the
// English for logs.
class AudioFailure : public std::runtime_error {
public:
    enum class Kind { noMicrophone, microphoneNotOpened, soundNotPlayed, noBuiltInSpeakers };
    static constexpr Kind kinds[] = {Kind::noMicrophone, Kind::microphoneNotOpened, Kind::soundNotPlayed,
                                     Kind::noBuiltInSpeakers};

    explicit AudioFailure(Kind kind) : std::runtime_error(englishText(kind)), kind_(kind) {}
    Kind kind() const { return kind_; }

    static const char* englishText(Kind kind) {
        switch (kind) {
        case Kind::noMicrophone: return "No microphone is available.";
        case Kind::microphoneNotOpened: return "The microphone could not be opened.";
        case Kind::soundNotPlayed: return "The test sound could not be played.";
        case Kind::noBuiltInSpeakers: return "This Mac's built-in speakers aren't available for the microphone check.";
        }
        return "";
    }

private:
    Kind kind_;
};

struct AudioFormat {
    double sampleRate = 0; // Hz; 0 when there is no input
    int channels = 0;
};

// One input stream. `start` delivers buffers of interleaved float samples on the audio thread until `stop`.
class AudioCapture {
public:
    using Tap = std::function<void(const float* interleaved, std::size_t frames, int channels)>;

    virtual ~AudioCapture() = default;
    // The input's format; a sample rate of 0 or no channels when there is no usable input.
    virtual AudioFormat inputFormat() = 0;
    // Opens the input in `format` and runs `tap` for every buffer of about `framesPerBuffer` frames; throws
    // AudioFailure when the input cannot be opened. At most one tap: a later start replaces it.
    virtual void start(AudioFormat format, std::size_t framesPerBuffer, Tap tap) = 0;
    // Removes the tap and closes the input; nothing when not started.
    virtual void stop() = 0;
};

// A mono output stream to one device. Scheduled sounds play one after the other, at once when nothing plays.
class AudioPlayback {
public:
    virtual ~AudioPlayback() = default;
    // The device's own sample rate; 0 when unknown.
    virtual double outputRate(const std::string& device) = 0;
    // Opens the stream; throws AudioFailure when it cannot.
    virtual void start(const std::string& device, double sampleRate) = 0;
    virtual void schedule(std::vector<float> samples) = 0;
    virtual void stop() = 0;
};

enum class AudioScope { input, output };

// Devices by their stable name; outputs and inputs are separate sets of names.
class AudioDevices {
public:
    virtual ~AudioDevices() = default;
    virtual std::optional<std::string> defaultInputDevice() = 0;
    // The human-readable name of the default input, when there is one.
    virtual std::optional<std::string> defaultInputName() = 0;
    // The Mac's own speakers: the first internal output with channels.
    virtual std::optional<std::string> builtInOutputDevice() = 0;
    // Volume as a scalar 0...1 (the desktop's slider position), and in dB.
    virtual std::optional<double> volumeScalar(const std::string& device, AudioScope scope) = 0;
    virtual std::optional<double> volumeDecibels(const std::string& device, AudioScope scope) = 0;
    // Clamps `value` to 0...1 (NaN to 0) and sets every channel of the output; false when the write failed.
    virtual bool setOutputVolume(const std::string& device, double value) = 0;
};

} // namespace aerlo
