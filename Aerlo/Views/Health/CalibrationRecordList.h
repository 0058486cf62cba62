#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Calibration Records page's view of the model's records: the list rows, newest first, and one record's
// sheet by its id. Deleting goes through the model, which rebuilds the noise curve and fan health.
class CalibrationRecordList final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Fan Health presenter over the app model")

    // One {id, symbol, tint, title, subtitle} per record, newest first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit CalibrationRecordList(FanModel& model, QObject* parent = nullptr);

    QVariantList rows() const;
    // {id, kind, date, calibration (a NoiseCalibration), details: [{label, value}], deleteMessage}; empty when
    // no record has that id.
    Q_INVOKABLE QVariantMap sheet(const QString& id) const;
    // Removes every record with that id.
    Q_INVOKABLE void remove(const QString& id);

    Q_SIGNAL void changed();

private:
    FanModel& model_;
};

} // namespace aerlo
