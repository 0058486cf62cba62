#pragma once

#include "Health/FanHealthReport.h"
#include "Health/TopSpeedHistory.h"
#include "Platform/Clock.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace aerlo::healthTexts {

// A row's look: its symbol, its tint (a Theme colour name) and its title.
struct Look {
    QString symbol;
    QString tint;
    QString title;
    bool operator==(const Look&) const = default;
};

// The status row by the report's status; its tint also colours the loudness chart's line and points.
Look statusLook(FanHealthReport::Status status);
// The narration when the model has one, else the report's own sentence.
// The report's one plain sentence, naming the cause and the month compared with.
QString summary(const FanHealthReport& report);
QString statusSubtitle(const FanHealthReport& report, const std::optional<std::string>& narration);
// "+1.4 dB", "-0.6 dB", and "+0.0 dB" for no change.
QString loudnessChange(double decibels);
// "2140 RPM", never grouped.
QString whineSpeed(double rpm);

// One fan's Top Speed row, from its entry in the report (none when the fan was never seen at full speed).
struct TopSpeedRow {
    QString tint;
    QString subtitle;
    QString value; // empty: no trailing text
    bool operator==(const TopSpeedRow&) const = default;
};
TopSpeedRow topSpeedRow(const std::optional<FanTopSpeed>& entry);

// The "Check Fan Health" row's subtitle: the last check (or, without one, the newest record) and whether it is
// time for another.
QString checkAdvice(bool helperReady, std::optional<Date> lastCheck, std::optional<Date> newestRecord, Date now);
// "None yet", "1 record", "5 records".
QString recordCount(size_t count);

// The loudness chart's vertical range: at least −3 … +3 dB, whole numbers beyond, always holding the band.
struct ChartRange {
    double lower = -3;
    double upper = 3;
    bool operator==(const ChartRange&) const = default;
};
ChartRange chartRange(const std::vector<FanHealthReport::TrendPoint>& trend, double noiseFloor);
// The whole-dB step between ticks from the lower bound to the upper: the smallest that divides the range into
// at most 8 parts.
double tickStep(const ChartRange& range);
// "+2 dB", "-3 dB", "+0 dB": the tick's whole part.
QString tickLabel(double decibels);

} // namespace aerlo::healthTexts
