/*
 * Gathers facts about the graphics setup from the environment, sysfs and the X server, then
 * decides from them whether Qt Quick should draw in software. The two steps are separate:
 * thisMachine fills a Machine, and drawsInSoftware reads nothing but that struct, so it can also
 * judge a machine described by hand. The X server is asked only for the xcb platform with at least
 * one render driver found, as its answer changes nothing otherwise.
 */
#include "Platform/Desktop/SceneRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <xcb/xcb.h>

namespace aerlo::sceneRenderer {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool softwareOpenGLAsked() {
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty, "0" and "false" leave the decision to GALLIUM_DRIVER; other values count as
    // asking for software.
    if (always != nullptr && *always != '\0' && std::strcmp(always, "0") != 0 && std::strcmp(always, "false") != 0)
        return true;
    const char* driver = std::getenv("GALLIUM_DRIVER");
    if (driver == nullptr) return false;
    const std::string_view name(driver);
    return name == "llvmpipe" || name == "softpipe" || name == "swr";
}

std::vector<std::string> renderDrivers() {
    std::vector<std::string> drivers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        const auto driver = std::filesystem::read_symlink(entry.path() / "device" / "driver", error);
        // The link's last component is the driver's name, so a target ending in drivers/i915 adds
        // "i915"; a device whose link cannot be read is left out.
        if (!error) drivers.push_back(driver.filename().string());
    }
    return drivers;
}

// Whether the X server of $DISPLAY offers direct rendering; asked on a connection of its own, before any window.
bool x11DirectRendering() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool offered = false;
    if (!xcb_connection_has_error(connection)) {
        for (const char* name : {"DRI3", "DRI2"}) {
            const auto cookie = xcb_query_extension(connection, std::uint16_t(std::strlen(name)), name);
            xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
            offered = offered || (reply != nullptr && reply->present);
            // The caller owns an xcb reply; free also accepts the null of a failed request.
            std::free(reply);
        }
    }
    // xcb_connect returns an object even when connecting fails, so both paths release it.
    xcb_disconnect(connection);
    return offered;
}

} // namespace

// The order of the tests sets their rank: the user's choice comes before a request for software,
// and that before the hardware. On wayland, the drivers {"vgem"} give true and {"vgem", "i915"}
// give false; on xcb the second list gives true only without direct rendering.
bool drawsInSoftware(const Machine& machine) {
    if (machine.userChoice) return false;
    if (machine.softwareOpenGL) return true;
    // Virtual devices that only share buffers and render nothing.
    const bool hardware = std::any_of(machine.renderDrivers.begin(), machine.renderDrivers.end(),
                                      [](const std::string& driver) { return driver != "vgem" && driver != "vkms"; });
    if (!hardware) return true;
    if (machine.platform == "wayland" || machine.platform.rfind("wayland-", 0) == 0 || machine.platform == "eglfs")
        return false;
    if (machine.platform == "xcb") return !machine.directRendering;
    return true; // offscreen, minimal, vnc, …: nothing on a GPU to show
}

Machine thisMachine(std::string_view platform) {
    Machine machine;
    machine.userChoice = isSet("QT_QUICK_BACKEND") || isSet("QSG_RHI_BACKEND");
    machine.softwareOpenGL = softwareOpenGLAsked();
    machine.platform = std::string(platform);
    machine.renderDrivers = renderDrivers();
    if (machine.platform == "xcb" && !machine.renderDrivers.empty()) machine.directRendering = x11DirectRendering();
    return machine;
}

} // namespace aerlo::sceneRenderer
