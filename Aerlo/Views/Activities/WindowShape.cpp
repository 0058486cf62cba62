#include "WindowShape.h"

#include "Platform/Desktop/X11Windows.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>

namespace aerlo {

void WindowShape::setWindow(QWindow* window) {
    if (window_ == window) return;
    window_ = window;
    emit windowChanged();
    apply();
}

void WindowShape::setPieces(const QVariantList& pieces) {
    if (pieces_ == pieces) return;
    pieces_ = pieces;
    emit piecesChanged();
    apply();
}

QRegion WindowShape::region(const QVariantList& pieces) {
    QRegion region;
    for (const QVariant& piece : pieces) {
        const QVariantMap p = piece.toMap();
        const QRectF rect(p.value("x").toDouble(), p.value("y").toDouble(), p.value("width").toDouble(),
                          p.value("height").toDouble());
        if (rect.width() <= 0 || rect.height() <= 0) continue;
        const double radius = std::clamp(p.value("radius").toDouble(), 0.0, std::min(rect.width(), rect.height()) / 2);
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        region += QRegion(path.toFillPolygon().toPolygon());
    }
    return region;
}

void WindowShape::apply() {
    // Asked once: a compositor started later finds the cut shape, which it draws as it is.
    static const bool composited = compositorRunning();
    if (!window_ || composited) return;
    window_->setMask(region(pieces_));
}

} // namespace aerlo
