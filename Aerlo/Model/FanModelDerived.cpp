// Values the views read that are computed from the observed fields.
#include "Model/FanModel.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// The source as control-log texts name it.
const char* logName(TemperatureSource source) {
    switch (source) {
    case TemperatureSource::overall: return "overall";
    case TemperatureSource::cpu: return "cpu";
    case TemperatureSource::gpu: return "gpu";
    case TemperatureSource::battery: return "battery";
    case TemperatureSource::ssd: return "ssd";
    case TemperatureSource::memory: return "memory";
    }
    return "overall";
}

} // namespace

std::optional<double> FanModel::currentTemperature() const {
    // No reading for the chosen source gives nullopt, and tallyHoldPerformance then skips that
    // pass.
    auto found = temperatures_.find(temperatureSource_);
    if (found == temperatures_.end()) return std::nullopt;
    return found->second;
}

double FanModel::clampedTargetTemperature(double celsius) const {
    double rounded = std::round(celsius);
    // Rounds to a whole degree in the unit in use: 70.3 °C is 158.54 °F, becomes 159 °F and is
    // returned as about 70.56 °C.
    if (temperatureUnit_ == TemperatureUnit::fahrenheit) rounded = (std::round(celsius * 9 / 5 + 32) - 32) * 5 / 9;
    const auto range = targetRange(temperatureSource_);
    // Limited after rounding, so a bound of the range wins even where it is no whole degree in
    // Fahrenheit.
    return std::min(std::max(rounded, range.lower), range.upper);
}

std::optional<std::string> FanModel::holdStatusText() const {
    if (!holdState_) return std::nullopt;
    // Heat outranks the hold state, but is reported only while there is a hold state at all.
    const auto thermal = thermalState_();
    if (thermal == ThermalState::serious || thermal == ThermalState::critical)
        return tr("Very hot, fans at full speed").toStdString();
    switch (*holdState_) {
    case FanController::State::resting: return tr("Fans resting").toStdString();
    case FanController::State::unreachable:
        return tr("Target out of reach, macOS is running the fans").toStdString();
    case FanController::State::limited:
        return (isFocusRuleActive() ? tr("Limited by Focus") : tr("Limited by your noise limit"))
            .toStdString();
    case FanController::State::driving: return std::nullopt;
    }
    return std::nullopt;
}

std::string FanModel::menuBarSpeedText() const {
    if (fans_.empty()) return {};
    // The empty check above is needed, as max_element would return end() here. An actual speed of
    // 1999.6 reads "2000".
    const auto fastest = std::max_element(fans_.begin(), fans_.end(),
                                          [](const Fan& a, const Fan& b) { return a.actual < b.actual; });
    return std::to_string(std::llround(fastest->actual));
}

std::string FanModel::temperatureHoldLabel(TemperatureSource source, double celsius) {
    // Written in Celsius even when the unit is Fahrenheit, so a target of 70.56 is logged as 71
    // °C.
    return "Temperature " + std::to_string(std::llround(celsius)) + " °C, " + logName(source);
}

} // namespace aerlo
