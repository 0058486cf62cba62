#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace aerlo {

struct ActiveDisplay {
    bool isBuiltIn = false;
};

// The displays in use. The app answers from its screens; code below the app sees only this interface.
class DisplayList {
public:
    virtual ~DisplayList() = default;
    // At most `maximum` displays; none when the system cannot tell.
    virtual std::optional<std::vector<ActiveDisplay>> activeDisplays(std::size_t maximum) const = 0;
};

// Whether a display connected at `connector` (the name the display server gives its output: "eDP-1",
// "HDMI-A-2", "DP-3") is an external monitor. Panels wired inside the machine (eDP, LVDS, DSI) and outputs
// that name no connector (a virtual or remote screen) are not.
bool isExternalConnector(std::string_view connector);

} // namespace aerlo
