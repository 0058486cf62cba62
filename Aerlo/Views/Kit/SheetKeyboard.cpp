#include "Views/Kit/SheetKeyboard.h"

#include <QGuiApplication>

namespace aerlo {

SheetKeyboard::SheetKeyboard(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SheetKeyboard::focusChanged);
}

void SheetKeyboard::shown(QWindow* sheet) {
    if (sheet) putOnTop(sheet);
}

QWindow* SheetKeyboard::topSheet(const QWindow* owner) const {
    for (auto it = sheets_.crbegin(); owner && it != sheets_.crend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->transientParent() == owner) return *it;
    return nullptr;
}

void SheetKeyboard::focusChanged(QWindow* focus) {
    if (!focus) return;
    if (sheets_.contains(focus)) {
        putOnTop(focus);
        return;
    }
    if (auto* sheet = topSheet(focus)) {
        sheet->raise();
        sheet->requestActivate();
    }
}

void SheetKeyboard::putOnTop(QWindow* sheet) {
    sheets_.removeIf([sheet](const QPointer<QWindow>& held) { return !held || held == sheet; });
    sheets_.append(sheet);
}

} // namespace aerlo
