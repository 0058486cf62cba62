#pragma once

#include <QGuiApplication>
#include <QLatin1String>
#include <QQuickItem>
#include <QRect>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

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

inline QQuickItem* findNamed(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1String(name)) return item;
    for (auto* child : item->childItems())
        if (auto* found = findNamed(child, name)) return found;
    return nullptr;
}

} // namespace aerlo::testing
