#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Temperature Mode page's view of the model: the status row, the two pickers, the learning switches, the
// cooling preference's name and the footer. Every value is read from the model when asked and `changed` fires
// whenever anything the page shows may have changed, so the page follows the model's refresh. Writes go through
// the model's setters, which store the setting and send what it changes.
class TemperatureModeSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(bool showsStatus READ showsStatus NOTIFY changed)
    Q_PROPERTY(bool holding READ holding NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString statusSubtitle READ statusSubtitle NOTIFY changed)
    Q_PROPERTY(QString reading READ reading NOTIFY changed)
    Q_PROPERTY(QStringList sourceOptions READ sourceOptions NOTIFY changed)
    Q_PROPERTY(int source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QStringList responsivenessOptions READ responsivenessOptions CONSTANT)
    Q_PROPERTY(int responsiveness READ responsiveness WRITE setResponsiveness NOTIFY changed)
    Q_PROPERTY(bool usesLearnedCooling READ usesLearnedCooling WRITE setUsesLearnedCooling NOTIFY changed)
    Q_PROPERTY(bool anticipatesWorkloads READ anticipatesWorkloads WRITE setAnticipatesWorkloads NOTIFY changed)
    Q_PROPERTY(QString preferenceName READ preferenceName NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)

public:
    explicit TemperatureModeSettings(FanModel& model, QObject* parent = nullptr);

    // Only while Temperature mode is the chosen mode.
    bool showsStatus() const;
    bool holding() const;
    QString statusTitle() const;
    QString statusSubtitle() const;
    // The selected source's reading in the user's unit; empty without one.
    QString reading() const;
    // Every source in the picker's order, with its reading or "Unavailable".
    QStringList sourceOptions() const;
    // Indices into `sourceOptions` and `responsivenessOptions`; an index outside them changes nothing.
    int source() const;
    void setSource(int index);
    QStringList responsivenessOptions() const;
    int responsiveness() const;
    void setResponsiveness(int index);
    bool usesLearnedCooling() const;
    void setUsesLearnedCooling(bool on);
    bool anticipatesWorkloads() const;
    void setAnticipatesWorkloads(bool on);
    QString preferenceName() const;
    QString footer() const;

    Q_SIGNAL void changed();

private:
    FanModel& model_;
};

} // namespace aerlo
