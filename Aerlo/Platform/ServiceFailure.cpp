/*
 * Turns a failure into its English sentence and back through one table, so both directions share
 * the same wording.
 */
#include "Platform/ServiceFailure.h"

#include "Platform/TextPattern.h"

namespace aerlo {
namespace {

using Kind = ServiceFailure::Kind;

struct Pattern {
    Kind kind;
    TextPattern text;
};

// A kind without a row is worded as its bare detail and read back as `other`, so a new kind needs
// a row here. Changing a sentence changes what `serviceFailureOf` recognises as well.
constexpr Pattern patterns[] = {
    {Kind::alreadyWaiting, {"The helper is already waiting for approval.", "", false}},
    {Kind::installRefused, {"Authorization to install the helper was refused.", "", false}},
    {Kind::removeRefused, {"Authorization to remove the helper was refused.", "", false}},
    {Kind::administratorToolNotStarted, {"Changing the helper needs pkexec, which could not be started: ", "", true}},
    {Kind::commandEnded, {"systemctl ended with status ", "", true}},
    {Kind::programNotFound, {"The helper program was not found at ", ".", true}},
    {Kind::registrationNotSaved, {"Could not save the helper registration: ", "", true}},
    {Kind::registrationNotRemoved, {"Could not remove the helper registration: ", "", true}},
};

} // namespace

std::string englishText(const ServiceFailure& failure) {
    for (const auto& pattern : patterns)
        if (pattern.kind == failure.kind) return pattern.text.composed(failure.detail);
    // `other` has no row, as its detail is already the whole text.
    return failure.detail;
}

ServiceFailure serviceFailureOf(std::string_view text) {
    // The first row that matches wins.
    for (const auto& pattern : patterns)
        if (auto detail = pattern.text.detailOf(text)) return {pattern.kind, std::move(*detail)};
    return {Kind::other, std::string(text)};
}

} // namespace aerlo
