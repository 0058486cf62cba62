/*
 * Checks the rules around uploading: what is counted in a usage period, what remains of it after a
 * successful upload, when the next upload is due and which addresses may receive it. Time is
 * passed in as values, so nothing here waits or reads the clock. Counting goes on while an upload
 * runs, which is why the sent figures are subtracted from the current ones instead of clearing
 * them.
 */
#include "Sharing/UploadRules.h"
#include "Sharing/UsagePeriod.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(UsagePeriod, CountsOnlyGapsBelowFifteenSeconds) {
    Usage usage = usagePeriod::fresh(Date{0});
    struct Case {
        double gap;
        bool counted;
    };
    // A gap counts when it is above 0 and below 15 seconds. A long one, such as 600, is left out
    // whole and not cut to 15.
    for (const auto& [gap, counted] : {Case{1.5, true}, Case{14.9, true}, Case{15, false}, Case{600, false},
                                       Case{0, false}, Case{-3, false}})
        EXPECT_EQ(usagePeriod::countTime(usage, ControlKind::temperature, gap), counted) << gap;
    // 1.5 + 14.9; the four refused gaps added nothing.
    EXPECT_DOUBLE_EQ(usage.seconds.at("temperature"), 16.4);
    EXPECT_EQ(usage.seconds.size(), 1u);
}

TEST(UsagePeriod, KeepsTheNewestTenCrashDescriptionsAndEveryCount) {
    Usage usage = usagePeriod::fresh(Date{0});
    // Counting zero still creates both entries, so a report can show 0.
    usagePeriod::countDiagnostics(usage, 0, 0, {});
    EXPECT_EQ(usage.events, (std::map<std::string, std::int64_t>{{"crash", 0}, {"hang", 0}}));
    // Twelve rounds of one crash and two hangs. The totals reach 12 and 24, while "crash 0" and
    // "crash 1" are pushed out of the ten descriptions kept.
    for (int i = 0; i < 12; ++i) usagePeriod::countDiagnostics(usage, 1, 2, {"crash " + std::to_string(i)});
    EXPECT_EQ(usage.events.at("crash"), 12);
    EXPECT_EQ(usage.events.at("hang"), 24);
    ASSERT_EQ(usage.crashKinds.size(), 10u);
    EXPECT_EQ(usage.crashKinds.front(), "crash 2");
    EXPECT_EQ(usage.crashKinds.back(), "crash 11");
}

TEST(UsagePeriod, TakesOutWhatWasSentAndKeepsWhatCameSince) {
    Usage sent{Date{0}, {{"auto", 100}, {"max", 10}}, {{"crash", 1}, {"hang", 2}}, {"a", "b"}};
    Usage now = sent;
    // Counted while the upload ran.
    now.seconds["auto"] += 30;
    // Leaves about 0.3 seconds after subtraction, which is dropped as too little to keep.
    now.seconds["max"] += 0.3;
    now.seconds["noise"] = 4;
    now.events["helperError"] = 1;
    now.crashKinds.push_back("c");
    usagePeriod::takeOutSent(now, sent, Date{500});
    EXPECT_EQ(now.since, Date{500});
    EXPECT_EQ(now.seconds, (std::map<std::string, double>{{"auto", 30}, {"noise", 4}}));
    // Events that fall to 0 are removed, so "crash" and "hang" disappear.
    EXPECT_EQ(now.events, (std::map<std::string, std::int64_t>{{"helperError", 1}}));
    // The two descriptions that were sent are taken out, and the one added since stays.
    EXPECT_EQ(now.crashKinds, std::vector<std::string>{"c"});
}

TEST(UploadSchedule, EachConditionAndEachSpanIsStrict) {
    const Date launch = Date::fromUnix(1750000000);
    // Every condition is met here, with no earlier attempt or upload; the second value, for
    // sending, is the one flag that has to be false.
    UploadSchedule::Situation ready{true, false, true, true, true, true, launch, distantPast, std::nullopt};
    // Exactly 120 seconds after launch is still too early.
    EXPECT_FALSE(UploadSchedule::isDue(ready, launch.addingSeconds(120)));
    EXPECT_TRUE(UploadSchedule::isDue(ready, launch.addingSeconds(120.5)));

    // Two hours after launch, so the wait after launch no longer decides any case.
    const Date now = launch.addingSeconds(7200);
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(UploadSchedule::Situation&, Date);
        bool due;
    };
    // The spans are an hour since the last attempt and 601200 seconds, a week less an hour, since
    // the last upload; one second more makes it due. A last upload in the future counts as due,
    // otherwise a clock set back would block uploads until that date.
    const Case cases[] = {
        {"ready", [](auto&, Date) {}, true},
        {"nothing shared", [](auto& s, Date) { s.sharesAnything = false; }, false},
        {"sending", [](auto& s, Date) { s.isSending = true; }, false},
        {"not loaded", [](auto& s, Date) { s.hasLoaded = false; }, false},
        {"no fans", [](auto& s, Date) { s.hasFans = false; }, false},
        {"no sensors", [](auto& s, Date) { s.hasSensors = false; }, false},
        {"helper checking", [](auto& s, Date) { s.helperSettled = false; }, false},
        {"attempt 3600 s ago", [](auto& s, Date n) { s.lastAttempt = n.addingSeconds(-3600); }, false},
        {"attempt 3601 s ago", [](auto& s, Date n) { s.lastAttempt = n.addingSeconds(-3601); }, true},
        {"sent 601200 s ago", [](auto& s, Date n) { s.lastSent = n.addingSeconds(-601200); }, false},
        {"sent 601201 s ago", [](auto& s, Date n) { s.lastSent = n.addingSeconds(-601201); }, true},
        {"sent a week ahead (clock set back)", [](auto& s, Date n) { s.lastSent = n.addingSeconds(604800); }, true},
    };
    for (const auto& c : cases) {
        // Changes go into a copy, so they do not add up from case to case.
        auto situation = ready;
        c.change(situation, now);
        EXPECT_EQ(UploadSchedule::isDue(situation, now), c.due) << c.what;
    }
}

TEST(ReportEndpoint, TakesHttpsOrALoopbackHost) {
    struct Case {
        const char* base;
        std::optional<std::string> address;
    };
    // The fixed path is appended with a single slash, whether or not the base ends in one. The
    // whole host has to be a loopback name: "127.0.0.1.example.org" merely begins like one and is
    // refused. Bases with a user name, a query or no host are refused even with https.
    const Case cases[] = {
        {"https://reports.example.org", "https://reports.example.org/aerlo/api/report.php"},
        {"https://reports.example.org:8443/", "https://reports.example.org:8443/aerlo/api/report.php"},
        {"http://127.0.0.1:8123", "http://127.0.0.1:8123/aerlo/api/report.php"},
        {"http://localhost", "http://localhost/aerlo/api/report.php"},
        {"http://[::1]:9000", "http://[::1]:9000/aerlo/api/report.php"},
        {"http://reports.example.org", std::nullopt},     // plain http leaves the machine
        {"http://127.0.0.1.example.org", std::nullopt},
        {"https://user@reports.example.org", std::nullopt},
        {"https://reports.example.org/other?x=1", std::nullopt},
        {"ftp://reports.example.org", std::nullopt},
        {"https://", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(reportEndpoint::fromBase(c.base), c.address) << c.base;
}

} // namespace
} // namespace aerlo
