#include "Formatting/Formatting.h"
#include "Formatting/LocaleText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unicode/dtptngen.h>
#include <unicode/listformatter.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace aerlo {

using localeText::currentLocale;
using localeText::utf8;

namespace {

// A whole number of degrees, converted before rounding so a value is never rounded twice.
std::string wholeDegrees(double celsius, TemperatureUnit unit) {
    const double value = unit == TemperatureUnit::fahrenheit ? celsius * 9 / 5 + 32 : celsius;
    if (!std::isfinite(value)) return "--"; // a sensor without a reading must not turn into a number
    constexpr double limit = double(std::numeric_limits<std::int64_t>::max());
    const double rounded = std::clamp(std::round(value), -limit, limit);
    const auto whole = rounded >= limit ? std::numeric_limits<std::int64_t>::max() : std::int64_t(rounded);
    return std::to_string(whole); // -0.4 rounds to -0.0, which is the integer 0
}

} // namespace

std::string_view unitSign(TemperatureUnit unit) { return unit == TemperatureUnit::fahrenheit ? "°F" : "°C"; }

std::string formatTemperature(double celsius, TemperatureUnit unit) {
    return wholeDegrees(celsius, unit) + " " + std::string(unitSign(unit));
}

std::string formatDegrees(double celsius, TemperatureUnit unit) { return wholeDegrees(celsius, unit) + "°"; }

std::string formatPercent(double fraction) {
    UErrorCode status = U_ZERO_ERROR;
    // sign-negative drops the sign of a value that rounds to zero.
    static const auto skeleton =
        icu::number::NumberFormatter::forSkeleton(u"percent scale/100 precision-integer sign-negative", status);
    // Kept while the locale stays: ICU prepares a formatter only after its first uses, so a fresh one per call set
    // up its symbols every time (the widget's buttons format a few on every snapshot).
    thread_local std::string localeName;
    thread_local std::optional<icu::number::LocalizedNumberFormatter> formatter;
    const icu::Locale locale = currentLocale("LC_NUMERIC");
    if (!formatter || localeName != locale.getName()) {
        formatter = skeleton.locale(locale);
        localeName = locale.getName();
    }
    status = U_ZERO_ERROR;
    const auto formatted = formatter->formatDouble(fraction, status);
    const auto text = formatted.toString(status);
    if (U_FAILURE(status)) return std::to_string(std::lround(fraction * 100)) + "%";
    return utf8(text);
}

std::string formatConjunction(const std::vector<std::string>& items) {
    std::vector<icu::UnicodeString> texts;
    for (const auto& item : items) texts.push_back(icu::UnicodeString::fromUTF8(item));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        currentLocale("LC_MESSAGES"), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    icu::UnicodeString joined;
    if (U_SUCCESS(status)) formatter->format(texts.data(), int32_t(texts.size()), joined, status);
    if (U_FAILURE(status)) {
        std::string plain;
        for (const auto& item : items) plain += (plain.empty() ? "" : ", ") + item;
        return plain;
    }
    return utf8(joined);
}

std::string formatDecimal(double value, int fractionDigits, bool grouped) {
    if (!std::isfinite(value)) return "--";
    const int digits = std::clamp(fractionDigits, 0, 6);
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(currentLocale("LC_NUMERIC"))
                               .precision(icu::number::Precision::fixedFraction(digits))
                               .roundingMode(UNUM_ROUND_HALFUP)
                               .grouping(grouped ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    const auto text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) return std::to_string(value);
    return utf8(text);
}

std::string formatSignedDecimal(double value, int fractionDigits) {
    const double shownSteps = std::round(value * std::pow(10.0, std::clamp(fractionDigits, 0, 6)));
    if (shownSteps == 0) value = 0; // -0.04 shows as +0.0
    return (shownSteps >= 0 ? "+" : "") + formatDecimal(value, fractionDigits, false);
}

namespace {

// The date written by the current locale's best pattern for `skeleton`, in the host's time zone.
std::string formatDate(Date date, const char16_t* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = currentLocale("LC_TIME");
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return {};
    const icu::UnicodeString pattern = generator->getBestPattern(skeleton, status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return {};
    format.adoptTimeZone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString text;
    format.format(date.unixSeconds() * 1000.0, text);
    return utf8(text);
}

} // namespace

std::string formatMonthYear(Date date) { return formatDate(date, u"yMMMM"); }

std::string formatAbbreviatedDate(Date date) { return formatDate(date, u"yMMMd"); }
std::string formatAbbreviatedDateTime(Date date) { return formatDate(date, u"yMMMdjmm"); }
std::string formatLongDateTime(Date date) { return formatDate(date, u"yMMMMdjmm"); }

} // namespace aerlo
