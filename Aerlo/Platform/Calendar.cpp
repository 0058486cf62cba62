#include "Platform/Calendar.h"

#include <cmath>
#include <ctime>

namespace aerlo {

namespace {

std::tm localTime(Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.unixSeconds()));
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

} // namespace

Calendar Calendar::current() {
    ::tzset();
    return Calendar();
}

Date Calendar::startOfDay(Date date) const {
    std::tm local = localTime(date);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1; // let the zone decide whether midnight of that day is summer time
    return Date::fromUnix(double(::mktime(&local)));
}

int Calendar::hour(Date date) const { return localTime(date).tm_hour; }

int Calendar::weekday(Date date) const { return localTime(date).tm_wday + 1; }

Date Calendar::startOfMinute(Date date) const {
    // Every time zone in use is offset from UTC by whole minutes.
    return Date::fromUnix(std::floor(date.unixSeconds() / 60) * 60);
}

} // namespace aerlo
