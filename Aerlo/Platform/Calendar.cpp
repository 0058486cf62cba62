#include "Platform/Calendar.h"

#include <cmath>
#include <ctime>

namespace aerlo {

Calendar Calendar::current() {
    ::tzset();
    return Calendar();
}

Date Calendar::startOfDay(Date date) const {
    const auto seconds = static_cast<std::time_t>(std::floor(date.unixSeconds()));
    std::tm local{};
    ::localtime_r(&seconds, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1; // let the zone decide whether midnight of that day is summer time
    return Date::fromUnix(double(::mktime(&local)));
}

Date Calendar::startOfMinute(Date date) const {
    // Every time zone in use is offset from UTC by whole minutes.
    return Date::fromUnix(std::floor(date.unixSeconds() / 60) * 60);
}

} // namespace aerlo
