#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// Keeps the keyboard with the sheets. A window blocked by its sheet can still be made the active window (a click
// on it, the taskbar, Alt-Tab, the app brought forward), and the keys would then go nowhere: whenever such a
// window becomes active, its top sheet (the one shown or used last over it) is activated instead. As a sheet
// hides, the keyboard goes to the sheet then on top over its window, or to the window, whichever window the
// window manager picks for it meanwhile.
class SheetKeyboard final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SheetKeyboard(QObject* parent = nullptr);

    // `sheet` now shows over its transient parent, above the sheets shown there before.
    Q_INVOKABLE void shown(QWindow* sheet);
    // `sheet` no longer shows.
    Q_INVOKABLE void hidden(QWindow* sheet);
    // The sheet on top over `owner`; null while none shows.
    QWindow* topSheet(const QWindow* owner) const;

private:
    void focusChanged(QWindow* focus);
    void putOnTop(QWindow* sheet);
    void activate(QWindow& window);

    // The latest shown or used last.
    QList<QPointer<QWindow>> sheets_;
    // Where the keyboard goes after a sheet that had it hid, whatever window the window manager picks next.
    QPointer<QWindow> heir_;
};

} // namespace aerlo
