#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVariantMap>
#include <functional>

class QQmlEngine;
class QQuickWindow;

namespace aerlo {

class FanModel;

// The menu-bar extra as a system-tray icon: present while the model's "show menu-bar icon" setting is on,
// carrying the highest fan speed as its label (the tooltip: trays show no text beside an icon), and opening
// the main panel in its menu-bar form in a small panel beside the icon. Its context menu reaches the windows
// and quits, for trays that offer only a menu. On a desktop without a tray there is no icon, and `note` says
// why; a tray that appears later (a panel slower than the app at login) is looked for every few seconds and
// gets the icon, as does one that goes and comes back (a panel restarting).
class MenuBarExtra final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> openMain;
        std::function<void()> openSettings;
        std::function<void()> quit;
        // Runs each time the icon is put in the tray: the launch actions it carries.
        std::function<void()> shown;
        // Whether the desktop has a tray; the toolkit's answer when none.
        std::function<bool()> trayAvailable;
    };

    MenuBarExtra(FanModel& model, QQmlEngine& engine, QVariantMap properties, Actions actions,
                 QObject* parent = nullptr);
    ~MenuBarExtra() override;

    // Puts the icon in the tray when the setting wants it, and follows the setting from then on.
    void start();
    // Whether the icon is in a tray.
    bool isPresent() const { return present_; }
    bool isAvailable() const;
    // Why the menu-bar icon cannot be shown; empty while the desktop has a tray.
    QString note() const;
    // The label: the highest fan speed as plain digits, empty without fans.
    QString label() const;
    // What the icon's tooltip shows for it: the label's plain digits with the unit ("4259 RPM"); "Aerlo"
    // without fans.
    QString toolTip() const { return icon_.toolTip(); }
    static QString toolTipFor(const QString& label);
    // The panel window, made on first use.
    QQuickWindow* panel();
    // Shows the panel beside the icon, or hides it when it is showing.
    void togglePanel();

    // A tray appeared (`note` is empty now), or the icon came or went.
    Q_SIGNAL void presenceChanged();

private:
    // How often a desktop without a tray is looked at again for one.
    static constexpr int trayLookMilliseconds = 2000;

    void updatePresence();
    void updateLabel();
    void placePanel(QQuickWindow& window) const;

    FanModel& model_;
    QQmlEngine& engine_;
    QVariantMap properties_;
    Actions actions_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    QPointer<QQuickWindow> panel_;
    bool available_ = false;
    bool present_ = false;
    QTimer trayLook_;
};

} // namespace aerlo
