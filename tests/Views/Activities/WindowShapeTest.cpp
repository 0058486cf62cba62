#include "Views/Activities/WindowShape.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace aerlo {
namespace {

QVariantMap piece(double x, double y, double width, double height, double radius) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"radius", radius}};
}

// The corners outside the rounding are cut away, the pieces' insides kept, and pieces side by side joined.
TEST(WindowShape, CutsEachPieceToItsRoundedCorners) {
    const QRegion card = WindowShape::region({piece(0, 0, 380, 200, 18)});
    for (const QPoint corner : {QPoint(1, 1), QPoint(378, 1), QPoint(1, 198), QPoint(378, 198)})
        EXPECT_FALSE(card.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(190, 100), QPoint(18, 1), QPoint(1, 100), QPoint(378, 100)})
        EXPECT_TRUE(card.contains(inside)) << inside.x() << "," << inside.y();

    // The island: a pill and, beside it, a circle; the gap between them is cut too.
    const QRegion island = WindowShape::region({piece(0, 0, 160, 37, 18.5), piece(168, 0, 37, 37, 18.5)});
    EXPECT_TRUE(island.contains(QPoint(80, 18)));
    EXPECT_TRUE(island.contains(QPoint(186, 18)));
    EXPECT_FALSE(island.contains(QPoint(164, 18)));
    EXPECT_FALSE(island.contains(QPoint(169, 1)));

    // A piece without area adds nothing; no pieces leave the window whole (an empty mask).
    EXPECT_TRUE(WindowShape::region({piece(10, 10, 0, 37, 18)}).isEmpty());
    EXPECT_TRUE(WindowShape::region({}).isEmpty());
}

// Only pixels wholly inside the rounded piece are kept, and all of those: a pixel its edge crosses would be drawn
// part transparent, which shows dark where no compositor blends it. A piece's fractional bottom edge is one such.
TEST(WindowShape, KeepsTheWholePixelsInsideAndNoOthers) {
    const struct {
        double x, y, width, height, radius;
    } cases[] = {{0, 0, 380, 155, 18}, {0, 165.5, 380, 128.4, 18}, {0, 0, 160, 37, 18.5}, {4.5, 2, 37, 37, 18.5}};
    for (const auto& c : cases) {
        const QRegion shape = WindowShape::region({piece(c.x, c.y, c.width, c.height, c.radius)});
        // Whether a point lies in the rounded piece (on its edge counts).
        const auto inPiece = [&](double x, double y) {
            const double cx = std::clamp(x, c.x + c.radius, c.x + c.width - c.radius);
            const double cy = std::clamp(y, c.y + c.radius, c.y + c.height - c.radius);
            return x >= c.x && x <= c.x + c.width && y >= c.y && y <= c.y + c.height &&
                   (x - cx) * (x - cx) + (y - cy) * (y - cy) <= c.radius * c.radius + 1e-9;
        };
        int kept = 0;
        for (int y = int(c.y) - 2; y < int(c.y + c.height) + 2; ++y)
            for (int x = int(c.x) - 2; x < int(c.x + c.width) + 2; ++x) {
                const bool whole = inPiece(x, y) && inPiece(x + 1, y) && inPiece(x, y + 1) && inPiece(x + 1, y + 1);
                EXPECT_EQ(shape.contains(QPoint(x, y)), whole) << c.width << "x" << c.height << " at " << x << "," << y;
                kept += whole;
            }
        EXPECT_GT(kept, 0);
    }
}

} // namespace
} // namespace aerlo
