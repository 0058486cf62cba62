/*
 * Turns recorded cooling and workload figures into the translated strings that the insight tabs
 * show. The functions keep no state between calls: each works from its arguments, and
 * sortByTypicalPower() reorders the list it is given. Figures that can't be worked out become a
 * dash, a zero share or an empty result.
 */
#include "Views/Insights/InsightTabs.h"

#include "Formatting/Quantities.h"
#include "Model/BenchmarkTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }
const QString dash = QStringLiteral("—");
constexpr double comparableMinutes = 120;

bool busy(const WorkloadPredictor::Entry& entry) { return entry.key.starts_with("busy:"); }

} // namespace

std::optional<std::pair<QString, QString>> verifiedPerformance(const PlusEvidence& evidence) {
    const auto& a = evidence.assisted;
    const auto& u = evidence.unassisted;
    // Both sides need two hours, which also keeps the divisions below away from zero. With 150 and
    // 90 minutes the comparison is passed over and the benchmark verdict is tried.
    if (a.minutes >= comparableMinutes && u.minutes >= comparableMinutes)
        return std::pair{tr("Advanced Optimisation"),
                         tr("Over target %1 of the time with its corrections available, %2 without, in randomly "
                            "alternated periods.")
                             .arg(text(formatPercent(a.overMinutes / a.minutes)),
                                  text(formatPercent(u.overMinutes / u.minutes)))};
    const auto verdict = evidence.applicableVerdict();
    if (!verdict) return std::nullopt;
    return std::pair{tr("Thermal Benchmark"),
                     tr("On %1: %2").arg(text(formatAbbreviatedDate(verdict->date)), benchmarkTexts::summary(*verdict))};
}

void sortByTypicalPower(std::vector<WorkloadPredictor::Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.all.power > b.all.power; });
}

// Only the first colon splits, so "busy:a:b" gives "a:b"; a key without a colon gives an empty
// name.
QString ActivityLines::name(const WorkloadPredictor::Entry& entry) {
    const auto colon = entry.key.find(':');
    return colon == std::string::npos ? QString() : text(entry.key.substr(colon + 1));
}

QString ActivityLines::statusLine(const WorkloadPredictor::Entry& entry) {
    const int count = entry.all.count;
    QString readiness;
    // The count is tested first, so below three observations a high confidence doesn't matter.
    if (count < 3) readiness = tr("Needs more observations");
    else readiness = entry.all.confidence() >= 0.3 ? tr("Prepares cooling") : tr("Still learning its pattern");
    return QStringList{busy(entry) ? tr("Working hard") : tr("In front"),
                       count == 1 ? tr("Seen once") : tr("Seen %n times", "", count), readiness}
        .join(QStringLiteral(" \u00B7 "));
}

QString ActivityLines::powerText(const WorkloadPredictor::Entry& entry) {
    const double power = entry.all.power;
    // The check comes before lround, whose result is unspecified for values that are not finite or
    // don't fit a long. 12.6 becomes "13 W".
    if (!std::isfinite(power) || std::abs(power) > 1e6) return dash;
    return tr("%1 W").arg(std::lround(power));
}

QString ActivityLines::allActivitiesSubtitle(int known, int rare) {
    if (rare > 0) return tr("%1 seen, including %2 with too few observations to rely on.").arg(known).arg(rare);
    return tr("%1 seen, highest power first.").arg(known);
}

QStringList labelledValues(const QStringList& labels, const QStringList& values) {
    QStringList pairs;
    for (qsizetype i = 0; i < std::min(labels.size(), values.size()); ++i) pairs << labels[i] + ": " + values[i];
    return pairs;
}

std::vector<MetricTable::Metric> MetricTable::rows(const std::vector<HoldPerformance::Tally>& tallies,
                                                   TemperatureUnit unit) {
    const auto difference = [unit](double value) { return text(temperatureDifferenceText(unit, value)); };
    // A tally without minutes reads as zero percent instead of dividing by zero.
    const auto percentOf = [](double part, double minutes) { return text(formatPercent(minutes > 0 ? part / minutes : 0)); };
    std::vector<Metric> metrics;
    // Runs one formula over the tallies in order, so values[i] belongs to tallies[i]. The
    // translated title doubles as the id, which therefore differs between languages.
    const auto add = [&](const QString& title, auto value) {
        Metric metric{title, title, {}};
        for (const auto& t : tallies) metric.values << value(t);
        metrics.push_back(metric);
    };
    using T = HoldPerformance::Tally;
    add(tr("Time over target"), [&](const T& t) { return percentOf(t.overMinutes, t.minutes); });
    // Divides by the minutes over target, not all minutes: 30 degree-minutes within 10 such
    // minutes average 3 degrees.
    add(tr("Average overshoot"), [&](const T& t) { return t.overMinutes > 0 ? difference(t.overDegreeMinutes / t.overMinutes) : dash; });
    // Spreads the same overshoot over the whole time: 30 degree-minutes in 120 minutes make 15 per
    // hour.
    add(tr("Overshoot per hour"),
        [&](const T& t) { return t.minutes > 0 ? difference(t.overDegreeMinutes / t.minutes * 60) + "·min/h" : dash; });
    add(tr("Average fan activity"), [&](const T& t) { return percentOf(t.fanMinutes, t.minutes); });
    // Without fan travel the row shows a dash, not zero. Otherwise 6 changes in 120 minutes give 3
    // per hour.
    add(tr("Significant speed changes"), [&](const T& t) {
        if (!(t.fanTravel > 0)) return dash;
        return tr("%1 per hr").arg(text(formatDecimal(t.minutes > 0 ? t.fanChanges / t.minutes * 60 : 0, 1, true)));
    });
    // Travel is a fraction, scaled to percent here: 2.4 over 120 minutes is 0.02, so 2 percent per
    // minute.
    add(tr("Fan movement"), [&](const T& t) {
        if (!(t.fanTravel > 0)) return dash;
        const double share = t.minutes > 0 ? t.fanTravel / t.minutes : 0;
        return tr("%1 per min").arg(text(formatDecimal(share * 100, 1, true)) + "%");
    });
    add(tr("Time measured"), [&](const T& t) { return text(durationText(t.minutes)); });
    return metrics;
}

} // namespace aerlo
