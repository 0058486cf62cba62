#include "App/WindowPlacement.h"

#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace aerlo {

QPoint positionKeepingFrameOn(const QRect& available, const QPoint& position, const QSize& size, const QMargins& frame) {
    const QRect framed = QRect(position, size).marginsAdded(frame);
    const int left = std::max(available.left(), std::min(framed.left(), available.right() + 1 - framed.width()));
    const int top = std::max(available.top(), std::min(framed.top(), available.bottom() + 1 - framed.height()));
    return position + QPoint(left - framed.left(), top - framed.top());
}

void WindowPlacement::keepOnScreen(QWindow* window, const QSize& size) const {
    if (!window || !window->screen()) return;
    // The margins are those of the frame the window manager put around the window; none before it has.
    const QPoint placed = positionKeepingFrameOn(window->screen()->availableGeometry(), window->position(), size,
                                                 window->frameMargins());
    if (placed != window->position()) window->setPosition(placed);
}

} // namespace aerlo
