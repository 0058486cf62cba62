// Geometry of the capsule slider and the spinning fan's rate.
#include "Views/Kit/KitLogic.h"
#include "Views/Kit/ViewValues.h"

#include <algorithm>

namespace aerlo {

using namespace views;

double KitLogic::fractionOf(double value, double lower, double upper) const {
    if (!(upper - lower > 0) || !std::isfinite(value)) return 0;
    return std::clamp((value - lower) / (upper - lower), 0.0, 1.0);
}

double KitLogic::valueAt(double x, double width, double lower, double upper) const {
    if (!(width > 0)) return lower;
    return lower + (upper - lower) * std::clamp(x / width, 0.0, 1.0);
}

double KitLogic::scrollStep(double deltaX, double deltaY, bool inverted, bool precise) const {
    double step = 0;
    if (std::fabs(deltaX) >= std::fabs(deltaY)) step = inverted ? deltaX : -deltaX;
    else step = inverted ? -deltaY : deltaY;
    return precise ? step : step * 8;
}

double KitLogic::scrolledValue(double value, double step, double width, double lower, double upper) const {
    if (!(width > 0)) return value;
    return std::clamp(value + (upper - lower) * step / width, lower, upper);
}

bool KitLogic::showsLimit(const QVariant& mark, double lower, double upper) const {
    const auto value = reading(mark.toMap().value(QStringLiteral("value")));
    return value && lower <= *value && *value < upper;
}

bool KitLogic::showsReading(const QVariant& mark, double lower, double upper) const {
    const auto value = reading(mark.toMap().value(QStringLiteral("value")));
    return value && lower <= *value && *value <= upper;
}

// A move of under a point reads as no motion at all: it jumps. Up to 12 points, the fill glides on the 15 ticks a
// second the turning fans draw on anyway; its first step then moves under half of it (a glide eases out), too
// little to look jerky. Longer moves, such as a new target, glide on every frame.
QString KitLogic::glideStyle(double distance) const {
    distance = std::fabs(distance);
    if (!(distance >= 1)) return QStringLiteral("jump");
    return distance < 12 ? QStringLiteral("ticks") : QStringLiteral("frames");
}

double KitLogic::spinRate(double rpm, bool reduceMotion) const {
    if (reduceMotion || !(rpm >= 1)) return 0;
    return rpm / 3000;
}

bool KitLogic::spinRateChanges(double current, double next) const {
    return std::fabs(next - current) > 0.01 || ((current == 0) != (next == 0));
}

} // namespace aerlo
