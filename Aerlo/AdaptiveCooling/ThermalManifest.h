#pragma once

#include "AdaptiveCooling/PlantFitter.h"
#include "AdaptiveCooling/PlantScore.h"
#include "AdaptiveCooling/ThermalPlant.h"
#include "Sensing/ThermalSample.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Sensing/CoolingModel.h"
#include "Sensing/TemperatureSource.h"

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace aerlo {

// Per temperature source, how far learning thermal plants has come: the champion plant and its scores, how
// the standard learned cooling model did, and a short history of standard models that proved themselves,
// which decides the model the helper is given. Stored as "Thermal/manifest.json".
struct ThermalManifest {
    enum class State { collecting, active, observeOnly, notImproving };

    struct Channel {
        int source = 0;
        State state = State::collecting;
        std::optional<ThermalPlant::Kind> champion;
        std::optional<ThermalPlant> plant;
        std::vector<PlantScore> scores;
        std::vector<PlantScore> legacyScores;
        std::map<std::string, double> candidates; // validation error by kind, −1 when none could be computed
        bool legacyDemoted = false;
        std::optional<CoolingModel> rollback;
        std::optional<CoolingModel> champion0;
        std::optional<CoolingModel> champion1;
        std::optional<Date> champion0Date;
        std::optional<CoolingModel> snapshot;
        std::optional<Date> snapshotDate;
        int sessions = 0;
        double hours = 0;
        std::optional<std::vector<GateB::EventCount>> events;

        bool operator==(const Channel&) const = default;
    };

    Date evaluated;
    std::vector<Channel> channels;

    bool operator==(const ThermalManifest&) const = default;

    // The look-ahead horizons of a source, minutes.
    static const std::vector<double>& horizons(TemperatureSource source);

    // The first channel of the source.
    std::optional<Channel> channel(TemperatureSource source) const;

    // The control log's line for an evaluated channel: "Thermal check cpu: active, champion twoState, skill
    // 85%/86%", with ", standard model set aside" and ", rolled back" when they apply.
    static std::string checkLine(const Channel& channel);

    // "<Application Support>/Thermal/manifest.json".
    static std::filesystem::path fileURL();
    // Writes the manifest atomically; nothing is written when it cannot be encoded. Reports nothing.
    static void save(const ThermalManifest& manifest, const std::filesystem::path& file = fileURL());
    // None when the file is missing or does not decode.
    static std::optional<ThermalManifest> load(const std::filesystem::path& file = fileURL());

    // A new manifest from the trace samples, the standard models now, the previous manifest and the date.
    static ThermalManifest evaluate(std::span<const ThermalSample> samples, const std::vector<CoolingModel>& models,
                                    const std::optional<ThermalManifest>& previous, Date now);
    // The series that started strictly after `date`; none without a date.
    static std::vector<ThermalPlantFitter::Series> sessionsAfter(std::span<const ThermalPlantFitter::Series> series,
                                                                 std::optional<Date> date);

    // The standard models with each channel's decision applied: a rolled-back model in place of the current
    // one, a set-aside model left out, the rest unchanged. Without a manifest, the models as they are.
    static std::vector<CoolingModel> helperCoolingModels(const std::vector<CoolingModel>& models,
                                                         const std::optional<ThermalManifest>& manifest);

    friend void encode(json::Writer& writer, const Channel& channel);
    friend void decode(const json::Reader& reader, Channel& channel);
};

constexpr std::array<std::pair<ThermalManifest::State, const char*>, 4> rawValues(ThermalManifest::State) {
    return {{{ThermalManifest::State::collecting, "collecting"},
             {ThermalManifest::State::active, "active"},
             {ThermalManifest::State::observeOnly, "observeOnly"},
             {ThermalManifest::State::notImproving, "notImproving"}}};
}

template <class Coder> void describe(Coder& c, ThermalManifest& m) {
    c("evaluated", m.evaluated);
    c("channels", m.channels);
}

} // namespace aerlo
