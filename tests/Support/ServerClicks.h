#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QtGui/qguiapplication_platform.h>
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

}  // namespace aerlo::testing
