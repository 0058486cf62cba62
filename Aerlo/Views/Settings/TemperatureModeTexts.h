#pragma once

#include "Formatting/Formatting.h"
#include "Helper/HelperProtocol.h"
#include "Sensing/TemperatureSource.h"

#include <QString>
#include <optional>
#include <string>

namespace aerlo {

// The words of the Temperature Mode page, worked out from plain values so they can be checked without a window.
namespace temperatureModeTexts {

// What the status row is given of the model.
struct Status {
    bool holding = false;
    double target = 0;
    TemperatureSource source = TemperatureSource::overall;
    std::optional<double> reading;
    std::optional<std::string> anticipatedActivity;
    std::optional<std::string> holdStatusText;
    Responsiveness responsiveness = Responsiveness::automatic;
    // The Focus rule's responsiveness while the rule is in force; it then replaces `responsiveness`.
    std::optional<Responsiveness> focusResponsiveness;
};

// "Auto", "Gradual", "Fast".
QString name(Responsiveness responsiveness);
// "Holding 70 °C", or "Not Holding".
QString statusTitle(const Status& status, TemperatureUnit unit);
// Source, state and responsiveness in force joined with " · "; a fixed sentence while nothing is held.
QString statusSubtitle(const Status& status);
// "CPU · 62 °C", or "CPU · Unavailable" without a reading.
QString sourceOption(TemperatureSource source, std::optional<double> reading, TemperatureUnit unit);
// What the source means, its target range and how the usual responsiveness behaves.
QString footer(TemperatureSource source, Responsiveness responsiveness, TemperatureUnit unit);

} // namespace temperatureModeTexts

} // namespace aerlo
