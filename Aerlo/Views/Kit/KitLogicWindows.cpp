// Where dialog windows open.
#include "Views/Kit/KitLogic.h"

#include <QScreen>
#include <algorithm>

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

} // namespace aerlo
