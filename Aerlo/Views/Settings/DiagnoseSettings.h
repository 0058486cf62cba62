#pragma once

#include "Sensing/HardwareInfo.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Diagnose page's sensors section over the model and this Mac's hardware description: the chip row, the
// detected sensors and their keys, and the export of the diagnostic report. Until the first pass has found the
// sensors, the section waits: no chip verdict, no key list, no export. `changed` fires when the sensors move.
class DiagnoseSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(QString chipName READ chipName CONSTANT)
    Q_PROPERTY(QString chipSubtitle READ chipSubtitle CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(bool hasSensors READ hasSensors NOTIFY changed)
    Q_PROPERTY(QString chipStatus READ chipStatus NOTIFY changed)
    Q_PROPERTY(bool isChipRecognised READ isChipRecognised NOTIFY changed)
    Q_PROPERTY(QString sensorsSubtitle READ sensorsSubtitle NOTIFY changed)
    Q_PROPERTY(QVariantList keyGroups READ keyGroups NOTIFY changed)

public:
    DiagnoseSettings(FanModel& model, HardwareInfo hardware, QObject* parent = nullptr);

    QString chipName() const { return QString::fromStdString(hardware_.chip); }
    QString chipSubtitle() const;
    QString footer() const;
    bool hasSensors() const;
    // Empty until the sensors are known.
    QString chipStatus() const;
    bool isChipRecognised() const;
    QString sensorsSubtitle() const;
    // [{title, keys}]; empty until the sensors are known.
    QVariantList keyGroups() const;

    // The diagnostic report, saved where the user chooses; failures become the model's error message.
    Q_INVOKABLE void exportReport();

    Q_SIGNAL void changed();

private:
    FanModel& model_;
    HardwareInfo hardware_;
};

} // namespace aerlo
