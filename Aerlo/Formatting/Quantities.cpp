/*
 * Writes temperature differences, durations and plain numbers as text in the current locale.
 * Differences choose their decimals, and durations their unit, from the unrounded input; ICU or
 * `formatDecimal` then writes the digits. Input that is not finite gives "--" in place of the
 * number.
 */
#include "Formatting/Quantities.h"

#include "Formatting/LocaleText.h"

#include <algorithm>
#include <cmath>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

namespace aerlo {

std::string temperatureDifferenceText(TemperatureUnit unit, double celsius) {
    // 5 °C becomes 9 and reads "9.0 °F"; 6 °C becomes 10.8 and reads "11 °F".
    const double magnitude = std::abs(unit == TemperatureUnit::fahrenheit ? celsius * 9 / 5 : celsius);
    // Decided on the magnitude before rounding, so 9.96 reads 10.0 and 10 reads 10.
    return formatDecimal(magnitude, magnitude < 10 ? 1 : 0, false) + " " + std::string(unitSign(unit));
}

std::string durationText(double minutes) {
    if (!std::isfinite(minutes)) return "--";
    double value = 0;
    icu::MeasureUnit unit;
    if (minutes < 1) {
        // 0.75 minutes gives 45 seconds; zero and negative input also land here and give 1.
        value = std::max(1.0, std::round(minutes * 60));
        unit = icu::MeasureUnit::getSecond();
    } else if (minutes < 90) {
        value = std::round(minutes);
        unit = icu::MeasureUnit::getMinute();
    } else {
        // Dividing by 6 counts tenths of an hour: 100 minutes is 16.67 tenths, rounded to 17, so
        // 1.7 hours.
        value = std::round(minutes / 6) / 10;
        unit = icu::MeasureUnit::getHour();
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(localeText::currentLocale("LC_NUMERIC"))
                               .unit(unit)
                               .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME)
                               .precision(icu::number::Precision::minMaxFraction(0, 1))
                               .roundingMode(UNUM_ROUND_HALFUP);
    const auto text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) return formatNumber(value, 1);
    return localeText::utf8(text);
}

std::string formatNumber(double value, int maximumFractionDigits) {
    if (!std::isfinite(value)) return "--";
    UErrorCode status = U_ZERO_ERROR;
    // ICU rounds halves to even unless told otherwise; half-up makes 2.5 with no decimals 3, not
    // 2. Digit counts outside 0 to 6 are moved to the nearer end.
    const auto formatter =
        icu::number::NumberFormatter::withLocale(localeText::currentLocale("LC_NUMERIC"))
            .precision(icu::number::Precision::minMaxFraction(0, std::clamp(maximumFractionDigits, 0, 6)))
            .roundingMode(UNUM_ROUND_HALFUP)
            .grouping(UNUM_GROUPING_OFF);
    const auto text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) return std::to_string(value);
    return localeText::utf8(text);
}

} // namespace aerlo
