#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// What the Advanced Diagnostics page shows of the model: the training row, the checklist with the Thermal
// Benchmark row, the thermal models per source and the technical details. Every value is worked out from the
// model when asked; `changed` fires whenever a field it reads may have moved.
class PlusDiagnosticsPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(bool training READ training NOTIFY changed)
    Q_PROPERTY(bool canCheckNow READ canCheckNow NOTIFY changed)
    Q_PROPERTY(QVariantList requirements READ requirements NOTIFY changed)
    Q_PROPERTY(QVariantMap benchmarkCheck READ benchmarkCheck NOTIFY changed)
    Q_PROPERTY(QString requirementsFooter READ requirementsFooter NOTIFY changed)
    Q_PROPERTY(QVariantList channels READ channels NOTIFY changed)
    Q_PROPERTY(QVariantList controlRows READ controlRows NOTIFY changed)
    Q_PROPERTY(QVariantList surgeRows READ surgeRows NOTIFY changed)
    Q_PROPERTY(QVariantList patternRows READ patternRows NOTIFY changed)

public:
    explicit PlusDiagnosticsPresenter(FanModel& model, QObject* parent = nullptr);

    bool training() const;
    bool canCheckNow() const;
    // {title, value, done, progress (absent: no bar), optional}, in display order.
    QVariantList requirements() const;
    QVariantMap benchmarkCheck() const;
    // Empty when there is none.
    QString requirementsFooter() const;
    // Per manifest channel: {source, name, holding, weakest, weakestTint, state, stateTint, lines, summary};
    // lines: {label, value, secondary} per look-ahead.
    QVariantList channels() const;
    // {label, value}; the surge rows are empty without a sustained-workload report.
    QVariantList controlRows() const;
    QVariantList surgeRows() const;
    QVariantList patternRows() const;

    // "Check Now": the learning cycle at once, without waiting for an idle Mac.
    Q_INVOKABLE void checkNow();

    Q_SIGNAL void changed();

private:
    FanModel& model_;
};

} // namespace aerlo
