/*
 * Turns a widget snapshot, or an entry that pairs one with the moment it is shown, into the words,
 * flags, buttons and chart range of the thermal widget. Nothing is kept between calls. Freshness
 * can only be judged from an entry; what takes a bare snapshot, such as the status line, words old
 * data like new. Temperatures stay in Celsius through comparisons and ranges, and change unit only
 * when formatted.
 */
#include "ThermalWidgetTexts.h"

#include "Formatting/Formatting.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace aerlo::thermalWidget {

namespace {

// The context must equal the one in sensorName's QT_TRANSLATE_NOOP marks, or those names find no
// translation and show as written.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::thermalWidget", text); }

TemperatureUnit unitOf(const WidgetSnapshot& snapshot) {
    return snapshot.fahrenheit ? TemperatureUnit::fahrenheit : TemperatureUnit::celsius;
}

QString degrees(double celsius, const WidgetSnapshot& snapshot) {
    return QString::fromStdString(formatDegrees(celsius, unitOf(snapshot)));
}

// Halves away from zero; what has no whole-number form shows as a dash.
QString wholeNumber(double value) {
    // Tested before rounding, because llround has no specified result for NaN, infinity or a value
    // beyond long long.
    if (!std::isfinite(value) || std::abs(value) > 9e15) return QStringLiteral("—");
    return QString::number(std::llround(value));
}

// statusLine and chartDomain dereference heldTarget on the strength of this test, so both halves
// must stay.
bool holds(const WidgetSnapshot& snapshot) { return snapshot.mode == "Hold" && snapshot.heldTarget.has_value(); }

} // namespace

bool hasData(const WidgetSnapshot& snapshot) { return snapshot.date != distantPast; }

bool isStale(const ThermalEntry& entry) {
    // An age of exactly staleAfter still counts as fresh.
    return !hasData(entry.snapshot) || entry.date.secondsSince(entry.snapshot.date) > thermalTimeline::staleAfter;
}

bool isHolding(const ThermalEntry& entry) { return holds(entry.snapshot) && !isStale(entry); }

bool controlsReady(const ThermalEntry& entry) {
    return entry.snapshot.canControl && !entry.snapshot.fans.empty() && !isStale(entry);
}

QString sensorName(const WidgetSnapshot& snapshot) {
    // Indexed by sourceID, so the order is fixed: 1 gives "CPU", 3 "Battery". The marks only let
    // the strings be collected; tr looks them up at each call. The bound below must match the
    // table's length.
    static const char* const names[] = {QT_TRANSLATE_NOOP("aerlo::thermalWidget", "Overall"),
                                        QT_TRANSLATE_NOOP("aerlo::thermalWidget", "CPU"),
                                        QT_TRANSLATE_NOOP("aerlo::thermalWidget", "GPU"),
                                        QT_TRANSLATE_NOOP("aerlo::thermalWidget", "Battery"),
                                        QT_TRANSLATE_NOOP("aerlo::thermalWidget", "SSD"),
                                        QT_TRANSLATE_NOOP("aerlo::thermalWidget", "Memory")};
    if (snapshot.sourceID && *snapshot.sourceID >= 0 && *snapshot.sourceID < 6) return tr(names[*snapshot.sourceID]);
    return QString::fromStdString(snapshot.source);
}

QString modeLabel(const WidgetSnapshot& snapshot) {
    if (snapshot.mode == "Auto") return tr("Auto");
    if (snapshot.mode == "Max") return tr("Max");
    if (snapshot.mode == "Hold") return tr("Hold");
    if (snapshot.mode == "Manual") return tr("Manual");
    return QString::fromStdString(snapshot.mode);
}

QString temperatureText(std::optional<double> celsius, bool fahrenheit) {
    if (!celsius || !std::isfinite(*celsius)) return QStringLiteral("—");
    return QString::fromStdString(formatDegrees(*celsius, fahrenheit ? TemperatureUnit::fahrenheit : TemperatureUnit::celsius));
}

QString statusLine(const WidgetSnapshot& snapshot) {
    QString state = modeLabel(snapshot);
    if (holds(snapshot) && snapshot.temperature) {
        // Compared in Celsius whatever unit is shown. With 70 held, 72.5 is "Cooling down", 72
        // still "On target" and 67.5 "Below target".
        const double above = *snapshot.temperature - *snapshot.heldTarget;
        state = above > 2 ? tr("Cooling down") : above < -2 ? tr("Below target") : tr("On target");
    }
    return sensorName(snapshot) + QStringLiteral(" · ") + state;
}

QString warningText(const WidgetSnapshot& snapshot) {
    return snapshot.error ? tr("Action failed · Open Aerlo") : tr("Open Aerlo to update");
}

bool showsWarning(const ThermalEntry& entry, bool compact) {
    return isStale(entry) || entry.snapshot.error.has_value() || (compact && !hasData(entry.snapshot));
}

std::vector<WidgetActionItem> actionItems(const WidgetSnapshot& snapshot, WidgetSize family) {
    std::vector<WidgetActionItem> items;
    // Without `actions` the iterator is only a placeholder; the test below checks `actions` first,
    // so the placeholder is never compared.
    const auto listed = snapshot.actions ? snapshot.actions->find(std::string(json::rawValue(family)))
                                         : std::map<std::string, std::vector<WidgetActionItem>>::const_iterator();
    if (snapshot.actions && listed != snapshot.actions->end()) {
        // A list that is present but empty is taken as it is: no buttons, not the three defaults.
        items = listed->second;
    } else {
        // Hold is marked only when its own target is the one held: with 65 held and a target of 70
        // it is not. Without a held target the two are equal.
        const double held = snapshot.heldTarget.value_or(snapshot.target);
        items = {{WidgetAction::automatic, std::nullopt, "Auto", "fan", snapshot.mode == "Auto"},
                 {WidgetAction::maximum, std::nullopt, "Max", "wind", snapshot.mode == "Max"},
                 {WidgetAction::hold, snapshot.target, "Hold", "thermometer.medium",
                  snapshot.mode == "Hold" && std::abs(held - snapshot.target) < 0.01}};
    }
    if (items.size() > std::size_t(slotCount(family))) items.resize(std::size_t(slotCount(family)));
    return items;
}

QString buttonTitle(const WidgetActionItem& item, const WidgetSnapshot& snapshot) {
    switch (item.action) {
    case WidgetAction::automatic: return tr("Auto");
    case WidgetAction::maximum: return tr("Max");
    case WidgetAction::hold: return tr("Hold %1").arg(degrees(item.value.value_or(snapshot.target), snapshot));
    case WidgetAction::speed: return QString::fromStdString(formatPercent(item.value.value_or(0.6)));
    case WidgetAction::noise: return tr("+%1 dB").arg(wholeNumber(item.value.value_or(3)));
    }
    return {};
}

QString buttonAccessibilityLabel(const WidgetActionItem& item, const WidgetSnapshot& snapshot) {
    const QString title = buttonTitle(item, snapshot);
    switch (item.action) {
    case WidgetAction::noise: return tr("Keep fan noise under %1").arg(title);
    case WidgetAction::speed: return tr("Set fans to %1").arg(title);
    // Built from the degrees, since the title already has "Hold" in it.
    case WidgetAction::hold:
        return tr("Hold temperature at %1").arg(degrees(item.value.value_or(snapshot.target), snapshot));
    case WidgetAction::automatic:
    case WidgetAction::maximum: break;
    }
    return title;
}

ChartDomain chartDomain(const WidgetSnapshot& snapshot) {
    std::vector<double> values;
    for (const auto& sample : snapshot.samples) values.push_back(sample.temperature);
    if (showsTargetLine(snapshot)) values.push_back(*snapshot.heldTarget);
    // minmax_element of nothing returns end iterators, which must not be dereferenced.
    if (values.empty()) return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // Samples of 50 and 58 with 70 held give 47 to 73; equal readings of 50 still span 47 to 53.
    return {*low - 3, *high + 3};
}

bool showsTargetLine(const WidgetSnapshot& snapshot) { return holds(snapshot); }

QString groupedSpeed(double rpm) {
    if (!std::isfinite(rpm) || std::abs(rpm) > 9e15) return QStringLiteral("—");
    return QString::fromStdString(formatDecimal(rpm, 0, true));
}

QString plainSpeed(double rpm) { return wholeNumber(rpm); }

} // namespace aerlo::thermalWidget
