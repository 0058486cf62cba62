#pragma once

#include "Formatting/Formatting.h"

#include <string>

namespace aerlo {

// The magnitude of a temperature difference in `unit` (× 9/5 for Fahrenheit, no offset), one decimal below 10
// and none from 10 up, in the current locale, with the unit: "2.5 °C", "11 °F". Callers add a sign.
std::string temperatureDifferenceText(TemperatureUnit unit, double celsius);
// A duration given in minutes with its unit written out in the current locale: seconds below a minute (at
// least 1), whole minutes below 90, hours to one decimal from there: "45 seconds", "12 minutes", "1.5 hours".
std::string durationText(double minutes);
// A number with at most `maximumFractionDigits` digits (trailing zeros dropped), halves away from zero, in the
// current locale, without grouping: "1.5", "3".
std::string formatNumber(double value, int maximumFractionDigits);

} // namespace aerlo
