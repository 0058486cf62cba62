/*
 * Lists the toolkit's screens, up to the number asked for, marking as built-in those whose
 * connector name is not an external one.
 */
#include "App/ScreenDisplays.h"

#include <QGuiApplication>
#include <QScreen>

namespace aerlo {

std::optional<std::vector<ActiveDisplay>> ScreenDisplays::activeDisplays(std::size_t maximum) const {
    const auto screens = QGuiApplication::screens();
    // No screens counts as no answer rather than an empty list.
    if (screens.isEmpty()) return std::nullopt;
    std::vector<ActiveDisplay> displays;
    for (const QScreen* screen : screens) {
        if (displays.size() == maximum) break;
        displays.push_back({.isBuiltIn = !isExternalConnector(screen->name().toStdString())});
    }
    return displays;
}

} // namespace aerlo
