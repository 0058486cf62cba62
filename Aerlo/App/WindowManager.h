#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QQuickWindow;

namespace aerlo {

// A window of the app's QML module ("MainWindow.qml"), made with `properties`; null (and a warning) when the
// file does not make one. The caller owns it.
QQuickWindow* makeWindow(QQmlEngine& engine, const QString& file, const QVariantMap& properties);

// The app's windows by identifier ("main", "onboarding", "settings"). Each is one window made on first
// opening; opening it again brings that same window forward, and closing only hides it.
class WindowManager final : public QObject {
    Q_OBJECT

public:
    // Every window is made with `properties` as its initial properties.
    WindowManager(QQmlEngine& engine, QVariantMap properties, QObject* parent = nullptr);
    ~WindowManager() override;

    // Shows the window, making it when needed, and brings it forward.
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void close(const QString& id);
    // Brings the app to the front: the window the user used last, when one is shown.
    Q_INVOKABLE void activate();

    // Whether the windows have an entry in the taskbar (and the pager). Applies at once to the windows made so
    // far, shown or not, and to those made later.
    void setShowsInTaskbar(bool shows);
    bool showsInTaskbar() const { return showsInTaskbar_; }

    // The window, if it has been made.
    QQuickWindow* window(const QString& id) const;
    bool isShown(const QString& id) const;

    Q_SIGNAL void opened(const QString& id);

private:
    QQuickWindow* make(const QString& id);
    // A dialog window (the updater's) opens centred over the window the user used last, inside the work area, and
    // stays above it.
    void placeOverWindowInFront(QQuickWindow& dialog);

    QQmlEngine& engine_;
    QVariantMap properties_;
    QHash<QString, QPointer<QQuickWindow>> windows_;
    QPointer<QQuickWindow> lastActive_;
    bool showsInTaskbar_ = true;
};

} // namespace aerlo
