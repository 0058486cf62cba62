#pragma once

#include "Sensing/TemperatureSource.h"
#include "Widgets/WidgetAction.h"

#include <optional>
#include <string_view>
#include <variant>

namespace aerlo {

// A quick action as it arrives from outside the app (the D-Bus method), made safe before the model sees it.
struct QuickActionRequest {
    WidgetAction action = WidgetAction::automatic;
    std::optional<double> value;
    bool operator==(const QuickActionRequest&) const = default;
};

// Why a quick action was refused; the app words it in the running language.
enum class QuickActionRefusal { unknownAction, valueNotFinite, speedOutOfRange };

// The action by its raw name ("automatic", "maximum", "hold", "speed", "noise"); a value must be a finite
// number. A hold target is held within `source`'s range and a noise level at 0 or above (the model keeps it
// within the calibrated range); a speed outside 0…1 is refused. Auto and Max take no value. Answers the
// reason when the request is refused.
std::variant<QuickActionRequest, QuickActionRefusal> validateQuickAction(std::string_view action, std::optional<double> value,
                                                                  TemperatureSource source);

} // namespace aerlo
