/*
 * Plays mono float samples to one output through a queue. `schedule` appends on the caller's
 * thread, and the server's write callback takes from the front on the loop thread; the loop's lock
 * keeps the two apart. `start` replaces a running stream, and `stop` discards what has not been
 * played but keeps the connection for the next start.
 */
#include "Platform/Audio/PulsePlayback.h"

#include "Platform/Audio/PulseConnection.h"

#include <algorithm>
#include <cstring>
#include <pulse/pulseaudio.h>
#include <stdexcept>

namespace aerlo {

PulsePlayback::PulsePlayback() = default;

PulsePlayback::~PulsePlayback() { stop(); }

// Connects on first use and lets the exception through when no server answers; both callers catch
// it.
PulseConnection& PulsePlayback::connection() {
    if (!connection_) connection_ = std::make_unique<PulseConnection>("Aerlo test sound");
    return *connection_;
}

double PulsePlayback::outputRate(const std::string& device) {
    // Stays 0 when there is no server or no such output, which callers read as unknown.
    double rate = 0;
    try {
        auto& pulse = connection();
        PulseConnection::Lock lock(pulse);
        pulse.await(pa_context_get_sink_info_by_name(
            pulse.context(), device.c_str(),
            [](pa_context*, const pa_sink_info* info, int eol, void* out) {
                if (eol == 0 && info) *static_cast<double*>(out) = info->sample_spec.rate;
            },
            &rate));
    } catch (const std::exception&) {
    }
    return rate;
}

void PulsePlayback::start(const std::string& device, double sampleRate) {
    stop();
    PulseConnection* server = nullptr;
    try {
        server = &connection();
    } catch (const std::runtime_error&) {
        throw AudioFailure(AudioFailure::Kind::soundNotPlayed); // no audio server
    }
    auto& pulse = *server;
    PulseConnection::Lock lock(pulse);
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, std::uint32_t(sampleRate), 1};
    stream_ = pa_stream_new(pulse.context(), "Microphone check", &sampleFormat, nullptr);
    if (!stream_) throw AudioFailure(AudioFailure::Kind::soundNotPlayed);
    queued_.clear();
    pa_stream_set_write_callback(
        stream_, [](pa_stream*, std::size_t bytes, void* self) { static_cast<PulsePlayback*>(self)->write(bytes); },
        this);
    // A short buffer, so that a sound scheduled now is heard within a few tens of milliseconds.
    pa_buffer_attr attributes;
    // All bits set leaves a field to the server; the ones that matter are set below.
    std::memset(&attributes, 0xff, sizeof attributes);
    // 40 ms of audio: at 48000 Hz that is 1920 samples of 4 bytes, or 7680 bytes. The server asks
    // for more in steps of at least 10 ms, here 1920 bytes.
    attributes.tlength = pa_usec_to_bytes(40000, &sampleFormat);
    attributes.minreq = pa_usec_to_bytes(10000, &sampleFormat);
    // Playback begins without waiting for the buffer to fill, and does not pause to refill after
    // running dry.
    attributes.prebuf = 0;
    const bool ready =
        pa_stream_connect_playback(stream_, device.c_str(), &attributes,
                                   pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE), nullptr,
                                   nullptr) >= 0 &&
        pulse.awaitReady(stream_);
    if (!ready) {
        PulseConnection::release(stream_);
        throw AudioFailure(AudioFailure::Kind::soundNotPlayed);
    }
}

void PulsePlayback::write(std::size_t bytes) {
    // Starts as silence, so whatever the queue cannot fill stays silent. A request for 1920 bytes
    // is 480 samples; with 100 queued, 380 zeros follow them.
    std::vector<float> chunk(bytes / sizeof(float), 0.0f);
    const std::size_t taken = std::min(chunk.size(), queued_.size());
    std::copy_n(queued_.begin(), taken, chunk.begin());
    queued_.erase(queued_.begin(), queued_.begin() + std::ptrdiff_t(taken));
    // Without a free callback the library copies the data, so the local chunk may go away
    // afterwards.
    pa_stream_write(stream_, chunk.data(), chunk.size() * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
}

void PulsePlayback::schedule(std::vector<float> samples) {
    // Samples scheduled while no stream is open are dropped, not kept for the next start.
    if (!stream_) return;
    PulseConnection::Lock lock(*connection_);
    queued_.insert(queued_.end(), samples.begin(), samples.end());
}

void PulsePlayback::stop() {
    if (!stream_) return;
    PulseConnection::Lock lock(*connection_);
    PulseConnection::release(stream_);
    // Cleared under the lock, so the next stream does not begin with leftovers.
    queued_.clear();
}

} // namespace aerlo
