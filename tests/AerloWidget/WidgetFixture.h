#pragma once

// What the widget's window tests share: the snapshots they show and the window made as the widget process makes it.
#include "ThermalTimeline.h"
#include "ThermalWidgetPresenter.h"
#include "Widgets/WidgetSnapshot.h"

#include <QQmlComponent>
#include <QQmlEngine>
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
