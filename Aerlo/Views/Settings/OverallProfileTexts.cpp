#include "Views/Settings/OverallProfileTexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace aerlo::overallProfileTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::overallProfileTexts", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }

} // namespace

ProfileRow profileRow(const std::optional<ThermalProfile>& profile, bool isGenerating,
                      const std::optional<std::string>& note) {
    const bool byLanguageModel = profile && profile->origin == ThermalProfile::Origin::foundationModel;
    ProfileRow row{byLanguageModel ? "apple.intelligence" : "slider.horizontal.3", byLanguageModel ? "purple" : "gray",
                   {}};
    if (isGenerating) {
        row.subtitle = tr("Creating a profile for your Mac…");
    } else if (!profile) {
        row.subtitle = tr("Waiting for sensors…");
    } else {
        const QString date = text(formatAbbreviatedDate(profile->created));
        if (!byLanguageModel)
            row.subtitle = tr("Aerlo's standard profile · %1").arg(date);
        else if (profile->madeBy)
            row.subtitle = tr("Made by %1 for %2 · %3").arg(text(*profile->madeBy), text(profile->marketingName), date);
        else
            row.subtitle = tr("Made by the local language model for %1 · %2").arg(text(profile->marketingName), date);
        if (note) row.subtitle += "\n" + text(*note);
    }
    return row;
}

ProfileControl profileControl(bool isGenerating, bool hasSensors) {
    if (isGenerating) return ProfileControl::spinner;
    return hasSensors ? ProfileControl::refresh : ProfileControl::refreshDisabled;
}

AccuracyRow accuracyRow(OverallEstimate::Confidence confidence) {
    AccuracyRow row{{}, {}, text(title(confidence)), text(explanation(confidence))};
    switch (confidence) {
    case OverallEstimate::Confidence::low: row.symbol = "exclamationmark.triangle", row.tint = "red"; break;
    case OverallEstimate::Confidence::medium: row.symbol = "seal", row.tint = "orange"; break;
    case OverallEstimate::Confidence::high: row.symbol = "checkmark.seal", row.tint = "green"; break;
    }
    return row;
}

std::vector<RegionRow> regionRows(const ThermalProfile& profile, const std::optional<OverallEstimate>& estimate,
                                  TemperatureUnit unit) {
    double scale = profile.regions.empty() ? 1 : 0;
    for (const auto& entry : profile.regions) scale = std::max(scale, entry.weight);
    std::vector<RegionRow> rows;
    for (const auto& entry : profile.regions) {
        if (!(entry.weight > 0)) continue;
        RegionRow row{entry.region, text(title(entry.region)), std::nullopt, text(formatPercent(entry.weight)),
                      std::min(entry.weight / std::max(scale, 0.01), 1.0), text(entry.reason)};
        if (estimate) {
            const auto& contributions = estimate->contributions;
            const auto found = std::find_if(contributions.begin(), contributions.end(),
                                            [&](const auto& contribution) { return contribution.region == entry.region; });
            if (found != contributions.end()) row.reading = text(formatTemperature(found->filtered, unit));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace aerlo::overallProfileTexts
