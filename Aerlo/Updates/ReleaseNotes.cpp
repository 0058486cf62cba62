/*
 * Decodes a JSON document of release notes into releases, sections and items, and supplies the
 * text cutting, date and build number parsing that go with them. decodeReleaseNotes works
 * downwards through decodeRelease, decodeSection and decodeItem; their field readers return a
 * value or throw through fail, so one malformed entry rejects the whole document. Excess is no
 * error: long texts are cut and surplus entries dropped after they have been decoded. An unknown
 * kind is tolerated as well and becomes other.
 */
#include "Updates/ReleaseNotes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace aerlo {

namespace {

using Json = nlohmann::json;

// Marked as not returning, which lets requiredBuild end in a call to it without a return value.
[[noreturn]] void fail(const std::string& what) { throw ReleaseNotesFormatError(what); }

const Json& object(const Json& value, const char* what) {
    if (!value.is_object()) fail(std::string(what) + " is not an object");
    return value;
}

// A present, non-null key; null counts as absent, as the document's optional keys allow.
const Json* field(const Json& record, const char* key) {
    // The pointer returned below looks into `record`, so it is valid only while the document
    // lives.
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return nullptr;
    return &*found;
}

std::optional<std::string> optionalString(const Json& record, const char* key) {
    const Json* value = field(record, key);
    if (!value) return std::nullopt;
    // Absent and wrong are kept apart: a missing key gives none, a value of another type throws.
    if (!value->is_string()) fail(std::string("\"") + key + "\" is not a string");
    return value->get<std::string>();
}

std::string requiredString(const Json& record, const char* key) {
    auto value = optionalString(record, key);
    // An empty string counts as present and passes.
    if (!value) fail(std::string("\"") + key + "\" is missing");
    return *value;
}

std::optional<std::string> optionalText(const Json& record, const char* key, std::size_t limit) {
    auto value = optionalString(record, key);
    if (value) *value = cutText(std::move(*value), limit);
    return value;
}

std::optional<std::string> optionalSymbol(const Json& record) {
    auto value = optionalString(record, "symbol");
    // Measured in bytes, unlike the cut texts. A symbol that is too long is dropped whole, since a
    // shortened name would be a different name.
    if (value && value->size() > ReleaseNotesLimits::symbol) return std::nullopt;
    return value;
}

// The array under `key`, or an empty one when absent.
const Json& optionalArray(const Json& record, const char* key) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json empty = Json::array();
    const Json* value = field(record, key);
    if (!value) return empty;
    if (!value->is_array()) fail(std::string("\"") + key + "\" is not an array");
    return *value;
}

std::int64_t requiredBuild(const Json& record) {
    const Json* value = field(record, "build");
    if (!value) fail("\"build\" is missing");
    // is_number_integer is true for unsigned numbers as well, so the second test leaves the signed
    // ones, which is how the parser stores negative numbers.
    if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<std::int64_t>();
    if (value->is_number_unsigned()) {
        const auto build = value->get<std::uint64_t>();
        // Anything above 9223372036854775807 falls through to the failure at the end.
        if (build <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::int64_t(build);
    } else if (value->is_number_float()) {
        // A whole number written with a fraction part still names a build.
        const double build = value->get<double>();
        // 1200.0 and 1.2e3 both name build 1200, while 1200.5 fails. The bound lies below 2^63,
        // which keeps the cast in range.
        if (std::trunc(build) == build && std::abs(build) < 9.2e18) return std::int64_t(build);
    }
    fail("\"build\" is not a 64-bit integer"); // a string included: builds are numbers
}

ReleaseNotes::Kind kindFrom(const std::optional<std::string>& raw) {
    // The comparison is exact, so "new" gives added, and "New" or no kind at all gives other.
    for (const auto kind : ReleaseNotes::allKinds)
        if (raw && *raw == ReleaseNotes::rawValue(kind)) return kind;
    return ReleaseNotes::Kind::other;
}

ReleaseNotes::Item decodeItem(const Json& value) {
    const Json& record = object(value, "an item");
    return {cutText(requiredString(record, "title"), ReleaseNotesLimits::title),
            optionalText(record, "detail", ReleaseNotesLimits::detail), optionalSymbol(record)};
}

ReleaseNotes::Section decodeSection(const Json& value) {
    const Json& record = object(value, "a section");
    ReleaseNotes::Section section;
    section.kind = kindFrom(optionalString(record, "kind"));
    section.title = optionalText(record, "title", ReleaseNotesLimits::title);
    // Every item is checked, so a malformed one still fails the document, but only the first are kept.
    for (const auto& item : optionalArray(record, "items")) {
        auto decoded = decodeItem(item);
        if (section.items.size() < ReleaseNotesLimits::itemsPerSection) section.items.push_back(std::move(decoded));
    }
    return section;
}

ReleaseNotes::Release decodeRelease(const Json& value) {
    const Json& record = object(value, "a release");
    ReleaseNotes::Release release;
    release.version = cutText(requiredString(record, "version"), ReleaseNotesLimits::version);
    release.build = requiredBuild(record);
    release.date = optionalText(record, "date", ReleaseNotesLimits::date);
    release.title = optionalText(record, "title", ReleaseNotesLimits::title);
    release.summary = optionalText(record, "summary", ReleaseNotesLimits::summary);
    release.symbol = optionalSymbol(record);
    for (const auto& section : optionalArray(record, "sections")) {
        auto decoded = decodeSection(section);
        if (release.sections.size() < ReleaseNotesLimits::sectionsPerRelease)
            release.sections.push_back(std::move(decoded));
    }
    return release;
}

// 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, unsigned month, unsigned day) {
    // January and February count as the end of the year before, which puts the leap day last in a
    // year that starts in March.
    year -= month <= 2;
    // An era is 400 years, always 146097 days. Taking off 399 first makes the division round down
    // for negative years.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = unsigned(year - era * 400);
    // March is month 0 and February month 11; the fraction gives the days before each month, such
    // as 0 for March and (153 + 2) / 5 = 31 for April.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the distance from 0000-03-01 to 1970-01-01. That day itself has era 4 and day of
    // era 135080, and 584388 + 135080 - 719468 is 0.
    return std::int64_t(era) * 146097 + std::int64_t(dayOfEra) - 719468;
}

// Digits only, `minimum` to `maximum` of them.
std::optional<int> number(std::string_view text, std::size_t minimum, std::size_t maximum) {
    // The callers allow at most 4 digits, so the value cannot overflow an int.
    if (text.size() < minimum || text.size() > maximum) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string cutText(std::string text, std::size_t limit) {
    // Handled first because limit - 1 below would wrap around.
    if (limit == 0) return {};
    // Walk the code points; `cut` ends up at the start of the one that would be the limit-th.
    std::size_t count = 0, cut = 0;
    // The limit counts code points and includes the ellipsis. With a limit of 4, "abcd" stays
    // whole; "abcdef" sets cut to 3, goes over the limit at "e" and becomes "abc" plus the
    // ellipsis.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue; // a continuation byte
        if (count == limit - 1) cut = i;
        if (++count > limit) {
            text.resize(cut);
            return text + "\u2026";
        }
    }
    return text;
}

std::string ReleaseNotes::Section::identifier() const {
    return std::string(rawValue(kind)) + "-" + title.value_or("");
}

std::optional<Date> ReleaseNotes::Release::parsedDate() const {
    if (!date) return std::nullopt;
    const std::string_view text = *date;
    const auto first = text.find('-');
    // Without a first hyphen this is npos as well, so the one check below covers both.
    const auto second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // The year needs four digits, month and day one or two: "2024-3-5" is read, "24-03-05" is not.
    // A time after the day fails too, as the rest must be digits.
    const auto year = number(text.substr(0, first), 4, 4);
    const auto month = number(text.substr(first + 1, second - first - 1), 1, 2);
    const auto day = number(text.substr(second + 1), 1, 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int daysInMonth = monthDays[*month - 1] + (*month == 2 && isLeapYear(*year) ? 1 : 0);
    if (*day > daysInMonth) return std::nullopt;
    // Midnight UTC: 2024-01-01 is day 19723, or 1704067200 s.
    return Date::fromUnix(double(daysFromCivil(*year, unsigned(*month), unsigned(*day))) * 86400.0);
}

// kindFrom matches documents against these words and identifier builds on them, so changing one
// changes both.
std::string_view ReleaseNotes::rawValue(Kind kind) {
    switch (kind) {
    case Kind::added: return "new";
    case Kind::improved: return "improved";
    case Kind::fixed: return "fixed";
    case Kind::other: return "other";
    }
    return "other";
}

std::string_view ReleaseNotes::title(Kind kind) {
    switch (kind) {
    case Kind::added: return "New";
    case Kind::improved: return "Improved";
    case Kind::fixed: return "Fixed";
    case Kind::other: return "Changes";
    }
    return "Changes";
}

std::int64_t ReleaseNotes::buildNumber(std::optional<std::string_view> text) {
    if (!text || text->empty()) return 0;
    std::string_view digits = *text;
    // from_chars takes a minus sign but no plus, so the plus is removed by hand; "+" alone and
    // "+-5" give 0.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '-') return 0;
    }
    std::int64_t build = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), build);
    // The whole text must be used up: "12a" stops at the letter and gives 0, as does a number
    // beyond 64 bits.
    if (error != std::errc{} || end != digits.data() + digits.size()) return 0;
    return build;
}

ReleaseNotes decodeReleaseNotes(std::string_view body) {
    Json document;
    try {
        document = Json::parse(body);
    } catch (const Json::parse_error& error) {
        // A syntax error thus reaches the caller as the same exception type as a wrong structure.
        fail(error.what());
    }
    const Json& record = object(document, "the document");
    const Json* releases = field(record, "releases");
    if (!releases) fail("\"releases\" is missing");
    if (!releases->is_array()) fail("\"releases\" is not an array");
    ReleaseNotes notes;
    // All releases are decoded and sorted before the surplus is cut, because the newest may stand
    // anywhere in the document. Releases with equal builds keep their order, as the sort is
    // stable.
    for (const auto& release : *releases) notes.releases.push_back(decodeRelease(release));
    std::stable_sort(notes.releases.begin(), notes.releases.end(),
                     [](const auto& a, const auto& b) { return a.build > b.build; });
    // The newest are kept.
    if (notes.releases.size() > ReleaseNotesLimits::releases) notes.releases.resize(ReleaseNotesLimits::releases);
    return notes;
}

} // namespace aerlo
