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

// A full glide takes 0.38 s. A move of under a point reads as no motion at all, so it jumps instead of
// drawing some twenty frames for it; a short move glides for about 70 ms a point, so each of its frames still
// moves the fill visibly. Readings that drift a little each refresh then cost a frame, not a glide.
int KitLogic::glideDuration(double distance) const {
    constexpr double fullGlide = 380, perPoint = 70;
    distance = std::fabs(distance);
    if (!(distance >= 1)) return 0;
    return int(std::min(fullGlide, perPoint * distance));
}

double KitLogic::spinRate(double rpm, bool reduceMotion) const {
    if (reduceMotion || !(rpm >= 1)) return 0;
    return rpm / 3000;
}

bool KitLogic::spinRateChanges(double current, double next) const {
    return std::fabs(next - current) > 0.01 || ((current == 0) != (next == 0));
}

} // namespace aerlo
