/*
 * Finds a free position by testing a small grid of candidates instead of scanning the screen. The
 * x and y values are collected separately, then every pairing is tried and the nearest clear one
 * wins.
 */
#include "ActivityPlacement.h"

#include <algorithm>
#include <limits>

namespace aerlo::activityPlacement {

std::optional<QPoint> clearPlace(QSize size, QPoint preferred, const QRect& screen,
                                 const std::vector<QRect>& keepClear, int gap) {
    const auto isClear = [&](QPoint place) {
        const QRect rect(place, size);
        return screen.contains(rect) && std::none_of(keepClear.begin(), keepClear.end(),
                                                     [&](const QRect& other) { return other.intersects(rect); });
    };
    if (isClear(preferred)) return preferred;
    // Each candidate keeps one coordinate of the preferred place or lines up with an edge of what is avoided.
    std::vector<int> xs{preferred.x(), screen.left() + gap, screen.right() + 1 - gap - size.width()};
    // QRect::bottom() is top + height - 1, hence the + 1: on a screen 1080 high from 0, a window
    // 100 high with a gap of 16 ends up at 964.
    std::vector<int> ys{preferred.y(), screen.top() + gap, screen.bottom() + 1 - gap - size.height()};
    for (const QRect& other : keepClear) {
        xs.insert(xs.end(), {other.left() - gap - size.width(), other.right() + 1 + gap, other.left()});
        ys.insert(ys.end(), {other.top() - gap - size.height(), other.bottom() + 1 + gap, other.top()});
    }
    std::optional<QPoint> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const int x : xs)
        for (const int y : ys) {
            const QPoint place(x, y);
            const long long dx = x - preferred.x();
            const long long dy = y - preferred.y();
            // The distance is tested first, so the rectangle checks run just for places that would
            // improve on the best. On a tie the earlier candidate stays.
            if (dx * dx + dy * dy < bestDistance && isClear(place)) {
                best = place;
                bestDistance = dx * dx + dy * dy;
            }
        }
    return best;
}

} // namespace aerlo::activityPlacement
