#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Overall Temperature section and the profile page's view of the model: which profile is in use, how
// accurate the estimate is, and one bar per weighted region. `changed` fires whenever the profile, the estimate,
// the sensors or the unit move. The one action is making a new profile.
class OverallProfileSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(QVariantMap profileRow READ profileRow NOTIFY changed)
    Q_PROPERTY(QVariantMap accuracyRow READ accuracyRow NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QVariantList regions READ regions NOTIFY changed)

public:
    explicit OverallProfileSettings(FanModel& model, QObject* parent = nullptr);

    // {symbol, tint, subtitle, control}; the control is "spinner", "refresh" or "refreshDisabled".
    QVariantMap profileRow() const;
    // {symbol, tint, title, subtitle, value} with the estimate in the user's unit as the value; empty without an
    // estimate.
    QVariantMap accuracyRow() const;
    bool hasProfile() const;
    QString summary() const;
    // [{region, title, reading, weight, fill, reason}]; `reading` is empty for a region without a sensor.
    QVariantList regions() const;

    // A new profile even when the stored one still fits this Mac.
    Q_INVOKABLE void refresh();

    Q_SIGNAL void changed();

private:
    FanModel& model_;
};

} // namespace aerlo
