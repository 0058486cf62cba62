#pragma once

#include "Platform/FrontmostApplication.h"

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace aerlo {

// The front application on an X11 desktop: the window manager's active window (EWMH _NET_ACTIVE_WINDOW on the
// root window), the process that owns it (_NET_WM_PID) and that process's executable. None without an X
// display, without a window manager that names the active window, or for a window that names no process.
// It asks the server only when one of the two properties changed: it listens for their change events, read
// without waiting when it is asked, so a look while nothing changed is no round trip.
class X11FrontmostApplication final : public FrontmostApplication {
public:
    // An empty display name means $DISPLAY.
    explicit X11FrontmostApplication(std::string display = {});
    ~X11FrontmostApplication() override;
    X11FrontmostApplication(const X11FrontmostApplication&) = delete;
    X11FrontmostApplication& operator=(const X11FrontmostApplication&) = delete;

    std::optional<std::string> name() override;

private:
    bool connect();
    std::optional<std::uint32_t> cardinal(std::uint32_t window, std::uint32_t property, std::uint32_t type);
    // Whether a change event for either property came since the last look.
    bool changedSinceLastLook();
    // Property changes of `window` reach this connection from now on (one round trip, so none is missed).
    bool listenTo(std::uint32_t window);

    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t activeWindow_ = 0;
    std::uint32_t processId_ = 0;
    bool known_ = false;           // whether `window_` and `pid_` hold the server's present answer
    std::uint32_t window_ = 0;     // the active window, 0 for none
    std::optional<std::uint32_t> pid_; // the process it names
};

} // namespace aerlo
