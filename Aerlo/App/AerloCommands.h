#pragma once

#include "Model/SettingsNavigation.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace aerlo {

class FanModel;
class WindowManager;

// The app's menu commands, which the menu bar of the main and Settings windows shows: About and Settings,
// the "Fan Control" menu with its modes, and the Help menu with the web pages, Diagnose and the uninstaller.
class AerloCommands final : public QObject {
    Q_OBJECT
    // Auto and Max need a ready helper.
    Q_PROPERTY(bool fanCommandsEnabled READ fanCommandsEnabled NOTIFY fanCommandsEnabledChanged)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates CONSTANT)

public:
    struct Services {
        FanModel& model;
        WindowManager& windows;
        // Opens an address in the default web browser.
        std::function<void(const QString& url)> openUrl;
        // The user-initiated update check; none until the app has an updater.
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };

    explicit AerloCommands(Services services, QObject* parent = nullptr);

    bool fanCommandsEnabled() const;
    bool canCheckForUpdates() const { return bool(services_.checkForUpdates); }

    Q_INVOKABLE void about();
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void returnToAuto();
    Q_INVOKABLE void setMax();
    Q_INVOKABLE void showTemperature();
    Q_INVOKABLE void showNoise();
    // The page at `index` of the Help menu's web pages (Help Centre, Privacy Policy, Terms of Service).
    Q_INVOKABLE void openWebPage(int index);
    Q_INVOKABLE void diagnose();
    Q_INVOKABLE void uninstall();
    Q_INVOKABLE void quit();

    // Every command that shows a Settings page goes through here: the tab, then the pages, then the window.
    void openSettings(SettingsTab tab, const std::vector<SettingsDestination>& path);

    Q_SIGNAL void fanCommandsEnabledChanged();

private:
    FanModel& model() const { return services_.model; }

    Services services_;
};

} // namespace aerlo
