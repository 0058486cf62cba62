#include "Views/Settings/WidgetSettings.h"

#include "Model/FanModel.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

using namespace widgetSettingsTexts;

namespace {

std::optional<WidgetSize> sizeNamed(const QString& size) { return json::fromRawValue<WidgetSize>(size.toStdString()); }

QString rawText(WidgetAction action) { return QString::fromUtf8(json::rawValue(action).data()); }

void add(QVariantMap& map, std::initializer_list<std::pair<const char*, QVariant>> entries) {
    for (const auto& [key, value] : entries) map.insert(QString::fromLatin1(key), value);
}

} // namespace

WidgetSettings::WidgetSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    const auto bump = [this] {
        ++revision_;
        emit changed();
    };
    connect(&model_, &FanModel::widgetSlotsChanged, this, bump);
    connect(&model_, &FanModel::widgetTargetTemperatureChanged, this, bump);
    connect(&model_, &FanModel::temperatureSourceChanged, this, bump);
    connect(&model_, &FanModel::temperatureUnitChanged, this, bump);
    connect(&model_, &FanModel::noiseCalibrationChanged, this, bump);
    const auto reread = [this] {
        const auto t = model_.currentTemperature();
        const QString text = t && std::isfinite(*t)
                                 ? QString::fromStdString(formatTemperature(*t, model_.temperatureUnit()))
                                 : QStringLiteral("54°");
        if (text == temperatureText_) return;
        temperatureText_ = text;
        emit temperatureTextChanged();
    };
    connect(&model_, &FanModel::temperaturesChanged, this, reread);
    connect(&model_, &FanModel::temperatureSourceChanged, this, reread);
    connect(&model_, &FanModel::temperatureUnitChanged, this, reread);
    reread();
}

QString WidgetSettings::temperatureText() const { return temperatureText_; }

QVariantList WidgetSettings::sizes() const {
    QVariantList sizes;
    for (auto size : allWidgetSizes)
        sizes << QVariantMap{{"size", QString::fromUtf8(json::rawValue(size).data())},
                             {"title", sizeTitle(size)}};
    return sizes;
}

QVariantList WidgetSettings::choices() const {
    QVariantList choices;
    const auto add = [&choices](const QString& choice, std::optional<WidgetAction> action) {
        choices << QVariantMap{{"choice", choice}, {"title", shortTitle(action)}, {"symbol", symbol(action)}};
    };
    for (const auto& [action, raw] : rawValues(WidgetAction{})) add(QString::fromUtf8(raw), action);
    add(QStringLiteral("none"), std::nullopt);
    return choices;
}

widgetSettingsTexts::Context WidgetSettings::context() const {
    return {model_.temperatureSource(), model_.temperatureUnit(), model_.widgetTargetTemperature()};
}

std::optional<QuickAction> WidgetSettings::slotAt(WidgetSize size, int index) const {
    const auto list = model_.quickActionSlots(size);
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : std::nullopt;
}

QVariantList WidgetSettings::slotsOf(const QString& sizeText) const {
    const auto size = sizeNamed(sizeText);
    if (!size) return {};
    const auto context = this->context();
    QVariantList list;
    int index = 0;
    for (const auto& slot : model_.quickActionSlots(*size)) {
        list << QVariantMap{
            {"isEmpty", !slot},
            {"title", slot ? buttonTitle(*slot, context) : QString()},
            {"symbol", slot ? symbol(slot->action) : QStringLiteral("plus")},
            {"accessibleName", slotAccessibleName(index++, slot, context)},
        };
    }
    return list;
}

QVariantMap WidgetSettings::panel(const QString& sizeText, int index) const {
    const auto size = sizeNamed(sizeText);
    if (!size) return {};
    const auto slot = slotAt(*size, index);
    QVariantMap panel{{"title", panelTitle(index, !slot)},
                      {"choice", slot ? rawText(slot->action) : QStringLiteral("none")},
                      {"editor", QString()}};
    if (!slot) return panel;
    switch (slot->action) {
    case WidgetAction::automatic:
    case WidgetAction::maximum: break;
    case WidgetAction::hold: {
        const auto stepper = temperatureStepper(slot->value, context());
        add(panel, {{"editor", QStringLiteral("temperature")}, {"valueText", stepper.text}, {"value", stepper.value},
                      {"from", stepper.from}, {"to", stepper.to}, {"step", 1}});
        break;
    }
    case WidgetAction::speed: {
        const double fraction = slot->value.value_or(defaultSpeed);
        add(panel, {{"editor", QStringLiteral("speed")}, {"valueText", QString::fromStdString(formatPercent(fraction))},
                      {"value", int(std::lround(fraction * 100))}, {"from", 10}, {"to", 100}, {"step", 10}});
        break;
    }
    case WidgetAction::noise: {
        const auto& calibration = model_.noiseCalibration();
        if (!calibration) {
            panel.insert("editor", QStringLiteral("noiseUncalibrated"));
            break;
        }
        const double current = slot->value.value_or(defaultNoise);
        QVariantList options;
        int chosen = -1;
        for (const auto& option : noiseOptions(calibration->limitChoices(), calibration->range(), current)) {
            if (chosen < 0 && option.value == current) chosen = int(options.size());
            options << QVariantMap{{"text", option.text}, {"value", option.value}};
        }
        add(panel, {{"editor", QStringLiteral("noise")}, {"options", options}, {"optionIndex", chosen}});
        break;
    }
    }
    return panel;
}

void WidgetSettings::choose(const QString& sizeText, int index, const QString& choice) {
    const auto size = sizeNamed(sizeText);
    if (!size) return;
    if (choice == QStringLiteral("none")) {
        model_.setQuickActionSlot(std::nullopt, index, *size);
        return;
    }
    const auto action = json::fromRawValue<WidgetAction>(choice.toStdString());
    if (!action) return;
    if (const auto slot = slotAt(*size, index); slot && slot->action == *action) return;
    std::optional<std::vector<double>> limitChoices;
    if (const auto& calibration = model_.noiseCalibration()) limitChoices = calibration->limitChoices();
    model_.setQuickActionSlot(QuickAction{.action = *action, .value = startingValue(*action, context(), limitChoices)},
                              index, *size);
}

void WidgetSettings::setValue(WidgetSize size, int index, double value) {
    auto slot = slotAt(size, index);
    if (!slot) return;
    slot->value = value;
    model_.setQuickActionSlot(slot, index, size);
}

void WidgetSettings::step(const QString& sizeText, int index, int shown) {
    const auto size = sizeNamed(sizeText);
    if (!size) return;
    const auto slot = slotAt(*size, index);
    if (!slot) return;
    if (slot->action == WidgetAction::hold)
        setValue(*size, index, model_.clampedTargetTemperature(celsiusFromStep(shown, model_.temperatureUnit())));
    else if (slot->action == WidgetAction::speed)
        setValue(*size, index, std::clamp(shown, 10, 100) / 100.0);
}

void WidgetSettings::pickNoise(const QString& sizeText, int index, double decibels) {
    const auto size = sizeNamed(sizeText);
    if (size && std::isfinite(decibels)) setValue(*size, index, decibels);
}

} // namespace aerlo
