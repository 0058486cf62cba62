#include "Views/Kit/SheetKeyboard.h"

#include <QGuiApplication>
#include <utility>

namespace aerlo {

SheetKeyboard::SheetKeyboard(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SheetKeyboard::focusChanged);
}

void SheetKeyboard::shown(QWindow* sheet) {
    if (sheet) putOnTop(sheet);
}

void SheetKeyboard::hidden(QWindow* sheet) {
    QWindow* owner = sheet ? sheet->transientParent() : nullptr;
    if (!owner || !owner->isVisible()) return;
    QWindow* top = topSheet(owner);
    QWindow* next = top ? top : owner;
    // Only a sheet that had the keyboard leaves the window manager to pick where it goes.
    heir_ = QGuiApplication::focusWindow() == sheet ? next : nullptr;
    activate(*next);
}

QWindow* SheetKeyboard::topSheet(const QWindow* owner) const {
    for (auto it = sheets_.crbegin(); owner && it != sheets_.crend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->transientParent() == owner) return *it;
    return nullptr;
}

void SheetKeyboard::focusChanged(QWindow* focus) {
    if (!focus) return;
    // The window manager gives the keyboard to a window of its choice as a sheet unmaps, which may come after the
    // heir was asked for: it is asked for again. Only that first choice is overridden; any later one is the user's.
    if (QWindow* heir = std::exchange(heir_, nullptr); heir && focus != heir && heir->isVisible()) {
        activate(*heir);
        return;
    }
    if (sheets_.contains(focus)) {
        putOnTop(focus);
        return;
    }
    if (auto* sheet = topSheet(focus)) activate(*sheet);
}

void SheetKeyboard::putOnTop(QWindow* sheet) {
    sheets_.removeIf([sheet](const QPointer<QWindow>& held) { return !held || held == sheet; });
    sheets_.append(sheet);
}

void SheetKeyboard::activate(QWindow& window) {
    if (sheets_.contains(&window)) window.raise();
    window.requestActivate();
}

} // namespace aerlo
