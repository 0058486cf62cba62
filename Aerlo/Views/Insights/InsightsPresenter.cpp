#include "Views/Insights/InsightsPresenter.h"

#include "Model/FanModel.h"
#include "Views/Insights/FeatureState.h"

#include <QVariantMap>

namespace aerlo {

namespace {

QVariantMap capability(const char* symbol, const char* tint, const QString& title, const QString& description,
                       const FeatureState& state) {
    const auto look = aerlo::look(state.status);
    return {{"symbol", symbol},
            {"tint", tint},
            {"title", title},
            {"status", aerlo::title(state.status)},
            {"detail", description + " " + state.detail},
            {"look", QVariantMap{{"colour", look.colour}, {"medium", look.medium}}}};
}

} // namespace

InsightsPresenter::InsightsPresenter(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    for (auto signal : {&FanModel::usesLearnedCoolingChanged, &FanModel::anticipatesWorkloadsChanged,
                        &FanModel::temperatureSourceChanged, &FanModel::thermalManifestChanged,
                        &FanModel::isEvaluatingThermalChanged, &FanModel::coolingModelsChanged,
                        &FanModel::surgeModelReportChanged, &FanModel::surgeNoteCountChanged,
                        &FanModel::surgeNoteDaysChanged, &FanModel::patternLifecycleChanged,
                        &FanModel::workloadsChanged, &FanModel::benchmarkChanged, &FanModel::traceCountChanged,
                        &FanModel::plusEvidenceChanged, &FanModel::fansChanged})
        connect(&model_, signal, this, &InsightsPresenter::changed);
}

QVariantList InsightsPresenter::capabilities() const {
    return {
        capability("brain", "purple", tr("Adaptive Cooling"), tr("Learns how your Mac heats and cools."),
                   FeatureState::adaptiveCooling(model_)),
        capability("sparkles", "anticipation", tr("Anticipate Workloads"),
                   tr("Learns which work is coming and how it develops."), FeatureState::anticipateWorkloads(model_)),
        capability("cpu", "indigo", tr("Advanced Optimisation"), tr("Plans small fan corrections ahead, using both."),
                   FeatureState::advancedOptimisation(model_)),
    };
}

} // namespace aerlo
