#pragma once

#include <array>
#include <string>
#include <utility>

namespace aerlo {

// What a widget button does. Stored and sent as its text.
enum class WidgetAction { automatic, maximum, hold, speed, noise };

constexpr std::array<std::pair<WidgetAction, const char*>, 5> rawValues(WidgetAction) {
    return {{{WidgetAction::automatic, "automatic"},
             {WidgetAction::maximum, "maximum"},
             {WidgetAction::hold, "hold"},
             {WidgetAction::speed, "speed"},
             {WidgetAction::noise, "noise"}}};
}

// "Auto", "Max", "Hold temperature", "Set speed", "Noise limit".
std::string displayTitle(WidgetAction action);

} // namespace aerlo
