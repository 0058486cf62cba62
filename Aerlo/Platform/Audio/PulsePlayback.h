#pragma once

#include "Platform/AudioStreams.h"

#include <deque>
#include <memory>

struct pa_stream;

namespace aerlo {

class PulseConnection;

// A mono float stream to one output. Between scheduled sounds it plays silence, so a new sound starts
// within the stream's short latency.
class PulsePlayback : public AudioPlayback {
public:
    PulsePlayback();
    ~PulsePlayback() override;

    double outputRate(const std::string& device) override;
    void start(const std::string& device, double sampleRate) override;
    void schedule(std::vector<float> samples) override;
    void stop() override;

private:
    PulseConnection& connection();
    void write(std::size_t bytes);

    std::unique_ptr<PulseConnection> connection_;
    pa_stream* stream_ = nullptr;
    std::deque<float> queued_; // guarded by the connection's lock
};

} // namespace aerlo
