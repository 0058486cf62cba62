/*
 * Gives tests a widget in Hold: it takes the timeline's preview for the current time and
 * overwrites the reading, mode, targets and buttons.
 */
#pragma once

#include "ThermalTimeline.h"
#include "Widgets/WidgetSnapshot.h"

namespace aerlo::testing {

// Fresh data holding 71.6 °C at 70 °C, with each family's buttons.
inline WidgetSnapshot holdingSnapshot() {
    const Date now = Date::now();
    auto s = thermalTimeline::preview(now);
    s.temperature = 71.6;
    s.sourceID = 1;
    s.mode = "Hold";
    s.heldTarget = 70;
    s.target = 70;
    // Tests press buttons by their place in a list, so the order matters: in large, press(4) must
    // be the noise button with value 3. The selected Hold carries 70, the same as heldTarget.
    s.actions = {{"small", {{WidgetAction::automatic, {}, "Auto", "fan", false}, {WidgetAction::maximum, {}, "Max", "wind", false}}},
                 {"medium", {{WidgetAction::automatic, {}, "Auto", "fan", false}, {WidgetAction::maximum, {}, "Max", "wind", false},
                             {WidgetAction::hold, 70, "Hold 70°", "thermometer.medium", true}}},
                 {"large", {{WidgetAction::automatic, {}, "Auto", "fan", false}, {WidgetAction::maximum, {}, "Max", "wind", false},
                            {WidgetAction::hold, 70, "Hold 70°", "thermometer.medium", true},
                            {WidgetAction::speed, 0.6, "60%", "gauge.with.dots.needle.50percent", false},
                            {WidgetAction::noise, 3, "+3 dB", "waveform", false}}}};
    return s;
}

} // namespace aerlo::testing
