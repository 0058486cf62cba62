/*
 * Maps each widget action to its English title; a value outside the enumerators falls past the
 * switch and gives an empty text.
 */
#include "Widgets/WidgetAction.h"

namespace aerlo {

std::string displayTitle(WidgetAction action) {
    switch (action) {
    case WidgetAction::automatic: return "Auto";
    case WidgetAction::maximum: return "Max";
    case WidgetAction::hold: return "Hold temperature";
    case WidgetAction::speed: return "Set speed";
    case WidgetAction::noise: return "Noise limit";
    }
    return {};
}

} // namespace aerlo
