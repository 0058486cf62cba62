#pragma once

#include "Platform/Audio/AudioRoute.h"
#include "Platform/AudioStreams.h"

#include <memory>
#include <vector>

namespace aerlo {

class PulseConnection;

// The devices and volumes on the audio server. Every answer is "none" when no server can be reached.
class PulseAudioDevices : public AudioDevices {
public:
    explicit PulseAudioDevices(AudioRoute route = AudioRoute::current());
    ~PulseAudioDevices() override;

    std::optional<std::string> defaultInputDevice() override;
    std::optional<std::string> defaultInputName() override;
    std::optional<std::string> builtInOutputDevice() override;
    std::optional<double> volumeScalar(const std::string& device, AudioScope scope) override;
    std::optional<double> volumeDecibels(const std::string& device, AudioScope scope) override;
    bool setOutputVolume(const std::string& device, double value) override;

    // Every output's name, in the server's order.
    std::vector<std::string> allDevices();

    struct Device; // what the server says of one device

private:
    std::optional<Device> describe(const std::string& name, AudioScope scope);
    PulseConnection* connection();

    AudioRoute route_;
    std::unique_ptr<PulseConnection> connection_;
};

} // namespace aerlo
