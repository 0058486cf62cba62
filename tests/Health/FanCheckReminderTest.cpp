/*
 * Covers the reminder to check the fans: its date arithmetic, its two stored settings and the
 * planning of the pending notification. The fixture gives each test a fresh folder, settings store
 * and notification center. Tests call plan() for a given moment, then read center.pending(), or
 * let deliverDue() pass requests on to the recording presenter. The moment is passed in as an
 * argument, so no test waits on the clock.
 */
#include "Health/FanCheckReminder.h"
#include "Platform/Calendar.h"
#include "Platform/Notifications.h"
#include "Platform/UserDefaults.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;
using testing::TemporaryDirectory;

constexpr double day = 86400;

// Keeps each request in place of showing it, so a test can tell a delivered reminder from one
// still pending.
struct RecordingPresenter : NotificationPresenter {
    std::vector<NotificationRequest> shown;
    void show(const NotificationRequest& request) override { shown.push_back(request); }
};

TEST(FanCheckReminder, DueMovesOnByWholeIntervalsPastNow) {
    const Date now{1000 * day};
    const auto threeMonths = FanCheckReminder::Interval::threeMonths;
    struct Case {
        double lastCheckDaysAgo;
        double dueDaysFromNow;
    };
    // Whole intervals are added to the last check until the date lies after now: for 200 days ago
    // that takes 3 × 90 = 270, which leaves 70. A date equal to now does not count, so 90 days ago
    // gives another 90. A check dated five days ahead is due in 95.
    const Case cases[] = {{10, 80}, {200, 70}, {90, 90}, {0, 90}, {-5, 95}};
    for (const auto& c : cases) {
        const Date lastCheck = now.addingSeconds(-c.lastCheckDaysAgo * day);
        EXPECT_EQ(FanCheckReminder::dueDate(lastCheck, threeMonths, now), now.addingSeconds(c.dueDaysFromNow * day))
            << c.lastCheckDaysAgo;
    }
    EXPECT_EQ(FanCheckReminder::dueDate(now.addingSeconds(-45 * day), FanCheckReminder::Interval::month, now),
              now.addingSeconds(15 * day));
}

TEST(FanCheckReminder, SettingsFallBackToOnAndThreeMonths) {
    TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    EXPECT_TRUE(FanCheckReminder::isEnabled(defaults));
    EXPECT_EQ(FanCheckReminder::interval(defaults), FanCheckReminder::Interval::threeMonths);

    // Of these stored values, 45 and the string "30" fall back to three months. intervalFromDays
    // does not fall back and gives no value for 45.
    const std::pair<json::Json, FanCheckReminder::Interval> cases[] = {
        {30, FanCheckReminder::Interval::month},     {180, FanCheckReminder::Interval::sixMonths},
        {90, FanCheckReminder::Interval::threeMonths}, {45, FanCheckReminder::Interval::threeMonths},
        {"30", FanCheckReminder::Interval::threeMonths},
    };
    for (const auto& [stored, interval] : cases) {
        defaults.set("fanCheckReminderDays", stored);
        EXPECT_EQ(FanCheckReminder::interval(defaults), interval) << stored;
    }
    defaults.set("fanCheckReminder", "no");
    EXPECT_TRUE(FanCheckReminder::isEnabled(defaults));
    defaults.set("fanCheckReminder", false);
    EXPECT_FALSE(FanCheckReminder::isEnabled(defaults));

    EXPECT_EQ(FanCheckReminder::intervalFromDays(180), FanCheckReminder::Interval::sixMonths);
    EXPECT_FALSE(FanCheckReminder::intervalFromDays(45));
}

// Member order matters: the folder comes before the files named in it, and the presenter before
// the center that calls it. Destruction runs in reverse, so the center goes before both.
class FanCheckReminderSchedule : public ::testing::Test {
protected:
    ScopedEnvironment zone{"TZ", "UTC"};
    TemporaryDirectory folder;
    UserDefaults defaults{folder / "defaults.json"};
    RecordingPresenter presenter;
    NotificationCenter center{folder / "pending.json", presenter};
    // Half a minute past a whole minute, so seconds that are not dropped show up in the due date.
    const Date now{1000 * day + 30};

    // Worded by the interval, as the app model words it in the running language.
    void plan(std::optional<Date> lastCheck, Date at) {
        FanCheckReminder::schedule(lastCheck, center, defaults, at, [](FanCheckReminder::Interval every) {
            return FanCheckReminder::Wording{"Check", std::to_string(FanCheckReminder::days(every)) + " days"};
        });
    }
};

TEST_F(FanCheckReminderSchedule, KeepsOneReminderDueToTheMinute) {
    // The last check falls on day 990 plus 47 seconds. Ninety days on is day 1080 plus 47 seconds,
    // cut to the minute. Planning twice must still leave one reminder.
    const Date lastCheck = now.addingSeconds(-10 * day + 17);
    plan(lastCheck, now);
    plan(lastCheck, now);
    ASSERT_EQ(center.pending().size(), 1u);
    const auto& request = center.pending()[0];
    EXPECT_EQ(request.identifier, "aerlo-fan-check-reminder");
    EXPECT_EQ(request.categoryIdentifier, "AERLO_FAN_CHECK");
    EXPECT_EQ(request.title, "Check");
    EXPECT_EQ(request.body, "90 days");
    EXPECT_TRUE(request.playsSound);
    EXPECT_EQ(request.due, Date{1080 * day}); // 80 days on, the seconds dropped
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(FanCheckReminderSchedule, RemindersOffOrNoChecksLeaveNonePending) {
    plan(now, now);
    plan(std::nullopt, now);
    EXPECT_TRUE(center.pending().empty());

    plan(now, now);
    defaults.set("fanCheckReminder", false);
    plan(now, now);
    EXPECT_TRUE(center.pending().empty());
    EXPECT_TRUE(presenter.shown.empty());
}

// The computer slept through the due date: the first re-plan after waking keeps the reminder due, so it is
// shown, unless a check was made meanwhile or reminders were turned off.
TEST_F(FanCheckReminderSchedule, AReminderDueWhileAsleepIsKeptUntilShown) {
    const Date lastCheck = now.addingSeconds(-89 * day);
    plan(lastCheck, now);
    const Date due = *center.pending().at(0).due;
    const Date woken = due.addingSeconds(8 * 3600);

    // Reckoned afresh, the due date would move on by a whole interval and the missed reminder
    // would be lost. It is overdue and no check came since, so the pending one has to stay.
    plan(lastCheck, woken);
    ASSERT_EQ(center.pending().size(), 1u);
    EXPECT_EQ(center.pending()[0].due, due);
    center.deliverDue(woken);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].identifier, "aerlo-fan-check-reminder");

    // Shown: the next plan is a whole interval on.
    plan(lastCheck, woken);
    EXPECT_EQ(center.pending().at(0).due, due.addingSeconds(90 * day));

    // Overdue, but checked since or turned off: planned afresh.
    center.removeAllPending();
    plan(lastCheck, now);
    // A check made on waking answers the overdue reminder, so the next one is reckoned from that
    // check.
    plan(woken, woken);
    EXPECT_EQ(center.pending().at(0).due, Calendar::current().startOfMinute(woken.addingSeconds(90 * day)));
    plan(lastCheck, now);
    defaults.set("fanCheckReminder", false);
    plan(lastCheck, woken);
    EXPECT_TRUE(center.pending().empty());
}

} // namespace
} // namespace aerlo
