#include "ActivityPlacement.h"

#include <gtest/gtest.h>

namespace aerlo::activityPlacement {
namespace {

const QRect screen(0, 0, 1600, 1000);
const QSize card(380, 200);
const QPoint corner(1196, 48);

TEST(ActivityPlacement, TheCardGoesToTheNearestClearPlace) {
    struct Case {
        const char* name;
        std::vector<QRect> keepClear;
        std::optional<QPoint> place;
    };
    const QRect widget(1200, 40, 364, 170);
    const Case cases[] = {
        {"nothing in the way", {}, corner},
        {"a window elsewhere", {QRect(100, 100, 600, 400)}, corner},
        {"the thermal widget in the corner: below it", {widget}, QPoint(1196, 226)},
        // A window reaching into the corner: below it is nearer than left of it (504, 48).
        {"a window under the corner: below it", {QRect(900, 30, 500, 300)}, QPoint(1196, 346)},
        // Nothing fits below either: left of the widget, up against the screen's top.
        {"the widget and a tall window below it: left of both", {widget, QRect(1000, 220, 600, 700)}, QPoint(804, 16)},
        {"a window filling the screen", {screen}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto place = clearPlace(card, corner, screen, c.keepClear);
        EXPECT_EQ(place, c.place);
        if (!place) continue;
        EXPECT_TRUE(screen.contains(QRect(*place, card)));
        for (const auto& other : c.keepClear) EXPECT_FALSE(other.intersects(QRect(*place, card)));
    }
}

} // namespace
} // namespace aerlo::activityPlacement
