/*
 * Turns the simulator's reply to one "audio" request into a route: no reply leaves the defaults, a
 * reply marks the route simulated, and device names are read only when its "ok" is true.
 */
#include "Platform/Audio/AudioRoute.h"

#include "Platform/SimulatorControl.h"

namespace aerlo {

AudioRoute AudioRoute::current() {
    AudioRoute route;
    const auto reply = SimulatorControl::ask({{"cmd", "audio"}});
    if (!reply) return route;
    route.simulated = true;
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto found = reply->find(key);
        // A missing, non-string or empty entry counts as no device.
        if (found == reply->end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
        return found->get<std::string>();
    };
    if (reply->value("ok", false)) {
        route.speakers = text("speakers");
        route.microphone = text("microphone");
    }
    return route;
}

} // namespace aerlo
