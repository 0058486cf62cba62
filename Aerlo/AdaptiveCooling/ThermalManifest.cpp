/*
 * Reads and writes the thermal manifest as JSON and applies its decisions to the cooling models.
 * One key list drives both encoding and decoding of a channel, and decoding then discards a plant
 * that could not be stepped. Saving and loading go through the stored-file helpers; a failed save
 * is silent. For the helper, each standard model is matched to a channel by source and kept,
 * replaced or left out.
 */
#include "AdaptiveCooling/ThermalManifest.h"

#include "AdaptiveCooling/ThermalTraces.h"
#include "Platform/AtomicFile.h"
#include "Platform/StoredFile.h"

#include <fmt/format.h>

namespace aerlo {
namespace {

// With a writer the calls store the members, with a reader they fill them, so both directions
// share the same names. The keys are the file format: renaming one cuts off values already saved
// under it.
template <class Coder, class C> void fields(Coder& c, C& ch) {
    c("source", ch.source);
    c("state", ch.state);
    c("champion", ch.champion);
    c("plant", ch.plant);
    c("scores", ch.scores);
    c("legacyScores", ch.legacyScores);
    c("candidates", ch.candidates);
    c("legacyDemoted", ch.legacyDemoted);
    c("rollback", ch.rollback);
    c("champion0", ch.champion0);
    c("champion1", ch.champion1);
    c("champion0Date", ch.champion0Date);
    c("snapshot", ch.snapshot);
    c("snapshotDate", ch.snapshotDate);
    c("sessions", ch.sessions);
    c("hours", ch.hours);
    c("events", ch.events);
}

} // namespace

void encode(json::Writer& writer, const ThermalManifest::Channel& channel) {
    fields(writer, channel);
}

void decode(const json::Reader& reader, ThermalManifest::Channel& channel) {
    fields(reader, channel);
    // A plant too short to be stepped is treated as no plant; the rest of the channel still counts.
    if (channel.plant && !channel.plant->isWellFormed()) channel.plant.reset();
}

// The lists are function statics, so the returned reference stays valid after the call.
const std::vector<double>& ThermalManifest::horizons(TemperatureSource source) {
    static const std::vector<double> slow{5, 15}, fast{2, 5}, mixed{2, 5, 15};
    switch (source) {
    case TemperatureSource::cpu:
    case TemperatureSource::gpu: return fast;
    case TemperatureSource::ssd:
    case TemperatureSource::memory: return mixed;
    case TemperatureSource::overall:
    case TemperatureSource::battery: break;
    }
    return slow;
}

// Hands back a copy, so changing the result does not change the manifest.
std::optional<ThermalManifest::Channel> ThermalManifest::channel(TemperatureSource source) const {
    for (const auto& c : channels)
        if (c.source == int(source)) return c;
    return std::nullopt;
}

std::filesystem::path ThermalManifest::fileURL() { return ThermalTraces::fileURL().parent_path() / "manifest.json"; }

void ThermalManifest::save(const ThermalManifest& manifest, const std::filesystem::path& file) {
    std::string text;
    // Encoding finishes before the file is touched, so a failure here leaves the stored manifest
    // as it was.
    try {
        text = json::encode(manifest);
    } catch (const json::EncodingError&) {
        return;
    }
    try {
        saveStoredFile(file, text);
    } catch (const std::exception&) {
    }
}

std::optional<ThermalManifest> ThermalManifest::load(const std::filesystem::path& file) {
    // A few KiB in use; anything far larger is not ours.
    constexpr std::size_t maxFileBytes = 4 << 20;
    return readStoredRecord<ThermalManifest>(file, maxFileBytes);
}

std::vector<CoolingModel> ThermalManifest::helperCoolingModels(const std::vector<CoolingModel>& models,
                                                               const std::optional<ThermalManifest>& manifest) {
    if (!manifest) return models;
    std::vector<CoolingModel> result;
    for (const auto& model : models) {
        // A source without a channel keeps its model. The rollback is looked at before the
        // demotion, so a channel with both set still supplies its rollback model; a demotion alone
        // drops the model, and the result is then shorter than the input.
        const auto channel = std::find_if(manifest->channels.begin(), manifest->channels.end(),
                                          [&](const Channel& c) { return c.source == model.source; });
        if (channel == manifest->channels.end()) result.push_back(model);
        else if (channel->rollback) result.push_back(*channel->rollback);
        else if (!channel->legacyDemoted) result.push_back(model);
    }
    return result;
}

std::string ThermalManifest::checkLine(const Channel& channel) {
    std::string skills;
    // Skills are fractions: 0.85 and 0.86 give "85%/86%", and no scores leave the text after
    // "skill" blank.
    for (const auto& score : channel.scores)
        skills += (skills.empty() ? "" : "/") + fmt::format("{:.0f}%", score.skill * 100);
    std::string text = fmt::format("Thermal check {}: {}, champion {}, skill {}", sourceWord(channel.source),
                                   json::rawValue(channel.state),
                                   channel.champion ? json::rawValue(*channel.champion) : "none", skills);
    if (channel.legacyDemoted) text += ", standard model set aside";
    if (channel.rollback) text += ", rolled back";
    return text;
}

} // namespace aerlo
