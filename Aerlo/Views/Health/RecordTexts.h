#pragma once

#include "Noise/CalibrationRecord.h"

#include <QString>
#include <vector>

namespace aerlo::recordTexts {

// A record's purpose as the list and its sheet show it.
struct PurposeLook {
    QString label;
    QString symbol;
    QString tint; // a Theme colour name
};
PurposeLook purposeLook(CalibrationRecord::Purpose purpose);

// A copy of the records, newest calibration first.
std::vector<CalibrationRecord> newestFirst(std::vector<CalibrationRecord> records);

// The list row: the date with its time, and "Health Check · 13 speeds · Mic · ±0.6 dB · In Curve".
QString rowTitle(const CalibrationRecord& record);
QString rowSubtitle(const CalibrationRecord& record);

// The sheet: its date line, its detail rows (label and value, rows without data left out) and the question
// before deleting.
struct Detail {
    QString label;
    QString value;
    bool operator==(const Detail&) const = default;
};
QString sheetDate(const CalibrationRecord& record);
std::vector<Detail> details(const CalibrationRecord& record);
QString deleteMessage(bool inCurve);

} // namespace aerlo::recordTexts
