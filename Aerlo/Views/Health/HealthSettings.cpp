/*
 * Gathers what a fan health page shows into one snapshot and replaces it when the model moves.
 * Each connected model signal leads to a full new read, which is compared with the snapshot held;
 * an equal one is dropped, so QML hears of real differences alone. The getters return parts of
 * that snapshot and never reach into the model themselves. Checking and narrating act on the model
 * directly.
 */
#include "Views/Health/HealthSettings.h"

#include "Model/FanModel.h"
#include "Views/Health/HealthTexts.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <algorithm>

namespace aerlo {

namespace {

QVariantMap chartOf(const FanHealthReport& report, const QString& tint) {
    // A single point makes no line, so the chart stays an empty map until there are two.
    if (report.trend.size() < 2) return {};
    QVariantList points;
    for (const auto& point : report.trend)
        points.append(QVariantMap{{"date", point.date.unixSeconds() * 1000.0}, {"loudness", point.loudness}});
    const auto range = healthTexts::chartRange(report.trend, report.noiseFloor);
    const double step = healthTexts::tickStep(range);
    QVariantList ticks;
    // Starts at the lower bound and adds the step. A range of -6 to 6 has step 2 and gives seven
    // ticks; the small margin keeps rounding from dropping the one at the upper bound.
    for (double tick = range.lower; tick <= range.upper + 1e-9; tick += step)
        ticks.append(QVariantMap{{"value", tick}, {"label", healthTexts::tickLabel(tick)}});
    return {{"points", points}, {"noiseFloor", report.noiseFloor}, {"lower", range.lower}, {"upper", range.upper},
            {"ticks", ticks}, {"tint", tint}};
}

} // namespace

HealthSettings::HealthSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    for (auto signal : {&FanModel::fanHealthChanged, &FanModel::fanHealthSummaryChanged, &FanModel::fansChanged,
                        &FanModel::calibrationRecordsChanged, &FanModel::helperStatusChanged})
        connect(&model_, signal, this, &HealthSettings::update);
    // Filled directly instead of through `update`, so the first snapshot is ready without a signal
    // during construction.
    page_ = read();
}

HealthSettings::Page HealthSettings::read() const {
    const FanHealthReport& report = model_.fanHealth();
    Page page;
    const auto look = healthTexts::statusLook(report.status);
    page.status = {{"symbol", look.symbol},
                   {"tint", look.tint},
                   {"title", look.title},
                   {"subtitle", healthTexts::statusSubtitle(report, model_.fanHealthSummary())},
                   {"change", report.loudnessChange ? healthTexts::loudnessChange(*report.loudnessChange) : QString()}};
    if (report.newWhineRPM) page.whine = healthTexts::whineSpeed(*report.newWhineRPM);
    page.chart = chartOf(report, look.tint);
    for (const Fan& fan : model_.fans()) {
        // Matched by fan id, not by position, since the report may lack a fan. Such a fan still
        // gets a row, built from an empty entry. Ids count from zero, so id 0 is titled "Fan 1".
        const auto entry = std::find_if(report.fanTopSpeeds.begin(), report.fanTopSpeeds.end(),
                                        [&](const FanTopSpeed& speed) { return speed.fan == fan.id; });
        const auto row = healthTexts::topSpeedRow(entry == report.fanTopSpeeds.end() ? std::nullopt
                                                                                     : std::optional(*entry));
        page.topSpeeds.append(QVariantMap{{"title", QCoreApplication::translate("Health", "Fan %1").arg(fan.id + 1)},
                                          {"tint", row.tint},
                                          {"subtitle", row.subtitle},
                                          {"value", row.value}});
    }
    const auto& records = model_.calibrationRecords();
    page.canCheck = model_.helperStatus() == FanModel::HelperStatus::ready;
    // The last stored record's date is offered as a fallback for a report without a last check.
    page.checkAdvice = healthTexts::checkAdvice(
        page.canCheck, report.lastCheck,
        records.empty() ? std::nullopt : std::optional(records.back().calibration.date), Date::now());
    page.recordCount = healthTexts::recordCount(records.size());
    return page;
}

void HealthSettings::update() {
    Page next = read();
    if (next == page_) return;
    // Stored before the signal, because its receivers read the getters at once and must find the
    // new page.
    page_ = std::move(next);
    Q_EMIT changed();
}

void HealthSettings::narrate() { model_.narrateFanHealth(); }

void HealthSettings::checkNow() {
    // A run under way keeps its progress and its own purpose, and the sheet opens for that
    // purpose. Otherwise the calibrator is cleared and the purpose set first, since the last line
    // reads it.
    if (model_.calibrator().phase().kind != CalibrationPhase::running) {
        model_.calibrator().reset();
        model_.calibrationPurpose = CalibrationRecord::Purpose::healthCheck;
    }
    model_.setCalibrationSheet(model_.calibrationPurpose);
}

} // namespace aerlo
