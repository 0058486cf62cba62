#pragma once

#include "Platform/JsonCoding.h"
#include "Platform/Uuid.h"
#include "Widgets/WidgetAction.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

// The widget families, each with its number of button slots.
enum class WidgetSize { small, medium, large };

constexpr std::array<std::pair<WidgetSize, const char*>, 3> rawValues(WidgetSize) {
    return {{{WidgetSize::small, "small"}, {WidgetSize::medium, "medium"}, {WidgetSize::large, "large"}}};
}
inline constexpr std::array<WidgetSize, 3> allWidgetSizes{WidgetSize::small, WidgetSize::medium, WidgetSize::large};

// 2, 3 and 6.
int slotCount(WidgetSize size);

// One button placed in a widget slot: what it does and its accompanying value (a temperature, a fraction of
// the speed range or a noise level, depending on the action).
struct QuickAction {
    Uuid id = Uuid::random();
    WidgetAction action = WidgetAction::automatic;
    std::optional<double> value;

    bool operator==(const QuickAction&) const = default;

    // The slots a size starts with; empty slots are none.
    static std::vector<std::optional<QuickAction>> defaultSlots(WidgetSize size);
};

// Keys "id" (upper-case UUID text), "action" and "value" (left out when absent).
void encode(json::Writer& writer, const QuickAction& action);
void decode(const json::Reader& reader, QuickAction& action);

} // namespace aerlo
