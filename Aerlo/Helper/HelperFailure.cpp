/*
 * Turns a HelperFailure into the English text that travels and reads the kind back from such a
 * text. Both directions use the same table of wordings, so a changed wording stays readable by the
 * same build. Unconfirmed fans need code of their own, because their text is built from up to two
 * lists. A text that nothing matches is kept whole as the kind other.
 */
#include "Helper/HelperFailure.h"

#include "Platform/TextPattern.h"

namespace aerlo {
namespace {

using Kind = HelperFailure::Kind;

// Ends with its space, so what follows it starts exactly where a pattern's text does.
constexpr std::string_view unavailablePrefix = "Helper unavailable: ";

struct Pattern {
    Kind kind;
    TextPattern text;
};

// A new kind needs a row here: without one, englishText gives only its bare detail and
// helperFailureOf cannot return it.
constexpr Pattern patterns[] = {
    {Kind::timedOut, {"The helper did not answer in time.", "", false}},
    {Kind::interrupted, {"The connection to the helper was interrupted.", "", false}},
    {Kind::unreadable, {"The helper's reply could not be read.", "", false}},
    {Kind::closed, {"The helper connection was closed.", "", false}},
    {Kind::notRunning, {"The helper is not running.", "", false}},
    {Kind::foreignSocket, {"The helper's socket belongs to another user, so Aerlo did not use it.", "", false}},
    {Kind::notPermitted, {"Aerlo may not connect to the helper.", "", false}},
    {Kind::connectFailed, {"Couldn't connect to the helper: ", ".", true}},
    {Kind::smcUnavailable, {"The helper could not open the SMC", "", false}},
    {Kind::noSuchFan, {"No such fan", "", false}},
    {Kind::fanLimitsUnreadable, {"Could not read the limits of fan ", "", true}},
    {Kind::thermalPressure, {"Your Mac is very hot, so macOS is running the fans until it cools down", "", false}},
    {Kind::noSensor, {"This Mac has no ", " temperature sensor Aerlo can read", true}},
    {Kind::invalidTemperature, {"Invalid temperature", "", false}},
    {Kind::invalidProfile, {"Invalid thermal profile", "", false}},
    {Kind::invalidCorrection, {"Invalid correction", "", false}},
    {Kind::noFanDriven, {"No fan could be driven", "", false}},
    {Kind::fanNotReleased, {"macOS did not release fan ", " for manual control", true}},
    // The SMC's own words when the fan count does not read.
    {Kind::fanCountUndecodable, {"The SMC's fan count could not be decoded", "", false}},
    {Kind::fanCountImplausible, {"The SMC's fan count is more than a Mac has", "", false}},
};

constexpr TextPattern unconfirmed{"macOS hasn't confirmed control of every fan (", "). Aerlo keeps trying.", true};
constexpr TextPattern stillManual{"fan ", " still manual", true};
constexpr TextPattern unchecked{"fan ", " couldn't be checked", true};

// For the detail "0;1" the parts become "fan 0 still manual; fan 1 couldn't be checked"; an empty
// list leaves out its part and the separator.
std::string unconfirmedText(const std::string& detail) {
    const auto fans = UnconfirmedFans::of(detail);
    std::string parts;
    if (!fans.stillManual.empty()) parts = stillManual.composed(fans.stillManual);
    if (!fans.unchecked.empty()) parts += (parts.empty() ? "" : "; ") + unchecked.composed(fans.unchecked);
    return unconfirmed.composed(parts);
}

// The fans the text names, read back only when composing them gives the same text.
std::optional<HelperFailure> unconfirmedOf(std::string_view text) {
    const auto parts = unconfirmed.detailOf(text);
    if (!parts) return std::nullopt;
    UnconfirmedFans fans;
    // The two parts are split at a semicolon and a space, which cannot clash with the comma
    // between fan numbers in a list.
    const auto split = parts->find("; ");
    const std::string second = split == std::string::npos ? "" : parts->substr(split + 2);
    for (const std::string& part : {parts->substr(0, split), second}) {
        if (auto manual = stillManual.detailOf(part)) fans.stillManual = std::move(*manual);
        else if (auto numbers = unchecked.detailOf(part)) fans.unchecked = std::move(*numbers);
    }
    HelperFailure failure{Kind::fansUnconfirmed, fans.detail()};
    // The loop accepts the parts in either order, but composing puts the manual fans first. A text
    // that lists the unchecked fans first therefore differs here and is not taken as this failure.
    if (unconfirmedText(failure.detail) != text) return std::nullopt;
    return failure;
}

} // namespace

UnconfirmedFans UnconfirmedFans::of(std::string_view detail) {
    const auto split = detail.find(';');
    // Without a semicolon the whole detail counts as fans still manual; "1, 2;0" gives "1, 2"
    // still manual and "0" unchecked.
    if (split == std::string_view::npos) return {std::string(detail), {}};
    return {std::string(detail.substr(0, split)), std::string(detail.substr(split + 1))};
}

std::string englishText(const HelperFailure& failure) {
    if (failure.kind == Kind::other) return failure.detail;
    if (failure.kind == Kind::fansUnconfirmed) return unconfirmedText(failure.detail);
    for (const auto& pattern : patterns)
        if (pattern.kind == failure.kind) {
            // The prefix goes on only for kinds up to connectFailed, so the order of the enum
            // decides which texts carry it.
            const std::string text = pattern.text.composed(failure.detail);
            return failure.isUnavailable() ? std::string(unavailablePrefix) + text : text;
        }
    return failure.detail;
}

HelperFailure helperFailureOf(std::string_view text) {
    const bool unavailable = text.starts_with(unavailablePrefix);
    const std::string_view rest = unavailable ? text.substr(unavailablePrefix.size()) : text;
    // Tried on the full text, since this kind is worded without the unavailable prefix.
    if (auto fans = unconfirmedOf(text)) return std::move(*fans);
    for (const auto& pattern : patterns) {
        // The prefix and the kind must agree: "No such fan" behind the unavailable prefix matches
        // no row and ends as other.
        if (HelperFailure{pattern.kind}.isUnavailable() != unavailable) continue;
        if (auto detail = pattern.text.detailOf(rest)) return {pattern.kind, std::move(*detail)};
    }
    // Keeps the prefix too, so englishText gives back the text exactly as it came.
    return {Kind::other, std::string(text)};
}

} // namespace aerlo
