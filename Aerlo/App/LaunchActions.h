#pragma once

#include <QObject>
#include <functional>

namespace aerlo {

class FanModel;
class WindowManager;

// The work the app does once after launch, and the opening of the fan-health page when the user answers a
// fan-check reminder. The main window, the Settings window and the menu-bar icon each run the launch task
// when they are shown; only the first of them does anything.
class LaunchActions final : public QObject {
    Q_OBJECT

public:
    LaunchActions(FanModel& model, WindowManager& windows, QObject* parent = nullptr);

    // What's New: answers true when release notes should show after an update (and records the running build
    // as seen). None until the app has release notes.
    std::function<bool()> shouldShowReleaseNotes;

    // Once per process: when What's New applies, opens the main window and presents the release notes.
    Q_INVOKABLE void runLaunchTask();
    // Settings at the Health tab with no page pushed, brought to the front.
    Q_INVOKABLE void openHealth();

    bool hasRunLaunchTask() const { return hasRun_; }

private:
    FanModel& model_;
    WindowManager& windows_;
    bool hasRun_ = false;
};

} // namespace aerlo
