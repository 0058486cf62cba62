/*
 * Turns learned thermal figures and the check manifest into the Thermal tab's bar lengths and
 * sentences. The functions are static and keep no state, so they can be called in any order.
 * Cooling text has two stages: coolingFooter gives nothing until the selected source has a fan
 * effect, and coolingPending describes the progress towards one.
 */
#include "Views/Insights/ThermalTab.h"
#include "Model/SourceTitles.h"

#include "AdaptiveCooling/PlantScore.h"
#include "Formatting/Quantities.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::ThermalTab", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }

} // namespace

std::set<TemperatureSource> ThermalTab::sealedSources(const std::optional<ThermalManifest>& manifest) {
    std::set<TemperatureSource> sealed;
    if (!manifest) return sealed;
    // A source stays out when the manifest has no channel for it, or when its scores don't qualify
    // against the number of horizons for that same source.
    for (TemperatureSource source : allTemperatureSources)
        if (const auto channel = manifest->channel(source);
            channel && PlantScore::qualifies(channel->scores, ThermalManifest::horizons(source).size()))
            sealed.insert(source);
    return sealed;
}

double ThermalTab::responseShare(double minutes) {
    // Half a minute gives ln 1 = 0 and an hour gives 1; five minutes gives ln 10 / ln 120, about
    // 0.48. Zero or negative minutes give minus infinity or NaN, which the negated test below
    // turns into 0.04.
    const double share = std::log(2 * minutes) / std::log(120.0);
    if (!(share > 0.04)) return 0.04; // at most 0.04, or not a number
    return std::min(share, 1.0);
}

QString ThermalTab::riseText(TemperatureUnit unit, double powerGain) {
    // The gain is per watt: 0.3 shows as a rise of 3 degrees for 10 W.
    return "+" + text(temperatureDifferenceText(unit, powerGain * 10));
}

QString ThermalTab::reductionText(TemperatureUnit unit, double fanEffect) {
    return QStringLiteral("\u2212") + text(temperatureDifferenceText(unit, fanEffect));
}

double ThermalTab::share(double value, double largest) {
    if (!(largest > 0)) return 1; // every value zero or negative: each is the whole
    return value / largest;
}

std::optional<QString> ThermalTab::coolingFooter(const std::vector<CoolingModel::Insights>& insights,
                                                 TemperatureSource selected) {
    const auto record = std::find_if(insights.begin(), insights.end(), [&](const auto& r) { return r.source == selected; });
    // A record without a fan effect counts as no record, so the power is not shown without an
    // estimate behind it.
    if (record == insights.end() || !record->fanEffect) return std::nullopt;
    return tr("%1 estimated at %2 W of system power.")
        .arg(sourceTitle(selected))
        .arg(std::lround(record->typicalPower));
}

QString ThermalTab::coolingPending(const std::vector<CoolingModel::Insights>& insights) {
    double seen = 0;
    // The record furthest along sets the figure, whichever source is selected; no records leave it
    // at 0.
    for (const auto& record : insights) seen = std::max(seen, record.fanMovementSeen);
    if (seen >= 1) return tr("Enough fan movement seen; still settling the estimate.");
    return tr("Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.")
        .arg(text(formatPercent(seen)));
}

QString ThermalTab::predictionCheckText(const std::optional<ThermalManifest>& manifest, TemperatureSource selected,
                                        int traceCount) {
    if (const auto channel = manifest ? manifest->channel(selected) : std::nullopt) {
        const QString checked = text(formatAbbreviatedDateTime(manifest->evaluated));
        switch (channel->state) {
        case ThermalManifest::State::collecting: return tr("Needs more recorded sessions before it can be checked.");
        case ThermalManifest::State::active:
            return tr("Its predictions beat \u201Cno change\u201D on recorded temperatures it hadn't seen. Checked %1.")
                .arg(checked);
        case ThermalManifest::State::observeOnly:
            return tr("Its predictions aren't yet clearly better than \u201Cno change\u201D. Checked %1.").arg(checked);
        case ThermalManifest::State::notImproving:
            return tr("Its predictions were worse than \u201Cno change\u201D. Checked %1.").arg(checked);
        }
    }
    // Each trace counts as ten seconds, so 540 traces make 1.5 hours. The cap keeps the progress
    // from passing the 3 hours asked for.
    const double hours = std::min(traceCount * 10.0 / 3600, 3.0);
    return tr("First check after %1 hours of recorded temperatures (%2 so far).").arg(3).arg(text(formatNumber(hours, 1)));
}

} // namespace aerlo
