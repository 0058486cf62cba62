/*
 * Checks the display text made from temperatures, percentages, durations, numbers, lists and
 * dates, mostly by walking a table of inputs with the exact text expected. The formatters read
 * their language and zone when called, so a ScopedEnvironment sets LC_ALL or TZ first; where one
 * is declared while another is alive, the newest value is in force. useInterfaceLanguage sets a
 * second piece of process state that outranks LC_ALL, so a test that uses it must let it go before
 * it ends.
 */
#include "Platform/JsonCoding.h"
#include "Formatting/Formatting.h"
#include "Formatting/InterfaceLanguage.h"
#include "Formatting/Quantities.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;

TEST(Formatting, TemperaturesConvertThenRoundHalvesAwayFromZero) {
    struct Case {
        double celsius;
        TemperatureUnit unit;
        const char* temperature;
        const char* degrees;
    };
    // 20.3 °C shows the order of steps: converted first it is 68.54 °F and reads 69, while
    // rounding to 20 °C first would give 68. Halves move away from zero, so -2.5 reads -3. Values
    // such as -0.4 round to zero and must lose their minus sign.
    const Case cases[] = {
        {0, TemperatureUnit::fahrenheit, "32 °F", "32°"},
        {100, TemperatureUnit::fahrenheit, "212 °F", "212°"},
        {-40, TemperatureUnit::fahrenheit, "-40 °F", "-40°"},
        {-40, TemperatureUnit::celsius, "-40 °C", "-40°"},
        {20.3, TemperatureUnit::fahrenheit, "69 °F", "69°"}, // 68.54, rounded once
        {70, TemperatureUnit::fahrenheit, "158 °F", "158°"},
        {36.6, TemperatureUnit::celsius, "37 °C", "37°"},
        {36.4, TemperatureUnit::celsius, "36 °C", "36°"},
        {22.5, TemperatureUnit::celsius, "23 °C", "23°"},
        {-2.5, TemperatureUnit::celsius, "-3 °C", "-3°"},
        {-0.5, TemperatureUnit::celsius, "-1 °C", "-1°"},
        {-0.4, TemperatureUnit::celsius, "0 °C", "0°"},
        {-17.9, TemperatureUnit::fahrenheit, "0 °F", "0°"}, // -0.22 °F
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.celsius);
        EXPECT_EQ(formatTemperature(c.celsius, c.unit), c.temperature);
        EXPECT_EQ(formatDegrees(c.celsius, c.unit), c.degrees);
    }
}

// A value that is not finite shows dashes and keeps its unit. 1e300 is finite but far beyond 64
// bits, so it is held at the largest int64_t; converting such a double unbounded is undefined
// behaviour.
TEST(Formatting, ValuesWithoutANumberNeverPoseAsOne) {
    EXPECT_EQ(formatTemperature(std::nan(""), TemperatureUnit::celsius), "-- °C");
    EXPECT_EQ(formatDegrees(INFINITY, TemperatureUnit::fahrenheit), "--°");
    EXPECT_EQ(formatTemperature(1e300, TemperatureUnit::celsius), "9223372036854775807 °C");
}

TEST(Formatting, UnitIsReadOnlyFromItsExactRawValue) {
    EXPECT_EQ(json::fromRawValue<TemperatureUnit>("celsius"), TemperatureUnit::celsius);
    EXPECT_EQ(json::fromRawValue<TemperatureUnit>("fahrenheit"), TemperatureUnit::fahrenheit);
    for (const char* other : {"Celsius", "FAHRENHEIT", "kelvin", ""})
        EXPECT_FALSE(json::fromRawValue<TemperatureUnit>(other)) << other;
}

TEST(Formatting, PercentFollowsTheCurrentLocaleAndNeverShowsMinusZero) {
    struct Case {
        const char* locale;
        double fraction;
        const char* text;
    };
    // Scaled to percent, then rounded: 0.126 is 12.6 and reads 13%, and -0.004 is -0.4 and reads
    // as a plain zero. German puts a no-break space before the sign, and Turkish puts the sign in
    // front.
    const Case cases[] = {
        {"en_US.UTF-8", 0.5, "50%"},   {"en_US.UTF-8", 0, "0%"},        {"en_US.UTF-8", 1, "100%"},
        {"en_US.UTF-8", -0.004, "0%"}, {"en_US.UTF-8", -0.25, "-25%"},  {"en_US.UTF-8", 0.126, "13%"},
        {"de_DE.UTF-8", 0.5, "50\u00A0%"}, {"tr_TR.UTF-8", 0.5, "%50"}, {"C", 0.5, "50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.fraction));
        ScopedEnvironment locale("LC_ALL", c.locale);
        EXPECT_EQ(formatPercent(c.fraction), c.text);
    }
}

TEST(Formatting, TemperatureDifferencesShowTheirMagnitudeWithOneDecimalBelowTen) {
    ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    struct Case {
        TemperatureUnit unit;
        double celsius;
        const char* text;
    };
    // A difference is scaled by 1.8 without the 32 degree offset and loses its sign, so -2 °C
    // reads 3.6 °F. The decimal is decided after conversion but before rounding: 9.96 is below ten
    // and reads 10.0, while 10 reads 10.
    const Case cases[] = {
        {TemperatureUnit::fahrenheit, -2, "3.6 °F"}, {TemperatureUnit::fahrenheit, 6, "11 °F"}, // 10.8: no decimal
        {TemperatureUnit::fahrenheit, 10, "18 °F"},  {TemperatureUnit::celsius, -0.04, "0.0 °C"},
        {TemperatureUnit::celsius, 9.96, "10.0 °C"}, {TemperatureUnit::celsius, 10, "10 °C"},
        {TemperatureUnit::celsius, 12.34, "12 °C"},  {TemperatureUnit::celsius, 2.5, "2.5 °C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.celsius);
        EXPECT_EQ(temperatureDifferenceText(c.unit, c.celsius), c.text);
    }
    ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(temperatureDifferenceText(TemperatureUnit::celsius, 2.5), "2,5 °C");
}

TEST(Formatting, DurationsChooseSecondsMinutesOrHoursAndWriteTheUnitOut) {
    ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    struct Case {
        double minutes;
        const char* text;
    };
    // The unit is chosen from the unrounded minutes: 89.6 stays in minutes though it reads 90, and
    // exactly 90 becomes 1.5 hours. One second is the least shown, so 0.001 minutes, or 0.06
    // seconds, reads 1 second. 125 minutes is 2.083 hours and reads 2.1.
    const Case cases[] = {
        {0.001, "1 second"}, {0.5, "30 seconds"},  {0.99, "59 seconds"}, {1, "1 minute"},
        {12, "12 minutes"},  {89.6, "90 minutes"}, {90, "1.5 hours"},    {125, "2.1 hours"},
        {180, "3 hours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(durationText(c.minutes), c.text);
    }
    ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(durationText(90), "1,5 Stunden");
    EXPECT_EQ(formatNumber(1.5, 1), "1,5");
    ScopedEnvironment english("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(formatNumber(2.8, 1), "2.8");
    // The digit count is an upper limit here, so a trailing zero is dropped. Thousands are not
    // grouped, as the next case shows.
    EXPECT_EQ(formatNumber(3.0, 1), "3");
    EXPECT_EQ(formatNumber(1234.25, 1), "1234.3");
}

TEST(Formatting, ListsAreJoinedWithTheCurrentLocalesAnd) {
    struct Case {
        const char* locale;
        std::vector<std::string> items;
        const char* text;
    };
    const Case cases[] = {
        {"en_US.UTF-8", {"Focus"}, "Focus"},
        {"en_US.UTF-8", {"Focus", "noise limit"}, "Focus and noise limit"},
        {"en_US.UTF-8", {"a", "b", "c"}, "a, b, and c"},
        {"de_DE.UTF-8", {"Fokus", "Lärmgrenze"}, "Fokus und Lärmgrenze"},
        {"C", {"Focus", "noise limit"}, "Focus and noise limit"},
        {"en_US.UTF-8", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ScopedEnvironment locale("LC_ALL", c.locale);
        EXPECT_EQ(formatConjunction(c.items), c.text);
    }
}

TEST(Formatting, MonthsAndDaysAreWrittenInTheCurrentLocaleAndZone) {
    ScopedEnvironment zone("TZ", "America/New_York");
    // 2025-03-01 03:00 UTC is still February in New York.
    const Date date = Date::fromUnix(1740798000);
    {
        ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
        EXPECT_EQ(formatMonthYear(date), "February 2025");
    }
    ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    // A day later it is 1 March, 22:00, in New York, so the month has changed in that zone too.
    EXPECT_EQ(formatMonthYear(date.addingSeconds(86400)), "März 2025");
    EXPECT_EQ(formatAbbreviatedDate(date), "28. Feb. 2025");
    ScopedEnvironment english("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(formatAbbreviatedDate(date), "Feb 28, 2025");
}

TEST(Formatting, DatesAndDecimalsFollowTheLocaleAndZone) {
    ScopedEnvironment zone("TZ", "America/New_York");
    const Date date = Date::fromUnix(1765578720); // 2025-12-12 22:32 UTC
    {
        ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
        EXPECT_EQ(formatAbbreviatedDate(date), "Dec 12, 2025");
        // New York is five hours behind UTC in December, so 22:32 reads 5:32. The space before PM
        // is the narrow no-break U+202F; an ordinary one would not match.
        EXPECT_EQ(formatAbbreviatedDateTime(date), "Dec 12, 2025, 5:32\u202fPM");
        EXPECT_EQ(formatLongDateTime(date), "December 12, 2025 at 5:32\u202fPM");
        // Unlike in formatNumber, the digit count is exact, so 0 reads 0.0. The nearest double to
        // 1.45 lies slightly below it, yet 1.5 is expected: halves are judged on the decimal
        // value, not on the stored binary one.
        const struct {
            double value;
            int digits;
            bool grouped;
            const char* text;
        } cases[] = {
            {1.45, 1, false, "1.5"}, {-0.65, 1, false, "-0.7"}, {0, 1, false, "0.0"},  {5819.5, 0, true, "5,820"},
            {2139.5, 0, false, "2140"}, {-2.5, 0, false, "-3"},  {11.5, 0, false, "12"},
        };
        for (const auto& c : cases) EXPECT_EQ(formatDecimal(c.value, c.digits, c.grouped), c.text) << c.value;
        // A change that rounds to nothing reads as no change, never "-0.0".
        const std::pair<double, const char*> changes[] = {
            {1.44, "+1.4"}, {-0.6, "-0.6"}, {0, "+0.0"}, {-0.04, "+0.0"}, {-0.05, "-0.1"}, {1234.5, "+1234.5"}};
        for (const auto& [value, text] : changes) EXPECT_EQ(formatSignedDecimal(value, 1), text) << value;
    }
    ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(formatDecimal(1.45, 1, false), "1,5");
    EXPECT_EQ(formatDecimal(5820, 0, true), "5.820");
    EXPECT_EQ(formatAbbreviatedDate(date), "12. Dez. 2025");
}

} // namespace
} // namespace aerlo

namespace aerlo {
namespace {

// The interface language decides the locale; the environment's only refines it with a region of the same language.
TEST(Formatting, InterfaceLanguageChoosesTheLocale) {
    struct Case {
        const char* localization;
        const char* environment;
        const char* locale;
    };
    // A region from the environment is taken up when it fits: de becomes de_AT under de_AT but
    // stays de under en_US. A localization with its own region keeps it, as en-GB does. Chinese
    // must match by script too, so zh-Hans refuses zh_TW, which is written in traditional
    // characters.
    const Case cases[] = {
        {"de", "C", "de"},
        {"de", "de_AT.UTF-8", "de_AT"},
        {"de", "en_US.UTF-8", "de"},
        {"en", "C.UTF-8", "en"},
        {"en", "en_AU.UTF-8", "en_AU"},
        {"en-GB", "en_US.UTF-8", "en_GB"},
        {"ja", "de_DE.UTF-8", "ja"},
        {"zh-Hans", "zh_CN.UTF-8", "zh_CN"},
        {"zh-HK", "zh_CN.UTF-8", "zh_HK"},
        {"zh-Hans", "zh_TW.UTF-8", "zh_Hans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.localization) + " in " + c.environment);
        testing::ScopedEnvironment locale("LC_ALL", c.environment);
        EXPECT_EQ(useInterfaceLanguage(c.localization), c.locale);
    }
    // The choice outlives the loop. Left in place, the last case's zh-Hans would override LC_ALL
    // in tests run later in the same process.
    EXPECT_EQ(useInterfaceLanguage(""), "");
}

// LC_ALL stays English throughout, so the German and Japanese texts can come from the chosen
// language alone. The English texts at the end would fail if a formatter kept its earlier locale.
TEST(Formatting, TheInterfaceLanguageWinsOverTheEnvironmentUntilLetGo) {
    testing::ScopedEnvironment english("LC_ALL", "en_US.UTF-8");
    useInterfaceLanguage("de");
    EXPECT_EQ(formatDecimal(5779, 0, true), "5.779");
    EXPECT_EQ(formatNumber(0.4, 1), "0,4");
    EXPECT_EQ(durationText(0.5), "30 Sekunden");
    useInterfaceLanguage("ja");
    EXPECT_EQ(durationText(90), "1.5 時間");
    useInterfaceLanguage("");
    EXPECT_EQ(formatDecimal(5779, 0, true), "5,779");
    EXPECT_EQ(durationText(0.5), "30 seconds");
}

} // namespace
} // namespace aerlo
