/*
 * Works out the words, symbols, tints and bar lengths for the overall temperature profile from
 * plain values. Two kinds of text meet here: Aerlo's own, which is translated, and a language
 * model's, which is shown as written. Stored text is recognised as Aerlo's own by comparing it
 * exactly with the standard wording, so that wording acts as a key as well as a text. The row
 * functions return plain structs filled by position, which ties their initialisers to the field
 * order in the header.
 */
#include "Views/Settings/OverallProfileTexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace aerlo::overallProfileTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::overallProfileTexts", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }

QString regionTitle(ThermalRegion region) {
    switch (region) {
    case ThermalRegion::battery: return tr("Battery");
    case ThermalRegion::chassis: return tr("Chassis");
    case ThermalRegion::board: return tr("Logic board");
    case ThermalRegion::cooling: return tr("Cooling assembly");
    case ThermalRegion::power: return tr("Power electronics");
    case ThermalRegion::memory: return tr("Memory");
    case ThermalRegion::storage: return tr("SSD");
    case ThermalRegion::cpu: return tr("CPU");
    case ThermalRegion::gpu: return tr("GPU");
    case ThermalRegion::io: return tr("Wireless and I/O");
    }
    // Reached only by a value the switch doesn't name, which then shows its untranslated title.
    return text(title(region));
}

// The standard reason in the running language; one a language model wrote is shown as written.
QString regionReason(ThermalRegion region, const std::string& reason) {
    // The match is exact: a reason that differs from explanation(region) by one character is taken
    // as someone else's words and is not translated. The sentences below are separate copies, so
    // rewording explanation() does not change what is shown for a matching reason.
    if (reason != explanation(region)) return text(reason);
    switch (region) {
    case ThermalRegion::battery: return tr("Large, and holds on to heat for a long time");
    case ThermalRegion::chassis: return tr("The aluminium body that spreads heat around");
    case ThermalRegion::board: return tr("Shows how warm it is inside your Mac");
    case ThermalRegion::cooling: return tr("Carries heat from the chip out to the air");
    case ThermalRegion::power: return tr("Warms up steadily while powering your Mac");
    case ThermalRegion::memory: return tr("Small parts right next to the chip");
    case ThermalRegion::storage: return tr("Warms up when saving and loading files");
    case ThermalRegion::cpu:
    case ThermalRegion::gpu: return tr("Heats up fast; only lasting heat counts");
    case ThermalRegion::io: return tr("Small parts that barely affect the whole Mac");
    }
    return text(reason);
}

QString noteText(ProfileNote note) {
    switch (note) {
    case ProfileNote::noLanguageModel: return tr("No local language model is set up.");
    case ProfileNote::languageModelNotSetUp: return tr("Set up a local language model to get a profile made for your Mac.");
    case ProfileNote::languageModelNotReady: return tr("The language model is still getting ready.");
    case ProfileNote::languageModelUnavailable: return tr("The language model isn't available right now.");
    case ProfileNote::generationFailed:
        return tr("The language model couldn't create a profile, so Aerlo's standard profile is used.");
    }
    return {};
}

} // namespace

// Generating comes first, then a missing profile, then the profile itself. The symbol and tint are
// chosen before that from the profile at hand, so a row that is generating still carries the look
// of the profile it may replace.
ProfileRow profileRow(const std::optional<ThermalProfile>& profile, bool isGenerating,
                      const std::optional<ProfileNote>& note) {
    // A missing profile counts as not made by a language model, so the row starts out with the
    // gray sliders.
    const bool byLanguageModel = profile && profile->origin == ThermalProfile::Origin::foundationModel;
    ProfileRow row{byLanguageModel ? "apple.intelligence" : "slider.horizontal.3", byLanguageModel ? "purple" : "gray",
                   {}};
    if (isGenerating) {
        row.subtitle = tr("Creating a profile for your Mac…");
    } else if (!profile) {
        row.subtitle = tr("Waiting for sensors…");
    } else {
        const QString date = text(formatAbbreviatedDate(profile->created));
        // The maker's name is optional even for a language model's profile; without one the words
        // speak of "the local language model". Names and date go in with one arg call, so a
        // percent sign and digit inside a name are left alone.
        if (!byLanguageModel)
            row.subtitle = tr("Aerlo's standard profile · %1").arg(date);
        else if (profile->madeBy)
            row.subtitle = tr("Made by %1 for %2 · %3").arg(text(*profile->madeBy), text(profile->marketingName), date);
        else
            row.subtitle = tr("Made by the local language model for %1 · %2").arg(text(profile->marketingName), date);
        // The note is added only under a finished profile; while generating or waiting for sensors
        // it is left out.
        if (note) row.subtitle += "\n" + noteText(*note);
    }
    return row;
}

QString summary(const ThermalProfile& profile) {
    // The origin decides before the stored summary is looked at, so a standard profile gets the
    // translated sentence whatever its summary holds.
    if (profile.origin != ThermalProfile::Origin::foundationModel) return tr("Aerlo's standard profile for this kind of Mac.");
    // Written in place of a summary the model could not give in the app's language.
    if (profile.summary == profileAdjustedInEnglishSummary(profile.madeBy))
        return profile.madeBy ? tr("%1 adjusted this profile for your Mac.").arg(text(*profile.madeBy))
                              : tr("The local language model adjusted this profile for your Mac.");
    return text(profile.summary);
}

// Generating wins over missing sensors, so a run in progress shows the spinner even if the sensors
// have gone.
ProfileControl profileControl(bool isGenerating, bool hasSensors) {
    if (isGenerating) return ProfileControl::spinner;
    return hasSensors ? ProfileControl::refresh : ProfileControl::refreshDisabled;
}

AccuracyRow accuracyRow(OverallEstimate::Confidence confidence) {
    // The fields are all strings, in the order symbol, tint, title, subtitle. Swapping two would
    // still compile. A value outside the enum leaves the row blank.
    AccuracyRow row;
    switch (confidence) {
    case OverallEstimate::Confidence::low:
        row = {"exclamationmark.triangle", "red", tr("Limited Accuracy"),
               tr("Few sensors are available, so this is a rough estimate.")};
        break;
    case OverallEstimate::Confidence::medium:
        row = {"seal", "orange", tr("Good Accuracy"), tr("Sensors cover parts of your Mac.")};
        break;
    case OverallEstimate::Confidence::high:
        row = {"checkmark.seal", "green", tr("High Accuracy"), tr("Sensors cover most of your Mac.")};
        break;
    }
    return row;
}

// The weight text gives the region's own share, while the bar is measured against the heaviest
// region. Weights of 0.4, 0.2 and 0.1 give a scale of 0.4 and fills of 1, 0.5 and 0.25, so the
// heaviest bar is full though its text says 40%.
std::vector<RegionRow> regionRows(const ThermalProfile& profile, const std::optional<OverallEstimate>& estimate,
                                  TemperatureUnit unit) {
    double scale = profile.regions.empty() ? 1 : 0;
    // With scale as the first argument, std::max keeps it when a weight is not a number, so one
    // bad weight can't spoil the other bars.
    for (const auto& entry : profile.regions) scale = std::max(scale, entry.weight);
    std::vector<RegionRow> rows;
    for (const auto& entry : profile.regions) {
        // Written as a negated test so that a weight that is not a number is skipped along with
        // zero and negative ones.
        if (!(entry.weight > 0)) continue;
        RegionRow row{entry.region, regionTitle(entry.region), std::nullopt, text(formatPercent(entry.weight)),
                      std::min(entry.weight / std::max(scale, 0.01), 1.0), regionReason(entry.region, entry.reason)};
        if (estimate) {
            const auto& contributions = estimate->contributions;
            // A region with no contribution in the estimate keeps its row, only without a reading.
            // With several for one region the first is used.
            const auto found = std::find_if(contributions.begin(), contributions.end(),
                                            [&](const auto& contribution) { return contribution.region == entry.region; });
            if (found != contributions.end()) row.reading = text(formatTemperature(found->filtered, unit));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace aerlo::overallProfileTexts
