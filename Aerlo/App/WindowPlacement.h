#pragma once

#include <QObject>
#include <QJSValue>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// For the windows' QML: waits for the window manager to put a window on screen.
class WindowPlacement final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Calls `then` once `window` is on screen where the window manager put it: soon when it already is, else
    // after it is first exposed. Shown but not yet exposed, a window still stands where it was asked to be, and a
    // dialog placed over it then lands in the wrong place.
    Q_INVOKABLE void whenOnScreen(QWindow* window, const QJSValue& then) const;
};

} // namespace aerlo
