#pragma once

// Where the app listens and plays. With the simulated Mac as the machine, its own speakers and microphone on
// the audio server, so nothing reaches the user's devices; otherwise the server's defaults.

#include <optional>
#include <string>

namespace aerlo {

struct AudioRoute {
    bool simulated = false;
    std::optional<std::string> speakers;   // an output's name
    std::optional<std::string> microphone; // an input's name; with the simulated Mac, none when it has none

    // Asks the simulated Mac's control channel; the defaults when it cannot be reached.
    static AudioRoute current();
};

} // namespace aerlo
