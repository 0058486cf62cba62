/*
 * Turns calibration records into the translated strings, symbols and tints that a list of records,
 * a record's sheet and its delete question show. Nothing here keeps state: the result follows from
 * the record passed in and the language in use. The list's subtitle and the sheet's rows read the
 * same optional measurements, and both leave out what a record lacks.
 */
#include "Views/Health/RecordTexts.h"

#include "Formatting/Formatting.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace aerlo::recordTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::recordTexts", text); }
// A count's plural form ("%n records"); English has no catalogue, so its singular is a message of its own.
QString tr(const char* text, const char* comment, int n) {
    // The count does two jobs: it selects the plural form and replaces %n, so 13 gives "13 speeds"
    // even where no catalogue is loaded.
    return QCoreApplication::translate("aerlo::recordTexts", text, comment, n);
}
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
QString oneDigit(double value) { return text(formatDecimal(value, 1, false)); }

} // namespace

PurposeLook purposeLook(CalibrationRecord::Purpose purpose) {
    switch (purpose) {
    case CalibrationRecord::Purpose::calibration: return {tr("Calibration"), "waveform", "pink"};
    case CalibrationRecord::Purpose::improvement: return {tr("Improvement"), "plus.circle.fill", "teal"};
    case CalibrationRecord::Purpose::healthCheck: return {tr("Health Check"), "stethoscope", "purple"};
    }
    // Reached only by a value that names no enumerator. Leaving out a default label lets the
    // compiler warn when a purpose is added without a look.
    return {tr("Calibration"), "waveform", "pink"};
}

std::vector<CalibrationRecord> newestFirst(std::vector<CalibrationRecord> records) {
    // The parameter is already the caller's copy, so sorting it in place leaves the original order
    // alone. Records with equal dates keep the order they came in.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.calibration.date > b.calibration.date;
    });
    return records;
}

QString rowTitle(const CalibrationRecord& record) { return text(formatAbbreviatedDateTime(record.calibration.date)); }

QString rowSubtitle(const CalibrationRecord& record) {
    const NoiseCalibration& calibration = record.calibration;
    const int speeds = int(calibration.points.size());
    QStringList parts{purposeLook(record.purpose).label, speeds == 1 ? tr("1 speed") : tr("%n speeds", "", speeds),
                      text(calibration.microphone)};
    // Optional parts are appended only when present, so a missing accuracy leaves no doubled
    // separator.
    if (calibration.accuracy) parts.append(tr("±%1 dB").arg(oneDigit(*calibration.accuracy)));
    if (record.inCurve) parts.append(tr("In Curve"));
    return parts.join(QStringLiteral(" · "));
}

QString sheetDate(const CalibrationRecord& record) { return text(formatLongDateTime(record.calibration.date)); }

std::vector<Detail> details(const CalibrationRecord& record) {
    const NoiseCalibration& calibration = record.calibration;
    std::vector<Detail> rows{{tr("Microphone"), text(calibration.microphone)},
                             {tr("Speeds Measured"), QString::number(calibration.points.size())}};
    if (calibration.accuracy) rows.push_back({tr("Accuracy"), tr("±%1 dB").arg(oneDigit(*calibration.accuracy))});
    rows.push_back({tr("Loudest"), tr("+%1 dB above the quietest speed")
                                       .arg(text(formatDecimal(calibration.range(), 0, false)))});
    // The test is for a value being there, not for its size, so a measured drift of 0 still gets
    // its row.
    if (calibration.roomDrift)
        rows.push_back({tr("Room"), tr("Changed by %1 dB during the check").arg(oneDigit(*calibration.roomDrift))});
    rows.push_back({tr("Noise Mode"),
                    record.inCurve ? tr("Part of the curve in use") : tr("Not part of the curve in use")});
    return rows;
}

QString deleteMessage(bool inCurve) {
    // Both wordings are whole messages, so a change to the sentence they share has to be made in
    // each.
    return inCurve ? tr("It's part of Noise mode's curve, which is rebuilt from the records left. Fan health won't "
                        "compare against it any more.")
                   : tr("Fan health won't compare against it any more.");
}

} // namespace aerlo::recordTexts
