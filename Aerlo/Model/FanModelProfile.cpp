// The thermal profile in use: made for this Mac by the language model where one is available, the standard
// profile otherwise, kept with the power range the readings show, saved, handed to the reader and sent to the
// helper.
#include "Model/FanModel.h"

#include "Platform/LanguageModel.h"
#include "Sensing/ProfileGeneration.h"

namespace aerlo {

MachineDescription FanModel::machineDescription() const {
    const auto& hardware = HardwareInfo::current();
    MachineDescription machine;
    machine.model = hardware.model;
    machine.marketingName = MachineDescription::readMarketingName().value_or(hardware.model);
    machine.chip = hardware.chip;
    machine.fanCount = int(fans_.size());
    machine.hasPowerTelemetry = hasPowerTelemetry;
    if (sensors_) {
        machine.family = sensors_->family;
        for (const auto& [region, keys] : sensors_->regions) machine.sensorCounts[region] = int(keys.size());
    }
    machine.hasBattery = machine.sensorCounts[ThermalRegion::battery] > 0;
    return machine;
}

QCoro::Task<> FanModel::generateThermalProfile(bool force) {
    if (!sensors_ || isGeneratingThermalProfile_) co_return;
    const MachineDescription machine = machineDescription();
    const auto unavailable = profileUnavailability(*languageModel_);
    const ProfileStart start = startProfileGeneration(thermalProfile_, machine, unavailable, force);
    if (start.note) setThermalProfileNote(start.note);
    if (start.install) applyThermalProfile(*start.install);
    if (!start.generate) co_return;

    setIsGeneratingThermalProfile(true);
    // The model may take minutes: it works on a queue of its own, and its failure comes back as none.
    auto generation = pendingOn(profileQueue_, [model = languageModel_, machine, localization = localization_]()
                                                   -> std::optional<ThermalProfile> {
        try {
            return ThermalProfile::generate(machine, *model, localization);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    });
    const auto generated = co_await tasks_(std::move(generation));
    if (generated) {
        setThermalProfileNote(std::nullopt);
        applyThermalProfile(*generated);
    } else {
        setThermalProfileNote(ProfileNote::generationFailed);
        if (auto fallback = profileAfterFailedGeneration(thermalProfile_, machine)) applyThermalProfile(*fallback);
    }
    setIsGeneratingThermalProfile(false);
}

void FanModel::applyThermalProfile(const ThermalProfile& profile) {
    installThermalProfile(keepingObserved(profile, thermalProfile_));
}

void FanModel::updateProfilePower(const std::optional<OverallEstimate::PowerRange>& range) {
    if (!range || !thermalProfile_ || isGeneratingThermalProfile_) return;
    if (auto updated = profileWithPowerRange(*thermalProfile_, *range)) installThermalProfile(*updated);
}

void FanModel::installThermalProfile(const ThermalProfile& profile) {
    setThermalProfile(profile);
    ThermalProfile::save(defaults_, profile);
    reader_->setThermalProfile(profile);
    sendThermalProfile(profile);
}

} // namespace aerlo
