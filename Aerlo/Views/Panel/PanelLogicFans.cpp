// The Speed panel's rows: what they show of the fans and what a released slider asks of the model.
#include "Views/Kit/ViewValues.h"
#include "Views/Panel/PanelLogic.h"

#include <algorithm>

namespace aerlo {

using namespace views;

namespace {

// The lowest 2 % of a fan slider means Auto.
constexpr double autoShare = 0.02;

// Judged by the target, not the measured speed, with 1 RPM of slack: with a maximum of 6000, a
// manual target of 5999 counts and 5998 does not. An automatic fan does not count, however fast it
// spins.
bool atFullSpeed(const Fan& f) { return f.isManual && f.target >= f.maximum - 1; }

// Where `rpm` sits in the fan's range, 0…1; 0 for a fan without a range or a speed that is no number.
double positionOf(const Fan& f, double rpm) {
    // Testing the range first keeps equal limits from dividing by zero. With limits 1000 to 5000,
    // 3000 RPM gives 0.5.
    if (!hasLimits(f) || !(f.maximum > f.minimum) || !std::isfinite(rpm)) return 0;
    return std::clamp((rpm - f.minimum) / (f.maximum - f.minimum), 0.0, 1.0);
}

double clampedSpeed(const Fan& f, double rpm) {
    if (!hasLimits(f)) return 0;
    // std::clamp hands NaN back unchanged, so a speed that is no number is replaced by the minimum
    // first.
    if (!std::isfinite(rpm)) return f.minimum;
    return std::clamp(rpm, f.minimum, f.maximum);
}

} // namespace

bool PanelLogic::isAutomatic(const QVariantList& list) const {
    const auto all = fans(list);
    // True for an empty list too, so with no fans the status sentence says macOS is in control.
    return std::none_of(all.begin(), all.end(), [](const Fan& f) { return f.isManual; });
}

bool PanelLogic::allAtFullSpeed(const QVariantList& list) const {
    const auto all = fans(list);
    // all_of holds for an empty list, so the emptiness test keeps "no fans" from counting as full
    // speed.
    return !all.empty() && std::all_of(all.begin(), all.end(), atFullSpeed);
}

bool PanelLogic::allManual(const QVariantList& list) const {
    const auto all = fans(list);
    return !all.empty() && std::all_of(all.begin(), all.end(), [](const Fan& f) { return f.isManual; });
}

bool PanelLogic::isAtFullSpeed(const QVariantMap& map) const { return atFullSpeed(fan(map)); }

double PanelLogic::meanSpeed(const QVariantList& list) const {
    double sum = 0;
    int count = 0;
    // One NaN would spoil the whole sum, so unreadable fans are left out of both sum and count:
    // 2000, 3000 and NaN average to 2500.
    for (const auto& f : fans(list))
        if (std::isfinite(f.actual)) sum += f.actual, ++count;
    return count == 0 ? 0 : sum / count;
}

double PanelLogic::commonFraction(const QVariantList& list) const {
    const auto all = fans(list);
    if (all.empty()) return 0;
    double sum = 0;
    // Each fan counts by its share of its own range, so fans with different limits mix evenly. A
    // fan without a range adds 0 but still counts in the divisor: shares of 0.5 and 0 give 0.25.
    for (const auto& f : all) sum += positionOf(f, f.isManual ? f.target : f.actual);
    return sum / double(all.size());
}

QString PanelLogic::allFansLabel(const QVariantList& list, bool isDragging, double sliderValue) const {
    // During a drag the label tells what letting go would do, using the same test as the release
    // itself.
    if (isDragging)
        return allFansReleaseIsAuto(sliderValue) ? tr("Auto") : tr("Target %1").arg(formatPercent(sliderValue));
    QStringList speeds;
    for (const auto& f : fans(list)) speeds << whole(f.actual);
    // Written as is in every language, unlike a single fan's row.
    return speeds.join(QStringLiteral(" / ")) + QStringLiteral(" RPM");
}

// Exactly 0.02 is still Auto. Written as a negation so that NaN also means Auto rather than a
// speed.
bool PanelLogic::allFansReleaseIsAuto(double sliderValue) const { return !(sliderValue > autoShare); }

QVariantMap PanelLogic::fanRange(const QVariantMap& map) const {
    const Fan f = fan(map);
    const double lower = hasLimits(f) ? f.minimum : 0;
    const double upper = hasLimits(f) ? f.maximum : lower;
    return {{QStringLiteral("lower"), lower}, {QStringLiteral("upper"), upper}};
}

bool PanelLogic::canSetSpeed(const QVariantMap& map) const {
    const Fan f = fan(map);
    return hasLimits(f) && f.maximum > f.minimum && std::isfinite(f.actual);
}

double PanelLogic::fanSliderValue(const QVariantMap& map) const {
    const Fan f = fan(map);
    return clampedSpeed(f, f.isManual ? f.target : f.actual);
}

double PanelLogic::fanShownValue(const QVariantMap& map, bool isDragging, double sliderValue) const {
    const Fan f = fan(map);
    // A manual fan shows the slider's own value even when nobody drags; an automatic one shows its
    // measured speed until a drag starts.
    if (f.isManual || isDragging) return sliderValue;
    return clampedSpeed(f, f.actual);
}

QString PanelLogic::fanRowLabel(const QVariantMap& map, bool isDragging, double sliderValue) const {
    const Fan f = fan(map);
    if (!hasLimits(f)) return noValue;
    if (isDragging)
        return fanReleaseIsAuto(map, sliderValue) ? tr("Auto") : tr("Target %1 RPM").arg(whole(sliderValue));
    const QString digits = whole(f.actual);
    // The unit is added only to real digits, so the placeholder stands alone.
    return digits == noValue ? noValue : tr("%1 RPM").arg(digits);
}

bool PanelLogic::fanReleaseIsAuto(const QVariantMap& map, double sliderValue) const {
    const Fan f = fan(map);
    if (!hasLimits(f)) return true;
    // The share is taken of the range, not of the maximum: with limits 1000 to 5000 the threshold
    // is 1080, so 1080 means Auto and 1081 a speed.
    return !(sliderValue > f.minimum + autoShare * (f.maximum - f.minimum));
}

QVariant PanelLogic::speedLimitMark(double speedLimit, bool isLimitedByFocus, const QString& limitNotes,
                                    double lower, double upper) const {
    if (!(speedLimit < 1)) return {};
    // Only the mark's position is clamped; the title states the limit as given. A limit of 0.6
    // over 1000 to 5000 puts the mark at 3400.
    const double share = std::clamp(speedLimit, 0.0, 1.0);
    const QString title = (isLimitedByFocus ? tr("Focus limit · %1") : tr("Noise limit · %1")).arg(formatPercent(speedLimit));
    return mark(QStringLiteral("limit"), lower + (upper - lower) * share,
                isLimitedByFocus ? QStringLiteral("indigo") : QStringLiteral("red"), title, limitNotes);
}

} // namespace aerlo
