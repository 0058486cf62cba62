#pragma once

#include "Formatting/Formatting.h"
#include "Sensing/OverallEstimate.h"
#include "Sensing/ProfileGeneration.h"
#include "Sensing/ThermalProfile.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The words and bars of the Overall Temperature section and the profile page, worked out from plain values so
// they can be checked without a window. Tints are the Kit Theme's colour names.
namespace overallProfileTexts {

struct ProfileRow {
    QString symbol;
    QString tint;
    QString subtitle;
};
// The "Profile for This Mac" row: the language model's mark for its own profile, else the sliders; the subtitle
// says what is being done or which profile is in use, with the note on a line of its own.
ProfileRow profileRow(const std::optional<ThermalProfile>& profile, bool isGenerating,
                      const std::optional<ProfileNote>& note);
// The profile's summary under the page: a language model's own words as written, Aerlo's standard words in the
// running language.
QString summary(const ThermalProfile& profile);

// What stands at the row's trailing edge. A new profile needs the sensors it is made for.
enum class ProfileControl { spinner, refresh, refreshDisabled };
ProfileControl profileControl(bool isGenerating, bool hasSensors);

struct AccuracyRow {
    QString symbol;
    QString tint;
    QString title;
    QString subtitle;
};
AccuracyRow accuracyRow(OverallEstimate::Confidence confidence);

struct RegionRow {
    ThermalRegion region = ThermalRegion::battery;
    QString title;
    // The region's smoothed reading in the user's unit; none when the estimate has no contribution for it.
    std::optional<QString> reading;
    QString weight; // "25%"
    // The bar's share of its track: the weight against the heaviest region's, at most 1.
    double fill = 0;
    QString reason;
};
// One row per region that weighs anything, in the profile's order.
std::vector<RegionRow> regionRows(const ThermalProfile& profile, const std::optional<OverallEstimate>& estimate,
                                  TemperatureUnit unit);

} // namespace overallProfileTexts

} // namespace aerlo
