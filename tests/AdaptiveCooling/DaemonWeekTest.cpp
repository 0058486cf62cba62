// The correction loop through the real helper daemon on the simulated Mac, a few days of heavy jobs in
// virtual time: what reaches the fans, and when the evidence lets it.

#include "Support/DaemonWeek.h"

#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace aerlo {
namespace {

using testing::DaemonWeek;

DaemonWeek play(int days, DaemonWeek::Corrections corrections, double authority = 0) {
    testing::TemporaryDirectory folder;
    return DaemonWeek::play(
        {.week = {.days = days, .heavyJobs = true}, .corrections = corrections, .authority = authority},
        folder.path());
}

// No plant before five sessions of traces are evaluated (the third day's lunch), so nothing is planned
// before; after it the cycle's records reach the daemon, which applies them on top of its own control.
TEST(DaemonWeek, CorrectionsReachTheFansOnceThereIsAPlant) {
    const auto week = play(3, DaemonWeek::Corrections::fixed, 0.4);
    ASSERT_EQ(week.days.size(), 3u);
    EXPECT_EQ(week.days[0].corrections + week.days[1].corrections, 0);
    EXPECT_GT(week.days[2].corrections, 0);
    for (const auto& sent : week.records)
        EXPECT_EQ(sent.day, 2);
    EXPECT_GT(week.appliedPasses, 0);
    EXPECT_GT(week.figures.minutesAbove, 0); // the jobs push the CPU past the target
    // What the app sends besides: the profile with the CPU's learned cooling model, and its power forecasts.
    EXPECT_GT(week.profilesWithCooling, 0);
    EXPECT_GT(week.forecastsSent, 0);
}

// The evidence starts at level 0 with no authority; every record it lets through has the authority of the
// level it was sent at, and none comes before the level rose.
TEST(DaemonWeek, TheEvidenceGrantsTheAuthorityOfItsLevel) {
    const auto week = play(4, DaemonWeek::Corrections::evidence);
    int withAuthority = 0;
    for (const auto& sent : week.records) {
        const double expected[] = {0, 0.1, 0.2, 0.4};
        if (sent.record.authority > 0) {
            ++withAuthority;
            EXPECT_GE(sent.level, 1);
            EXPECT_EQ(sent.record.authority, expected[std::min(sent.level, 3)]);
        }
    }
    EXPECT_GT(withAuthority, 0);
    EXPECT_EQ(week.days[0].topLevel, 0);
    EXPECT_EQ(week.evaluations, 4);

    // The log tells each step: a thermal check before the first correction, every correction in the app's
    // words, besides the pattern trainings.
    const auto isCheck = [](const DaemonWeek::LogLine& l) { return l.text.starts_with("Thermal check "); };
    const auto firstCorrection = std::find_if(week.log.begin(), week.log.end(), [](const auto& l) {
        return l.text.starts_with("Reduvovuviv Uzez+ correction ");
    });
    ASSERT_NE(firstCorrection, week.log.end());
    EXPECT_TRUE(std::any_of(week.log.begin(), firstCorrection, isCheck));
    for (const auto& line : week.log)
        EXPECT_TRUE(isCheck(line) || line.text.starts_with("Reduvovuviv Uzez+ correction ") ||
                    line.text.starts_with("Pattern Model trained"))
            << line.text;
}

} // namespace
} // namespace aerlo
