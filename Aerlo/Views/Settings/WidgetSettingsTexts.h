#pragma once

#include "Formatting/Formatting.h"
#include "Sensing/TemperatureSource.h"
#include "Widgets/QuickAction.h"

#include <QString>
#include <optional>
#include <vector>

namespace aerlo::widgetSettingsTexts {

// What the Widget tab knows of the model when it titles a slot or sets up its editor.
struct Context {
    TemperatureSource source = TemperatureSource::overall;
    TemperatureUnit unit = TemperatureUnit::celsius;
    // The widget's own hold temperature, °C.
    double widgetTarget = 55;
};

// A speed slot without a value stands at 60 % here (the widget's own button assumes 50 %).
inline constexpr double defaultSpeed = 0.6;
// A noise slot without a value means 3 dB above the quietest level.
inline constexpr double defaultNoise = 3;

// The tile text of a choice: "Auto", "Max", "Hold", "Speed", "Noise"; none gives "None".
QString shortTitle(std::optional<WidgetAction> action);
// The symbol of a choice; "nosign" for none.
QString symbol(std::optional<WidgetAction> action);
// The preview's slot title: "Auto", "Max", "Hold 70°" (the value, or the widget's target, within the source's
// range), "60%", "+3 dB".
QString buttonTitle(const QuickAction& slot, const Context& context);
// "Button 1, empty" or "Button 2, Max".
QString slotAccessibleName(int index, const std::optional<QuickAction>& slot, const Context& context);
// "Button 2" or "Button 2 · Empty".
QString panelTitle(int index, bool isEmpty);

// The value a slot newly set to `action` starts with: none for Auto and Max, the widget's target for Hold,
// 60 % for Speed, and for Noise the calibration's second limit choice when it offers two or more, else 3 dB.
std::optional<double> startingValue(WidgetAction action, const Context& context,
                                    const std::optional<std::vector<double>>& limitChoices);

// The Hold slot's stepper: the value, in the display unit, and its bounds (the source's range, rounded inwards).
struct TemperatureStepper {
    int value = 0;
    int from = 0;
    int to = 0;
    // The value shown beside it ("65 °C").
    QString text;
    bool operator==(const TemperatureStepper&) const = default;
};
TemperatureStepper temperatureStepper(std::optional<double> value, const Context& context);
// A step to `shown` (in the display unit) as °C, before the model rounds and clamps it.
double celsiusFromStep(int shown, TemperatureUnit unit);

// The noise menu's entries: the calibration's limit choices, then the whole part of its range, then the slot's
// own value when it is none of those. "Quietest" for 0, else "+N dB".
struct NoiseOption {
    double value = 0;
    QString text;
    bool operator==(const NoiseOption&) const = default;
};
std::vector<NoiseOption> noiseOptions(const std::vector<double>& limitChoices, double range,
                                      std::optional<double> value);
QString noiseOptionText(double decibels);

// The size picker's name of a widget size: "Small", "Medium", "Large".
QString sizeTitle(WidgetSize size);

} // namespace aerlo::widgetSettingsTexts
