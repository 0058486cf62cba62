#pragma once

#include "Platform/JsonCoding.h"

#include <array>
#include <optional>
#include <stdexcept>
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

// One button as the widget shows it: what a press runs with which value, its label and symbol, and whether
// its choice is what the fans are doing now.
struct WidgetActionItem {
    WidgetAction action = WidgetAction::automatic;
    std::optional<double> value;
    std::string title;
    std::string symbol;
    bool isSelected = false;

    bool operator==(const WidgetActionItem&) const = default;
    template <class C> friend void describe(C& c, WidgetActionItem& v) {
        c("action", v.action);
        c("value", v.value);
        c("title", v.title);
        c("symbol", v.symbol);
        c("isSelected", v.isSelected);
    }
};

// How a quick action fails; `what()` is the text shown to the user.
class WidgetActionError : public std::runtime_error {
public:
    // The helper cannot be reached or there are no fans; anything else.
    enum class Kind { unavailable, failed };

    static constexpr const char* unavailableText = "Open Aerlo and enable its helper before changing fan speeds.";

    static WidgetActionError unavailable() { return {Kind::unavailable, unavailableText}; }
    static WidgetActionError failed(const std::string& message) { return {Kind::failed, message}; }

    Kind kind() const { return kind_; }

private:
    WidgetActionError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind_;
};

} // namespace aerlo
