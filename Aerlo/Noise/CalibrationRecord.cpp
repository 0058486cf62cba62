/*
 * Reads and writes the list of microphone runs in the settings. Reading decodes element by element
 * and remembers whether anything failed; loading uses that to decide on the fallback to the active
 * calibration, and saving uses it to decide whether the old value must be set aside first. Saving
 * trims and encodes the list before it touches the settings.
 */
#include "Noise/CalibrationRecord.h"

#include "Platform/SettingsSetAside.h"
#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <cstdio>

namespace aerlo {

namespace {

const SettingsKey recordsKey{"calibrationRecords"};

struct StoredRecords {
    std::vector<CalibrationRecord> readable;
    bool hasUnreadable = false;
};

StoredRecords readStored(const UserDefaults& defaults) {
    StoredRecords result;
    const auto stored = defaults.value(recordsKey);
    if (!stored) return result;
    // A value that is not a list counts as unreadable too, so a save sets it aside before
    // replacing it.
    if (!stored->is_array()) {
        result.hasUnreadable = true;
        return result;
    }
    for (const auto& element : *stored) {
        if (auto record = json::tryDecode<CalibrationRecord>(element))
            result.readable.push_back(std::move(*record));
        else
            result.hasUnreadable = true;
    }
    return result;
}

} // namespace

void encode(json::Writer& w, const CalibrationRecord& r) {
    w("id", r.id.text());
    w("purpose", r.purpose);
    w("calibration", r.calibration);
    w("inCurve", r.inCurve);
}

void decode(const json::Reader& r, CalibrationRecord& record) {
    std::string id;
    r("id", id);
    const auto parsed = Uuid::parse(id);
    if (!parsed) throw json::DecodingError("id", "expected a UUID");
    record.id = *parsed;
    r("purpose", record.purpose);
    r("calibration", record.calibration);
    r("inCurve", record.inCurve);
}

std::vector<CalibrationRecord> CalibrationRecord::loadAll(UserDefaults& defaults) {
    auto stored = readStored(defaults);
    const bool nothingStored = !defaults.contains(recordsKey);
    // A list stored empty is returned empty and does not bring the active calibration back; the
    // fallback is for a missing key or a value in which nothing could be read.
    if (!stored.readable.empty() || (!nothingStored && !stored.hasUnreadable)) return std::move(stored.readable);
    // The record gets a new random id on each call, so the id is not stable until the list has
    // been saved.
    if (auto active = NoiseCalibration::load(defaults))
        return {CalibrationRecord{Uuid::random(), Purpose::calibration, std::move(*active), true}};
    return {};
}

std::vector<CalibrationRecord> CalibrationRecord::loadAll() { return loadAll(UserDefaults::standard()); }

std::vector<CalibrationRecord> CalibrationRecord::newest(std::vector<CalibrationRecord> records) {
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.calibration.date < b.calibration.date;
    });
    // The surplus sits at the front after sorting: of 63 records the 3 oldest go.
    if (records.size() > storedLimit) records.erase(records.begin(), records.end() - std::ptrdiff_t(storedLimit));
    return records;
}

void CalibrationRecord::saveAll(const std::vector<CalibrationRecord>& records, UserDefaults& defaults) {
    const auto kept = newest(records);

    json::Json encoded;
    try {
        encoded = json::toJson(kept);
    } catch (const json::EncodingError& error) {
        std::fprintf(stderr, "Calibration records not saved, keeping the stored ones: %s\n", error.what());
        return;
    }
    // The old value must be set aside before `set` overwrites it; if that fails, nothing is
    // written.
    if (readStored(defaults).hasUnreadable && !setAsideSettingsValue(defaults, recordsKey)) return;
    defaults.set(recordsKey, std::move(encoded));
}

void CalibrationRecord::saveAll(const std::vector<CalibrationRecord>& records) {
    saveAll(records, UserDefaults::standard());
}

} // namespace aerlo
