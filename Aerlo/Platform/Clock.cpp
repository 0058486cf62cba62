/*
 * Reads the monotonic and wall clocks, and holds one process-wide atomic deadline that caps how
 * long later waits may last.
 */
#include "Platform/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>

namespace aerlo {

namespace {
// When waits end for good (uptime s); infinity while the process runs on.
std::atomic<double> waitsEndAt{std::numeric_limits<double>::infinity()};
} // namespace

void endWaitsBy(double deadline) { waitsEndAt.store(deadline); }

double waitAllowance(double usual) {
    const double end = waitsEndAt.load();
    if (end == std::numeric_limits<double>::infinity()) return usual;
    // With the end at 100 and uptime at 98.5, a usual 5 s wait shrinks to 1.5 s; at uptime 101 the
    // result is -1.
    return std::min(usual, end - uptime());
}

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
