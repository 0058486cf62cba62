#pragma once

#include "Platform/Audio/AudioRoute.h"
#include "Platform/AudioStreams.h"

#include <memory>
#include <vector>

struct pa_stream;

namespace aerlo {

class PulseConnection;

// Records float samples from one input (the route's microphone, or the server's default input) and hands
// them to the tap in buffers of the asked size, on the audio server's loop thread.
class PulseCapture : public AudioCapture {
public:
    explicit PulseCapture(AudioRoute route = AudioRoute::current());
    ~PulseCapture() override;

    AudioFormat inputFormat() override;
    void start(AudioFormat format, std::size_t framesPerBuffer, Tap tap) override;
    void stop() override;

private:
    std::optional<std::string> source();
    void read();

    AudioRoute route_;
    std::unique_ptr<PulseConnection> connection_;
    pa_stream* stream_ = nullptr;
    Tap tap_;
    int channels_ = 0;
    std::size_t framesPerBuffer_ = 0;
    std::vector<float> buffered_;
};

} // namespace aerlo
