#pragma once

#include "Model/FanModel.h"
#include "App/Uninstaller.h"
#include "Platform/Desktop/DesktopNotifications.h"
#include "Platform/Desktop/TerminationSignals.h"
#include "Views/Settings/SettingsLogic.h"

#include <QDBusConnection>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>

namespace aerlo {

class AerloCommands;
class BackgroundWork;
class BenchmarkPresenter;
class AppService;
class DesktopNotificationPresenter;
class LanguageChoice;
class LaunchActions;
class MenuBarExtra;
class NetworkFetcher;
class ReleaseNotesPresenter;
class ReleaseNotesStore;
class SoftwareUpdater;
class Updater;
class UpdaterPresenter;
class OnboardingPresenter;
class PanelModel;
class SettingsPresenter;
class WindowManager;

// The app: the one FanModel, the windows "main", "onboarding" and "settings", the menu-bar extra, the menu
// commands, and the ways the outside world reaches a running app (its URLs, its D-Bus service with the quick
// actions). Every window gets this object as `app`.
class AerloApp final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* model READ modelObject CONSTANT)
    // The main panel's model of the main window and that of the menu-bar panel: each window keeps its own live
    // only while it is shown.
    Q_PROPERTY(QObject* panelModel READ panelModelObject CONSTANT)
    Q_PROPERTY(QObject* menuBarPanelModel READ menuBarPanelModelObject CONSTANT)
    Q_PROPERTY(QObject* settings READ settingsObject CONSTANT)
    Q_PROPERTY(QObject* onboarding READ onboardingObject CONSTANT)
    Q_PROPERTY(QObject* commands READ commandsObject CONSTANT)
    Q_PROPERTY(QObject* language READ languageObject CONSTANT)
    // The updater and the release notes; none where the build carries no valid update key.
    Q_PROPERTY(QObject* updater READ updaterObject CONSTANT)
    Q_PROPERTY(QObject* releaseNotes READ releaseNotesObject CONSTANT)
    Q_PROPERTY(bool showsOnboarding READ showsOnboarding CONSTANT)
    // Why the menu-bar icon is missing (no tray on this desktop); empty when it can be shown, as once a tray
    // appears.
    Q_PROPERTY(QString menuBarNote READ menuBarNote NOTIFY menuBarNoteChanged)

public:
    struct Services {
        FanModel::Services model;
        // The running app's bus service, when the session has a bus.
        AppService* service = nullptr;
        // The running executable, which a relaunch starts and the uninstaller moves to the Trash.
        std::filesystem::path program;
        // Ends the app normally; the uninstaller's exit skips that on purpose.
        std::function<void()> quit;
        std::function<void()> exitAtOnce;
        // Gives up the data folder's lock for good, as the uninstaller deletes the folder; none where none is held.
        std::function<void()> releaseInstanceLock;
        // The folders the uninstaller looks in for what is named after the app; `Uninstaller::searchFolders` on
        // the session bus when none.
        std::function<std::vector<std::filesystem::path>()> uninstallFolders;
        std::function<bool(const std::filesystem::path&)> moveToTrash;
        // Hands an address to the desktop, then tells `done` (when given) whether a program took it.
        std::function<void(const QString& url, std::function<void(bool opened)> done)> openExternalUrl;
        // Starts a new instance of the app (the language relaunch).
        std::function<void()> startNewInstance;
        // Whether the desktop has a tray for the menu-bar icon; the toolkit's answer when none.
        std::function<bool()> trayAvailable;
        // The desktop's notification service: whether the app may notify, and its settings page (none when
        // the desktop has none Aerlo knows).
        std::function<NotificationPermission()> notificationPermission;
        std::function<void()> openNotificationSettings;
        // Whether the sound server offers a microphone, and the desktop's sound settings (none when the
        // desktop has none Aerlo knows).
        std::function<bool()> microphoneAvailable;
        std::function<void()> openSoundSettings;
        // The bus of the desktop's notification service; none shows no notifications.
        std::optional<QDBusConnection> notificationBus;
    };

    explicit AerloApp(Services services, QObject* parent = nullptr);
    ~AerloApp() override;

    // Shows what the app shows at launch (onboarding, or the main window) and opens the URLs it was given; in
    // the background it shows nothing until it is asked to come forward.
    void launch(const QStringList& urls = {}, bool background = false);

    bool showsOnboarding() const { return showsOnboarding_; }
    QString menuBarNote() const;
    Q_SIGNAL void menuBarNoteChanged();
    FanModel& model() { return *model_; }
    WindowManager& windows() { return *windows_; }
    SettingsPresenter& settings() { return *settings_; }
    OnboardingPresenter& onboarding() { return *onboarding_; }
    MenuBarExtra& menuBarExtra() { return *menuBarExtra_; }
    AerloCommands& commands() { return *commands_; }
    LaunchActions& launchActions() { return *launchActions_; }
    QQmlEngine& engine() { return engine_; }

    // Each window's content calls this when it is shown; the model starts only once.
    Q_INVOKABLE void startModel();
    // The launch actions carried by the main and Settings windows.
    Q_INVOKABLE void runLaunchTask();
    // "aerlo://settings/<tab>/<page>…" opens Settings there; other "aerlo:" URLs bring the main window forward.
    // Both start the model; any other URL, or one the app does not open (appLaunch::opensUrl), is ignored, and
    // the answer is false.
    Q_INVOKABLE bool openUrl(const QString& url);
    // Opens a web address in the browser; anything but http and https is refused with a message instead, and
    // an address no browser took is named in the error line, which the main window brings forward (onboarding
    // says it in its own window, where its link was clicked).
    void openInBrowser(const QString& address);
    // The end of onboarding: remembered, the main window opened, onboarding closed.
    Q_INVOKABLE void finishOnboarding();
    // The uninstall sheet's confirmation.
    Q_INVOKABLE void uninstall();
    // Stores nothing and starts the app again, so a new language applies.
    void relaunch();
    // The user answered one of the app's notifications: a fan-check reminder opens the fan-health page, the
    // update notification (but for "Later") brings the app forward with the updater's window.
    void answerNotification(const std::string& identifier, const std::string& action);

private:
    // `unopened` says that no browser took the address.
    void openInBrowser(const QString& address, std::function<void(const QString& text)> unopened);
    QObject* modelObject() { return model_.get(); }
    QObject* panelModelObject();
    QObject* menuBarPanelModelObject();
    std::unique_ptr<PanelModel> makePanelModel();
    QObject* settingsObject();
    QObject* onboardingObject();
    // Opens the window and brings it to the front, active.
    void showWindow(const QString& id);
    QObject* commandsObject();
    QObject* languageObject();
    QObject* updaterObject();
    QObject* releaseNotesObject();
    void setUpUpdates();
    // The app's notification categories, their actions' titles translated.
    static std::vector<NotificationCategory> notificationCategories();
    // Keeps the updater's window shown while the updater wants it.
    void followUpdaterWindow();
    void uninstallHelper(std::function<void(Uninstaller::Failure)> done);
    // Calls `then` once the session daemon the unregistration stopped has ended.
    void awaitHelperEnd(std::function<void()> then);
    void setUpNotifications();
    // Shows the notifications that have fallen due and waits for the next.
    void deliverDueNotifications();

    Services services_;
    bool showsOnboarding_ = false;
    std::unique_ptr<DesktopNotificationPresenter> notificationPresenter_;
    QTimer notificationTimer_;
    std::unique_ptr<FanModel> model_;
    // Reads the release notes off the main thread.
    std::unique_ptr<BackgroundWork> background_;
    std::unique_ptr<NetworkFetcher> network_;
    std::unique_ptr<ReleaseNotesStore> releaseNotesStore_;
    std::unique_ptr<ReleaseNotesPresenter> releaseNotes_;
    std::unique_ptr<SoftwareUpdater> softwareUpdater_;
    std::unique_ptr<Updater> updater_;
    std::unique_ptr<UpdaterPresenter> updaterPresenter_;
    std::unique_ptr<PanelModel> panelModel_;
    std::unique_ptr<PanelModel> menuBarPanelModel_;
    std::unique_ptr<BenchmarkPresenter> benchmark_;
    std::unique_ptr<SettingsPresenter> settings_;
    std::unique_ptr<OnboardingPresenter> onboarding_;
    QQmlEngine engine_;
    std::unique_ptr<WindowManager> windows_;
    std::unique_ptr<LaunchActions> launchActions_;
    std::unique_ptr<AerloCommands> commands_;
    std::unique_ptr<LanguageChoice> language_;
    std::unique_ptr<MenuBarExtra> menuBarExtra_;
    // SIGTERM and SIGINT quit through `quit`, so the learning state is saved on the way out.
    TerminationSignals terminationSignals_;
};

} // namespace aerlo
