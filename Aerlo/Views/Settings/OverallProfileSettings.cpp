/*
 * Packs the overall temperature profile, its estimate and its regions into maps and lists that QML
 * can read. The wording and the bar sizes come from overallProfileTexts; this class fetches the
 * model's current values, passes them in and flattens the resulting structs under string keys. It
 * keeps no copy, so each changed signal makes the page build the rows again. A refresh closes the
 * loop: it starts a generation in the model, whose signals bring the new state back here.
 */
#include "Views/Settings/OverallProfileSettings.h"

#include "Model/FanModel.h"
#include "Views/Settings/OverallProfileTexts.h"

#include <QCoro/QCoroTask>

namespace aerlo {

namespace texts = overallProfileTexts;

OverallProfileSettings::OverallProfileSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    // The unit and the sensors belong in this list too: readings are formatted here in the chosen
    // unit, and the refresh control depends on whether sensors are present.
    for (auto signal : {&FanModel::thermalProfileChanged, &FanModel::overallEstimateChanged,
                        &FanModel::isGeneratingThermalProfileChanged, &FanModel::thermalProfileNoteChanged,
                        &FanModel::sensorsChanged, &FanModel::temperatureUnitChanged})
        connect(&model_, signal, this, &OverallProfileSettings::changed);
}

namespace {

// QML gets the control as a word, so a renamed word must be renamed in the page as well; the
// compiler won't notice.
QString controlName(texts::ProfileControl control) {
    switch (control) {
    case texts::ProfileControl::spinner: return QStringLiteral("spinner");
    case texts::ProfileControl::refresh: return QStringLiteral("refresh");
    case texts::ProfileControl::refreshDisabled: return QStringLiteral("refreshDisabled");
    }
    return {};
}

} // namespace

QVariantMap OverallProfileSettings::profileRow() const {
    // Read once and used for both the subtitle and the control, so the two agree within a row.
    const bool generating = model_.isGeneratingThermalProfile();
    const auto row = texts::profileRow(model_.thermalProfile(), generating, model_.thermalProfileNote());
    return {{"symbol", row.symbol},
            {"tint", row.tint},
            {"subtitle", row.subtitle},
            {"control", controlName(texts::profileControl(generating, model_.sensors().has_value()))}};
}

QVariantMap OverallProfileSettings::accuracyRow() const {
    const auto& estimate = model_.overallEstimate();
    // An empty map, rather than a row of blanks, tells the page there is no estimate to show.
    if (!estimate) return {};
    const auto row = texts::accuracyRow(estimate->confidence);
    return {{"symbol", row.symbol},
            {"tint", row.tint},
            {"title", row.title},
            {"subtitle", row.subtitle},
            {"value", QString::fromStdString(formatTemperature(estimate->celsius, model_.temperatureUnit()))}};
}

bool OverallProfileSettings::hasProfile() const { return model_.thermalProfile().has_value(); }

QString OverallProfileSettings::summary() const {
    const auto& profile = model_.thermalProfile();
    return profile ? texts::summary(*profile) : QString();
}

QVariantList OverallProfileSettings::regions() const {
    QVariantList rows;
    if (!model_.thermalProfile()) return rows;
    // The region key is the raw value, which stays the same in any language, while the title is
    // translated. A missing reading becomes an empty string.
    for (const auto& row :
         texts::regionRows(*model_.thermalProfile(), model_.overallEstimate(), model_.temperatureUnit()))
        rows.append(QVariantMap{{"region", QString::fromUtf8(json::rawValue(row.region))},
                                {"title", row.title},
                                {"reading", row.reading.value_or(QString())},
                                {"weight", row.weight},
                                {"fill", row.fill},
                                {"reason", row.reason}});
    return rows;
}

// The task's end needs no handling here, hence the empty callback; progress and result show
// through the model's signals. Passing this as context drops the callback if the object is gone by
// then.
void OverallProfileSettings::refresh() { QCoro::connect(model_.generateThermalProfile(true), this, [] {}); }

} // namespace aerlo
