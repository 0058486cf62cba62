#include "Helper/HelperFailure.h"

#include "Platform/TextPattern.h"

namespace aerlo {
namespace {

using Kind = HelperFailure::Kind;

constexpr std::string_view unavailablePrefix = "Helper unavailable: ";

struct Pattern {
    Kind kind;
    TextPattern text;
};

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
};

} // namespace

std::string englishText(const HelperFailure& failure) {
    if (failure.kind == Kind::other) return failure.detail;
    for (const auto& pattern : patterns)
        if (pattern.kind == failure.kind) {
            const std::string text = pattern.text.composed(failure.detail);
            return failure.isUnavailable() ? std::string(unavailablePrefix) + text : text;
        }
    return failure.detail;
}

HelperFailure helperFailureOf(std::string_view text) {
    const bool unavailable = text.starts_with(unavailablePrefix);
    const std::string_view rest = unavailable ? text.substr(unavailablePrefix.size()) : text;
    for (const auto& pattern : patterns) {
        if (HelperFailure{pattern.kind}.isUnavailable() != unavailable) continue;
        if (auto detail = pattern.text.detailOf(rest)) return {pattern.kind, std::move(*detail)};
    }
    return {Kind::other, std::string(text)};
}

} // namespace aerlo
