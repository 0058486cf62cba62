#pragma once

#include "Views/Settings/WidgetSettingsTexts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Widget tab's view of the model: each size's button slots as the preview draws them, the editor of one
// slot, and the edits, which go straight into the model's slots (saved, and published to the widget at once).
// Sizes travel as "small", "medium" and "large", choices as the action's raw value or "none". `revision` moves
// whenever the slots, the widget's target, the source, the unit or the noise calibration change.
class WidgetSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY temperatureTextChanged)
    Q_PROPERTY(QVariantList sizes READ sizes CONSTANT)
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)

public:
    explicit WidgetSettings(FanModel& model, QObject* parent = nullptr);

    int revision() const { return revision_; }
    // The current temperature in the user's unit, "54°" without a reading.
    QString temperatureText() const;
    // [{size, title}] in the picker's order.
    QVariantList sizes() const;
    // [{choice, title, symbol}] in the editor's order, "none" last.
    QVariantList choices() const;

    // Exactly the size's number of slots: [{isEmpty, title, symbol, accessibleName}].
    Q_INVOKABLE QVariantList slotsOf(const QString& size) const;
    // One slot's editor: {title, choice, editor ("", "temperature", "speed", "noise", "noiseUncalibrated"),
    // valueText, value, from, to, step, options [{text, value}], optionIndex}.
    Q_INVOKABLE QVariantMap panel(const QString& size, int index) const;

    // A new action with its starting value, or "none" to empty the slot; the action it holds already changes nothing.
    Q_INVOKABLE void choose(const QString& size, int index, const QString& choice);
    // The Hold slot's stepper to `shown` in the user's unit, or the Speed slot's to `shown` percent.
    Q_INVOKABLE void step(const QString& size, int index, int shown);
    // The Noise slot's menu entry.
    Q_INVOKABLE void pickNoise(const QString& size, int index, double decibels);

    Q_SIGNAL void changed();
    Q_SIGNAL void temperatureTextChanged();

private:
    widgetSettingsTexts::Context context() const;
    std::optional<QuickAction> slotAt(WidgetSize size, int index) const;
    // Stores `value` in the slot, keeping its id and action; an empty slot stays empty.
    void setValue(WidgetSize size, int index, double value);

    FanModel& model_;
    int revision_ = 0;
    QString temperatureText_;
};

} // namespace aerlo
