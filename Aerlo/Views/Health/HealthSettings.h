#pragma once

#include "Views/Health/CalibrationRecordList.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Fan Health page's view of the model: the status row, a new whine, the loudness chart, the fans' top
// speeds and the check row. Everything is worked out again when the model moves, and `changed` fires only when
// something the page shows is different (the fans' readings move every refresh; their list rarely does).
class HealthSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    // {symbol, tint, title, subtitle, change}; change is "" without a loudness change.
    Q_PROPERTY(QVariantMap status READ status NOTIFY changed)
    // "" without a new whine.
    Q_PROPERTY(QString whine READ whine NOTIFY changed)
    // Empty below two checks, else {points: [{date (ms since 1970), loudness}], noiseFloor, lower, upper,
    // ticks: [{value, label}] from lower to upper, tint}.
    Q_PROPERTY(QVariantMap chart READ chart NOTIFY changed)
    // One {title, tint, subtitle, value} per fan, in the model's order.
    Q_PROPERTY(QVariantList topSpeeds READ topSpeeds NOTIFY changed)
    Q_PROPERTY(QString checkAdvice READ checkAdvice NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(QString recordCount READ recordCount NOTIFY changed)
    Q_PROPERTY(aerlo::CalibrationRecordList* records READ records CONSTANT)

public:
    explicit HealthSettings(FanModel& model, QObject* parent = nullptr);

    QVariantMap status() const { return page_.status; }
    QString whine() const { return page_.whine; }
    QVariantMap chart() const { return page_.chart; }
    QVariantList topSpeeds() const { return page_.topSpeeds; }
    QString checkAdvice() const { return page_.checkAdvice; }
    bool canCheck() const { return page_.canCheck; }
    QString recordCount() const { return page_.recordCount; }
    CalibrationRecordList* records() { return &records_; }

    // Asks the model to narrate the current report (it does so once per report).
    Q_INVOKABLE void narrate();
    // Shows the calibration sheet for a health check; a run under way is shown again, not restarted.
    Q_INVOKABLE void checkNow();

    Q_SIGNAL void changed();

private:
    struct Page {
        QVariantMap status;
        QString whine;
        QVariantMap chart;
        QVariantList topSpeeds;
        QString checkAdvice;
        bool canCheck = false;
        QString recordCount;
        bool operator==(const Page&) const = default;
    };
    Page read() const;
    void update();

    FanModel& model_;
    CalibrationRecordList records_{model_};
    Page page_;
};

} // namespace aerlo
