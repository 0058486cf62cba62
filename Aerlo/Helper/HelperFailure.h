#pragma once

#include <string>
#include <string_view>

namespace aerlo {

// Why the helper did not do what it was asked: the client's own reasons when it could not be reached ("Helper
// unavailable: …") and the daemon's answers. The link and the logs carry the English text; the app reads the
// kind back from it and words it in the running language. `detail` holds what varies: a fan's number, a
// source's name, the system's reason; for `other`, the whole text as it came.
struct HelperFailure {
    enum class Kind {
        timedOut,
        interrupted,
        unreadable,
        closed,
        notRunning,
        foreignSocket,
        notPermitted,
        connectFailed,
        smcUnavailable,
        noSuchFan,
        fanLimitsUnreadable,
        thermalPressure,
        noSensor,
        invalidTemperature,
        invalidProfile,
        invalidCorrection,
        noFanDriven,
        fanNotReleased,
        fanCountUndecodable,
        fanCountImplausible,
        fansUnconfirmed,
        other,
    };
    Kind kind = Kind::other;
    std::string detail;

    // Whether the client could not reach the helper at all.
    bool isUnavailable() const { return kind <= Kind::connectFailed; }
    bool operator==(const HelperFailure&) const = default;
};

// `fansUnconfirmed`'s detail: the numbers of the fans still manual and of those that couldn't be checked, each
// listed as the English text lists them ("1, 2"), joined by ';'.
struct UnconfirmedFans {
    std::string stillManual, unchecked;

    static UnconfirmedFans of(std::string_view detail);
    std::string detail() const { return stillManual + ';' + unchecked; }
};

// The English text the link and the logs carry.
std::string englishText(const HelperFailure& failure);
// The failure a text names, the inverse of `englishText`; `other` with the text itself for any other.
HelperFailure helperFailureOf(std::string_view text);

} // namespace aerlo
