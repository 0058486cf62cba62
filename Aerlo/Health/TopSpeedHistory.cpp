/*
 * Keeps each fan's best speed per day, summarizes how it changed and stores the history as JSON in
 * the user defaults. record adds or raises a day, FanTopSpeed::make compares medians from both
 * ends of a fan's list, and load and save move the whole map. The lists must stay in ascending day
 * order, because make and record take the front as the oldest day and the back as the newest.
 */
#include "Health/TopSpeedHistory.h"

#include "Noise/Median.h"
#include "Platform/SettingsSetAside.h"
#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace aerlo {

namespace {
const SettingsKey historyKey{"topSpeedHistory"};
constexpr size_t firstDaysCount = 5;
constexpr size_t lastDaysCount = 3;
constexpr size_t daysForChange = 6;
constexpr double gapForChange = 14 * 86400.0; // seconds between the first and the last days compared

double medianRPM(std::vector<TopSpeedHistory::Day>::const_iterator begin,
                 std::vector<TopSpeedHistory::Day>::const_iterator end) {
    std::vector<double> rpms;
    for (auto it = begin; it != end; ++it) rpms.push_back(it->rpm);
    return median(std::move(rpms));
}
} // namespace

std::optional<FanTopSpeed> FanTopSpeed::make(int fan, const TopSpeedHistory& history) {
    const auto found = history.fans.find(fan);
    if (found == history.fans.end() || found->second.empty()) return std::nullopt;
    const auto& days = found->second;
    const size_t n = days.size();

    // Below six days the baseline spans the whole list, and below three the latest median does
    // too, so the iterators stay in range and both medians have at least one value.
    const auto firstEnd = n >= daysForChange ? days.begin() + firstDaysCount : days.end();
    const auto lastBegin = n >= lastDaysCount ? days.end() - lastDaysCount : days.begin();

    FanTopSpeed result;
    result.fan = fan;
    result.baseline = medianRPM(days.begin(), firstEnd);
    result.latest = medianRPM(lastBegin, days.end());
    // The gap runs from the last baseline day to the first of the latest days: with ten days,
    // indexes 4 and 7 must lie at least 14 days apart. With fewer than eight days the two spans
    // share a day, so the gap is not positive and change stays empty.
    if (n >= daysForChange && lastBegin->day.secondsSince((firstEnd - 1)->day) >= gapForChange && result.baseline > 0)
        result.change = result.latest / result.baseline - 1;
    result.days = int(n);
    result.since = days.front().day;
    result.lastSeen = days.back().day;
    return result;
}

bool TopSpeedHistory::record(int fan, double rpm, Date date, const Calendar& calendar) {
    // Tested before fans[fan], which inserts an empty list for an unknown fan, so a rejected speed
    // leaves no trace.
    if (!std::isfinite(rpm) || rpm <= 0) return false;
    const Date day = calendar.startOfDay(date);
    auto& days = fans[fan];
    // The whole list is searched, so a recorded earlier day can still be raised; only a missing
    // earlier day is refused below, as appending it would break the order.
    if (auto same = std::find_if(days.begin(), days.end(), [&](const Day& d) { return d.day == day; });
        same != days.end()) {
        if (rpm <= same->rpm) return false;
        same->rpm = rpm;
        return true;
    }
    if (!days.empty() && day <= days.back().day) return false;
    days.push_back({day, rpm});
    if (days.size() > dayLimit) days.erase(days.begin(), days.end() - std::ptrdiff_t(dayLimit));
    return true;
}

std::vector<FanTopSpeed> TopSpeedHistory::topSpeeds() const {
    std::vector<FanTopSpeed> result;
    for (const auto& [fan, days] : fans)
        if (auto speed = FanTopSpeed::make(fan, *this)) result.push_back(*speed);
    return result;
}

// The qualified name is needed: a plain median would find this member and call itself without end.
double TopSpeedHistory::median(std::vector<double> values) { return aerlo::median(std::move(values)); }

void encode(json::Writer& w, const TopSpeedHistory& history) {
    std::map<std::string, std::vector<TopSpeedHistory::Day>> named;
    for (const auto& [fan, days] : history.fans) named[std::to_string(fan)] = days;
    w("fans", named);
}

void decode(const json::Reader& r, TopSpeedHistory& history) {
    std::map<std::string, std::vector<TopSpeedHistory::Day>> named;
    r("fans", named);
    history.fans.clear();
    for (auto& [name, days] : named) {
        int fan = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), fan);
        // The whole name must be a number: "12" gives fan 12, while "1x" stops after the 1 and
        // throws, as does a value outside the range of int.
        if (error != std::errc() || end != name.data() + name.size())
            throw json::DecodingError("fans." + name, "expected a fan index");
        history.fans[fan] = std::move(days);
    }
}

TopSpeedHistory TopSpeedHistory::load(UserDefaults& defaults) {
    return defaults.record<TopSpeedHistory>(historyKey).value_or(TopSpeedHistory{});
}

TopSpeedHistory TopSpeedHistory::load() { return load(UserDefaults::standard()); }

void TopSpeedHistory::save(const TopSpeedHistory& history, UserDefaults& defaults) {
    json::Json encoded;
    try {
        encoded = json::toJson(history);
    } catch (const json::EncodingError& error) {
        std::fprintf(stderr, "Top-speed history not saved, keeping the stored one: %s\n", error.what());
        return;
    }
    // Decoded without the defaults' own keeping aside, so an unreadable history is copied aside once.
    const auto stored = defaults.value(historyKey);
    // A missing or readable value is simply replaced. An unreadable one must be set aside first;
    // if that returns false, nothing is written and the old value stays.
    if (stored && !json::tryDecode<TopSpeedHistory>(*stored) && !setAsideSettingsValue(defaults, historyKey)) return;
    defaults.set(historyKey, std::move(encoded));
}

void TopSpeedHistory::save(const TopSpeedHistory& history) { save(history, UserDefaults::standard()); }

} // namespace aerlo
