#pragma once

#include <QGuiApplication>
#include <QLatin1String>
#include <QPoint>
#include <QQuickItem>
#include <QRect>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/uio.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace aerlo::testing {

// Where the X server has `window`, as xwininfo gives it: Qt's own geometry takes a request at once, before the
// window manager has answered it.
inline QRect serverGeometry(QWindow& window) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = xcb_window_t(window.winId());
    auto* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!size) return {};
    auto* place = xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, size->root, 0, 0),
                                                  nullptr);
    const QRect geometry = place ? QRect(place->dst_x, place->dst_y, size->width, size->height) : QRect();
    std::free(place);
    std::free(size);
    return geometry;
}

// The window's _NET_WM_STATE as the X server has it, by the atoms' names.
inline std::vector<std::string> windowStates(QWindow& window) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto atomOf = [&](const char* name) {
        auto* reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    };
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcb_window_t(window.winId()), atomOf("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    std::vector<std::string> names;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            auto* name = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[i]), nullptr);
            if (name) names.emplace_back(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
            std::free(name);
        }
    }
    std::free(reply);
    return names;
}

// A left click at `point` on the screen as a user's hand makes it: the pointer moved there and the button pressed
// and released through the X server's XTEST extension, so the server delivers it as real input (in the XInput 2
// form the toolkit's windows ask for) rather than as an event sent to one window. False when the server has no
// XTEST. Returns once the server has taken the click.
inline bool clickThroughServer(QPoint point) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto* present = xcb_query_extension_reply(connection, xcb_query_extension(connection, 5, "XTEST"), nullptr);
    const bool hasXtest = present && present->present;
    std::free(present);
    if (!hasXtest) return false;
    static xcb_extension_t xtest{"XTEST", 0};
    // XTEST's FakeInput request; the library writes its opcodes and length.
    struct FakeInput {
        std::uint8_t major = 0, minor = 0;
        std::uint16_t length = 0;
        std::uint8_t type = 0, detail = 0;
        std::uint16_t pad0 = 0;
        std::uint32_t time = 0, root = 0, pad1 = 0, pad2 = 0;
        std::int16_t rootX = 0, rootY = 0;
        std::uint32_t pad3 = 0;
        std::uint16_t pad4 = 0;
        std::uint8_t pad5 = 0, device = 0;
    };
    static_assert(sizeof(FakeInput) == 36);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    constexpr std::uint8_t motion = XCB_MOTION_NOTIFY, press = XCB_BUTTON_PRESS, release = XCB_BUTTON_RELEASE;
    for (const auto& [type, detail] : {std::pair{motion, 0}, std::pair{press, 1}, std::pair{release, 1}}) {
        FakeInput input;
        input.type = type;
        input.detail = std::uint8_t(detail);
        input.root = root;
        input.rootX = std::int16_t(point.x());
        input.rootY = std::int16_t(point.y());
        iovec parts[3];
        parts[2].iov_base = &input;
        parts[2].iov_len = sizeof input;
        const xcb_protocol_request_t request{1, &xtest, 2, 1};
        xcb_send_request(connection, 0, parts + 2, &request);
    }
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return true;
}

inline QQuickItem* findNamed(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1String(name)) return item;
    for (auto* child : item->childItems())
        if (auto* found = findNamed(child, name)) return found;
    return nullptr;
}

} // namespace aerlo::testing
