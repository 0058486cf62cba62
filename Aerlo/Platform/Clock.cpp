#include "Platform/Clock.h"

#include <chrono>
#include <ctime>

namespace aerlo {

double uptime() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

Date Date::now() {
    using namespace std::chrono;
    const auto sinceEpoch = duration<double>(system_clock::now().time_since_epoch()).count();
    return fromUnix(sinceEpoch);
}

} // namespace aerlo
