/*
 * Compares, adapts, stores and reads the widget's snapshot, and keeps its temperature trend short.
 * write and read share one JSON file in the app-group folder but treat trouble differently: write
 * throws, while read falls back to a default snapshot. recordWidgetSample works on a list the
 * caller owns.
 */
#include "Widgets/WidgetSnapshot.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"

#include <cerrno>
#include <cmath>
#include <system_error>

namespace aerlo {

namespace {
// Far beyond what the app writes (21 samples, a few fans, 11 buttons): a bigger file is not ours.
constexpr std::size_t maxFileSize = 256 * 1024;
} // namespace

// Blanks the readings in copies of both snapshots, so that any remaining difference counts at
// once; fan speeds are then compared apart, against a threshold.
bool WidgetSnapshot::differsInWhatItShows(const WidgetSnapshot& next) const {
    const auto withoutReadings = [](WidgetSnapshot snapshot) {
        snapshot.date = {};
        if (snapshot.temperature) snapshot.temperature = 0; // a first reading is news, a new one is not
        for (auto& fan : snapshot.fans) fan.rpm = 0;
        snapshot.samples.clear();
        return snapshot;
    };
    if (withoutReadings(*this) != withoutReadings(next)) return true;
    // Indexing both lists by one counter relies on the comparison above having returned already
    // for lists of different length.
    for (std::size_t i = 0; i < next.fans.size(); ++i)
        if (std::abs(next.fans[i].rpm - fans[i].rpm) >= newsworthyRpm) return true;
    return false;
}

WidgetSnapshot WidgetSnapshot::handedBack() const {
    WidgetSnapshot snapshot = *this;
    snapshot.mode = "Auto";
    snapshot.heldTarget.reset();
    // Selection moves to the automatic buttons in each size's list, matching the mode set above;
    // this works on the copy, and the original keeps its choice.
    if (snapshot.actions)
        for (auto& [size, items] : *snapshot.actions)
            for (auto& item : items) item.isSelected = item.action == WidgetAction::automatic;
    return snapshot;
}

std::optional<std::filesystem::path> WidgetSnapshot::fileURL() {
    const auto folder = Paths::appGroupContainer();
    if (folder.empty()) return std::nullopt;
    return folder / fileName;
}

void WidgetSnapshot::write() const {
    const auto file = fileURL();
    if (!file) throw std::system_error(ENOENT, std::generic_category(), "no app-group folder");
    writeFileAtomically(*file, json::encode(*this));
}

WidgetSnapshot WidgetSnapshot::read(const std::filesystem::path& file) {
    try {
        // The size limit applies before decoding; a file that is absent, too big or malformed ends
        // in the same default snapshot.
        return json::decode<WidgetSnapshot>(readRegularFile(file, maxFileSize));
    } catch (const std::exception&) {
        return {};
    }
}

void recordWidgetSample(std::vector<WidgetSnapshot::Sample>& samples, Date now, std::optional<double> celsius) {
    // A clock set back: samples dated after now would hold the trend still until the clock caught up.
    if (!samples.empty() && now < samples.back().date) samples.clear();
    // A missing or non-finite reading adds nothing, but the trimming below still runs, so old
    // samples expire even without new ones. After a clear the list is empty, and a valid reading
    // is taken without waiting for the spacing.
    if (celsius && std::isfinite(*celsius) &&
        (samples.empty() || now.secondsSince(samples.back().date) >= WidgetSnapshot::sampleSpacing))
        samples.push_back({now, *celsius});
    std::erase_if(samples, [&](const auto& sample) { return now.secondsSince(sample.date) > WidgetSnapshot::trendWindow; });
    // The newest are at the back, so the surplus goes from the front: two over the limit drops the
    // two oldest.
    if (samples.size() > WidgetSnapshot::maxSamples)
        samples.erase(samples.begin(), samples.end() - WidgetSnapshot::maxSamples);
}

} // namespace aerlo
