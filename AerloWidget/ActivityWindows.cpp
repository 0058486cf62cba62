#include "ActivityWindows.h"

#include "ActivityPlacement.h"
#include "Platform/Paths.h"

#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace aerlo {

ActivityWindows::ActivityWindows(QDBusConnection bus, QWindow& card, QWindow& island, QWindow& thermal,
                                 QObject* parent)
    : QObject(parent), bus_(std::move(bus)), card_(&card), island_(&island), thermal_(&thermal),
      watcher_(QString::fromUtf8(bundleIdentifier), bus_, QDBusServiceWatcher::WatchForOwnerChange) {
    keepOutOfTaskbar(card);
    keepOutOfTaskbar(island);
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &ActivityWindows::followApp);
    connect(&appWindows_, &X11ProcessWindows::framesChanged, this, &ActivityWindows::arrange);
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::heightChanged})
        connect(&thermal, changed, this, &ActivityWindows::arrange);
    connect(&thermal, &QWindow::visibleChanged, this, &ActivityWindows::arrange);
    // The card's height follows its content. The island is judged when the others move.
    connect(&card, &QWindow::heightChanged, this, &ActivityWindows::arrange);
    followApp();
    arrange();
}

void ActivityWindows::followApp() {
    const auto* interface = bus_.interface();
    const auto pid = interface ? interface->servicePid(QString::fromUtf8(bundleIdentifier)) : QDBusReply<uint>();
    appWindows_.follow(pid.isValid() ? std::int64_t(pid.value()) : 0);
}

QPoint ActivityWindows::preferredCardPlace() const {
    const QRect screen = card_->screen()->availableGeometry();
    return {screen.right() + 1 - card_->width() - 24, screen.top() + 48};
}

void ActivityWindows::arrange() {
    if (!card_ || !island_) return;
    std::vector<QRect> keepClear = appWindows_.frames();
    const std::size_t appWindows = keepClear.size();
    if (thermal_ && thermal_->isVisible()) keepClear.push_back(thermal_->frameGeometry());

    // The closed island, also while it is open under the pointer: a window it covers only while open never has
    // it step aside, and the card keeps clear of where it closes to.
    const QRect island = island_->property("closedGeometry").toRectF().toAlignedRect();
    const bool islandStepsAside = std::any_of(keepClear.begin(), keepClear.begin() + std::ptrdiff_t(appWindows),
                                              [&](const QRect& frame) { return frame.intersects(island); });
    island_->setProperty("stepsAside", islandStepsAside);
    // The card stays off the island too, which a tall column pushed up by a window below would otherwise cover.
    if (island_->isVisible() && !islandStepsAside) keepClear.push_back(island);

    const QRect screen = card_->screen()->availableGeometry();
    const auto place = activityPlacement::clearPlace(card_->size(), preferredCardPlace(), screen, keepClear);
    if (place) card_->setPosition(*place);
    card_->setProperty("stepsAside", !place.has_value());
}

} // namespace aerlo
