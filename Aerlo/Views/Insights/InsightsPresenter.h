#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// What the learning insights page shows of the model. Every value is derived from the model when asked;
// `changed` fires whenever a field the capability states read may have moved.
class InsightsPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(QVariantList capabilities READ capabilities NOTIFY changed)

public:
    explicit InsightsPresenter(FanModel& model, QObject* parent = nullptr);

    // Adaptive Cooling, Anticipate Workloads, Advanced Optimisation: {symbol, tint, title, status, detail,
    // look}, the detail being the capability's description and its state's sentence.
    QVariantList capabilities() const;

    Q_SIGNAL void changed();

private:
    FanModel& model_;
};

} // namespace aerlo
