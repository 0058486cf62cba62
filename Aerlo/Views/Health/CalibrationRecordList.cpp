/*
 * Presents the model's calibration records to QML as list rows and as one record's detail sheet,
 * keeping no copy of them. A row carries its record's id as text, and the sheet and deletion parse
 * that text back to find the record. The model's change signal is passed on, so the rows are read
 * again after a deletion has gone through it.
 */
#include "Views/Health/CalibrationRecordList.h"

#include "Model/FanModel.h"
#include "Views/Health/RecordTexts.h"
#include "Views/Kit/ViewValues.h"

namespace aerlo {

CalibrationRecordList::CalibrationRecordList(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    connect(&model_, &FanModel::calibrationRecordsChanged, this, &CalibrationRecordList::changed);
}

QVariantList CalibrationRecordList::rows() const {
    QVariantList rows;
    for (const auto& record : recordTexts::newestFirst(model_.calibrationRecords())) {
        const auto look = recordTexts::purposeLook(record.purpose);
        rows.append(QVariantMap{{"id", QString::fromStdString(record.id.text())},
                                {"symbol", look.symbol},
                                {"tint", look.tint},
                                {"title", recordTexts::rowTitle(record)},
                                {"subtitle", recordTexts::rowSubtitle(record)}});
    }
    return rows;
}

QVariantMap CalibrationRecordList::sheet(const QString& id) const {
    const auto uuid = Uuid::parse(id.toStdString());
    const auto& records = model_.calibrationRecords();
    // A text that is no valid id leaves `uuid` empty, so the test fails for each record and the
    // sheet comes back empty, just as for a record deleted meanwhile.
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&](const CalibrationRecord& r) { return uuid && r.id == *uuid; });
    if (record == records.end()) return {};
    QVariantList details;
    for (const auto& detail : recordTexts::details(*record))
        details.append(QVariantMap{{"label", detail.label}, {"value", detail.value}});
    return {{"id", id},
            {"kind", recordTexts::purposeLook(record->purpose).label},
            {"date", recordTexts::sheetDate(*record)},
            {"calibration", QVariant::fromValue(record->calibration)},
            {"details", details},
            {"deleteMessage", recordTexts::deleteMessage(record->inCurve)}};
}

void CalibrationRecordList::remove(const QString& id) {
    // An id that cannot be parsed is ignored, and the model is not called.
    if (const auto uuid = Uuid::parse(id.toStdString())) model_.deleteCalibrationRecord(*uuid);
}

} // namespace aerlo
