/*
 * Turns the structs of PlusDiagnosticsPage into the variant maps and lists that QML reads. Each
 * getter takes fresh values from FanModel, lets the page functions apply the rules and converts
 * the result, so nothing is cached here. All properties share one notify signal, which means that
 * a single model change makes QML read every bound property again. The model is held by reference
 * and must outlive the presenter.
 */
#include "Views/Insights/PlusDiagnosticsPresenter.h"

#include "Model/FanModel.h"
#include "Views/Insights/PlusDiagnosticsPage.h"

namespace aerlo {

namespace {

using Page = PlusDiagnosticsPage;

QVariantMap requirementMap(const Page::Requirement& r) {
    // progress is left out rather than set to 0, because 0 is a real value that draws an empty
    // bar.
    QVariantMap map{{"title", r.title}, {"value", r.value}, {"done", r.done}, {"optional", r.optional}};
    if (r.progress) map.insert("progress", *r.progress);
    return map;
}

QVariantList rowList(const std::vector<Page::Row>& rows) {
    QVariantList list;
    for (const auto& [label, value] : rows) list.append(QVariantMap{{"label", label}, {"value", value}});
    return list;
}

} // namespace

PlusDiagnosticsPresenter::PlusDiagnosticsPresenter(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    // A getter that starts to read another model field needs that field's signal in this list, or
    // its bindings keep the old value. The braced list compiles only while the signals share one
    // type, so a signal with other parameters needs a connect of its own.
    for (auto signal : {&FanModel::thermalManifestChanged, &FanModel::temperatureSourceChanged,
                        &FanModel::plusEvidenceChanged, &FanModel::benchmarkChanged, &FanModel::traceCountChanged,
                        &FanModel::anticipatesWorkloadsChanged, &FanModel::usesLearnedCoolingChanged,
                        &FanModel::isTrainingWorkloadModelChanged, &FanModel::workloadSampleCountChanged,
                        &FanModel::surgeNoteCountChanged, &FanModel::surgeNoteDaysChanged, &FanModel::lastPlanChanged,
                        &FanModel::surgeModelReportChanged, &FanModel::surgeLiveChanged, &FanModel::patternReportChanged,
                        &FanModel::patternLiveChanged, &FanModel::patternFailuresChanged,
                        &FanModel::patternLifecycleChanged, &FanModel::fansChanged})
        connect(&model_, signal, this, &PlusDiagnosticsPresenter::changed);
}

bool PlusDiagnosticsPresenter::training() const { return model_.isTrainingWorkloadModel(); }

bool PlusDiagnosticsPresenter::canCheckNow() const {
    return Page::canCheckNow(model_.workloadSampleCount(), model_.surgeNoteCount(), model_.surgeNoteDays(),
                             model_.traceCount());
}

QVariantList PlusDiagnosticsPresenter::requirements() const {
    QVariantList list;
    for (const auto& row : Page::requirements(Page::inputs(model_))) list.append(requirementMap(row));
    return list;
}

QVariantMap PlusDiagnosticsPresenter::benchmarkCheck() const {
    return requirementMap(Page::benchmarkCheck(model_.plusEvidence(), model_.benchmark() != nullptr));
}

QString PlusDiagnosticsPresenter::requirementsFooter() const {
    return Page::requirementsFooter(Page::inputs(model_)).value_or(QString());
}

QVariantList PlusDiagnosticsPresenter::channels() const {
    QVariantList list;
    // Without a manifest there are no channels to show, and the pointer-like access below would be
    // invalid.
    if (!model_.thermalManifest()) return list;
    for (const auto& channel : model_.thermalManifest()->channels) {
        QVariantList lines;
        // The lines follow the source's look-aheads and not the scores, so a look-ahead without a
        // score still gets its line. The values are passed on unchanged because horizonLine
        // matches them exactly.
        for (double horizon : Page::horizons(channel.source)) {
            const auto line = Page::horizonLine(channel, horizon);
            lines.append(QVariantMap{{"label", line.label}, {"value", line.value}, {"secondary", line.secondary}});
        }
        const auto weakest = Page::weakestPrediction(channel);
        const auto state = Page::channelState(channel);
        // holding marks the channel of the temperature source now in use; the others are listed as
        // well.
        list.append(QVariantMap{{"source", channel.source},
                                {"name", Page::sourceName(channel.source)},
                                {"holding", channel.source == int(model_.temperatureSource())},
                                {"weakest", weakest.text},
                                {"weakestTint", weakest.tint},
                                {"state", state.text},
                                {"stateTint", state.tint},
                                {"lines", lines},
                                {"summary", Page::channelSummary(channel)}});
    }
    return list;
}

QVariantList PlusDiagnosticsPresenter::controlRows() const {
    return rowList(Page::controlRows({.advancedOptimisation = FeatureState::advancedOptimisation(model_).status,
                                      .evidence = model_.plusEvidence(),
                                      .lastPlan = model_.lastPlan()}));
}

QVariantList PlusDiagnosticsPresenter::surgeRows() const {
    const auto& report = model_.surgeModelReport();
    // The report is dereferenced only when there is one.
    return report ? rowList(Page::surgeRows(*report, model_.surgeLive())) : QVariantList{};
}

QVariantList PlusDiagnosticsPresenter::patternRows() const {
    // Unlike the surge rows, these are not empty without a report: the status row remains.
    return rowList(Page::patternRows(FeatureState::usagePatterns(model_).status, model_.patternReport(),
                                     model_.patternLive(), model_.patternFailures()));
}

void PlusDiagnosticsPresenter::checkNow() {
    // The condition is tested again because QML can invoke this whatever state its button shows.
    if (canCheckNow()) model_.considerTraining(true);
}

} // namespace aerlo
