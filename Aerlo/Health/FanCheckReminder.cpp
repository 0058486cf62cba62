/*
 * Plans the reminder to check the fans from the stored settings and the date of the last check.
 * `schedule` reads the switch and the interval, gets the date from `dueDate` and the text from
 * `words`, and replaces the pending request, which it finds again by its fixed identifier.
 */
#include "Health/FanCheckReminder.h"

#include "Platform/Calendar.h"
#include "Platform/Notifications.h"
#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <cmath>

namespace aerlo::FanCheckReminder {

namespace {
const SettingsKey enabledKey{"fanCheckReminder"};
const SettingsKey daysKey{"fanCheckReminderDays"};
} // namespace

std::optional<Interval> intervalFromDays(long long days) {
    for (Interval interval : allIntervals)
        if (FanCheckReminder::days(interval) == days) return interval;
    return std::nullopt;
}

bool isEnabled(const UserDefaults& defaults) { return defaults.boolean(enabledKey).value_or(true); }
bool isEnabled() { return isEnabled(UserDefaults::standard()); }

Interval interval(const UserDefaults& defaults) {
    // An absent setting becomes 0, which matches no interval and so ends at the default, as a
    // stored 45 does.
    const auto stored = intervalFromDays(defaults.integer(daysKey).value_or(0));
    return stored.value_or(Interval::threeMonths);
}
Interval interval() { return interval(UserDefaults::standard()); }

// The setters only store the choice; a pending reminder stays as it was until `schedule` runs
// again.
void setEnabled(bool enabled, UserDefaults& defaults) { defaults.set(enabledKey, enabled); }
void setInterval(Interval interval, UserDefaults& defaults) { defaults.set(daysKey, days(interval)); }

Date dueDate(Date lastCheck, Interval interval, Date now) {
    const double step = seconds(interval);
    Date due = lastCheck.addingSeconds(step);
    // Adding 1 after the floor keeps the result strictly after `now`. With 30 days, a check on day
    // 0 and `now` on day 75, the first due day is 30, 45 days ago: floor(1.5) + 1 = 2 more steps,
    // so day 90.
    if (due <= now) due = due.addingSeconds(step * (std::floor(now.secondsSince(due) / step) + 1));
    return due;
}

void schedule(std::optional<Date> lastCheck, NotificationCenter& center, const UserDefaults& defaults, Date now,
              const Words& words) {
    const Interval every = interval(defaults);
    // A reminder that fell due unseen (the computer slept through it) stays due until it is shown, unless a
    // check has been made since: moving it a whole interval on would drop it.
    const auto& pending = center.pending();
    const auto waiting = std::find_if(pending.begin(), pending.end(), [](const NotificationRequest& request) {
        return request.identifier == requestIdentifier;
    });
    const bool overdue = waiting != pending.end() && waiting->due && *waiting->due <= now;
    // A check on day 0 with 90 days, seen on day 92, stays pending; a new check on day 91 moves
    // the sum to day 181, so planning goes on.
    if (overdue && isEnabled(defaults) && lastCheck && lastCheck->addingSeconds(seconds(every)) <= now) return;
    // Removed before the test below, so switching reminders off also clears the one already
    // planned.
    center.removePending(requestIdentifier);
    if (!isEnabled(defaults) || !lastCheck) return;
    NotificationRequest request;
    request.identifier = requestIdentifier;
    request.categoryIdentifier = categoryIdentifier;
    auto [title, body] = words(every);
    request.title = std::move(title);
    request.body = std::move(body);
    request.playsSound = true;
    request.due = Calendar::current().startOfMinute(dueDate(*lastCheck, every, now));
    center.add(std::move(request));
}

} // namespace aerlo::FanCheckReminder
