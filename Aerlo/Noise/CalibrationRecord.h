#pragma once

#include "Noise/NoiseCalibration.h"
#include "Platform/JsonCoding.h"
#include "Platform/Uuid.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

class UserDefaults;

// One finished microphone run kept whole: a calibration, an improvement run or a fan-health check. Records
// in the curve are combined into the active calibration; all of them are the history fan health compares.
// The newest 60 are stored under "calibrationRecords".
struct CalibrationRecord {
    enum class Purpose { calibration, improvement, healthCheck };

    Uuid id;
    Purpose purpose = Purpose::calibration;
    NoiseCalibration calibration;
    bool inCurve = false;

    static constexpr size_t storedLimit = 60;

    // The stored records. Each is read on its own, so one unreadable record costs only itself. With none
    // stored (or none readable) a stored active calibration becomes the one record, in the curve; nothing is
    // written back until the next save.
    static std::vector<CalibrationRecord> loadAll(UserDefaults& defaults);
    static std::vector<CalibrationRecord> loadAll();
    // The newest 60 by calibration date, oldest first: what is stored, and so all the app may count on.
    static std::vector<CalibrationRecord> newest(std::vector<CalibrationRecord> records);
    // Stores the newest 60 by calibration date, oldest first. Records that no longer read are copied aside
    // before they are replaced; when that copy or the encoding fails, the stored list is left as it was.
    static void saveAll(const std::vector<CalibrationRecord>& records, UserDefaults& defaults);
    static void saveAll(const std::vector<CalibrationRecord>& records);

    bool operator==(const CalibrationRecord&) const = default;

    friend void encode(json::Writer& w, const CalibrationRecord& r);
    friend void decode(const json::Reader& r, CalibrationRecord& record);
};

inline constexpr std::array<std::pair<CalibrationRecord::Purpose, std::string_view>, 3>
rawValues(CalibrationRecord::Purpose) {
    return {{{CalibrationRecord::Purpose::calibration, "calibration"},
             {CalibrationRecord::Purpose::improvement, "improvement"},
             {CalibrationRecord::Purpose::healthCheck, "healthCheck"}}};
}

} // namespace aerlo
