#include "WidgetHost.h"

#include "Platform/Desktop/X11Windows.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace aerlo {

WidgetHost::WidgetHost(QQmlEngine& engine, UserDefaults& settings, QObject* parent)
    : QObject(parent), engine_(engine), settings_(settings) {
    // The menu's "Quit Widget" (Qt.quit()) ends the process, once the menu has finished with its click.
    connect(&engine_, &QQmlEngine::quit, this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

WidgetHost::~WidgetHost() {
    for (auto& [name, window] : windows_) delete window;
}

QQuickWindow* WidgetHost::addWindow(const QString& name, const QUrl& component, const QVariantMap& properties,
                                    std::optional<QPoint> fallbackPlace, Showing showing) {
    QQmlComponent loader(&engine_, component);
    // Made in two steps, so the window is out of the taskbar before a `visible` of its own first shows it: a
    // state asked for once the window manager has read the window comes too late for some taskbars.
    QObject* made = loader.beginCreate(engine_.rootContext());
    auto* window = qobject_cast<QQuickWindow*>(made);
    if (window) {
        loader.setInitialProperties(window, properties);
        keepOutOfTaskbar(*window); // part of the desktop, not a program's window
    }
    if (made) loader.completeCreate();
    if (!window || loader.isError()) {
        qWarning("aerlo-widget: %s", qPrintable(loader.errorString()));
        delete made;
        return nullptr;
    }
    windows_[name] = window;
    if (fallbackPlace) {
        const auto key = name.toStdString();
        const auto x = settings_.integer(key + ".x");
        const auto y = settings_.integer(key + ".y");
        QPoint place = x && y ? QPoint(int(*x), int(*y)) : *fallbackPlace;
        // A place left on a screen that is gone is not kept.
        if (!QGuiApplication::screenAt(place + QPoint(window->width() / 2, window->height() / 2)))
            place = *fallbackPlace;
        window->setPosition(place);
        remember(name, window);
    }
    if (showing == Showing::always) window->show();
    return window;
}

QQuickWindow* WidgetHost::window(const QString& name) const {
    const auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : found->second;
}

void WidgetHost::remember(const QString& name, QQuickWindow* window) {
    // Stored once the window has come to rest, not at every step of a drag.
    auto* pause = new QTimer(window);
    pause->setSingleShot(true);
    pause->setInterval(500);
    connect(window, &QWindow::xChanged, pause, qOverload<>(&QTimer::start));
    connect(window, &QWindow::yChanged, pause, qOverload<>(&QTimer::start));
    connect(pause, &QTimer::timeout, this, [this, name, window] {
        const auto key = name.toStdString();
        settings_.set(key + ".x", window->x());
        settings_.set(key + ".y", window->y());
    });
}

} // namespace aerlo
