#include "WindowShape.h"

#include "Platform/Desktop/X11Windows.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace aerlo {

void WindowShape::setWindow(QWindow* window) {
    if (window_ == window) return;
    if (window_) disconnect(window_.data(), nullptr, this, nullptr);
    window_ = window;
    // Cut again whenever the window changes size or shows: a window whose content grows or shrinks, or that the
    // toolkit makes anew, must never show its uncut corners.
    if (window) {
        for (const auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
            connect(window, changed, this, [this] { apply(); });
        connect(window, &QWindow::visibleChanged, this, [this] { apply(); });
        // On the GUI thread, after the items are laid out for the frame.
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            connect(quick, &QQuickWindow::afterAnimating, this, [this] { apply(false); });
    }
    emit windowChanged();
    apply();
}

void WindowShape::setPieces(const QVariantList& pieces) {
    if (pieces_ == pieces) return;
    pieces_ = pieces;
    emit piecesChanged();
    apply();
}

void WindowShape::setPieceParent(QQuickItem* parent) {
    if (pieceParent_ == parent) return;
    pieceParent_ = parent;
    emit piecesChanged();
    apply();
}

void WindowShape::setPieceName(const QString& name) {
    if (pieceName_ == name) return;
    pieceName_ = name;
    emit piecesChanged();
    apply();
}

QVariantList WindowShape::childPieces() const {
    QVariantList pieces;
    for (const QQuickItem* child : pieceParent_->childItems()) {
        if (child->objectName() != pieceName_ || !child->isVisible()) continue;
        const QPointF place = child->mapToScene(QPointF(0, 0));
        pieces.append(QVariantMap{{"x", place.x()},
                                  {"y", place.y()},
                                  {"width", child->width()},
                                  {"height", child->height()},
                                  {"radius", child->property("radius")}});
    }
    return pieces;
}

namespace {

// The pixels wholly inside `rect` with corners rounded by `radius`. A pixel the edge only crosses is drawn part
// transparent, which a window without a compositor shows as a dark fringe, so it is cut away too.
QRegion wholePixelsInside(const QRectF& rect, double radius) {
    const int left = int(std::ceil(rect.left()));
    const int right = int(std::floor(rect.right()));
    const int top = int(std::ceil(rect.top()));
    const int bottom = int(std::floor(rect.bottom()));
    QRegion region;
    int runStart = top;
    std::pair<int, int> run{0, 0};
    for (int row = top; row <= bottom; ++row) {
        std::pair<int, int> span{left, right};
        if (row < bottom) {
            // The row's edge farthest from the nearer corner's centre decides.
            const double upper = rect.top() + radius - row;
            const double lower = row + 1 - (rect.bottom() - radius);
            const double dy = std::max(upper, lower);
            if (dy > 0) {
                const double dx = std::sqrt(std::max(0.0, radius * radius - dy * dy));
                span = {std::max(left, int(std::ceil(rect.left() + radius - dx))),
                        std::min(right, int(std::floor(rect.right() - radius + dx)))};
            }
        }
        // Rows of one span become one rectangle; the loop's last step only closes the run.
        if (row == bottom || span != run) {
            if (row > runStart && run.second > run.first)
                region += QRect(run.first, runStart, run.second - run.first, row - runStart);
            runStart = row;
            run = span;
        }
    }
    return region;
}

} // namespace

QRegion WindowShape::region(const QVariantList& pieces) {
    QRegion region;
    for (const QVariant& piece : pieces) {
        const QVariantMap p = piece.toMap();
        const QRectF rect(p.value("x").toDouble(), p.value("y").toDouble(), p.value("width").toDouble(),
                          p.value("height").toDouble());
        if (!(rect.width() > 0) || !(rect.height() > 0)) continue;
        const double radius = std::clamp(p.value("radius").toDouble(), 0.0, std::min(rect.width(), rect.height()) / 2);
        region += wholePixelsInside(rect, radius);
    }
    return region;
}

void WindowShape::apply(bool always) {
    // Asked once: a compositor started later finds the cut shape, which it draws as it is.
    static const bool composited = compositorRunning();
    if (!window_ || composited) return;
    // No pieces for a moment, as while a list of cards is rebuilt: the last cut stays, since an empty mask would
    // show the whole window, corners and all.
    const QRegion shape = region(pieceParent_ ? childPieces() : pieces_);
    if (shape.isEmpty() && !window_->mask().isEmpty()) return;
    if (!always && shape == applied_) return;
    applied_ = shape;
    window_->setMask(shape);
}

} // namespace aerlo
