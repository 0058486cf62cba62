#pragma once

#include "Platform/Clock.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace aerlo {

class NotificationCenter;
class UserDefaults;

// One reminder, a fixed interval after the last microphone run, inviting the user to check the fans. Never
// more than one is pending: each plan removes the old one first. Reads "fanCheckReminder" (on when absent)
// and "fanCheckReminderDays" (30, 90 or 180; anything else means 90).
namespace FanCheckReminder {

inline constexpr const char* requestIdentifier = "aerlo-fan-check-reminder";
inline constexpr const char* categoryIdentifier = "AERLO_FAN_CHECK";

enum class Interval { month = 30, threeMonths = 90, sixMonths = 180 };
inline constexpr std::array<Interval, 3> allIntervals{Interval::month, Interval::threeMonths, Interval::sixMonths};

// None for any number of days but 30, 90 and 180.
std::optional<Interval> intervalFromDays(long long days);
inline int days(Interval interval) { return static_cast<int>(interval); }
inline double seconds(Interval interval) { return days(interval) * 86400.0; }

// The reminder's title and body for an interval, in the app's language: the app model words them.
struct Wording {
    std::string title;
    std::string body;
};
using Words = std::function<Wording(Interval)>;

bool isEnabled(const UserDefaults& defaults);
bool isEnabled();
Interval interval(const UserDefaults& defaults);
Interval interval();
void setEnabled(bool enabled, UserDefaults& defaults);
void setInterval(Interval interval, UserDefaults& defaults);

// The last check plus the interval, moved on by whole intervals until it lies after `now`.
Date dueDate(Date lastCheck, Interval interval, Date now);

// Re-plans the one reminder: removes the pending one, and when reminders are on and a last check is given
// adds one due at `dueDate` (to the minute), worded by `words`.
void schedule(std::optional<Date> lastCheck, NotificationCenter& center, const UserDefaults& defaults, Date now,
              const Words& words);

} // namespace FanCheckReminder
} // namespace aerlo
