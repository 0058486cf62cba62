/*
 * Turns a launch or a health request into model state and an opened window.
 */
#include "App/LaunchActions.h"

#include "Model/FanModel.h"
#include "App/WindowManager.h"

namespace aerlo {

LaunchActions::LaunchActions(FanModel& model, WindowManager& windows, QObject* parent)
    : QObject(parent), model_(model), windows_(windows) {}

void LaunchActions::runLaunchTask() {
    if (hasRun_) return;
    // Set before the check, so a launch with no notes to show also counts as run and later calls
    // return early.
    hasRun_ = true;
    if (!shouldShowReleaseNotes || !shouldShowReleaseNotes()) return;
    windows_.open(QStringLiteral("main"));
    model_.setPresentsReleaseNotes(true);
}

void LaunchActions::openHealth() {
    model_.setSettingsTab(SettingsTab::health);
    model_.setSettingsPath({});
    windows_.open(QStringLiteral("settings"));
}

} // namespace aerlo
