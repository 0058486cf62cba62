#include "Views/Settings/TemperatureModeSettings.h"

#include "Model/FanModel.h"
#include "Views/Settings/TemperatureModeTexts.h"

namespace aerlo {

namespace texts = temperatureModeTexts;

TemperatureModeSettings::TemperatureModeSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    for (auto signal : {&FanModel::controlModeChanged, &FanModel::isHoldingTemperatureChanged,
                        &FanModel::targetTemperatureChanged, &FanModel::temperatureUnitChanged,
                        &FanModel::temperatureSourceChanged, &FanModel::responsivenessChanged,
                        &FanModel::temperaturesChanged, &FanModel::focusRuleChanged, &FanModel::plusPreferenceChanged,
                        &FanModel::usesLearnedCoolingChanged, &FanModel::anticipatesWorkloadsChanged,
                        &FanModel::holdStateChanged, &FanModel::workloadForecastChanged})
        connect(&model_, signal, this, &TemperatureModeSettings::changed);
    connect(&model_.focus(), &FocusMonitor::isFocusedChanged, this, &TemperatureModeSettings::changed);
}

bool TemperatureModeSettings::showsStatus() const { return model_.controlMode() == ControlMode::temperature; }
bool TemperatureModeSettings::holding() const { return model_.isHoldingTemperature(); }

namespace {

texts::Status statusOf(const FanModel& model) {
    return {
        .holding = model.isHoldingTemperature(),
        .target = model.targetTemperature(),
        .source = model.temperatureSource(),
        .reading = model.currentTemperature(),
        .anticipatedActivity = model.anticipatedActivity(),
        .holdStatusText = model.holdStatusText(),
        .responsiveness = model.responsiveness(),
        .focusResponsiveness = model.isFocusRuleActive() ? std::optional(model.focusRule().responsiveness)
                                                         : std::nullopt,
    };
}

} // namespace

QString TemperatureModeSettings::statusTitle() const {
    return texts::statusTitle(statusOf(model_), model_.temperatureUnit());
}
QString TemperatureModeSettings::statusSubtitle() const { return texts::statusSubtitle(statusOf(model_)); }

QString TemperatureModeSettings::reading() const {
    const auto current = model_.currentTemperature();
    return current ? QString::fromStdString(formatTemperature(*current, model_.temperatureUnit())) : QString();
}

QStringList TemperatureModeSettings::sourceOptions() const {
    QStringList options;
    const auto& temperatures = model_.temperatures();
    for (TemperatureSource source : allTemperatureSources) {
        const auto found = temperatures.find(source);
        options.append(texts::sourceOption(
            source, found == temperatures.end() ? std::nullopt : std::optional(found->second), model_.temperatureUnit()));
    }
    return options;
}

int TemperatureModeSettings::source() const { return static_cast<int>(model_.temperatureSource()); }
void TemperatureModeSettings::setSource(int index) {
    if (const auto source = temperatureSourceFromIndex(index)) model_.setTemperatureSource(*source);
}

QStringList TemperatureModeSettings::responsivenessOptions() const {
    QStringList names;
    for (Responsiveness value : allResponsiveness) names.append(texts::name(value));
    return names;
}
int TemperatureModeSettings::responsiveness() const { return static_cast<int>(model_.responsiveness()); }
void TemperatureModeSettings::setResponsiveness(int index) {
    if (index >= 0 && index < int(allResponsiveness.size())) model_.setResponsiveness(allResponsiveness[index]);
}

bool TemperatureModeSettings::usesLearnedCooling() const { return model_.usesLearnedCooling(); }
void TemperatureModeSettings::setUsesLearnedCooling(bool on) { model_.setUsesLearnedCooling(on); }
bool TemperatureModeSettings::anticipatesWorkloads() const { return model_.anticipatesWorkloads(); }
void TemperatureModeSettings::setAnticipatesWorkloads(bool on) { model_.setAnticipatesWorkloads(on); }

QString TemperatureModeSettings::preferenceName() const {
    switch (model_.plusPreference()) {
    case PlusPreference::quieter: return tr("Quieter");
    case PlusPreference::balanced: return tr("Balanced");
    case PlusPreference::precise: return tr("Precise");
    }
    return {};
}

QString TemperatureModeSettings::footer() const {
    return texts::footer(model_.temperatureSource(), model_.responsiveness(), model_.temperatureUnit());
}

} // namespace aerlo
