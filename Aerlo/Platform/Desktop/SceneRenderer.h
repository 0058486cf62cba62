#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aerlo::sceneRenderer {

// What decides how a Qt Quick window is best drawn on this machine.
struct Machine {
    // The user named a scene graph or graphics interface (QT_QUICK_BACKEND, QSG_RHI_BACKEND): theirs stands.
    bool userChoice = false;
    // OpenGL is told to draw on the processor (LIBGL_ALWAYS_SOFTWARE, or GALLIUM_DRIVER naming a software one).
    bool softwareOpenGL = false;
    // The window system: "xcb", "wayland", "offscreen", …
    std::string platform;
    // The kernel drivers of the graphics devices that can render (/dev/dri/renderD*).
    std::vector<std::string> renderDrivers;
    // On X11, the server lets clients draw on the device directly (DRI3 or DRI2); without it OpenGL goes
    // through a software rasteriser even on a machine with a GPU, as under Xvfb.
    bool directRendering = false;
};

// Whether Qt Quick should use its own software renderer instead of OpenGL: where OpenGL would run on the
// processor anyway (no hardware driver reachable, or told so), the software renderer draws the same
// windows with a fraction of the work and memory, since it redraws only what changed and loads no
// rasteriser. A hardware GPU keeps OpenGL; a choice the user made is left alone.
bool drawsInSoftware(const Machine& machine);

// This machine, for windows on `platform` (QGuiApplication::platformName()).
Machine thisMachine(std::string_view platform);

} // namespace aerlo::sceneRenderer
