/*
 * Makes the app's QML windows on demand, keeps one per identifier, and shows, raises or closes
 * them. open() reuses the stored window or falls back to make(), which builds it, applies the
 * current taskbar choice and starts watching when it becomes active. That watching feeds
 * lastActive_, which decides both what activate() brings forward and which window the updates
 * dialog is placed over.
 */
#include "App/WindowManager.h"

#include "Platform/Desktop/X11Windows.h"
#include "Views/Kit/KitLogic.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace aerlo {
namespace {

// The QML file behind each window identifier.
QString componentFile(const QString& id) {
    if (id == QLatin1String("main")) return QStringLiteral("MainWindow.qml");
    if (id == QLatin1String("onboarding")) return QStringLiteral("OnboardingWindow.qml");
    if (id == QLatin1String("settings")) return QStringLiteral("SettingsWindow.qml");
    if (id == QLatin1String("updates")) return QStringLiteral("UpdaterWindow.qml");
    // An unknown identifier gives an empty name, which make() turns into no window, so open() does
    // nothing with it.
    return {};
}

} // namespace

QQuickWindow* makeWindow(QQmlEngine& engine, const QString& file, const QVariantMap& properties) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/App/") + file));
    // A qrc address loads at once, so readiness is already settled here; no wait for the component
    // is needed.
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        qWarning("Aerlo: %s made no window: %s", qPrintable(file), qPrintable(component.errorString()));
        // The component may have made an object that is not a window; it is deleted here so that
        // it does not leak.
        delete object;
        return nullptr;
    }
    // Keeps the QML garbage collector from deleting a window that C++ code holds and deletes
    // itself.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    return window;
}

WindowManager::WindowManager(QQmlEngine& engine, QVariantMap properties, QObject* parent)
    : QObject(parent), engine_(engine), properties_(std::move(properties)) {}

WindowManager::~WindowManager() {
    for (const auto& window : std::as_const(windows_)) delete window.data();
}

void WindowManager::open(const QString& id) {
    auto* window = this->window(id);
    if (!window) window = make(id);
    if (!window) return;
    // Placed only while hidden, so opening it again leaves a visible dialog where the user moved
    // it.
    if (id == QLatin1String("updates") && !window->isVisible()) placeOverWindowInFront(*window);
    window->show();
    window->raise();
    window->requestActivate();
    emit opened(id);
}

void WindowManager::close(const QString& id) {
    if (auto* window = this->window(id)) window->close();
}

void WindowManager::activate() {
    // Prefers the window used last if it is still visible, else takes the first visible one found;
    // with none visible, nothing happens.
    QQuickWindow* target = lastActive_ && lastActive_->isVisible() ? lastActive_.data() : nullptr;
    for (auto it = windows_.cbegin(); !target && it != windows_.cend(); ++it)
        if (it.value() && it.value()->isVisible()) target = it.value();
    if (!target) return;
    target->raise();
    target->requestActivate();
}

void WindowManager::setShowsInTaskbar(bool shows) {
    if (shows == showsInTaskbar_) return;
    // Stored as well as applied, because make() reads it for windows created later.
    showsInTaskbar_ = shows;
    for (const auto& window : std::as_const(windows_))
        if (window) showInTaskbar(*window, shows);
}

void WindowManager::placeOverWindowInFront(QQuickWindow& dialog) {
    // The dialog may itself be the window last active, and it must not become its own parent.
    QQuickWindow* front = lastActive_ && lastActive_->isVisible() && lastActive_ != &dialog ? lastActive_.data()
                                                                                           : nullptr;
    // A null front is passed on too, which clears the parent left from an earlier opening.
    dialog.setTransientParent(front);
    if (!front) return;
    // Not yet framed, the dialog takes the frame of the window it belongs to.
    if (const QScreen* screen = front->screen())
        dialog.setPosition(KitLogic::dialogPlace(dialog.size(), front->frameMargins(), front->frameGeometry(),
                                                 screen->availableGeometry()));
}

QQuickWindow* WindowManager::window(const QString& id) const { return windows_.value(id).data(); }

bool WindowManager::isShown(const QString& id) const {
    const auto* window = this->window(id);
    return window && window->isVisible();
}

QQuickWindow* WindowManager::make(const QString& id) {
    const QString file = componentFile(id);
    if (file.isEmpty()) return nullptr;
    auto* window = makeWindow(engine_, file, properties_);
    if (!window) return nullptr;
    showInTaskbar(*window, showsInTaskbar_);
    connect(window, &QQuickWindow::activeChanged, this, [this, window] {
        // Losing activity changes nothing, so lastActive_ still names the window last used while
        // another program is in front.
        if (window->isActive()) lastActive_ = window;
    });
    windows_.insert(id, window);
    return window;
}

} // namespace aerlo
