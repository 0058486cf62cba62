// The noise-limit picker's items: each limit with the highest fan speed it still allows.
#include "Model/LimitRules.h"
#include "Views/Kit/KitLogic.h"
#include "Views/Kit/ViewValues.h"

#include <algorithm>

namespace aerlo {

using namespace views;

namespace {

std::optional<NoiseCalibration> calibrationOf(const QVariant& value) {
    // Without this check, value() would hand back a default-constructed calibration for an
    // undefined or unrelated variant.
    if (!value.canConvert<NoiseCalibration>()) return std::nullopt;
    return value.value<NoiseCalibration>();
}

QVariantMap item(const QString& text, const QVariant& value) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

} // namespace

QString KitLogic::noiseLimitText(const QVariant& calibrationValue, double limit) const {
    const auto calibration = calibrationOf(calibrationValue);
    if (!calibration || !std::isfinite(limit)) return noValue;
    const double speed = largestFractionWithin(*calibration, limit);
    // The fraction is cut off, not rounded, so a limit of 3.7 reads "+3 dB", while the speed
    // beside it is worked out from the full 3.7.
    const QString name = limit == 0 ? tr("Quietest") : tr("+%1 dB").arg(static_cast<long long>(std::trunc(limit)));
    return tr("%1 · up to %2 speed").arg(name, percent(speed));
}

QVariantList KitLogic::noiseLimitItems(const QVariant& calibrationValue, const QVariant& selection) const {
    const auto calibration = calibrationOf(calibrationValue);
    if (!calibration) return {};
    // The undefined value marks the absence of a limit, which keeps it apart from 0, the quietest
    // one.
    QVariantList items{item(tr("No Limit"), QVariant())};
    const auto choices = calibration->limitChoices();
    for (double choice : choices) items << item(noiseLimitText(calibrationValue, choice), choice);
    // A selection that is not among the choices is added at the end, so the picker still has an
    // entry for it. The comparison is exact, and a missing selection adds nothing.
    const auto chosen = reading(selection);
    if (chosen && std::find(choices.begin(), choices.end(), *chosen) == choices.end())
        items << item(noiseLimitText(calibrationValue, *chosen), *chosen);
    return items;
}

} // namespace aerlo
