#pragma once

// What the widget's window tests share: the snapshots they show and the window made as the widget process makes it.
#include "ThermalTimeline.h"
#include "ThermalWidgetPresenter.h"
#include "Widgets/WidgetSnapshot.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <vector>

namespace aerlo::testing {

// Fresh data holding 71.6 °C at 70 °C, with each family's buttons.
inline WidgetSnapshot holdingSnapshot() {
    const Date now = Date::now();
    auto s = thermalTimeline::preview(now);
    s.temperature = 71.6;
    s.sourceID = 1;
    s.mode = "Hold";
    s.heldTarget = 70;
    s.target = 70;
    s.actions = {{"small", {{WidgetAction::automatic, {}, "Auto", "fan", false}, {WidgetAction::maximum, {}, "Max", "wind", false}}},
                 {"medium", {{WidgetAction::automatic, {}, "Auto", "fan", false}, {WidgetAction::maximum, {}, "Max", "wind", false},
                             {WidgetAction::hold, 70, "Hold 70°", "thermometer.medium", true}}},
                 {"large", {{WidgetAction::automatic, {}, "Auto", "fan", false}, {WidgetAction::maximum, {}, "Max", "wind", false},
                            {WidgetAction::hold, 70, "Hold 70°", "thermometer.medium", true},
                            {WidgetAction::speed, 0.6, "60%", "gauge.with.dots.needle.50percent", false},
                            {WidgetAction::noise, 3, "+3 dB", "waveform", false}}}};
    return s;
}

// Fresh data from a Mac whose helper is not ready: the fans run on their own, the buttons stay (disabled) and
// a note asks for the helper.
inline WidgetSnapshot withoutHelperSnapshot() {
    auto s = holdingSnapshot();
    s.canControl = false;
    s.mode = "Auto";
    s.heldTarget.reset();
    for (auto& [size, items] : *s.actions)
        for (auto& item : items) item.isSelected = item.action == WidgetAction::automatic;
    return s;
}

inline QQuickItem* widgetItemNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = widgetItemNamed(child, name)) return found;
    return nullptr;
}

// Whether the helper note is shown whole inside the window, below the buttons.
inline bool helperNoteFits(QQuickWindow& window) {
    auto* note = widgetItemNamed(window.contentItem(), QStringLiteral("helperNote"));
    auto* buttons = widgetItemNamed(window.contentItem(), QStringLiteral("buttons"));
    if (!note || !buttons || !note->isVisible() || !buttons->isVisible()) return false;
    const qreal top = note->mapToScene(QPointF(0, 0)).y();
    const qreal bottom = note->mapToScene(QPointF(0, note->height())).y();
    const qreal buttonsBottom = buttons->mapToScene(QPointF(0, buttons->height())).y();
    return note->height() > 0 && top >= buttonsBottom && bottom <= window.height();
}

struct NamedSnapshot {
    const char* name;
    WidgetSnapshot snapshot;
};
// The widget with data ("data") and without ("fallback").
inline std::vector<NamedSnapshot> dataAndFallback() { return {{"data", holdingSnapshot()}, {"fallback", WidgetSnapshot{}}}; }

// The thermal widget's window over `presenter`; none, with the reason printed, when it does not load.
inline std::unique_ptr<QQuickWindow> openThermalWidget(QQmlEngine& engine, ThermalWidgetPresenter& presenter) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Widget/ThermalWidgetWindow.qml")));
    if (!component.isReady()) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{QStringLiteral("presenter"), QVariant::fromValue(static_cast<QObject*>(&presenter))}})));
    if (!window) qWarning("%s", qPrintable(component.errorString()));
    return window;
}

} // namespace aerlo::testing
