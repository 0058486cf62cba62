#pragma once

#include "Platform/Clock.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

// Temperatures are held in °C everywhere; the user's unit applies only when one is written out.
enum class TemperatureUnit { celsius, fahrenheit };

inline constexpr std::array<std::pair<TemperatureUnit, std::string_view>, 2> rawValues(TemperatureUnit) {
    return {{{TemperatureUnit::celsius, "celsius"}, {TemperatureUnit::fahrenheit, "fahrenheit"}}};
}
inline constexpr std::array<TemperatureUnit, 2> allTemperatureUnits{TemperatureUnit::celsius,
                                                                    TemperatureUnit::fahrenheit};

// "°C" or "°F".
std::string_view unitSign(TemperatureUnit unit);

// The Celsius value in `unit`, rounded half away from zero: "69 °F", "-3 °C".
std::string formatTemperature(double celsius, TemperatureUnit unit);
// The same number with the degree sign alone, for compact texts: "158°".
std::string formatDegrees(double celsius, TemperatureUnit unit);
// A fraction as a whole percentage in the current locale's own format ("50%", "50 %", "%50"); never "-0%".
std::string formatPercent(double fraction);
// Items joined as the current locale writes a list with "and" ("Focus and noise limit", "a, b, and c").
std::string formatConjunction(const std::vector<std::string>& items);
// The month written out and the year in the current locale and time zone ("March 2025").
std::string formatMonthYear(Date date);
// The day in the current locale's abbreviated style, without a time ("Dec 12, 2026").
std::string formatAbbreviatedDate(Date date);
// With the time: "Dec 12, 2025, 10:32 PM"; "December 12, 2025 at 10:32 PM".
std::string formatAbbreviatedDateTime(Date date);
std::string formatLongDateTime(Date date);

// A number with exactly `fractionDigits` digits, halves rounded away from zero, in the current locale; with or
// without the locale's digit grouping ("5,820" or "5820").
std::string formatDecimal(double value, int fractionDigits, bool grouped);
// A change with its sign, ungrouped: "+1.4", "-0.6", and "+0.0" for one that rounds to zero, never "-0.0".
std::string formatSignedDecimal(double value, int fractionDigits);

} // namespace aerlo
