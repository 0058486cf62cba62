/*
 * Reads the benchmark state from the model on demand and reshapes it into plain values, sentences
 * and row maps for QML, with nothing cached here. Several model signals feed one change signal, so
 * a binding is refreshed by calling its getter again, which looks at the model afresh. Progress
 * and the status line come from the current runner, the result's footer, criteria and bars from
 * the stored verdict; without their source they are zero or empty. Starting and stopping are
 * handed straight to the model, and the new state comes back through its signals.
 */
#include "Views/Benchmark/BenchmarkPresenter.h"

#include "AdaptiveCooling/BenchmarkSchedule.h"
#include "Formatting/Formatting.h"
#include "Model/FanModel.h"
#include "Model/BenchmarkTexts.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

namespace aerlo {

namespace {



// Anything but the exact word "comprehensive" counts as quick, so an empty or misspelt kind gets
// the shorter benchmark rather than an error.
BenchmarkVerdict::Kind kindNamed(const QString& kind) {
    return kind == QStringLiteral("comprehensive") ? BenchmarkVerdict::Kind::comprehensive
                                                   : BenchmarkVerdict::Kind::quick;
}

} // namespace

// The model is kept by reference and must outlive this object. Each model signal is connected
// straight to `changed`, with no slot between. The braced list needs its entries to share one
// member pointer type, so a signal with another signature has to be connected on its own.
BenchmarkPresenter::BenchmarkPresenter(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    for (auto signal : {&FanModel::benchmarkChanged, &FanModel::benchmarkStatusChanged,
                        &FanModel::plusEvidenceChanged, &FanModel::helperStatusChanged,
                        &FanModel::isHoldingTemperatureChanged, &FanModel::temperatureUnitChanged,
                        &FanModel::fansChanged, &FanModel::temperaturesChanged})
        connect(&model_, signal, this, &BenchmarkPresenter::changed);
}

bool BenchmarkPresenter::running() const { return model_.benchmark() != nullptr; }

double BenchmarkPresenter::progress() const {
    const auto& runner = model_.benchmark();
    if (!runner) return 0;
    // An empty schedule counts as one step, which keeps the division below defined. With 12 steps
    // and index 3 the result is 3 / 12 = 0.25.
    const auto steps = std::max<std::size_t>(runner->schedule().size(), 1);
    return double(runner->index()) / double(steps);
}

QString BenchmarkPresenter::statusLine() const {
    const auto& runner = model_.benchmark();
    if (!runner) return {};
    return benchmarkTexts::statusLine(runner->currentWorkload(), runner->currentSetup(), runner->phase());
}

QString BenchmarkPresenter::interruption() const {
    const auto& reason = model_.benchmarkStatus();
    if (!reason) return {};
    return tr("The benchmark ended before completing (%1). No results were saved.")
        .arg(benchmarkTexts::stopReasonText(*reason));
}

bool BenchmarkPresenter::canStart() const { return model_.canStartBenchmark(); }

int BenchmarkPresenter::sheetHeight() const { return !running() && !canStart() ? 500 : 470; }

bool BenchmarkPresenter::hasResult() const { return model_.benchmarkVerdict().has_value(); }

// Builds the footer from up to three parts, each closed by a space before the next: a note about
// looser checks, the outcome's summary, then kind, date and target.
QString BenchmarkPresenter::resultFooter() const {
    const auto& verdict = model_.benchmarkVerdict();
    if (!verdict) return {};
    QString footer;
    // One missing piece is enough for the note: a verdict not marked valid, or one stored without
    // an outcome or a context.
    if (!verdict->valid || !verdict->outcome || !verdict->context)
        footer = tr("Run with earlier, looser checks, so it isn't used to qualify corrections.") + QLatin1Char(' ');
    footer += benchmarkTexts::summary(*verdict) + QLatin1Char(' ');
    const QLocale locale;
    // The stored seconds become local time here, so the same verdict reads differently in another
    // time zone. The date's pattern is fixed and its month name follows the locale; the time
    // follows the locale's short format.
    const auto when = QDateTime::fromSecsSinceEpoch(qint64(verdict->date.unixSeconds()));
    const QString date = locale.toString(when.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(", ") +
                         locale.toString(when.time(), QLocale::ShortFormat);
    const QString kind = verdict->kind == BenchmarkVerdict::Kind::quick ? tr("Quick") : tr("Comprehensive");
    return footer + tr("%1 benchmark, %2, target %3.")
                        .arg(kind, date,
                             QString::fromStdString(formatTemperature(verdict->target, model_.temperatureUnit())));
}

QVariantList BenchmarkPresenter::criteria() const {
    const auto& verdict = model_.benchmarkVerdict();
    if (!verdict) return {};
    QVariantList rows;
    const auto add = [&rows](const QString& title, bool passes) {
        rows.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("passes"), passes}});
    };
    add(tr("Holds the target better than standard"), verdict->gateC);
    add(tr("Never clearly worse on any workload"), verdict->gateD);
    // Tests whether the gate was judged at all, not whether it passed: a gate stored as false
    // still gets its row, marked as not passing.
    if (verdict->gateE) add(tr("Quieter at the same temperature"), *verdict->gateE);
    add(tr("Never hotter than standard"), verdict->gateF);
    return rows;
}

QString BenchmarkPresenter::kindSubtitle(const QString& kind) const {
    const auto k = kindNamed(kind);
    const QString about = tr("About %1 min.").arg(estimatedMinutes(k));
    if (k == BenchmarkVerdict::Kind::quick)
        return tr("A short burst, sustained work and repeated bursts. Compares standard Temperature mode with "
                  "Reduvovuviv Uzez+.") +
               QLatin1Char(' ') + about;
    return tr("Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on "
              "their own.") +
           QLatin1Char(' ') + about;
}

void BenchmarkPresenter::start(const QString& kind) { model_.startBenchmark(kindNamed(kind)); }

void BenchmarkPresenter::stop() { model_.stopBenchmark(); }

} // namespace aerlo

namespace aerlo {

// The maps' keys are the names QML reads, so renaming one here breaks its delegates without a
// compile error. The setup code travels along with the display name and keeps a bar identifiable
// whatever the language.
QVariantList BenchmarkPresenter::setupBars() const {
    QVariantList list;
    const auto& verdict = model_.benchmarkVerdict();
    if (!verdict) return list;
    for (const auto& bar : benchmarkTexts::setupBars(*verdict, model_.temperatureUnit()))
        list.append(QVariantMap{{"setup", QString::fromStdString(bar.setup)},
                                {"name", bar.name},
                                {"share", bar.share},
                                {"value", bar.value},
                                {"highlighted", bar.highlighted}});
    return list;
}

} // namespace aerlo
