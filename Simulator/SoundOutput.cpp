#include "SoundOutput.h"

#include "Platform/Audio/PulseConnection.h"

#include <cstring>
#include <pulse/pulseaudio.h>
#include <stdexcept>
#include <vector>

namespace aerlo::sim {
namespace {

constexpr std::uint32_t none = PA_INVALID_INDEX;
constexpr pa_usec_t followEvery = 100000; // how often the microphone's presence follows the fault

} // namespace

SoundOutput::SoundOutput(RoomSound& sound, const std::string& prefix)
    : sound_(sound), speakersModule_(none), roomModule_(none), loopbackModule_(none), microphoneModule_(none) {
    connection_ = std::make_unique<PulseConnection>("aerlo-simmac");
    speakers_ = prefix + "_speakers";
    room_ = prefix + "_room";
    microphone_ = prefix + "_microphone";
    microphoneArguments_ = "source_name=" + microphone_ + " master=" + room_ +
                           ".monitor format=float32le channels=1 source_properties=\"device.description='Simulated Mac Microphone'\"";
    try {
        speakersModule_ = load("module-null-sink",
                               "sink_name=" + speakers_ + " format=float32le rate=48000 channels=2 sink_properties=\"device.description="
                               "'Simulated Mac Speakers' device.form_factor=internal\"");
        roomModule_ = load("module-null-sink", "sink_name=" + room_ + " format=float32le rate=48000 channels=1 sink_properties="
                                               "\"device.description='Simulated Mac Room'\"");
        loopbackModule_ = load("module-loopback", "source=" + speakers_ + ".monitor sink=" + room_ +
                                                      " latency_msec=20 source_dont_move=true sink_dont_move=true");
        if (sound_.microphoneWanted()) microphoneModule_ = load("module-remap-source", microphoneArguments_);

        PulseConnection::Lock lock(*connection_);
        const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, std::uint32_t(RoomSound::sampleRate), 1};
        stream_ = pa_stream_new(connection_->context(), "Room", &sampleFormat, nullptr);
        if (!stream_) throw std::runtime_error("cannot make the room's stream");
        pa_stream_set_write_callback(
            stream_, [](pa_stream*, std::size_t bytes, void* self) { static_cast<SoundOutput*>(self)->write(bytes); },
            this);
        pa_buffer_attr attributes;
        std::memset(&attributes, 0xff, sizeof attributes);
        // A quarter of a second queued: a busy machine can leave this process unscheduled for a while, and a
        // drained stream leaves a silent gap in the room that no real room has (a calibration rejects such a
        // take as uneven). The delay only postpones what the microphone hears of a new fan speed. The latency
        // is not left to the server to adjust: it would count half of it as the sink's, which the room's sink
        // does not hold (the loopback asks it for less), and queue only some 135 ms.
        attributes.tlength = pa_usec_to_bytes(250000, &sampleFormat);
        attributes.minreq = pa_usec_to_bytes(10000, &sampleFormat);
        if (pa_stream_connect_playback(stream_, room_.c_str(), &attributes, PA_STREAM_DONT_MOVE, nullptr, nullptr) < 0 ||
            !connection_->awaitReady(stream_))
            throw std::runtime_error("cannot play the room's sound");
        // A new null sink renders in two-second blocks until its current block ends, so a microphone opened
        // meanwhile would hear nothing for up to two seconds. Suspending and resuming restarts its clock at
        // the low latency its streams ask for.
        for (const std::string* sink : {&room_, &speakers_})
            for (int suspend : {1, 0})
                connection_->await(pa_context_suspend_sink_by_name(connection_->context(), sink->c_str(), suspend,
                                                                   nullptr, nullptr));

        auto* api = pa_threaded_mainloop_get_api(connection_->loop());
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), followEvery);
        timer_ = api->time_new(
            api, &when,
            [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self) {
                static_cast<SoundOutput*>(self)->followMicrophone();
                timeval next{};
                pa_timeval_add(pa_gettimeofday(&next), followEvery);
                api->time_restart(event, &next);
            },
            this);
    } catch (...) {
        close();
        throw;
    }
}

SoundOutput::~SoundOutput() { close(); }

void SoundOutput::close() {
    if (!connection_) return;
    {
        PulseConnection::Lock lock(*connection_);
        if (timer_) pa_threaded_mainloop_get_api(connection_->loop())->time_free(timer_);
        timer_ = nullptr;
        PulseConnection::release(stream_);
    }
    for (auto* module : {&microphoneModule_, &loopbackModule_, &roomModule_, &speakersModule_}) unload(*module);
    connection_.reset();
}

std::uint32_t SoundOutput::load(const std::string& module, const std::string& arguments) {
    std::uint32_t index = none;
    PulseConnection::Lock lock(*connection_);
    connection_->await(pa_context_load_module(
        connection_->context(), module.c_str(), arguments.c_str(),
        [](pa_context*, std::uint32_t loaded, void* out) { *static_cast<std::uint32_t*>(out) = loaded; }, &index));
    if (index == none) throw std::runtime_error("cannot load " + module + " " + arguments);
    return index;
}

void SoundOutput::unload(std::uint32_t& module) {
    if (module == none) return;
    PulseConnection::Lock lock(*connection_);
    connection_->await(pa_context_unload_module(connection_->context(), module, nullptr, nullptr));
    module = none;
}

void SoundOutput::write(std::size_t bytes) {
    std::vector<float> samples(bytes / sizeof(float));
    sound_.render(samples.data(), samples.size());
    pa_stream_write(stream_, samples.data(), samples.size() * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
}

// On the loop thread: loads or unloads the microphone without waiting, as the fault asks.
void SoundOutput::followMicrophone() {
    const bool wanted = sound_.microphoneWanted();
    if (microphoneLoading_ || wanted == (microphoneModule_ != none)) return;
    if (!wanted) {
        pa_operation_unref(pa_context_unload_module(connection_->context(), microphoneModule_, nullptr, nullptr));
        microphoneModule_ = none;
        return;
    }
    microphoneLoading_ = true;
    pa_operation_unref(pa_context_load_module(
        connection_->context(), "module-remap-source", microphoneArguments_.c_str(),
        [](pa_context*, std::uint32_t loaded, void* self) {
            auto* output = static_cast<SoundOutput*>(self);
            output->microphoneModule_ = loaded;
            output->microphoneLoading_ = false;
        },
        this));
}

} // namespace aerlo::sim
