/*
 * Wires the model, presenters, windows, tray icon, updater and desktop services into one running
 * app. The constructor makes them in order of need: notifications go into the services the model
 * is made from, and the updater comes before the presenters that point to it. launch() then starts
 * the timers, the update checks and the tray icon. Later input, such as URLs, bus callbacks,
 * notification answers and presenter signals, becomes calls on the model, the commands or the
 * window manager. Removing the helper is a chain of asynchronous steps, each started when the one
 * before has answered.
 */
#include "App/AerloApp.h"

#include "App/AerloCommands.h"
#include "App/AppLaunch.h"
#include "App/AppService.h"
#include "App/LanguageChoice.h"
#include "App/LaunchActions.h"
#include "App/MenuBarExtra.h"
#include "App/WindowManager.h"
#include "Health/FanCheckReminder.h"
#include "Helper/HelperClient.h"
#include "Helper/HelperService.h"
#include "Platform/Desktop/BackgroundWork.h"
#include "Platform/Desktop/DesktopNotifications.h"
#include "Platform/Desktop/NetworkFetcher.h"
#include "Platform/Notifications.h"
#include "Platform/LoginItem.h"
#include "Platform/UserDefaults.h"
#include "Platform/HostInfo.h"
#include "Platform/Translator.h"
#include "Views/Kit/SlicedIncubation.h"
#include "Views/Panel/PanelModel.h"
#include "Views/Benchmark/BenchmarkPresenter.h"
#include "Views/Onboarding/OnboardingPresenter.h"
#include "Views/Settings/SettingsPresenter.h"
#include "Views/Settings/WebPage.h"
#include "Updates/ReleaseNotesRules.h"
#include "Updates/ReleaseNotesStore.h"
#include "Updates/UpdateConfiguration.h"
#include "Updates/Updater.h"
#include "Views/Updates/ReleaseNotesPresenter.h"
#include "Views/Updates/UpdaterPresenter.h"
#include "Widgets/QuickActionIntent.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <algorithm>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

// The QML modules are linked in statically. Each plugin has to be named here, or the linker may
// drop it and the engine cannot find the module's types.
Q_IMPORT_QML_PLUGIN(Aerlo_AppPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_HealthPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_NoisePlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_BenchmarkPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_InsightsPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_UpdatesPlugin)

namespace aerlo {

namespace {

// A quick action carried out by the model, its outcome handed to `done` once.
QCoro::Task<> runQuickAction(FanModel& model, WidgetAction action, std::optional<double> value,
                             FanQuickActionIntent::Done done) {
    // Only the awaited action is inside the try. Each way out of this coroutine hands `done` one
    // answer.
    try {
        co_await model.performWidgetAction(action, value);
    } catch (const WidgetActionError& error) {
        done(error);
        // Falling through instead would reach the success answer at the end and call `done` a
        // second time.
        co_return;
    } catch (...) {
        // The model went away mid-action: the app is quitting.
        done(WidgetActionError::failed(AerloApp::tr("Aerlo is quitting.").toStdString()));
        co_return;
    }
    // Placed after the try block, so an exception thrown by `done` itself is not taken for a
    // failed action and answered again.
    done(std::nullopt);
}

} // namespace

AerloApp::AerloApp(Services services, QObject* parent) : QObject(parent), services_(std::move(services)) {
    // Read once from the defaults; finishOnboarding() clears the flag when onboarding ends in this
    // run.
    showsOnboarding_ = appLaunch::showsOnboarding(services_.model.defaults);
    // Has to come before the model is made, because it fills services_.model.notifications and the
    // model is constructed from that struct. The widget callback below is set this early for the
    // same reason.
    setUpNotifications();
    if (auto* service = services_.service)
        services_.model.reloadWidget = [service] { service->reloadTimelines(WidgetSnapshot::widgetKind); };
    model_ = std::make_unique<FanModel>(services_.model);
    // Before any window shows: the widget's buttons act through the model from now on.
    FanQuickActionIntent::handler = [model = model_.get()](WidgetAction action, std::optional<double> value,
                                                           FanQuickActionIntent::Done done) {
        // Answered within the helper call's bound, whatever the helper or the Mac does.
        runQuickAction(*model, action, value, model->boundWidgetAnswer(std::move(done)));
    };
    connect(&terminationSignals_, &TerminationSignals::requested, this, [this] { services_.quit(); });

    // These callbacks use windows_ and, through openUrl(), commands_, which are made further down,
    // so none of them may be invoked before the constructor has finished.
    if (auto* service = services_.service) {
        service->temperatureSource = [this] { return model_->temperatureSource(); };
        // With one of the three windows shown it is enough to activate; otherwise the window a
        // launch would show is opened. The updates window does not count, so with only that one
        // open the main or onboarding window is opened too.
        service->onActivate = [this] {
            if (windows_->isShown(QStringLiteral("main")) || windows_->isShown(QStringLiteral("onboarding")) ||
                windows_->isShown(QStringLiteral("settings")))
                windows_->activate();
            else
                windows_->open(showsOnboarding_ ? QStringLiteral("onboarding") : QStringLiteral("main"));
        };
        service->onOpenUrl = [this](const QString& url) { return openUrl(url); };
    }

    // Must run before the presenters and panels below, which take updater_, updaterPresenter_ and
    // releaseNotes_ as they are at that moment. Without a valid key the first two stay null, and
    // the functions about automatic checks are left empty.
    setUpUpdates();
    const auto optionalText = [](const char* text) {
        // A build value left empty becomes nullopt, so the settings see "no version" rather than a
        // blank one.
        return *text ? std::optional<std::string>(text) : std::nullopt;
    };
    // Made before the settings presenter, which is given its raw pointer.
    benchmark_ = std::make_unique<BenchmarkPresenter>(*model_);
    settings_ = std::make_unique<SettingsPresenter>(
        *model_, SettingsPresenter::Services{
                     .systemVersion = HostInfo::operatingSystemVersionString(),
                     .shortVersion = optionalText(AERLO_SHORT_VERSION),
                     .build = optionalText(AERLO_BUILD_NUMBER),
                     .notificationPermission = services_.notificationPermission,
                     .openNotificationSettings = services_.openNotificationSettings,
                     .checksAutomatically = updater_ ? std::function<bool()>([this] { return updater_->checksAutomatically(); })
                                                     : std::function<bool()>(),
                     .hardware = HardwareInfo::current(),
                     .benchmark = benchmark_.get(),
                     .updater = updaterPresenter_.get(),
                     .releaseNotes = releaseNotes_.get(),
                 });
    onboarding_ = std::make_unique<OnboardingPresenter>(
        *model_, OnboardingPresenter::Services{
                     .notificationPermission = services_.notificationPermission,
                     .microphoneAvailable = services_.microphoneAvailable,
                     .openNotificationSettings = services_.openNotificationSettings,
                     .openSoundSettings = services_.openSoundSettings,
                     .checksAutomatically = updater_ ? std::function<bool()>([this] { return updater_->checksAutomatically(); })
                                                     : std::function<bool()>(),
                     .setChecksAutomatically =
                         updater_ ? std::function<void(bool)>([this](bool on) { updater_->setChecksAutomatically(on); })
                                  : std::function<void(bool)>(),
                     // Through the model, so a new usage period starts and the Diagnose page follows.
                     .setSharing =
                         [this](bool on) {
                             // One answer in onboarding sets both kinds of sharing alike.
                             model_->sharing().setSharesAnalytics(on);
                             model_->sharing().setSharesImprovementData(on);
                         },
                 });
    // Where the QML modules built into the app keep their files.
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // What views may make asynchronously is made a slice at a time between frames, not all at once. A child of
    // the app, so it outlives the engine.
    engine_.setIncubationController(new SlicedIncubation(this));

    // QML receives the app as a plain QObject and reaches everything else through its properties.
    // The windows and the menu-bar panel share this map.
    const QVariantMap properties{{QStringLiteral("app"), QVariant::fromValue(static_cast<QObject*>(this))}};
    windows_ = std::make_unique<WindowManager>(engine_, properties);
    launchActions_ = std::make_unique<LaunchActions>(*model_, *windows_);
    // Evaluated each time it is called, so it sees the defaults as they are then, not as they were
    // at construction.
    launchActions_->shouldShowReleaseNotes = [this] {
        return releaseNotesRules::shouldShowAfterUpdate(services_.model.defaults,
                                                        ReleaseNotes::buildNumber(AERLO_BUILD_NUMBER));
    };
    // Stays empty without an updater, since the lambda would otherwise call through a null
    // presenter.
    std::function<void()> checkForUpdates;
    if (updaterPresenter_) checkForUpdates = [this] { updaterPresenter_->checkForUpdates(); };
    commands_ = std::make_unique<AerloCommands>(AerloCommands::Services{
        *model_, *windows_, [this](const QString& url) { openInBrowser(url); }, checkForUpdates, services_.quit});
    language_ = std::make_unique<LanguageChoice>(services_.model.defaults, [this] { relaunch(); });
    // Comes after windows_, commands_ and launchActions_, which its actions call.
    menuBarExtra_ = std::make_unique<MenuBarExtra>(
        *model_, engine_, properties,
        MenuBarExtra::Actions{[this] { windows_->open(QStringLiteral("main")); },
                              [this] { commands_->showSettings(); }, services_.quit,
                              [this] { launchActions_->runLaunchTask(); }, services_.trayAvailable});
    connect(menuBarExtra_.get(), &MenuBarExtra::presenceChanged, this, &AerloApp::menuBarNoteChanged);

    // Both panels need commands_ and, where there is one, updaterPresenter_ to exist already,
    // since makePanelModel() connects to them.
    panelModel_ = makePanelModel();
    menuBarPanelModel_ = makePanelModel();

    connect(settings_.get(), &SettingsPresenter::windowRequested, this, &AerloApp::showWindow);
    // openInBrowser has two overloads, so connect() has to be told which one is meant; this one
    // reports a failure in the model's error line.
    connect(settings_.get(), &SettingsPresenter::browserRequested, this,
            qOverload<const QString&>(&AerloApp::openInBrowser));
    connect(settings_.get(), &SettingsPresenter::uninstallConfirmed, this, &AerloApp::uninstall);
    connect(onboarding_.get(), &OnboardingPresenter::finished, this, &AerloApp::finishOnboarding);
    // Uses the private overload, so a failure is reported to the onboarding presenter and not to
    // the model's error line.
    connect(onboarding_.get(), &OnboardingPresenter::browserRequested, this, [this](const QString& address) {
        openInBrowser(address, [this](const QString& text) { onboarding_->setBrowserFailure(text); });
    });

    // Without a taskbar entry, the windows are reached from the tray icon.
    model_->applyActivationPolicy = [this](bool showsInTaskbar) {
        windows_->setShowsInTaskbar(showsInTaskbar);
        if (!showsInTaskbar) windows_->activate();
    };
    // The callback above handles later changes only; the model's present choice is applied here.
    windows_->setShowsInTaskbar(model_->showsDockIcon());
}

std::unique_ptr<PanelModel> AerloApp::makePanelModel() {
    auto panel = std::make_unique<PanelModel>(*model_);
    connect(panel.get(), &PanelModel::windowRequested, this, &AerloApp::showWindow);
    connect(panel.get(), &PanelModel::updateCheckRequested, commands_.get(), &AerloCommands::checkForUpdates);
    connect(panel.get(), &PanelModel::quitRequested, commands_.get(), &AerloCommands::quit);
    if (updaterPresenter_) {
        // The signal reports later changes only, so a version already known has to be copied in
        // now. The panel is the connection's context object: the connection ends with it, and the
        // captured raw pointer is not used afterwards.
        panel->setAvailableVersion(updaterPresenter_->availableVersion());
        connect(updaterPresenter_.get(), &UpdaterPresenter::availableVersionChanged, panel.get(),
                [this, panel = panel.get()] { panel->setAvailableVersion(updaterPresenter_->availableVersion()); });
    }
    return panel;
}

AerloApp::~AerloApp() {
    // The handler is static and holds a raw pointer to the model, so it must be cleared before the
    // model is destroyed.
    FanQuickActionIntent::handler = nullptr;
    // The windows go first, while everything their bindings read is still there.
    menuBarExtra_.reset();
    // The remaining members go in reverse order of declaration: the engine before the presenters,
    // and those before the model they refer to. Reordering the members in the header changes this.
    windows_.reset();
}

void AerloApp::setUpNotifications() {
    // Without a bus no presenter is made, and whatever notification centre the services came with
    // is left as it is.
    if (!services_.notificationBus) return;
    notificationPresenter_ = std::make_unique<DesktopNotificationPresenter>(
        *services_.notificationBus,
        notificationCategories(),
        [this](const std::string& identifier, const std::string& action) { answerNotification(identifier, action); });
    services_.model.notifications =
        std::make_shared<NotificationCenter>(NotificationCenter::defaultPendingFile(), *notificationPresenter_);
    // Fires once per start; each delivery works out the wait for the next one and starts the timer
    // again.
    notificationTimer_.setSingleShot(true);
    connect(&notificationTimer_, &QTimer::timeout, this, &AerloApp::deliverDueNotifications);
}

void AerloApp::deliverDueNotifications() {
    auto& center = services_.model.notifications;
    if (!center) return;
    const Date now = Date::now();
    center->deliverDue(now);
    // The model plans reminders without telling the app, so the centre is looked at hourly at least.
    double wait = 3600;
    // A due time already past gives 0 and a distant one is cut to the hour: 90 s ahead waits 90 s,
    // 5 hours ahead waits 3600 s and then looks again.
    if (const auto next = center->nextDue()) wait = std::clamp(next->secondsSince(now), 0.0, wait);
    // The conversion to int drops fractions of a millisecond; the added one keeps the timer from
    // being set short of the due time. 1.2345 s becomes 1234 + 1 = 1235 ms, and 0 s becomes 1 ms.
    notificationTimer_.start(int(wait * 1000) + 1);
}

void AerloApp::answerNotification(const std::string& identifier, const std::string& action) {
    using namespace updateNotifications;
    // Each request identifier belongs to one category.
    const std::string category = identifier == updateRequest                       ? updateCategory
                                 : identifier == FanCheckReminder::requestIdentifier ? fanCheckCategory
                                                                                     : "";
    switch (effectOfAnswer(category, action)) {
    case Effect::openHealth: launchActions_->openHealth(); break;
    case Effect::checkForUpdates:
        // Null when updates are off; the answer then has no effect.
        if (updaterPresenter_) updaterPresenter_->updateNow();
        break;
    case Effect::none: break;
    }
}

// Builds the release notes first, whatever the update key is, and then the updater in three
// layers: SoftwareUpdater is the engine, Updater drives it, and UpdaterPresenter puts it before
// the user. An invalid key ends the function between the two parts, and the null pointers left
// behind are how the other methods tell that updates are off.
void AerloApp::setUpUpdates() {
    const auto configuration = UpdateConfiguration::resolve(
        {AERLO_UPDATE_FEED_URL, AERLO_UPDATE_PUBLIC_KEY, AERLO_RELEASE_NOTES_URL},
        [](const char* name) -> std::optional<std::string> {
            // An unset variable gives nullopt, while one that is set but empty arrives as an empty
            // string. The text is copied out of the environment at once.
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        });
    const std::int64_t runningBuild = ReleaseNotes::buildNumber(AERLO_BUILD_NUMBER);
    auto& defaults = services_.model.defaults;
    // The store below works through both of these, so they are made first, and their place in the
    // header lets them outlive it.
    background_ = std::make_unique<BackgroundWork>();
    network_ = std::make_unique<NetworkFetcher>();
    releaseNotesStore_ = std::make_unique<ReleaseNotesStore>(
        *network_, configuration.releaseNotesUrl,
        HttpLimits{ReleaseNotesStore::timeoutSeconds, ReleaseNotesStore::maxBytes},
        [this](std::function<void()> work, std::function<void()> then) {
            background_->run(std::move(work), std::move(then));
        });
    releaseNotes_ = std::make_unique<ReleaseNotesPresenter>(*releaseNotesStore_, defaults, runningBuild,
                                                            Translator::system(defaults),
                                                            services_.model.localization);
    if (!configuration.publicKey) {
        qWarning("Aerlo: the build's update key is not valid; updates are off.");
        return;
    }
    // May be empty when the system names no such folder; the home folder is used then. With
    // AERLO_HOME set to /tmp/a the downloads go to /tmp/a/Downloads.
    QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A home of its own (tests, trials) keeps downloads in it too.
    if (const char* home = std::getenv("AERLO_HOME"); home && *home) downloads = QString::fromLocal8Bit(home) + "/Downloads";
    softwareUpdater_ = std::make_unique<SoftwareUpdater>(SoftwareUpdater::Services{
        .http = *network_,
        .defaults = defaults,
        .feedUrl = configuration.feedUrl,
        .publicKey = *configuration.publicKey,
        .runningBuild = runningBuild,
        .downloadFolder = (downloads.isEmpty() ? QDir::homePath() : downloads).toStdString(),
        // The file manager shows the folder with the verified package; nothing is opened or run.
        .revealPackage =
            [this](const std::filesystem::path& package) {
                // The address names the package's parent folder, not the package itself. The empty
                // callback means that nobody is told whether a program took it.
                if (services_.openExternalUrl)
                    services_.openExternalUrl(
                        QUrl::fromLocalFile(QString::fromStdString(package.parent_path().string())).toString(), {});
            },
    });
    updater_ = std::make_unique<Updater>(Updater::Services{
        .engine = *softwareUpdater_,
        .defaults = defaults,
        .notificationsAllowed =
            [this] {
                // Without a centre there is nowhere to post, so the answer is no. Where the
                // desktop offers no way to ask for the permission, it counts as given, and a
                // provisional one is enough.
                if (!services_.model.notifications) return false;
                const auto permission = services_.notificationPermission ? services_.notificationPermission()
                                                                         : NotificationPermission::authorized;
                return permission == NotificationPermission::authorized ||
                       permission == NotificationPermission::provisional;
            },
        .postUpdateAvailable =
            [this](const std::string& version) {
                // Uses the centre without testing it, so this may be called only when
                // notificationsAllowed has answered true.
                services_.model.notifications->add(updateNotifications::updateAvailable(
                    tr("Aerlo %1 is available").arg(QString::fromStdString(version)).toStdString(),
                    tr("Update now to get the latest fixes and features.").toStdString()));
            },
        .removeUpdateAvailable =
            [this] {
                if (notificationPresenter_) notificationPresenter_->removeDelivered(updateNotifications::updateRequest);
            },
    });
    // The second argument joins both version values: short version 2.1 with build 57 reads "2.1
    // (57)".
    updaterPresenter_ = std::make_unique<UpdaterPresenter>(
        *updater_, std::string(AERLO_SHORT_VERSION) + " (" + std::to_string(runningBuild) + ")");
    // The handlers of these two signals use windows_, which does not exist yet at this point of
    // the constructor. The scheduled checks are therefore started from launch() and not here.
    connect(updaterPresenter_.get(), &UpdaterPresenter::windowChanged, this, &AerloApp::followUpdaterWindow);
    connect(updaterPresenter_.get(), &UpdaterPresenter::frontRequested, this, [this] { windows_->activate(); });
}

void AerloApp::followUpdaterWindow() {
    const QString id = QStringLiteral("updates");
    // Acts only when the presenter's wish and the window's state differ, so a repeated signal does
    // not open or raise a window that is already shown.
    if (updaterPresenter_->showsWindow() && !windows_->isShown(id)) showWindow(id);
    else if (!updaterPresenter_->showsWindow() && windows_->isShown(id)) windows_->close(id);
}

std::vector<NotificationCategory> AerloApp::notificationCategories() {
    std::vector<NotificationCategory> categories;
    for (const auto& category : updateNotifications::categories()) {
        NotificationCategory made{category.identifier, {}};
        // Every action other than the "later" one is titled "Update Now", so a new kind of action
        // in any category needs its own case here.
        for (const auto& action : category.actions)
            made.actions.push_back({action.identifier, (action.identifier == updateNotifications::laterAction
                                                            ? tr("Later")
                                                            : tr("Update Now"))
                                                               .toStdString()});
        categories.push_back(std::move(made));
    }
    return categories;
}

void AerloApp::launch(const QStringList& urls, bool background) {
    // What fell due while the app was not running shows now.
    deliverDueNotifications();
    if (updaterPresenter_) updaterPresenter_->startScheduledChecks();
    // Started in the background case too, where the tray icon can be the user's way in while no
    // window is open.
    menuBarExtra_->start();
    // Without a tray the windows are the only way in: onboarding, then the main window, open at launch as
    // always, and the missing icon is explained. A start in the background (a widget's press) opens none.
    if (!background) {
        if (!menuBarExtra_->isAvailable()) qInfo("Aerlo: %s", qPrintable(menuBarExtra_->note()));
        windows_->open(showsOnboarding_ ? QStringLiteral("onboarding") : QStringLiteral("main"));
    }
    // Comes after the launch window, so the window an address asks for is opened last. It also
    // applies to a background start: an accepted address opens its window even then.
    for (const auto& url : urls) openUrl(url);
}

QString AerloApp::menuBarNote() const { return menuBarExtra_->note(); }

// These getters are defined here because the header only forward-declares most of the classes, and
// a pointer to an incomplete type cannot be converted to QObject*.
QObject* AerloApp::panelModelObject() { return panelModel_.get(); }
QObject* AerloApp::menuBarPanelModelObject() { return menuBarPanelModel_.get(); }
QObject* AerloApp::settingsObject() { return settings_.get(); }
QObject* AerloApp::onboardingObject() { return onboarding_.get(); }
QObject* AerloApp::commandsObject() { return commands_.get(); }
QObject* AerloApp::languageObject() { return language_.get(); }
QObject* AerloApp::updaterObject() { return updaterPresenter_.get(); }
QObject* AerloApp::releaseNotesObject() { return releaseNotes_.get(); }

void AerloApp::showWindow(const QString& id) { windows_->open(id); }

void AerloApp::startModel() { model_->start(); }

void AerloApp::runLaunchTask() { launchActions_->runLaunchTask(); }

bool AerloApp::openUrl(const QString& url) {
    // Decided before anything is touched: a refused address opens no window and does not start the
    // model.
    if (!appLaunch::opensUrl(url.toStdString())) return false;
    if (const auto address = appLaunch::settingsAddress(url.toStdString())) {
        // An address that names no tab shows Settings without choosing a page. Accepted addresses
        // that are not settings addresses go to the main window.
        if (address->tab) commands_->openSettings(*address->tab, address->path);
        else commands_->showSettings();
    } else {
        showWindow(QStringLiteral("main"));
    }
    startModel();
    return true;
}

void AerloApp::openInBrowser(const QString& address) {
    openInBrowser(address, [this](const QString& text) {
        model_->setErrorMessage(text.toStdString());
        // During onboarding the message is stored in the model but the main window stays closed.
        if (!showsOnboarding_) showWindow(QStringLiteral("main"));
    });
}

void AerloApp::openInBrowser(const QString& address, std::function<void(const QString& text)> unopened) {
    // Checked here, in the overload the other one calls, so the limit to web addresses holds for
    // both.
    if (!isWebAddress(address.toStdString())) {
        model_->setErrorMessage(std::string(refusedAddressText));
        return;
    }
    if (!services_.openExternalUrl) return;
    // The answer may arrive after the app is gone. The guard is tested first because the
    // `unopened` callbacks capture the app by raw pointer.
    services_.openExternalUrl(address, [guard = QPointer<AerloApp>(this), address, unopened](bool opened) {
        if (opened || !guard) return;
        unopened(tr("No web browser could open %1.").arg(address));
    });
}

void AerloApp::finishOnboarding() {
    model_->defaults().set(appLaunch::hasCompletedOnboardingKey, true);
    showsOnboarding_ = false;
    // Opened before onboarding is closed, so the app is not without a window in between.
    windows_->open(QStringLiteral("main"));
    windows_->close(QStringLiteral("onboarding"));
}

void AerloApp::uninstall() {
    // Gives the uninstaller the app's side of each step as a function. Folders come from the
    // services when they supply them, else from a search over the session bus.
    Uninstaller::run({
        .setStage = [this](const UninstallStage& stage) { model_->setUninstallStage(stage); },
        .setUninstalling = [this](bool uninstalling) { model_->isUninstalling = uninstalling; },
        .uninstallHelper = [this](auto done) { uninstallHelper(std::move(done)); },
        .loginItem = services_.model.loginItem,
        .removeNotifications =
            [this](std::function<void()> done) {
                // The timer is stopped first, so no reminder falls due while the uninstall goes
                // on. Without a presenter there is nothing delivered to take back, and `done` is
                // called at once; leaving it out would stall the uninstall.
                notificationTimer_.stop();
                if (const auto& center = services_.model.notifications) center->removeAllPending();
                if (!notificationPresenter_) return done();
                notificationPresenter_->removeAllDelivered(std::move(done));
            },
        .releaseInstanceLock =
            [this] {
                if (services_.releaseInstanceLock) services_.releaseInstanceLock();
            },
        .defaults = services_.model.defaults,
        .folders = services_.uninstallFolders ? services_.uninstallFolders()
                                              : Uninstaller::searchFolders(QDBusConnection::sessionBus()),
        .files = Uninstaller::helperRuntimeFiles(model_->helper().service().setup()),
        .launcherLocks = Uninstaller::launcherRuntimeFiles(),
        .program = services_.program,
        .home = QDir::homePath().toStdString(),
        .moveToTrash = services_.moveToTrash,
        .exit = services_.exitAtOnce,
    });
}

void AerloApp::uninstallHelper(std::function<void(Uninstaller::Failure)> done) {
    // Each answer comes back on the main thread, and only while the app is still there. The fans' answer does
    // not matter; the unregistration's does, since nothing is deleted while the daemon stays registered.
    QPointer<AerloApp> self(this);
    // Posts the step to the main thread's event loop. The application object is the context, since
    // this object may be gone when the answer arrives, and `self` is tested only there, on the
    // thread the app is destroyed on, so the test cannot race with the destructor.
    const auto onMainThread = [self](std::function<void()> step) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, step = std::move(step)] { if (self) step(); },
            Qt::QueuedConnection);
    };
    // The fans are asked for while the helper is still registered; its answer is dropped, and the
    // unregistration starts once it has come, whatever it says.
    model_->helper().setAllAuto().then([this, onMainThread, done](HelperClient::Text) {
        onMainThread([this, onMainThread, done] {
            model_->helper().uninstall().then([this, onMainThread, done](HelperClient::Text failure) {
                onMainThread([this, done, failure] {
                    // A text means that the unregistration failed: it is passed on at once and the
                    // wait for the daemon's end is skipped. An empty answer leads on to that wait.
                    if (failure) return done(failure);
                    awaitHelperEnd([done] { done(std::nullopt); });
                });
            });
        });
    });
}

void AerloApp::awaitHelperEnd(std::function<void()> then) {
    // A session daemon told to stop hands the fans back first, for its budgets at most, and only then notes
    // those it could not: that note must not come after the deletion.
    const HelperServiceOptions daemon;
    // The sum is in seconds and the timer takes milliseconds: budgets of 3 s and 5 s would give (3
    // + 5 + 2) * 1000 = 10000 ms. The extra 2 s leave room beyond the budgets.
    const QDeadlineTimer deadline(qint64((daemon.stopBudget + daemon.handBackBudget + 2) * 1000));
    // True also once the deadline has passed, so `then` runs even if the daemon's end is not seen.
    // The setup and the deadline are captured by value because the polling outlives this call.
    const auto ended = [setup = model_->helper().service().setup(), deadline] {
        return Uninstaller::helperHasEnded(setup) || deadline.hasExpired();
    };
    // A daemon that has already ended needs no timer, and `then` runs before this function
    // returns.
    if (ended()) return then();
    // Owned by the app: if the app is destroyed while waiting, the timer goes with it and `then`
    // is not called.
    auto* look = new QTimer(this);
    connect(look, &QTimer::timeout, this, [look, ended, then] {
        if (!ended()) return;
        // Stopped before `then` runs, so a further timeout cannot call it twice. The deletion is
        // deferred because the timer is still emitting its own signal here.
        look->stop();
        look->deleteLater();
        then();
    });
    // Looks ten times a second, without blocking the event loop.
    look->start(100);
}

void AerloApp::relaunch() {
    // The new instance waits for the name, which goes once this one's ending has saved.
    if (services_.service) services_.service->announceEnding();
    // On disk before it starts: its first lines, written while it waits, speak the language just chosen.
    services_.model.defaults.flush();
    if (services_.startNewInstance) services_.startNewInstance();
    // Queued, so the click that asked for the new language is fully handled before the app starts
    // to end.
    if (services_.quit) QMetaObject::invokeMethod(this, services_.quit, Qt::QueuedConnection);
}

} // namespace aerlo
