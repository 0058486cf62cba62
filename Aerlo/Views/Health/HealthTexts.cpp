/*
 * Turns fan health figures into the words, tints, symbols and chart scale a page shows. The
 * functions keep no state and work from their arguments, with the current time passed in as well,
 * so the same input gives the same text in a given language. The report's status picks the look,
 * while the sentence beneath comes from a separately derived finding unless a narration replaces
 * it. The chart's range is computed first and its tick step from that range.
 */
#include "Views/Health/HealthTexts.h"

#include "Formatting/Formatting.h"
#include "Health/HealthFinding.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace aerlo::healthTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::healthTexts", text); }
// A count's plural form ("%n records"); English has no catalogue, so its singular is a message of its own.
QString tr(const char* text, const char* comment, int n) {
    return QCoreApplication::translate("aerlo::healthTexts", text, comment, n);
}
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
// "+" before a value that is not negative; one that rounds to zero counts as zero, so no "-0.0" shows.
QString signedText(double value, double shownStep, const QString& digits) {
    // With a shown step of 0.01, -0.004 rounds to zero and gets a "+", while -0.02 rounds to -2
    // and gets nothing, so `digits` must bring its own minus.
    return (std::round(value / shownStep) >= 0 ? "+" : "") + digits;
}

constexpr double recheckAfter = 7'776'000; // 90 days, s

} // namespace

Look statusLook(FanHealthReport::Status status) {
    switch (status) {
    case FanHealthReport::Status::unknown: return {"heart", "gray", tr("Not Enough Data")};
    case FanHealthReport::Status::good: return {"heart.fill", "green", tr("Healthy")};
    case FanHealthReport::Status::watch: return {"exclamationmark.triangle.fill", "orange", tr("Worth Watching")};
    case FanHealthReport::Status::attention: return {"wrench.and.screwdriver.fill", "red", tr("Needs Attention")};
    }
    // Reached by a value outside the enumerators, which then looks like unknown. The switch has no
    // default, so a compiler that checks switches can point out a status added later.
    return {"heart", "gray", tr("Not Enough Data")};
}

// The finding decides which optional fields are read: the two single-fan cases need `weakFan` and
// the whine case needs `newWhineRPM`, both dereferenced without a test. A change to how findings
// are chosen must keep them paired with those fields. Fan numbers count from zero and are shown
// from one.
QString summary(const FanHealthReport& report) {
    using Finding = HealthFinding;
    const QString first = report.firstCheck ? text(formatMonthYear(*report.firstCheck)) : QString();
    const auto weak = report.weakFan;
    switch (finding(report)) {
    case Finding::noCheck:
        return tr("Check your fans once to start tracking their health. Aerlo listens to them at every speed, like "
                  "calibrating noise.");
    case Finding::oneCheck:
        return tr("One check so far. Check again in a few months, and Aerlo will compare how your fans sound.");
    case Finding::same: return tr("Your fans sound the same as in %1. Nothing to do.").arg(first);
    case Finding::fanSlower:
        //: %1 is the fan's number, %2 a month and year.
        return tr("Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.")
            .arg(QString::number(weak->fan + 1), text(formatMonthYear(weak->since)));
    case Finding::newWhine:
        return tr("A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.")
            .arg(text(formatDecimal(*report.newWhineRPM, 0, false)));
    case Finding::fansSlower:
        return tr("Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.").arg(first);
    case Finding::louder:
        return tr("Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.")
            .arg(first);
    case Finding::fanMuchSlower:
        return tr("Fan %1 no longer reaches its usual top speed. Consider having it looked at.").arg(weak->fan + 1);
    case Finding::fansMuchSlower:
        return tr("Your fans no longer reach their top speed. Consider having them looked at.");
    case Finding::clearlyLouder:
        return tr("Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.")
            .arg(first);
    }
    return {};
}

QString statusSubtitle(const FanHealthReport& report, const std::optional<std::string>& narration) {
    // A narration wins by being present, even over a finding that has changed since; the caller
    // has to clear it when it no longer fits.
    return narration ? text(*narration) : summary(report);
}

QString loudnessChange(double decibels) {
    return tr("%1 dB").arg(text(formatSignedDecimal(decibels, 1)));
}

QString whineSpeed(double rpm) { return tr("%1 RPM").arg(text(formatDecimal(rpm, 0, false))); }

// A fan passes through three stages: never seen at full speed, seen but without a comparison yet,
// and compared with its baseline. The first two stay gray, so a missing comparison is not taken
// for good health.
TopSpeedRow topSpeedRow(const std::optional<FanTopSpeed>& entry) {
    if (!entry) return {"gray", tr("Not seen at full speed yet. Aerlo notes it whenever this fan runs at Max."), {}};
    const QString latest = text(formatDecimal(entry->latest, 0, true));
    if (!entry->change)
        return {"gray", tr("%1 RPM at full speed. Aerlo compares once it has a few more weeks.").arg(latest),
                tr("Learning")};
    const double change = *entry->change;
    // The change is a fraction, and both limits belong to the worse tint: -0.12 is red, -0.07
    // orange, and -0.03 or a gain green.
    const QString tint = change <= -0.10 ? "red" : change <= -0.05 ? "orange" : "green";
    const QString subtitle = tr("%1 RPM at full speed, %2 RPM in %3.")
                                 .arg(latest, text(formatDecimal(entry->baseline, 0, true)),
                                      text(formatMonthYear(entry->since)));
    return {tint, subtitle, signedText(change, 0.01, text(formatPercent(change)))};
}

QString checkAdvice(bool helperReady, std::optional<Date> lastCheck, std::optional<Date> newestRecord, Date now) {
    if (!helperReady) return tr("Install the helper in Fan Control first.");
    // A stored record still supplies a date when the report has no last check, but the next test
    // then suggests a new check however recent that record is.
    const std::optional<Date> checked = lastCheck ? lastCheck : newestRecord;
    if (!checked) return tr("Listens to your fans and saves a record to compare with later.");
    const QString when = text(formatAbbreviatedDate(*checked));
    // The missing date is tested first, which protects the dereference after it. Exactly 90 days
    // is not yet overdue, as the comparison is strict.
    if (!lastCheck || now.secondsSince(*lastCheck) > recheckAfter)
        return tr("Last checked %1. It's a good time to check again.").arg(when);
    return tr("Last checked %1. Checking every few months is plenty.").arg(when);
}

QString recordCount(size_t count) {
    if (count == 0) return tr("None yet");
    if (count == 1) return tr("1 record");
    // Zero and one have messages of their own above, so this plural is asked for from two upwards.
    return tr("%n records", "", int(count));
}

// The range covers the noise band on both sides of zero and each point, widened to whole decibels
// and to at least -3 to 3. With a floor of 1 and points 0.5 and 4.2, the low end stays at -3 and
// the high end becomes 5. An empty trend leaves just the band.
ChartRange chartRange(const std::vector<FanHealthReport::TrendPoint>& trend, double noiseFloor) {
    double lo = -noiseFloor, hi = noiseFloor;
    for (const auto& point : trend) {
        lo = std::min({lo, point.loudness, noiseFloor});
        hi = std::max({hi, point.loudness, -noiseFloor});
    }
    return {lo > -3 ? -3 : std::floor(lo), hi <= 3 ? 3 : std::ceil(hi)};
}

// Finds the smallest whole step that divides the span evenly into at most eight parts, so the
// ticks meet both ends. A span of 8 keeps step 1, while 9 fails at 1 and 2 and takes 3. The search
// ends at the latest when the step equals the span.
double tickStep(const ChartRange& range) {
    const long span = std::max(1L, std::lround(range.upper - range.lower));
    long step = 1;
    while (span % step != 0 || span / step > 8) ++step;
    return double(step);
}

QString tickLabel(double decibels) {
    // The sign is stripped here and put back below, so zero reads "+0 dB" and -3 reads "-3 dB".
    const QString whole = QString::number(std::abs(std::trunc(decibels)), 'f', 0);
    return tr("%1 dB").arg((decibels >= 0 ? "+" : "-") + whole);
}

} // namespace aerlo::healthTexts
