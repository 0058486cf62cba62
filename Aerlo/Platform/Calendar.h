#pragma once

#include "Platform/Clock.h"

namespace aerlo {

// The user's calendar in the local time zone, which comes from TZ (or the system's setting) at the moment
// `current()` is called, so a changed zone is followed and tests can fix one.
class Calendar {
public:
    static Calendar current();

    // The first moment of the local day that holds `date` (not always midnight where a clock change falls
    // at midnight).
    Date startOfDay(Date date) const;
    // The local hour, 0…23, and weekday, 1…7 with 1 for Sunday.
    int hour(Date date) const;
    int weekday(Date date) const;
    // `date` with the seconds of its minute dropped.
    Date startOfMinute(Date date) const;

private:
    Calendar() = default;
};

} // namespace aerlo
