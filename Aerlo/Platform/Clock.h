#pragma once

namespace aerlo {

// Seconds of system uptime. CLOCK_MONOTONIC stops while the machine sleeps, as the Mac's uptime does,
// so control periods and learning windows never count time spent suspended.
double uptime();

// For a process that is ending: from `deadline` (uptime s) on, waits on the local links (the SMC, the simulated
// Mac's control channel) give up at once, and waits begun before it last no longer than until then. Safe
// from any thread.
void endWaitsBy(double deadline);
// How long a wait that would usually last `usual` seconds may last now: `usual`, or less once the process is
// ending (0 or below: give up at once).
double waitAllowance(double usual);

// A moment in wall-clock time, kept as seconds since 2001-01-01 00:00:00 UTC: the form stored records use.
struct Date {
    // Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC.
    static constexpr double unixEpochOffset = 978307200.0;

    double secondsSinceReference = 0;

    static Date now();
    static Date fromUnix(double unixSeconds) { return Date{unixSeconds - unixEpochOffset}; }
    double unixSeconds() const { return secondsSinceReference + unixEpochOffset; }
    Date addingSeconds(double seconds) const { return Date{secondsSinceReference + seconds}; }
    double secondsSince(Date earlier) const { return secondsSinceReference - earlier.secondsSinceReference; }
    // At least `seconds` from `since` to this moment. A wall clock set back (this moment before `since`) counts
    // as elapsed, so no spacing stalls for the size of the jump.
    bool hasElapsedSince(Date since, double seconds) const {
        const double elapsed = secondsSince(since);
        return elapsed >= seconds || elapsed < 0;
    }

    auto operator<=>(const Date&) const = default;
};

// The moment every "not yet" date starts at: 1 January of year 1.
inline constexpr Date distantPast{-63114076800.0};

} // namespace aerlo
