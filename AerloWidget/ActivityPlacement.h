#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace aerlo::activityPlacement {

// Where a window of `size` goes so it covers none of `keepClear` (the app's own windows, the thermal widget):
// `preferred` when that is clear, else the clear place nearest to it, beside, above or below one of them or
// against the edge of `screen`, `gap` away from what it avoids. None when no clear place fits on the screen.
std::optional<QPoint> clearPlace(QSize size, QPoint preferred, const QRect& screen,
                                 const std::vector<QRect>& keepClear, int gap = 16);

} // namespace aerlo::activityPlacement
