/*
 * Answers questions about audio devices by asking the server anew for each. A query gets the
 * connection, takes its lock, starts an asynchronous request and awaits it while a callback on the
 * loop thread fills a local of the waiting method. What is needed is copied into Device inside the
 * callback, since the server's info is valid only during it. With a simulated route, the default
 * input and the built-in output come from the route instead of the server's lists.
 */
#include "Platform/Audio/PulseAudioDevices.h"

#include "Platform/Audio/PulseConnection.h"
#include "Platform/Utf8.h"

#include <cmath>
#include <pulse/pulseaudio.h>

namespace aerlo {

struct PulseAudioDevices::Device {
    std::string name;
    std::string description;
    pa_cvolume volume{};
    int channels = 0;
    bool internal = false; // part of the machine, not plugged in or paired
};

namespace {

// Serves sinks and sources alike, because the fields read here have the same names in both info
// structs.
template <class Info> PulseAudioDevices::Device deviceOf(const Info& info) {
    PulseAudioDevices::Device device;
    device.name = info.name ? info.name : "";
    // Shown and stored: the server promises UTF-8, the app checks.
    device.description = validUtf8(info.description ? info.description : device.name, 1024);
    device.volume = info.volume;
    device.channels = info.channel_map.channels;
    const char* formFactor = pa_proplist_gets(info.proplist, PA_PROP_DEVICE_FORM_FACTOR);
    const char* bus = pa_proplist_gets(info.proplist, PA_PROP_DEVICE_BUS);
    // The form factor decides alone when there is one; the bus counts only without it. A "headset"
    // on "pci" is not internal, while a device on "pci" with no form factor is.
    device.internal = formFactor ? std::string(formFactor) == "internal"
                                 : bus && (std::string(bus) == "pci" || std::string(bus) == "platform");
    return device;
}

// The server calls this once per entry with `eol` 0, then once more with a nonzero `eol` to end
// the list or report an error; that last call adds nothing.
template <class Info> void collect(pa_context*, const Info* info, int eol, void* list) {
    if (eol == 0 && info) static_cast<std::vector<PulseAudioDevices::Device>*>(list)->push_back(deviceOf(*info));
}

} // namespace

PulseAudioDevices::PulseAudioDevices(AudioRoute route) : route_(std::move(route)) {}
PulseAudioDevices::~PulseAudioDevices() = default;

PulseConnection* PulseAudioDevices::connection() {
    // A context that failed or was terminated cannot be used again, so a new connection takes its
    // place.
    if (connection_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(connection_->context()))) return connection_.get();
    try {
        connection_ = std::make_unique<PulseConnection>("Aerlo");
    } catch (const std::exception&) {
        // Drops the dead connection too, so callers get null now and the next call tries again.
        connection_.reset();
    }
    return connection_.get();
}

std::optional<PulseAudioDevices::Device> PulseAudioDevices::describe(const std::string& name, AudioScope scope) {
    auto* pulse = connection();
    if (!pulse) return std::nullopt;
    std::vector<Device> found;
    // Held from starting the request to the end of the wait, as `await` requires; the callback can
    // run only while the wait gives the lock up.
    PulseConnection::Lock lock(*pulse);
    pa_operation* operation =
        scope == AudioScope::output
            ? pa_context_get_sink_info_by_name(pulse->context(), name.c_str(), collect<pa_sink_info>, &found)
            : pa_context_get_source_info_by_name(pulse->context(), name.c_str(), collect<pa_source_info>, &found);
    if (!pulse->await(operation) || found.empty()) return std::nullopt;
    return found.front();
}

std::vector<std::string> PulseAudioDevices::allDevices() {
    std::vector<std::string> names;
    auto* pulse = connection();
    if (!pulse) return names;
    std::vector<Device> found;
    PulseConnection::Lock lock(*pulse);
    if (!pulse->await(pa_context_get_sink_info_list(pulse->context(), collect<pa_sink_info>, &found))) return names;
    for (const auto& device : found) names.push_back(device.name);
    return names;
}

std::optional<std::string> PulseAudioDevices::defaultInputDevice() {
    // A simulated Mac without a microphone answers none here and does not fall back to the
    // server's default.
    if (route_.simulated) return route_.microphone;
    auto* pulse = connection();
    if (!pulse) return std::nullopt;
    std::optional<std::string> name;
    PulseConnection::Lock lock(*pulse);
    pulse->await(pa_context_get_server_info(
        pulse->context(),
        [](pa_context*, const pa_server_info* info, void* out) {
            if (info && info->default_source_name && *info->default_source_name)
                *static_cast<std::optional<std::string>*>(out) = info->default_source_name;
        },
        &name));
    return name;
}

std::optional<std::string> PulseAudioDevices::defaultInputName() {
    const auto input = defaultInputDevice();
    if (!input) return std::nullopt;
    const auto device = describe(*input, AudioScope::input);
    if (!device) return std::nullopt;
    return device->description;
}

std::optional<std::string> PulseAudioDevices::builtInOutputDevice() {
    if (route_.simulated) {
        if (!route_.speakers) return std::nullopt;
        const auto device = describe(*route_.speakers, AudioScope::output);
        // The route's name is passed on only when the server knows that output and it has
        // channels.
        return device && device->channels > 0 ? route_.speakers : std::nullopt;
    }
    // The list yields only names, so each candidate is looked up again; the first internal one in
    // the server's order wins.
    for (const auto& name : allDevices()) {
        const auto device = describe(name, AudioScope::output);
        if (device && device->internal && device->channels > 0) return name;
    }
    return std::nullopt;
}

std::optional<double> PulseAudioDevices::volumeScalar(const std::string& name, AudioScope scope) {
    const auto device = describe(name, scope);
    if (!device || !pa_cvolume_valid(&device->volume)) return std::nullopt;
    // Averages the channels, with PA_VOLUME_NORM as full volume: an average of 32768 against 65536
    // gives 0.5.
    return double(pa_cvolume_avg(&device->volume)) / PA_VOLUME_NORM;
}

std::optional<double> PulseAudioDevices::volumeDecibels(const std::string& name, AudioScope scope) {
    const auto device = describe(name, scope);
    if (!device || !pa_cvolume_valid(&device->volume)) return std::nullopt;
    const double decibels = pa_sw_volume_to_dB(pa_cvolume_avg(&device->volume));
    // A volume of zero converts to minus infinity, which callers receive as none.
    if (!std::isfinite(decibels)) return std::nullopt; // muted
    return decibels;
}

bool PulseAudioDevices::setOutputVolume(const std::string& name, double value) {
    // The comparison is false for NaN, which is what turns it into 0; `std::min` alone would let
    // NaN through. So 1.5 becomes 1 and -0.2 becomes 0.
    value = value > 0 ? std::min(value, 1.0) : 0;
    const auto device = describe(name, AudioScope::output);
    // Fetched after `describe`, which may itself have replaced the connection.
    auto* pulse = connection();
    if (!device || !pulse || device->channels <= 0) return false;
    pa_cvolume volume;
    // The volume needs as many channels as the output has, hence the lookup first. For a stereo
    // output and 0.5, both channels get 32768.
    pa_cvolume_set(&volume, unsigned(device->channels), pa_volume_t(std::lround(value * PA_VOLUME_NORM)));
    PulseConnection::Lock lock(*pulse);
    return pulse->await(
        pa_context_set_sink_volume_by_name(pulse->context(), name.c_str(), &volume, nullptr, nullptr));
}

} // namespace aerlo
