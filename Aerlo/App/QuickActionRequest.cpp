/*
 * Turns a raw action name and an optional number into a typed request or a reason for refusal,
 * checking the name first, then the number, then the action's own range.
 */
#include "App/QuickActionRequest.h"

#include "Platform/JsonCoding.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

std::variant<QuickActionRequest, QuickActionRefusal> validateQuickAction(std::string_view action,
                                                                         std::optional<double> value,
                                                                         TemperatureSource source) {
    const auto known = json::fromRawValue<WidgetAction>(action);
    if (!known) return QuickActionRefusal::unknownAction;
    // Has to come before the range checks: NaN compares false with everything, so it would pass
    // the speed test below.
    if (value && !std::isfinite(*value)) return QuickActionRefusal::valueNotFinite;

    QuickActionRequest request{*known, value};
    switch (*known) {
    case WidgetAction::automatic:
    case WidgetAction::maximum: request.value.reset(); break;
    case WidgetAction::hold:
        if (value) request.value = clampTarget(source, *value);
        break;
    case WidgetAction::speed:
        // Clamping 60 (meant as 60 %) would run the fans at full speed.
        if (value && (*value < 0 || *value > 1)) return QuickActionRefusal::speedOutOfRange;
        break;
    case WidgetAction::noise:
        // A level of -3 becomes 0; a missing value stays missing, as it does for hold and speed.
        if (value) request.value = std::max(*value, 0.0);
        break;
    }
    return request;
}

} // namespace aerlo
