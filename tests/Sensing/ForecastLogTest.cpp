#include "Sensing/ForecastLog.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace aerlo {
namespace {

const WorkloadForecast build{31.26, 0.634, "clang"};
const Date start = Date::fromUnix(1704103200); // 2024-01-01 10:00:00 UTC

// The log as the reader feeds it: one pass every 1.5 s from uptime 1000.
struct Passes {
    ForecastLog log;
    double uptime = 1000;
    bool byModel = false;
    void pass(std::optional<WorkloadForecast> forecast, bool changed, std::optional<double> power,
              std::optional<std::string> activity = "busy:clang") {
        log.note(forecast, byModel, changed, activity, power, uptime, start.addingSeconds(uptime - 1000));
        uptime += 1.5;
    }
};

TEST(ForecastLog, ANewActivityWithAForecastIsLoggedAndMeasuredOverTheNextMinute) {
    Passes p;
    p.pass(build, false, 10);       // no change: nothing logged
    p.pass(std::nullopt, true, 10); // a change without a forecast: nothing either
    ASSERT_TRUE(p.log.records().empty());

    p.pass(build, true, 12); // this pass's power came before the forecast
    auto records = p.log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].time, "2024-01-01T10:00:03Z");
    EXPECT_EQ(records[0].activity, "busy:clang");
    EXPECT_EQ(records[0].by, "averages");
    EXPECT_DOUBLE_EQ(records[0].predictedWatts, 31.3);
    EXPECT_DOUBLE_EQ(records[0].confidence, 0.63);
    EXPECT_FALSE(records[0].actualWatts);

    // 38 passes at 30 W, one without power (58.5 s after: still open), and one at 40 W a minute after.
    for (int i = 0; i < 38; ++i) p.pass(build, false, 30);
    p.pass(build, false, std::nullopt);
    EXPECT_FALSE(p.log.records()[0].actualWatts) << "still measuring";
    p.pass(build, false, 40);
    EXPECT_EQ(p.log.records()[0].actualWatts, 30.3); // (38 × 30 + 40) / 39
    p.pass(build, false, 90);
    EXPECT_EQ(p.log.records()[0].actualWatts, 30.3) << "closed once";
}

TEST(ForecastLog, KeepsTheNewestThirtyWithTheirOwnOutcomes) {
    Passes p;
    p.pass(build, true, std::nullopt);
    for (int i = 0; i < 41; ++i) p.pass(build, false, std::nullopt); // the first minute passes without power
    EXPECT_FALSE(p.log.records()[0].actualWatts) << "no reading: no outcome";

    for (int n = 1; n <= 34; ++n) p.pass(WorkloadForecast{double(n), 0.5, "x"}, true, double(n), std::nullopt);
    for (int i = 0; i < 41; ++i) p.pass(std::nullopt, false, 50);
    const auto records = p.log.records();
    ASSERT_EQ(records.size(), ForecastLog::capacity);
    EXPECT_EQ(records.front().predictedWatts, 5) << "the oldest dropped";
    EXPECT_EQ(records.back().predictedWatts, 34);
    EXPECT_EQ(records.back().activity, "x") << "without the reader's activity, the forecast's";
    EXPECT_EQ(records.back().by, "averages");

    p.byModel = true; // a surge or pattern model's forecast
    p.pass(build, true, 10);
    EXPECT_EQ(p.log.records().back().by, "model");
    // Each record measured from its own start: the later the start, the more 50-W passes in its minute.
    for (std::size_t i = 1; i < records.size(); ++i) EXPECT_GT(*records[i].actualWatts, *records[i - 1].actualWatts);
}

TEST(ForecastLog, AForecastThatIsNotANumberIsNotLogged) {
    Passes p;
    p.pass(WorkloadForecast{std::nan(""), 0.5, "x"}, true, 10);
    p.pass(WorkloadForecast{20, std::numeric_limits<double>::infinity(), "x"}, true, 10);
    EXPECT_TRUE(p.log.records().empty());
}

} // namespace
} // namespace aerlo
