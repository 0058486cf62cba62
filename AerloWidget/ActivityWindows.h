#pragma once

#include "Platform/Desktop/X11Windows.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

namespace aerlo {

// Keeps the live activities' card and island out of the way of the app's own windows (and of the thermal
// widget): the card goes to the clear place nearest the top right corner, off the island too, and steps aside
// while none fits; the island steps aside while one of the app's windows stands where it shows closed. The app's
// windows are those of the process that owns the app's name on the bus, followed as they come, move and go. The
// card and island stay above other programs' windows, out of the taskbar.
class ActivityWindows final : public QObject {
    Q_OBJECT

public:
    // `card` and `island` are the activity windows (with a "stepsAside" property, the island with its
    // "closedGeometry" too), `thermal` the widget's own.
    ActivityWindows(QDBusConnection bus, QWindow& card, QWindow& island, QWindow& thermal, QObject* parent = nullptr);

    // Where the card stands when nothing is in its way.
    QPoint preferredCardPlace() const;

private:
    void followApp();
    void arrange();

    QDBusConnection bus_;
    QPointer<QWindow> card_;
    QPointer<QWindow> island_;
    QPointer<QWindow> thermal_;
    QDBusServiceWatcher watcher_;
    X11ProcessWindows appWindows_;
};

} // namespace aerlo
