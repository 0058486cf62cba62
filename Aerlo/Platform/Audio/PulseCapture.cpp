/*
 * Records from one input over a connection of its own. `inputFormat` opens that connection and
 * `start` relies on it, so the format must be asked for before the first start. From then on the
 * loop thread calls `read`, which gathers fragments of varying size and cuts them into buffers of
 * the asked size for the tap. `stop` detaches the stream under the loop's lock before it lets go
 * of the tap.
 */
#include "Platform/Audio/PulseCapture.h"

#include "Platform/Audio/PulseConnection.h"

#include <cstring>
#include <pulse/pulseaudio.h>
#include <stdexcept>

namespace aerlo {

PulseCapture::PulseCapture(AudioRoute route) : route_(std::move(route)) {}

PulseCapture::~PulseCapture() { stop(); }

std::optional<std::string> PulseCapture::source() {
    if (route_.simulated) return route_.microphone;
    // A name the server itself resolves to its current default input.
    return std::string("@DEFAULT_SOURCE@");
}

AudioFormat PulseCapture::inputFormat() {
    const auto name = source();
    if (!name) return {};
    try {
        if (!connection_) connection_ = std::make_unique<PulseConnection>("Aerlo microphone");
    } catch (const std::exception&) {
        return {};
    }
    AudioFormat format;
    PulseConnection::Lock lock(*connection_);
    connection_->await(pa_context_get_source_info_by_name(
        connection_->context(), name->c_str(),
        [](pa_context*, const pa_source_info* info, int eol, void* out) {
            // When no entry arrives the format keeps its zeros, which callers read as no usable
            // input.
            if (eol == 0 && info)
                *static_cast<AudioFormat*>(out) = {double(info->sample_spec.rate), int(info->sample_spec.channels)};
        },
        &format));
    return format;
}

void PulseCapture::start(AudioFormat format, std::size_t framesPerBuffer, Tap tap) {
    stop();
    const auto name = source();
    if (!name || !connection_) throw AudioFailure(AudioFailure::Kind::noMicrophone);
    PulseConnection::Lock lock(*connection_);
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, std::uint32_t(format.sampleRate), std::uint8_t(format.channels)};
    stream_ = pa_stream_new(connection_->context(), "Noise measurement", &sampleFormat, nullptr);
    if (!stream_) throw AudioFailure(AudioFailure::Kind::microphoneNotOpened);
    // Set before the stream connects: waiting for it to become ready gives up the lock, and `read`
    // may run from then on.
    tap_ = std::move(tap);
    channels_ = format.channels;
    framesPerBuffer_ = framesPerBuffer;
    buffered_.clear();
    pa_stream_set_read_callback(
        stream_, [](pa_stream*, std::size_t, void* self) { static_cast<PulseCapture*>(self)->read(); }, this);
    pa_buffer_attr attributes;
    std::memset(&attributes, 0xff, sizeof attributes); // the server's choice for all but the fragment
    // The fragment is one tap buffer in bytes: 1024 frames of 2 channels at 4 bytes each make
    // 8192.
    attributes.fragsize = std::uint32_t(framesPerBuffer * std::size_t(format.channels) * sizeof(float));
    const bool ready =
        pa_stream_connect_record(stream_, name->c_str(), &attributes,
                                 pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) >= 0 &&
        connection_->awaitReady(stream_);
    if (!ready) {
        PulseConnection::release(stream_);
        tap_ = nullptr;
        throw AudioFailure(AudioFailure::Kind::microphoneNotOpened);
    }
}

void PulseCapture::read() {
    const void* data = nullptr;
    std::size_t bytes = 0;
    // Zero bytes means nothing is left to read; null data with a nonzero size is a hole.
    while (pa_stream_readable_size(stream_) > 0 && pa_stream_peek(stream_, &data, &bytes) == 0 && bytes > 0) {
        // A hole (no data) is skipped; the tap never sees made-up samples.
        if (data) {
            const auto* samples = static_cast<const float*>(data);
            buffered_.insert(buffered_.end(), samples, samples + bytes / sizeof(float));
        }
        // Needed after each successful peek, holes included, or the next peek would return the
        // same fragment.
        pa_stream_drop(stream_);
    }
    const std::size_t perBuffer = framesPerBuffer_ * std::size_t(channels_);
    std::size_t used = 0;
    // Hands out whole buffers and keeps the rest for the next call. With 512 frames of 2 channels
    // a buffer is 1024 floats, so 2500 gathered floats make two tap calls and leave 452.
    while (buffered_.size() - used >= perBuffer) {
        // Runs with the loop's lock held, so a slow tap holds up the loop and anyone waiting for
        // the lock. The pointer is valid only during the call.
        tap_(buffered_.data() + used, framesPerBuffer_, channels_);
        used += perBuffer;
    }
    buffered_.erase(buffered_.begin(), buffered_.begin() + std::ptrdiff_t(used));
}

// Must not be called from the tap, since the loop's lock may not be taken on the loop's own
// thread.
void PulseCapture::stop() {
    if (!stream_) return;
    {
        PulseConnection::Lock lock(*connection_);
        PulseConnection::release(stream_);
    }
    // With the callbacks detached, `read` can no longer run and use the tap.
    tap_ = nullptr;
}

} // namespace aerlo
