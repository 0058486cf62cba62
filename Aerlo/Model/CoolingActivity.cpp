// Temperature-mode cooling as a live activity: when an episode runs, when the standby card stays, and what the
// card says. Temperatures compare as the user sees them, in whole degrees of the display unit.
#include "Model/LiveActivityContent.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

double inUnit(double celsius, TemperatureUnit unit) {
    return unit == TemperatureUnit::fahrenheit ? celsius * 9 / 5 + 32 : celsius;
}
double fromUnit(double degrees, TemperatureUnit unit) {
    return unit == TemperatureUnit::fahrenheit ? (degrees - 32) * 5 / 9 : degrees;
}
// Converted first and rounded after, so the unit matters: 79.6 °C shows as 80 in Celsius and, from
// 175.28, as 175 in Fahrenheit.
double shown(double celsius, TemperatureUnit unit) { return std::round(inUnit(celsius, unit)); }

} // namespace

// Starts an episode above the target and ends it below. With a target of 70, a shown 71 starts it,
// 70 keeps whatever was there and 69 ends it, so a reading resting on the target doesn't switch
// it. Losing the target ends the episode, while a missing temperature leaves it unchanged.
void CoolingEpisode::update(std::optional<double> temperature, std::optional<double> target, TemperatureUnit unit) {
    if (!target || !std::isfinite(*target)) {
        id.reset();
        return;
    }
    if (!temperature || !std::isfinite(*temperature)) return;
    const double shownTemperature = shown(*temperature, unit);
    const double shownTarget = shown(*target, unit);
    if (shownTemperature > shownTarget) {
        // An episode under way keeps its id, so it remains the same one from update to update.
        if (!id) id = Uuid::random();
    } else if (shownTemperature < shownTarget) {
        id.reset();
    }
}

// The card stands while both conditions hold, under one id; losing either drops it, and a later
// return gets a new id.
void CoolingStandby::update(bool keepOn, bool temperatureModeSaved) {
    if (!keepOn || !temperatureModeSaved) id.reset();
    else if (!id) id = Uuid::random();
}

namespace liveActivity {

ContentState coolingContent(const std::string& sourceName, const std::vector<double>& recent, TemperatureUnit unit,
                            std::optional<double> fanPosition, bool standby, double temperature, double target) {
    const double shownTemperature = shown(temperature, unit);
    // Bounded so that the conversion to a whole number further down stays within range.
    const double above = std::clamp(shownTemperature - shown(target, unit), -1e6, 1e6);
    const std::string targetText = formatDegrees(target, unit);
    // Where a °C value sits on the gauge, which spans 25 °C from 9 °C below the target.
    const auto onGauge = [target](double celsius) { return gaugePosition((celsius - (target - 9)) / 25, 0.005); };

    ContentState state{.compact = formatDegrees(temperature, unit)};
    // The position comes from the rounded temperature, so the gauge agrees with the number beside
    // it: 71.4 °C with a target of 70 shows 71 and sits at (71 - 61) / 25 = 0.4. The target is
    // always at 9 / 25 = 0.36.
    AerloActivityAttributes::Cooling card{.isStandby = standby,
                                          .source = sourceName,
                                          .temperature = state.compact,
                                          .targetText = targetText,
                                          .position = onGauge(fromUnit(shownTemperature, unit)),
                                          .target = 0.36};
    if (standby) {
        state.headline = localized(QT_TRANSLATE_NOOP("LiveActivity", "Holding %1"), {targetText});
        card.title = state.headline;
    } else {
        const std::string degrees = std::to_string(std::lround(above));
        // Both temperatures are whole degrees, so less than 1 means on the target or below it.
        state.headline =
            above < 1 ? localized(QT_TRANSLATE_NOOP("LiveActivity", "On target"))
                      : localized(QT_TRANSLATE_NOOP("LiveActivity", "%1° above %2"), {degrees, targetText});
        if (above >= 1) {
            state.value = degrees + "°";
            state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "above target"));
        }
        card.title = localized(QT_TRANSLATE_NOOP("LiveActivity", "Cooling Down"));
    }
    // Keeps the newest 20 readings: of 25, the first five are skipped. Unlike the current
    // temperature, they are placed unrounded.
    const std::size_t first = recent.size() > 20 ? recent.size() - 20 : 0;
    for (std::size_t i = first; i < recent.size(); ++i) card.recent.push_back(onGauge(recent[i]));
    if (fanPosition) card.fan = gaugePosition(*fanPosition, 0.05);
    state.cooling = std::move(card);
    return state;
}

} // namespace liveActivity
} // namespace aerlo
