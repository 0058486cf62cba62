#pragma once

#include "Support/BoundedWaits.h"

#include <QGuiApplication>
#include <QPoint>
#include <QtGui/qguiapplication_platform.h>
#include <X11/keysym.h>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace aerlo::testing {

// Moves the pointer to `point` on the screen as a hand does, through the X server's XTEST extension. False when the
// server has no XTEST. Returns once the server has taken the move.
inline bool moveThroughServer(QPoint point) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto* extension = xcb_get_extension_data(connection, &xcb_test_id);
    if (!extension || !extension->present) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(point.x()),
                        std::int16_t(point.y()), 0);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return true;
}

// A left click at `point` on the screen as a user's hand makes it: the pointer moved there and the button pressed
// and released through the X server's XTEST extension, so the server delivers it as real input (in the XInput 2
// form the toolkit's windows ask for) rather than as an event sent to one window. False when the server has no
// XTEST. Returns once the server has taken the click.
inline bool clickThroughServer(QPoint point) {
    if (!moveThroughServer(point)) return false;
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto x = std::int16_t(point.x());
    const auto y = std::int16_t(point.y());
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, x, y, 0);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return true;
}

// The key code that carries `keysym` on the server's keyboard; 0 when none does.
inline xcb_keycode_t keyCodeThroughServer(xcb_keysym_t keysym) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t found = 0;
    for (int key = 0; key < count && found == 0; ++key)
        for (int column = 0; column < map->keysyms_per_keycode; ++column)
            if (syms[key * map->keysyms_per_keycode + column] == keysym) found = xcb_keycode_t(setup->min_keycode + key);
    std::free(map);
    return found;
}

// Whether a client holds the keyboard grabbed, as a window manager does while it cycles through the windows
// (Alt-Tab). Asked with a grab for a time long past, which the server refuses as such when nobody holds it, so
// the question takes nothing from anyone.
inline bool keyboardGrabbed() {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    constexpr xcb_timestamp_t longPast = 1;
    auto* grab = xcb_grab_keyboard_reply(
        connection, xcb_grab_keyboard(connection, 0, root, longPast, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool held = grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    // Taken after all: let go at once.
    if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS) xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    std::free(grab);
    return held;
}

// A hand's quick Alt-Tab through the X server's XTEST extension: `modifier` held, `key` typed, and the modifier let
// go once the window manager has grabbed the keyboard to cycle through the windows (waited for within the suite's
// bound), so it ends the cycle there and then. False when the server has no XTEST, no key carries one of the
// symbols, or no cycle began. Returns once the server has taken the keys.
inline bool switchThroughServer(xcb_keysym_t modifier = XK_Alt_L, xcb_keysym_t key = XK_Tab) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto* extension = xcb_get_extension_data(connection, &xcb_test_id);
    const xcb_keycode_t held = keyCodeThroughServer(modifier);
    const xcb_keycode_t typed = keyCodeThroughServer(key);
    if (!extension || !extension->present || held == 0 || typed == 0) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto send = [&](std::uint8_t type, xcb_keycode_t code) {
        xcb_test_fake_input(connection, type, code, XCB_CURRENT_TIME, root, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    };
    send(XCB_KEY_PRESS, held);
    send(XCB_KEY_PRESS, typed);
    // The key's own grab ends as it is let go; a grab after that is the cycle's.
    send(XCB_KEY_RELEASE, typed);
    const bool cycling = comesTrue(keyboardGrabbed);
    send(XCB_KEY_RELEASE, held);
    return cycling;
}

}  // namespace aerlo::testing
