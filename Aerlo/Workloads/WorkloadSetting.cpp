/*
 * Reduces a moment to a few coarse facts and turns them into a short text key. current() takes the
 * hour and weekday from the local calendar and asks the power source and display list for the
 * rest; key() joins the results.
 */
#include "Workloads/WorkloadSetting.h"

#include "Platform/Displays.h"
#include "Platform/PowerSource.h"

#include <algorithm>
#include <ctime>

namespace aerlo {
namespace {

// The most displays the platform's query reports at once.
constexpr std::size_t displayQueryLimit = 16;

} // namespace

WorkloadSetting::TimeOfDay WorkloadSetting::timeOfDayForHour(int hour) {
    if (hour < 6) return TimeOfDay::night;
    // Six-hour blocks matched to the enum's order: hour 13 gives 13 / 6 = 2, afternoon. The cap
    // keeps 24 and above in evening.
    return static_cast<TimeOfDay>(std::min(hour / 6, 3));
}

WorkloadSetting WorkloadSetting::current(const PowerSource& power, const DisplayList& displays, Date now) {
    const auto seconds = static_cast<std::time_t>(now.unixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);

    WorkloadSetting setting;
    setting.timeOfDay = timeOfDayForHour(local.tm_hour);
    setting.weekend = local.tm_wday == 0 || local.tm_wday == 6;
    const auto type = power.providingType();
    setting.pluggedIn = !type || *type == acPowerType;
    const auto active = displays.activeDisplays(displayQueryLimit);
    setting.externalDisplay =
        active && std::any_of(active->begin(), active->end(), [](const ActiveDisplay& d) { return !d.isBuiltIn; });
    return setting;
}

std::string WorkloadSetting::key() const {
    // A weekend afternoon on mains with an external display gives "2wpd".
    std::string key = std::to_string(static_cast<int>(timeOfDay));
    if (weekend) key += 'w';
    key += pluggedIn ? 'p' : 'b';
    if (externalDisplay) key += 'd';
    return key;
}

} // namespace aerlo
