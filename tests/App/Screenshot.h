#pragma once

#include "Support/LayoutFaults.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <cstdlib>

namespace aerlo::testing {

// Where screenshots go: <build>/screenshots, beside the build's bin folder.
inline QString screenshotFolder() {
    const char* bin = std::getenv("AERLO_BIN_DIR");
    return QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + QStringLiteral("/../screenshots"));
}

// Renders the window as a user sees it and saves it as <name>.png in the screenshot folder; a text in it that a
// reader cannot read whole fails the test, or is added to `faults` when given (LayoutFaults.h). Needs the
// software scene graph (QQuickWindow::setGraphicsApi) on the offscreen platform.
inline QImage saveScreenshot(QQuickWindow& window, const QString& name, QStringList* faults = nullptr) {
    // Let pending layout and bindings settle into a frame.
    QTest::qWait(50);
    QImage image = window.grabWindow();
    verifyLaidOut(window, name, faults);
    QDir().mkpath(screenshotFolder());
    image.save(screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

// A picture with something drawn in it: more than a handful of distinct colours.
inline bool showsSomething(const QImage& image) {
    if (image.isNull() || image.width() < 100 || image.height() < 100) return false;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    return colours.size() > 8;
}

} // namespace aerlo::testing
