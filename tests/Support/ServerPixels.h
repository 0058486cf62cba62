#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace aerlo::testing {

// What the X server shows in `area` of the screen, read from the root window with GetImage: a window that never
// drew reads as the server has it, where the toolkit's grab would draw it afresh. (xwd is no such reader: it reads
// the windows that share a visual and colour map through the lowest of them, which has no pixels where another
// covers it, so a window lying wholly over its owner reads black.) Null when the server gives no 24-bit image.
inline QImage serverPixels(QRect area) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    area &= QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (area.isEmpty()) return {};
    auto* reply = xcb_get_image_reply(connection,
                                      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                                    std::int16_t(area.x()), std::int16_t(area.y()),
                                                    std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
                                      nullptr);
    QImage image;
    if (reply && reply->depth == 24 &&
        xcb_get_image_data_length(reply) == area.width() * area.height() * 4) {
        image = QImage(area.size(), QImage::Format_RGB32);
        const auto* data = xcb_get_image_data(reply);
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), data + std::size_t(y) * area.width() * 4, std::size_t(area.width()) * 4);
    }
    std::free(reply);
    return image;
}

// The share of the image's pixels that are `color`.
inline double shareOf(const QImage& image, QRgb color) {
    if (image.isNull()) return 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) count += (line[x] & 0xffffff) == (color & 0xffffff);
    }
    return double(count) / (qint64(image.width()) * image.height());
}

} // namespace aerlo::testing
