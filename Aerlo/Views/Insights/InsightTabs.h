#pragma once

#include "AdaptiveCooling/HoldPerformance.h"
#include "AdaptiveCooling/PlusEvidence.h"
#include "Formatting/Formatting.h"
#include "Workloads/WorkloadPredictor.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace aerlo {

// The Overview tab's Verified Performance row: the alternated periods when both reached two hours, else an
// applicable benchmark verdict; none without either.
std::optional<std::pair<QString, QString>> verifiedPerformance(const PlusEvidence& evidence);

// The learned activities of the Workloads tab, highest typical power first (stable).
void sortByTypicalPower(std::vector<WorkloadPredictor::Entry>& entries);
struct ActivityLines {
    // "Working hard · Seen 4 times · Prepares cooling".
    static QString statusLine(const WorkloadPredictor::Entry& entry);
    // "13 W"; secondary once seen more than twice.
    static QString powerText(const WorkloadPredictor::Entry& entry);
    // The text after the first ":" of the key.
    static QString name(const WorkloadPredictor::Entry& entry);
    // "N seen, including R with too few observations to rely on." or "N seen, highest power first."
    static QString allActivitiesSubtitle(int known, int rare);

    Q_DECLARE_TR_FUNCTIONS(aerlo::ActivityLines)
};

// Pairs the i-th label with the i-th value ("With: 4%") for as many pairs as the shorter list has.
QStringList labelledValues(const QStringList& labels, const QStringList& values);

// The Performance tab's table: seven metrics, one value per tally.
struct MetricTable {
    struct Metric {
        QString id;
        QString title;
        QStringList values;
    };
    static std::vector<Metric> rows(const std::vector<HoldPerformance::Tally>& tallies, TemperatureUnit unit);

    Q_DECLARE_TR_FUNCTIONS(aerlo::MetricTable)
};

} // namespace aerlo
