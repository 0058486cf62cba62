#pragma once

#include <functional>
#include <optional>
#include <string>

namespace aerlo {

// Whether the app has a display to show its windows on, asked before the toolkit starts: without one the
// toolkit would abort with its own message. Reads QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and
// DISPLAY through `environment`; `reachable` tells whether a display's local socket answers.
struct DisplayCheck {
    std::function<std::optional<std::string>(const char* name)> environment;
    std::function<bool(const std::string& socket)> reachable;

    // The one line to print when there is no display, in English as the catalogue has it under
    // "aerlo::DisplayCheck"; none when there is one (or the platform needs none).
    std::optional<std::string> problem() const;

    // The process's environment and real sockets.
    static DisplayCheck system();
};

} // namespace aerlo
