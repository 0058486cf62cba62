#pragma once

#include <QGuiApplication>
#include <QLatin1String>
#include <QQuickItem>
#include <QRect>
#include <QString>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace aerlo::testing {

// Where the X server has the window `id` on the screen, as xwininfo gives it, also one docked in another
// client's window (a tray icon in the panel).
inline QRect serverGeometry(xcb_window_t id) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!size) return {};
    auto* place = xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, size->root, 0, 0),
                                                  nullptr);
    const QRect geometry = place ? QRect(place->dst_x, place->dst_y, size->width, size->height) : QRect();
    std::free(place);
    std::free(size);
    return geometry;
}

// Where the X server has `window`: Qt's own geometry takes a request at once, before the window manager has
// answered it.
inline QRect serverGeometry(QWindow& window) { return serverGeometry(xcb_window_t(window.winId())); }

inline xcb_atom_t serverAtom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// How the window stands, for a failure's message: Qt's view of it, whether the X server has it mapped and whether
// the window manager took it into a frame of its own, and the window it was shown over.
inline QString standingText(QWindow& window) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = xcb_window_t(window.winId());
    auto* attributes = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    auto* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
    static const char* const mapStates[] = {"unmapped", "unviewable", "viewable"};
    const QString text =
        QStringLiteral("%1 %2, %3 on the server, %4, over %5")
            .arg(window.isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"),
                 window.isExposed() ? QStringLiteral("exposed") : QStringLiteral("not exposed"),
                 QLatin1String(attributes && attributes->map_state <= 2 ? mapStates[attributes->map_state] : "gone"),
                 tree && tree->parent != tree->root ? QStringLiteral("framed") : QStringLiteral("not framed"),
                 window.transientParent() ? window.transientParent()->title() : QStringLiteral("no window"));
    std::free(tree);
    std::free(attributes);
    return text;
}

// The window's _NET_WM_STATE as the X server has it, by the atoms' names.
inline std::vector<std::string> windowStates(QWindow& window) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = xcb_window_t(window.winId());
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, serverAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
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

// The window's title as the X server holds it for the window manager and the taskbar (_NET_WM_NAME), which is
// what Qt made of the window's own title.
inline QString serverTitle(QWindow& window) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = xcb_window_t(window.winId());
    auto* reply = xcb_get_property_reply(connection,
                                         xcb_get_property(connection, 0, id, serverAtom(connection, "_NET_WM_NAME"),
                                                          serverAtom(connection, "UTF8_STRING"), 0, 1024),
                                         nullptr);
    QString title;
    if (reply && reply->format == 8)
        title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}

inline QQuickItem* findNamed(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1String(name)) return item;
    for (auto* child : item->childItems())
        if (auto* found = findNamed(child, name)) return found;
    return nullptr;
}

} // namespace aerlo::testing
