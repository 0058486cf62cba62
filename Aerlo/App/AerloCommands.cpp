/*
 * Carries out menu commands by calling the fan model, the window manager and the callbacks handed
 * over in `Services`. Fan commands check the helper's status themselves and do nothing until it is
 * ready. Commands that lead to a Settings page set the tab and path on the model before they open
 * the window. The model and window manager are held by reference, so both must outlive this
 * object.
 */
#include "App/AerloCommands.h"

#include "Views/Settings/WebPage.h"
#include "App/WindowManager.h"
#include "Model/FanModel.h"

namespace aerlo {

AerloCommands::AerloCommands(Services services, QObject* parent) : QObject(parent), services_(std::move(services)) {
    connect(&model(), &FanModel::helperStatusChanged, this, &AerloCommands::fanCommandsEnabledChanged);
}

bool AerloCommands::fanCommandsEnabled() const { return model().helperStatus() == FanModel::HelperStatus::ready; }

void AerloCommands::about() { openSettings(SettingsTab::about, {}); }

void AerloCommands::showSettings() { services_.windows.open(QStringLiteral("settings")); }

void AerloCommands::checkForUpdates() {
    // Calling an empty `std::function` would throw.
    if (services_.checkForUpdates) services_.checkForUpdates();
}

void AerloCommands::returnToAuto() {
    if (!fanCommandsEnabled()) return;
    // The trigger reads `menu` only while the call runs; the old value goes back afterwards, so
    // later changes don't count as the menu's.
    const auto previous = std::exchange(model().controlTrigger, ControlTrigger::menu);
    model().returnToAuto();
    model().controlTrigger = previous;
}

void AerloCommands::setMax() {
    if (!fanCommandsEnabled()) return;
    const auto previous = std::exchange(model().controlTrigger, ControlTrigger::menu);
    model().setAllFans(1);
    model().controlTrigger = previous;
}

void AerloCommands::showTemperature() {
    model().setControlMode(ControlMode::temperature);
    services_.windows.activate();
    services_.windows.open(QStringLiteral("main"));
}

void AerloCommands::showNoise() {
    model().setControlMode(ControlMode::noise);
    services_.windows.activate();
    services_.windows.open(QStringLiteral("main"));
}

void AerloCommands::openWebPage(int index) {
    // The signed index is checked before the cast to `size_t`, where -1 would become a huge
    // number.
    if (index < 0 || index >= int(allWebPages.size())) return;
    services_.openUrl(QString::fromStdString(url(allWebPages[size_t(index)])));
}

void AerloCommands::diagnose() { openSettings(SettingsTab::about, {SettingsDestination::diagnose}); }

void AerloCommands::uninstall() {
    model().setSettingsTab(SettingsTab::about);
    model().setSettingsPath({});
    services_.windows.activate();
    services_.windows.open(QStringLiteral("settings"));
    model().setUninstallStage(UninstallStage::confirm());
}

void AerloCommands::quit() {
    if (services_.quit) services_.quit();
}

void AerloCommands::openSettings(SettingsTab tab, const std::vector<SettingsDestination>& path) {
    model().setSettingsTab(tab);
    model().setSettingsPath(path);
    services_.windows.activate();
    services_.windows.open(QStringLiteral("settings"));
}

} // namespace aerlo
