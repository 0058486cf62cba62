/*
 * Finds the application in front by following two X properties: the root window names the active
 * window, and that window names its process. name() drives it all: it opens or reopens the
 * connection, drains the queued change events, and reads the properties again when an event came
 * or no answer is held. window_, pid_ and known_ keep the answer between calls, without a lock, so
 * calls must not overlap.
 */
#include "Platform/Desktop/X11FrontmostApplication.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace aerlo {
namespace {

// The 0 lets the server create a name it does not know yet, so the atom holds even before a window
// manager first uses it. No reply gives XCB_ATOM_NONE, on which name() gives up.
std::uint32_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

X11FrontmostApplication::X11FrontmostApplication(std::string display) : display_(std::move(display)) {}

X11FrontmostApplication::~X11FrontmostApplication() {
    if (connection_) xcb_disconnect(connection_);
}

bool X11FrontmostApplication::connect() {
    if (connection_ && !xcb_connection_has_error(connection_)) return true;
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
    // The old connection's event subscriptions ended with it, so no event would tell that the kept
    // answer is outdated.
    known_ = false;
    const char* name = display_.empty() ? std::getenv("DISPLAY") : display_.c_str();
    if (!name || !*name) return false;
    int screenNumber = 0;
    // xcb_connect returns an object even on failure; it stays in connection_, and the next call
    // disconnects it and tries again.
    connection_ = xcb_connect(name, &screenNumber);
    if (xcb_connection_has_error(connection_)) return false;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // A display such as :0.1 gives screenNumber 1, so one step leads to the second screen.
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return false;
    root_ = screens.data->root;
    activeWindow_ = internAtom(connection_, "_NET_ACTIVE_WINDOW");
    processId_ = internAtom(connection_, "_NET_WM_PID");
    return listenTo(root_);
}

bool X11FrontmostApplication::listenTo(std::uint32_t window) {
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_generic_error_t* error =
        xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &mask));
    std::free(error); // a window gone meanwhile: the active window's change says so
    return !xcb_connection_has_error(connection_);
}

bool X11FrontmostApplication::changedSinceLastLook() {
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The mask drops the top bit, which marks events sent by another client.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if ((notice->window == root_ && notice->atom == activeWindow_) ||
                (notice->window == window_ && notice->atom == processId_))
                changed = true;
        }
        std::free(event);
    }
    return changed;
}

std::optional<std::uint32_t> X11FrontmostApplication::cardinal(std::uint32_t window, std::uint32_t property,
                                                               std::uint32_t type) {
    const auto cookie = xcb_get_property(connection_, 0, window, property, type, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    std::optional<std::uint32_t> value;
    if (reply && reply->type == type && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, xcb_get_property_value(reply), sizeof word);
        value = word;
    }
    std::free(reply);
    return value;
}

std::optional<std::string> X11FrontmostApplication::name() {
    if (!connect() || activeWindow_ == XCB_ATOM_NONE || processId_ == XCB_ATOM_NONE) return std::nullopt;
    // The event check stands first so that the queue is drained even while known_ is false; events
    // older than the reading below would otherwise cause a second one.
    if (changedSinceLastLook() || !known_) {
        const auto window = cardinal(root_, activeWindow_, XCB_ATOM_WINDOW).value_or(XCB_WINDOW_NONE);
        if (window != window_ && window != XCB_WINDOW_NONE && !listenTo(window)) return std::nullopt;
        window_ = window;
        // Read after listening, so a change in between comes as an event.
        pid_ = window_ == XCB_WINDOW_NONE ? std::nullopt : cardinal(window_, processId_, XCB_ATOM_CARDINAL);
        known_ = !xcb_connection_has_error(connection_);
    }
    if (!pid_) return std::nullopt;
    return applicationNameOfProcess(long(*pid_));
}

} // namespace aerlo
