#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <map>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace aerlo {

class UserDefaults;

// The widget process's windows: each a QML window of its own (the thermal widget, the live activities' card
// and island), part of the desktop and so out of the taskbar from its first showing. A window the user places is
// shown where it was last left, its place remembered under "<name>.x" and "<name>.y"; one that places itself (the
// island at the top centre) is left to do so. Their QML's Qt.quit() ends the process.
class WidgetHost final : public QObject {
    Q_OBJECT

public:
    // Shown at once, or only while the window's own `visible` says it has something to show.
    enum class Showing { always, byContent };

    WidgetHost(QQmlEngine& engine, UserDefaults& settings, QObject* parent = nullptr);
    ~WidgetHost() override;

    // Creates the window of `component` (a Window item) with `properties`, puts it where it was left (or at
    // `fallbackPlace`; without one the window places itself) and shows it. None when the component does not load.
    QQuickWindow* addWindow(const QString& name, const QUrl& component, const QVariantMap& properties,
                            std::optional<QPoint> fallbackPlace, Showing showing = Showing::always);
    QQuickWindow* window(const QString& name) const;

private:
    void remember(const QString& name, QQuickWindow* window);

    QQmlEngine& engine_;
    UserDefaults& settings_;
    std::map<QString, QQuickWindow*> windows_;
};

} // namespace aerlo
