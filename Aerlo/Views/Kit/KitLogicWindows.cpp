// Where dialog windows open.
#include "Views/Kit/KitLogic.h"

#include "Platform/Desktop/X11Windows.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace aerlo {

QPoint KitLogic::dialogPlace(QWindow* dialog) const {
    if (!dialog) return {};
    const QWindow* over = dialog->transientParent();
    const QScreen* screen = over ? over->screen() : dialog->screen();
    if (!screen) return dialog->position();
    // Not yet shown, the dialog has no frame of its own to measure: the window it belongs to has the same kind.
    QMargins frame = dialog->frameMargins();
    if (frame.isNull() && over) frame = over->frameMargins();
    return dialogPlace(dialog->size(), frame, over ? std::optional(over->frameGeometry()) : std::nullopt,
                       screen->availableGeometry());
}

QPoint KitLogic::dialogPlace(QSize size, QMargins frame, std::optional<QRect> over, QRect area) {
    const QSize outer = size.grownBy(frame);
    const QPoint centre = over ? over->center() : area.center();
    QPoint corner(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
    // The far edges first, so a dialog larger than the area keeps its near edges (the title bar) in it.
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    return corner + QPoint(frame.left(), frame.top());
}

QSize KitLogic::sheetSize(QWindow* sheet, QSizeF wanted) const {
    const QWindow* over = sheet ? sheet->transientParent() : nullptr;
    const QScreen* screen = over ? over->screen() : sheet ? sheet->screen() : nullptr;
    // Nowhere to measure: the size asked for.
    if (!screen) return sheetSize(wanted, {}, QRect(0, 0, (1 << 24) - 1, (1 << 24) - 1));
    QMargins frame = sheet->frameMargins();
    if (frame.isNull() && over) frame = over->frameMargins();
    return sheetSize(wanted, frame, screen->availableGeometry());
}

QSize KitLogic::sheetSize(QSizeF wanted, QMargins frame, QRect area) {
    const auto side = [](qreal asked, int room) {
        const int whole = int(std::ceil(std::isfinite(asked) ? std::max<qreal>(asked, 1) : 1));
        return std::max(1, std::min(whole, room));
    };
    return {side(wanted.width(), area.width() - frame.left() - frame.right()),
            side(wanted.height(), area.height() - frame.top() - frame.bottom())};
}

QWindow* KitLogic::sheetOwner(QObject* sheet) const {
    for (QObject* up = sheet ? sheet->parent() : nullptr; up; up = up->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(up); item && item->window()) return item->window();
        if (auto* window = qobject_cast<QWindow*>(up)) return window;
    }
    // Made on its own (a loader's sheet may have no parent yet): the window the user is working in.
    return QGuiApplication::focusWindow();
}

void KitLogic::keepOutOfTaskbar(QWindow* window) const {
    if (window) aerlo::keepOutOfTaskbar(*window);
}

void KitLogic::onClicks(QWindow* window, QObject* context, const QJSValue& take) const {
    if (!window || !context || !take.isCallable()) return;
    aerlo::onClicks(*window, *context, [take]() mutable { return take.call().toBool(); });
}

} // namespace aerlo
