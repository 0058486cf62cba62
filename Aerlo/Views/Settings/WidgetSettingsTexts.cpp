/*
 * Turns a widget slot's action and value, with the source, unit and target held in Context, into
 * the words, symbols and editor numbers of the settings tab. The functions keep no state: each
 * result follows from its arguments and the current translation. Hold temperatures are clamped in
 * °C to the source's range first and converted to the display unit last, while celsiusFromStep
 * leads a stepper's number back to °C. A slot without a value falls back on the widget's target,
 * defaultSpeed or defaultNoise.
 */
#include "Views/Settings/WidgetSettingsTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace aerlo::widgetSettingsTexts {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("aerlo::widgetSettingsTexts", text); }

// 65 °C gives 65 * 9 / 5 + 32 = 149 °F; the multiplication by a double comes first, so no fraction
// is lost to integer division.
double toUnit(double celsius, TemperatureUnit unit) {
    return unit == TemperatureUnit::fahrenheit ? celsius * 9 / 5 + 32 : celsius;
}

} // namespace

QString shortTitle(std::optional<WidgetAction> action) {
    if (!action) return tr("None");
    switch (*action) {
    case WidgetAction::automatic: return tr("Auto");
    case WidgetAction::maximum: return tr("Max");
    case WidgetAction::hold: return tr("Hold");
    case WidgetAction::speed: return tr("Speed");
    case WidgetAction::noise: return tr("Noise");
    }
    // Reached when the value matches none of the enumerators; leaving out a default case lets a
    // compiler warn when an action is added without a title.
    return {};
}

QString symbol(std::optional<WidgetAction> action) {
    if (!action) return QStringLiteral("nosign");
    switch (*action) {
    case WidgetAction::automatic: return QStringLiteral("fan");
    case WidgetAction::maximum: return QStringLiteral("wind");
    case WidgetAction::hold: return QStringLiteral("thermometer.medium");
    case WidgetAction::speed: return QStringLiteral("gauge.with.dots.needle.50percent");
    case WidgetAction::noise: return QStringLiteral("waveform");
    }
    return {};
}

QString buttonTitle(const QuickAction& slot, const Context& context) {
    switch (slot.action) {
    case WidgetAction::automatic:
    case WidgetAction::maximum: return shortTitle(slot.action);
    case WidgetAction::hold: {
        const double target = clampTarget(context.source, slot.value.value_or(context.widgetTarget));
        return tr("Hold %1").arg(QString::fromStdString(formatDegrees(target, context.unit)));
    }
    case WidgetAction::speed: return QString::fromStdString(formatPercent(slot.value.value_or(defaultSpeed)));
    case WidgetAction::noise: {
        const double level = slot.value.value_or(defaultNoise);
        // llround has no defined result for NaN or infinity, so those show as +0; a finite 2.5
        // rounds away from zero to +3.
        return tr("+%1 dB").arg(std::isfinite(level) ? std::llround(level) : 0);
    }
    }
    return {};
}

QString slotAccessibleName(int index, const std::optional<QuickAction>& slot, const Context& context) {
    if (!slot) return tr("Button %1, empty").arg(index + 1);
    return tr("Button %1, %2").arg(index + 1).arg(buttonTitle(*slot, context));
}

QString panelTitle(int index, bool isEmpty) {
    return isEmpty ? tr("Button %1 · Empty").arg(index + 1) : tr("Button %1").arg(index + 1);
}

std::optional<double> startingValue(WidgetAction action, const Context& context,
                                    const std::optional<std::vector<double>>& limitChoices) {
    switch (action) {
    case WidgetAction::automatic:
    case WidgetAction::maximum: return std::nullopt;
    case WidgetAction::hold: return context.widgetTarget;
    case WidgetAction::speed: return defaultSpeed;
    // The size is tested before the index: choices of 0, 4 and 8 start the slot at 4, while a
    // single choice or no calibration gives 3.
    case WidgetAction::noise: return limitChoices && limitChoices->size() >= 2 ? (*limitChoices)[1] : defaultNoise;
    }
    return std::nullopt;
}

TemperatureStepper temperatureStepper(std::optional<double> value, const Context& context) {
    const double shown = clampTarget(context.source, value.value_or(context.widgetTarget));
    const auto range = targetRange(context.source);
    // The 1e-9 absorbs floating-point error in the conversion: a lower bound that came out as
    // 122.0000000000001 would otherwise be rounded up to 123 and lose a valid step.
    return {
        .value = int(std::lround(toUnit(shown, context.unit))),
        .from = int(std::ceil(toUnit(range.lower, context.unit) - 1e-9)),
        .to = int(std::floor(toUnit(range.upper, context.unit) + 1e-9)),
        .text = QString::fromStdString(formatTemperature(shown, context.unit)),
    };
}

double celsiusFromStep(int shown, TemperatureUnit unit) {
    // 5.0 keeps the division fractional: 150 °F gives 118 * 5.0 / 9, about 65.56 °C, where whole
    // numbers would give 65.
    return unit == TemperatureUnit::fahrenheit ? (shown - 32) * 5.0 / 9 : shown;
}

QString noiseOptionText(double decibels) {
    if (decibels == 0) return tr("Quietest");
    // Cuts the fraction off instead of rounding, so 4.9 reads "+4 dB".
    return tr("+%1 dB").arg(static_cast<long long>(std::floor(decibels)));
}

std::vector<NoiseOption> noiseOptions(const std::vector<double>& limitChoices, double range,
                                      std::optional<double> value) {
    std::vector<double> values = limitChoices;
    // The range's whole part closes the list, once even when it is also a limit choice.
    const double top = std::floor(range);
    if (std::isfinite(top) && std::find(values.begin(), values.end(), top) == values.end()) values.push_back(top);
    // Appended last, not sorted in: choices 0, 3 and 6 with a range of 8.7 and a value of 4 give
    // 0, 3, 6, 8, 4.
    if (value && std::find(values.begin(), values.end(), *value) == values.end()) values.push_back(*value);
    std::vector<NoiseOption> options;
    for (double entry : values) options.push_back({entry, noiseOptionText(entry)});
    return options;
}

QString sizeTitle(WidgetSize size) {
    switch (size) {
    case WidgetSize::small: return tr("Small");
    case WidgetSize::medium: return tr("Medium");
    case WidgetSize::large: return tr("Large");
    }
    return {};
}

} // namespace aerlo::widgetSettingsTexts
