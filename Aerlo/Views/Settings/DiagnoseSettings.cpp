/*
 * Turns the model's sensors and a stored hardware description into values for QML, leaving the
 * wording to diagnoseTexts. Sensor values are not cached here: the getters read the model when
 * called, and its sensorsChanged is passed on as changed so that bindings read them again.
 */
#include "Views/Settings/DiagnoseSettings.h"

#include "Model/FanModel.h"
#include "Views/Settings/DiagnoseTexts.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace aerlo {

DiagnoseSettings::DiagnoseSettings(FanModel& model, HardwareInfo hardware, QObject* parent)
    : QObject(parent), model_(model), hardware_(std::move(hardware)) {
    connect(&model_, &FanModel::sensorsChanged, this, &DiagnoseSettings::changed);
}

QString DiagnoseSettings::chipSubtitle() const { return diagnoseTexts::chipSubtitle(hardware_); }
QString DiagnoseSettings::footer() const { return diagnoseTexts::footer(); }
bool DiagnoseSettings::hasSensors() const { return model_.sensors().has_value(); }

QString DiagnoseSettings::chipStatus() const {
    return model_.sensors() ? diagnoseTexts::chipStatus(model_.sensors()->family) : QString();
}
// False both before the sensors are known and for an unknown family; hasSensors() tells the two
// apart.
bool DiagnoseSettings::isChipRecognised() const {
    return model_.sensors() && model_.sensors()->family != ChipFamily::unknown;
}

QString DiagnoseSettings::sensorsSubtitle() const { return diagnoseTexts::sensorsSubtitle(model_.sensors()); }

QVariantList DiagnoseSettings::keyGroups() const {
    QVariantList groups;
    if (!model_.sensors()) return groups;
    for (const auto& group : diagnoseTexts::keyGroups(*model_.sensors()))
        groups.append(QVariantMap{{"title", group.title}, {"keys", group.keys}});
    return groups;
}

// The call does not wait for the export task, and the empty callback means nothing here follows
// its end.
void DiagnoseSettings::exportReport() { QCoro::connect(model_.exportDiagnosticReport(), this, [] {}); }

} // namespace aerlo
