/*
 * Supplies the number of slots per widget size, the buttons each size starts with, and the JSON
 * form of one button. encode and decode use the same three keys, with the id travelling as text.
 */
#include "Widgets/QuickAction.h"

namespace aerlo {

int slotCount(WidgetSize size) {
    switch (size) {
    case WidgetSize::small: return 2;
    case WidgetSize::medium: return 3;
    case WidgetSize::large: return 6;
    }
    return 0;
}

// Each call draws new random ids, so two default sets never share a button's identity. The list is
// as long as slotCount says: large has four buttons and two empty slots.
std::vector<std::optional<QuickAction>> QuickAction::defaultSlots(WidgetSize size) {
    auto slot = [](WidgetAction action, std::optional<double> value = std::nullopt) {
        return std::optional<QuickAction>(QuickAction{Uuid::random(), action, value});
    };
    switch (size) {
    case WidgetSize::small: return {slot(WidgetAction::automatic), slot(WidgetAction::maximum)};
    case WidgetSize::medium:
        return {slot(WidgetAction::automatic), slot(WidgetAction::maximum), slot(WidgetAction::hold)};
    case WidgetSize::large:
        return {slot(WidgetAction::automatic), slot(WidgetAction::maximum), slot(WidgetAction::hold),
                slot(WidgetAction::speed, 0.6), std::nullopt, std::nullopt};
    }
    return {};
}

void encode(json::Writer& writer, const QuickAction& action) {
    writer("id", action.id.text());
    writer("action", action.action);
    writer("value", action.value);
}

void decode(const json::Reader& reader, QuickAction& action) {
    std::string id;
    reader("id", id);
    auto parsed = Uuid::parse(id);
    // Checked before anything is assigned, so a bad id leaves the action as it was.
    if (!parsed) throw json::DecodingError("id", "not a UUID");
    action.id = *parsed;
    reader("action", action.action);
    reader("value", action.value);
}

} // namespace aerlo
