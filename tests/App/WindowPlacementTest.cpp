#include "App/WindowPlacement.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

// A screen of 1280 by 800 whose top 30 rows a panel takes; a frame of a 22 px title bar and 1 px borders.
TEST(WindowPlacement, TheWholeFrameIsMovedOntoTheAvailableArea) {
    const QRect available(0, 30, 1280, 770);
    const QMargins frame(1, 22, 1, 1);
    const QSize size(400, 600);
    struct Case {
        const char* what;
        QPoint position;
        QPoint placed;
    };
    const Case cases[] = {
        {"inside, left alone", {200, 100}, {200, 100}},
        {"frame touching every edge it can", {1, 52}, {1, 52}},
        {"below the bottom, moved up by its bottom border too", {200, 300}, {200, 800 - 1 - 600}},
        {"its title bar under the panel", {200, 40}, {200, 30 + 22}},
        {"past the right edge", {1000, 100}, {1280 - 1 - 400, 100}},
        {"past the left edge", {-50, 100}, {1, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(positionKeepingFrameOn(available, c.position, size, frame), c.placed) << c.what;
}

TEST(WindowPlacement, AFrameTallerThanTheAreaKeepsItsTopOnIt) {
    const QRect available(0, 0, 1280, 800);
    EXPECT_EQ(positionKeepingFrameOn(available, {10, 100}, {400, 900}, {1, 22, 1, 1}), QPoint(10, 22));
}

} // namespace
} // namespace aerlo
