/*
 * Keeps a tray icon, its tooltip and a drop-down panel in step with the fan model. Fan changes
 * rewrite the tooltip; the setting and the timer that looks for a tray both lead to
 * updatePresence, which compares the new state with the last one and announces only differences.
 * The constructor just wires things up, so the icon stays out of the tray until start() is called.
 * The panel is made on first use and kept for later clicks.
 */
#include "App/MenuBarExtra.h"

#include "Model/FanModel.h"
#include "App/WindowManager.h"
#include "Platform/Desktop/X11Windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace aerlo {

MenuBarExtra::MenuBarExtra(FanModel& model, QQmlEngine& engine, QVariantMap properties, Actions actions,
                           QObject* parent)
    : QObject(parent), model_(model), engine_(engine), properties_(std::move(properties)),
      actions_(std::move(actions)) {
    icon_.setIcon(QIcon(QStringLiteral(":/qt/qml/Aerlo/App/icons/tray-fan.svg")));
    menu_.addAction(tr("Open Aerlo"), this, [this] { actions_.openMain(); });
    menu_.addAction(tr("Settings…"), this, [this] { actions_.openSettings(); });
    menu_.addSeparator();
    menu_.addAction(tr("Quit Aerlo"), this, [this] { actions_.quit(); });
    icon_.setContextMenu(&menu_);

    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the panel; other reasons, such as a request for the context
        // menu, are ignored here.
        if (reason == QSystemTrayIcon::Trigger) togglePanel();
    });
    connect(&model_, &FanModel::fansChanged, this, &MenuBarExtra::updateLabel);
    // The signal reports only later changes, so the first tooltip is set by hand.
    updateLabel();
    trayLook_.setTimerType(Qt::VeryCoarseTimer);
    trayLook_.setInterval(trayLookMilliseconds);
    connect(&trayLook_, &QTimer::timeout, this, &MenuBarExtra::updatePresence);
}

bool MenuBarExtra::isAvailable() const {
    return actions_.trayAvailable ? actions_.trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

QString MenuBarExtra::note() const {
    if (isAvailable()) return {};
    return tr("This desktop has no system tray, so Aerlo's menu-bar icon can't be shown. Aerlo opens its window "
              "at launch instead.");
}

void MenuBarExtra::start() {
    // The unique connection keeps a second start() from making updatePresence run twice for each
    // change of the setting.
    connect(&model_, &FanModel::showsMenuBarIconChanged, this, &MenuBarExtra::updatePresence, Qt::UniqueConnection);
    updatePresence();
}

// makeWindow leaves the window in C++ ownership, so the engine won't free it. If it is already
// gone the pointer reads null, and deleting null does nothing.
MenuBarExtra::~MenuBarExtra() { delete panel_.data(); }

QString MenuBarExtra::label() const { return QString::fromStdString(model_.menuBarSpeedText()); }

QQuickWindow* MenuBarExtra::panel() {
    // A failed attempt leaves the pointer null, so the next call tries again.
    if (panel_) return panel_;
    panel_ = makeWindow(engine_, QStringLiteral("MenuBarPanel.qml"), properties_);
    if (panel_) keepOutOfTaskbar(*panel_); // a drop-down of the tray icon, not a window of its own
    return panel_;
}

void MenuBarExtra::togglePanel() {
    auto* window = panel();
    if (!window) return;
    if (window->isVisible()) {
        window->hide();
        return;
    }
    placePanel(*window);
    window->show();
    window->raise();
    window->requestActivate();
}

void MenuBarExtra::updatePresence() {
    const bool available = isAvailable();
    // Until there is a tray it is looked for; once the icon is in one, the toolkit docks it again in a tray
    // that goes and comes back.
    if (available) trayLook_.stop();
    else if (!trayLook_.isActive()) trayLook_.start();
    const bool present = model_.showsMenuBarIcon() && available;
    // Both flags start false, so a first look that finds no tray ends here without a signal. A
    // tray found while the setting is off changes only the first flag: the signal still goes out,
    // because note() has changed, but the icon is left alone.
    if (available == available_ && present == present_) return;
    available_ = available;
    if (present != present_) icon_.setVisible(present);
    present_ = present;
    if (!present && panel_) panel_->hide();
    Q_EMIT presenceChanged();
    // An icon that is present implies a tray, so arriving here with it present means it was absent
    // before: the callback runs once per appearance, not on every update.
    if (present && actions_.shown) actions_.shown();
}

void MenuBarExtra::updateLabel() { icon_.setToolTip(toolTipFor(label())); }

QString MenuBarExtra::toolTipFor(const QString& label) {
    bool isNumber = false;
    const qlonglong rpm = label.toLongLong(&isNumber);
    return isNumber ? tr("%1 RPM").arg(rpm) : QStringLiteral("Aerlo");
}

void MenuBarExtra::placePanel(QQuickWindow& window) const {
    // Beside the icon when the tray tells where it is, else where the pointer is (it just clicked the icon).
    const QRect iconArea = icon_.geometry();
    const QPoint anchor = iconArea.isValid() ? iconArea.center() : QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window.setScreen(screen);
    // The panel keeps itself at the anchor as its content's size changes.
    window.setProperty("trayAnchor", QPointF(anchor));
    // The property and this method are looked up by name at run time, so renaming either in the
    // QML file would not fail the build.
    QMetaObject::invokeMethod(&window, "fit");
}

} // namespace aerlo
