#pragma once

#include "QuickActionCall.h"
#include "ThermalTimeline.h"
#include "Widgets/QuickAction.h"

#include <QObject>
#include <QQmlPropertyMap>
#include <QTimer>
#include <QVariantMap>
#include <functional>

namespace aerlo {

// The thermal widget's state for its view: the timeline read from the app's file, the entry shown now and
// everything the view draws of it (`content`), and the presses of its buttons. It switches to the timeline's
// stale entry and reads the file again when the timeline says, and at once when told the file changed.
class ThermalWidgetPresenter final : public QObject {
    Q_OBJECT
    // "small", "medium" or "large".
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    // `content` for the view, one property per entry, each notified only when its own value changed: a snapshot
    // that moves the clock re-evaluates what shows the clock, not the whole widget.
    Q_PROPERTY(QObject* shown READ shown CONSTANT)
    // The family's buttons and the trend, apart: a snapshot that changes neither leaves their views alone.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantMap trend READ trend NOTIFY trendChanged)
    // Why the last press failed, shown for a while; empty otherwise.
    Q_PROPERTY(QString pressMessage READ pressMessage NOTIFY pressMessageChanged)
    Q_PROPERTY(bool pressing READ pressing NOTIFY pressingChanged)

public:
    struct Services {
        std::function<Date()> now = [] { return Date::now(); };
        std::function<WidgetSnapshot()> read = thermalTimeline::readWidgetSnapshot;
        // Carries a press to the app.
        std::function<void(WidgetAction, std::optional<double>, QuickActionCall::Done)> perform;
        // Brings the app forward.
        std::function<void()> openApp;
        // How long a failed press's message stays, ms.
        int messageDuration = 8000;
    };

    explicit ThermalWidgetPresenter(Services services, QObject* parent = nullptr);

    QString family() const;
    void setFamily(const QString& family);
    WidgetSize size() const { return size_; }
    QVariantMap content() const { return content_; }
    QObject* shown() { return &shown_; }
    QVariantList buttons() const { return buttons_; }
    QVariantMap trend() const { return trend_; }
    QString pressMessage() const { return pressMessage_; }
    bool pressing() const { return pressing_; }
    const ThermalEntry& entry() const { return entry_; }

    // Reads the file and starts a new timeline.
    Q_INVOKABLE void reload();
    // The same for a file the app has just replaced; a rewrite that shows the same leaves the view alone.
    void reloadRewritten();
    // Whether the app runs (holds its bus name). Without it the helper has handed the fans back, so the file is
    // shown as fans automatic whatever control it last named; a change reads the file again.
    void setAppRunning(bool running);
    // The button at `index` of the family's buttons; nothing while the controls are not ready or one press runs.
    Q_INVOKABLE void press(int index);
    Q_INVOKABLE void openApp();

    Q_SIGNAL void familyChanged();
    Q_SIGNAL void buttonsChanged();
    Q_SIGNAL void trendChanged();
    Q_SIGNAL void pressMessageChanged();
    Q_SIGNAL void pressingChanged();

private:
    void readTimeline();
    void show(const ThermalEntry& entry);
    void refreshContent();
    void setPressMessage(const QString& message);

    Services services_;
    WidgetSize size_ = WidgetSize::small;
    ThermalTimeline timeline_;
    ThermalEntry entry_;
    QVariantMap content_;
    QQmlPropertyMap shown_;
    QVariantList buttons_;
    QVariantMap trend_;
    QString pressMessage_;
    bool pressing_ = false;
    bool appRunning_ = true;
    QTimer staleTimer_;
    QTimer reloadTimer_;
    QTimer messageTimer_;
};

// What the view draws of `entry` in `family`: texts, flags, the fans, the buttons ("buttons") and the trend
// ("trend").
QVariantMap thermalWidgetContent(const ThermalEntry& entry, WidgetSize family);

} // namespace aerlo
