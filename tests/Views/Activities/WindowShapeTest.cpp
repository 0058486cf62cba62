#include "Views/Activities/WindowShape.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace aerlo
