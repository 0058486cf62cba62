#pragma once

#include "Platform/FrontmostApplication.h"

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace aerlo {

// The front application on an X11 desktop: the window manager's active window (EWMH _NET_ACTIVE_WINDOW on the
// root window), the process that owns it (_NET_WM_PID) and that process's executable. None without an X
// display, without a window manager that names the active window, or for a window that names no process.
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

    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t activeWindow_ = 0;
    std::uint32_t processId_ = 0;
};

} // namespace aerlo
