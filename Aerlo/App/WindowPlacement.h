#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QJSValue>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// Where a window of `size` at `position`, whose frame adds `frame` around it, stands so that the whole frame
// lies on `available`: moved only as far as needed, the frame's top-left corner kept on when it is larger.
QPoint positionKeepingFrameOn(const QRect& available, const QPoint& position, const QSize& size, const QMargins& frame);

// For the windows' QML: moves a window back onto its screen's available area, frame and all.
class WindowPlacement final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `size` is the size the window was last asked to take, which a shown window reports only once the window
    // manager has applied it.
    Q_INVOKABLE void keepOnScreen(QWindow* window, const QSize& size) const;

    // Calls `then` once `window` is on screen where the window manager put it: soon when it already is, else
    // after it is first exposed. Shown but not yet exposed, a window still stands where it was asked to be, and a
    // dialog placed over it then lands in the wrong place.
    Q_INVOKABLE void whenOnScreen(QWindow* window, const QJSValue& then) const;
};

} // namespace aerlo
