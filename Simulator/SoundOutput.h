#pragma once

// The simulated Mac's speakers and microphone on the audio server: a null sink for the speakers, a null sink
// for the room with the speakers looped into it, and a microphone over the room's monitor. The room's sound
// plays into the room sink in real time, so the speakers' volume changes only what they play. Everything
// it loaded is unloaded again when it goes.

#include "RoomSound.h"

#include <cstdint>
#include <memory>
#include <string>

struct pa_stream;
struct pa_time_event;

namespace aerlo {
class PulseConnection;
}

namespace aerlo::sim {

class SoundOutput {
public:
    // Throws std::runtime_error when no audio server answers or the devices cannot be made.
    SoundOutput(RoomSound& sound, const std::string& prefix);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    const std::string& speakers() const { return speakers_; }
    const std::string& microphone() const { return microphone_; }

private:
    void close();
    std::uint32_t load(const std::string& module, const std::string& arguments);
    void unload(std::uint32_t& module);
    void write(std::size_t bytes);
    void followMicrophone();

    RoomSound& sound_;
    std::unique_ptr<PulseConnection> connection_;
    std::string speakers_, room_, microphone_;
    std::string microphoneArguments_;
    std::uint32_t speakersModule_, roomModule_, loopbackModule_, microphoneModule_;
    pa_stream* stream_ = nullptr;
    pa_time_event* timer_ = nullptr;
    bool microphoneLoading_ = false;
};

} // namespace aerlo::sim
