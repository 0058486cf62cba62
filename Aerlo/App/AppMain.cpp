#include "App/AppMain.h"

#include "App/AerloApp.h"
#include "App/AppLaunch.h"
#include "App/AppService.h"
#include "App/DisplayCheck.h"
#include "App/LanguageChoice.h"
#include "App/ScreenDisplays.h"
#include "Platform/Clock.h"
#include "Platform/LanguageModel.h"
#include "Platform/Audio/PulseAudioDevices.h"
#include "Platform/Audio/PulseCapture.h"
#include "Platform/Audio/PulsePlayback.h"
#include "Platform/Desktop/BusMessages.h"
#include "Platform/Desktop/DesktopFocusStatus.h"
#include "Platform/Desktop/DesktopIdleTime.h"
#include "Platform/Desktop/DesktopNotificationSettings.h"
#include "Platform/Desktop/DesktopSettingsPage.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/Desktop/LogindActivity.h"
#include "Platform/Desktop/RenderCaches.h"
#include "Platform/Desktop/ReportUpload.h"
#include "Platform/Desktop/SceneRenderer.h"
#include "Platform/Desktop/WebBrowser.h"
#include "Platform/Desktop/X11FrontmostApplication.h"
#include "Platform/CrashCollector.h"
#include "Platform/FrontmostApplication.h"
#include "Platform/HostInfo.h"
#include "Platform/InstanceLock.h"
#include "Platform/LoginItem.h"
#include "Platform/Paths.h"
#include "Platform/PowerSource.h"
#include "Platform/StoredFile.h"
#include "Platform/AppLanguage.h"
#include "Platform/UserDefaults.h"
#include "Sensing/SensorReport.h"
#include "Widgets/ActivityFiles.h"
#include "Workloads/WorkloadSetting.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QProcess>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace aerlo {

namespace {

// The save dialog of the diagnostic report, in front of the app's windows.
std::optional<std::filesystem::path> chooseReportLocation(const std::string& suggestedName) {
    if (auto* window = QApplication::activeWindow()) window->activateWindow();
    const QString chosen = QFileDialog::getSaveFileName(
        nullptr, QObject::tr("Export Sensor Report"), QDir::home().filePath(QString::fromStdString(suggestedName)),
        QObject::tr("JSON (*.json)"));
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

// Live activities as files in the app group, with "Changed" on the session bus after each change for the widget.
std::shared_ptr<ActivityBackend> activityBackend() {
    return std::make_shared<FileActivityBackend>(activityFiles::folder(), [bus = QDBusConnection::sessionBus()] {
        bus.send(QDBusMessage::createSignal(activityBus::path, activityBus::interface, activityBus::changed));
    });
}

// The data folder's lock file: held while an Aerlo runs on the folder.
constexpr const char* instanceLockName = "instance.lock";
// As often as the model's sampling pass.
constexpr int lockCheckMilliseconds = 3000; // twice a pass, so it waits while passes run

// A line on the terminal, in the language the interface speaks.
void say(const QString& line) { std::cerr << line.toStdString() << '\n'; }

// The running instance is ending, or does not answer (it may be ending). It gets a few seconds to finish its
// saves and let the name go; then this start goes on, or says why it cannot.
bool claimOnceEnded(AppService& service, bool ending) {
    say(ending ? QCoreApplication::translate("aerlo::AppMain", "Aerlo is quitting. Waiting a few seconds for it to end…")
               : QCoreApplication::translate(
                     "aerlo::AppMain", "Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…"));
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QThread::msleep(100);
        if (service.claim()) return true;
    }
    say(ending ? QCoreApplication::translate("aerlo::AppMain", "Aerlo is still quitting. Try again in a moment.")
               : QCoreApplication::translate(
                     "aerlo::AppMain",
                     "Aerlo is still running and does not answer. Quit it (or end its process) and try again."));
    return false;
}

QString dataFolder() { return QString::fromStdString(Paths::applicationSupport().string()); }

} // namespace

int runApp(int argc, char** argv) {
    busMessages::routeToLog(Paths::runtimeLog(), "Aerlo");
    // Without a display the toolkit would abort with a message of its own.
    if (const auto problem = DisplayCheck::system().problem()) {
        say(interfaceText(appLanguage::storedChoice(Paths::defaultsFile()), "aerlo::DisplayCheck", problem->c_str()));
        return 1;
    }
    renderWithoutDiskCaches();
    // Frames reach the X server through the socket, not shared memory: with shared memory the backing store
    // waits for the server (a round trip) before each frame that repaints the last one's region, as the
    // turning fan symbols do 15 times a second. The frames are small; a setting the user made stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // A window asks for its next frame when something in it changed; drawn in the same wakeup instead of 5 ms
    // later, a tick of the turning symbols wakes the app once, not twice. Frames still come no faster than the
    // changes (the animations' own clock, the display's).
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication application(argc, argv);
    if (sceneRenderer::drawsInSoftware(sceneRenderer::thisMachine(QGuiApplication::platformName().toStdString())))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication::setApplicationName(QString::fromUtf8(bundleIdentifier));
    QApplication::setDesktopFileName(QString::fromUtf8(bundleIdentifier));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Aerlo/App/icons/aerlo.svg")));
    // Like a menu-bar app, Aerlo keeps running with every window closed; it quits from its menus.
    QApplication::setQuitOnLastWindowClosed(false);
    // The lines written before the settings are taken (the wait for an ending instance among them) speak the
    // language chosen, read from the settings file without taking it.
    LanguageChoice::installCatalogue(application, appLanguage::storedChoice(Paths::defaultsFile()));

    const std::vector<std::string_view> arguments(argv, argv + argc);
    QStringList urls;
    bool refusedHere = false;
    for (const auto& url : appLaunch::urlArguments(arguments)) {
        // One the app does not open is not sent on, nor printed whole.
        if (url.size() <= appLaunch::maximumUrlLength) {
            urls.append(QString::fromStdString(url));
            continue;
        }
        say(QStringLiteral("Aerlo: ") +
            QCoreApplication::translate("aerlo::AppMain", "Aerlo does not open the address %1 (longer than %2 bytes).")
                .arg(AppService::shownPrefix(QString::fromStdString(url.substr(0, 2 * AppService::shownPrefixLength))))
                .arg(appLaunch::maximumUrlLength));
        refusedHere = true;
    }
    if (const auto leftOut = appLaunch::urlArgumentsLeftOut(arguments))
        say(QCoreApplication::translate("aerlo::AppMain",
                                        "Aerlo opens the first %1 addresses it is given; %2 more were left out.")
                .arg(appLaunch::maximumUrlArguments)
                .arg(leftOut));

    const bool background = appLaunch::startsInBackground(arguments);

    // Made before the app, so it goes after it: the name is let go only once the app's ending has saved.
    AppService service(QDBusConnection::sessionBus());
    bool waitedForAnEnding = false;
    if (!service.claim()) {
        // Started by the bus for a call that the instance now running receives itself.
        if (background && !AppService::isEnding(QDBusConnection::sessionBus())) return 0;
        bool ending = AppService::isEnding(QDBusConnection::sessionBus());
        if (!ending) {
            const auto forwarded = AppService::forward(QDBusConnection::sessionBus(), urls);
            if (forwarded.outcome == AppService::Forwarded::Outcome::delivered) return refusedHere ? 1 : 0;
            if (forwarded.outcome == AppService::Forwarded::Outcome::refused) {
                // Whoever holds the name wrote it: printed as far as a sentence goes.
                say(QStringLiteral("Aerlo: ") + AppService::shownPrefix(forwarded.message, 4 * AppService::shownPrefixLength));
                return 1;
            }
            ending = AppService::isEnding(QDBusConnection::sessionBus());
        }
        if (!claimOnceEnded(service, ending)) return 1;
        waitedForAnEnding = true;
    }
    // Beside the bus name, the data folder's lock: a copy on another bus (another session, or a start without
    // one) must not run beside this one on the same files. An ending instance holds it until it has saved.
    auto instance = InstanceLock::take(Paths::applicationSupport() / instanceLockName, waitedForAnEnding ? 5 : 0);
    if (instance.outcome() == InstanceLock::Outcome::heldByOther) {
        say(QCoreApplication::translate(
                "aerlo::AppMain",
                "Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.")
                .arg(dataFolder()));
        return 1;
    }
    // Without any lock a second copy could run beside this one on the same files.
    if (instance.outcome() == InstanceLock::Outcome::unavailable) {
        say(QCoreApplication::translate("aerlo::AppMain",
                                        "Aerlo cannot lock its data folder (%1): %2. It does not start without that "
                                        "lock, so that two copies never share the folder.")
                .arg(dataFolder(), QString::fromStdString(instance.problem())));
        return 1;
    }
    // Looked at again on the model's beat: a lock file removed or replaced is taken again, so a later copy still
    // finds it held. A copy that took a fresh one in between holds the folder now, and this one ends. Until the
    // model runs its passes (and should they stop) a timer of its own looks.
    QTimer lockCheck;
    bool lockLost = false;
    const auto checkLock = [&instance, &lockCheck, &lockLost] {
        if (lockLost || instance.keep() != InstanceLock::Outcome::heldByOther) return;
        lockLost = true;
        lockCheck.stop();
        say(QCoreApplication::translate(
                "aerlo::AppMain",
                "Aerlo's lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.")
                .arg(dataFolder()));
        QCoreApplication::quit();
    };
    QObject::connect(&lockCheck, &QTimer::timeout, checkLock);
    lockCheck.start(lockCheckMilliseconds);

    // Quitting ends every wait on the network, the SMC and the simulated Mac at once (the model's termination
    // saves only files), so no server that stops answering can hold the app up, and no request starts after it.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&service] {
        service.announceEnding();
        endWaitsBy(uptime());
    });

    // This is the only instance now: a temporary file of an atomic write left in our folders is from a process
    // killed mid-write.
    removeStaleTemporaryFiles(Paths::applicationSupport());
    removeStaleTemporaryFiles(Paths::appGroupContainer());
    removeStaleTemporaryFiles(Paths::defaultsFile().parent_path(), Paths::defaultsFile().filename().string());

    auto& defaults = UserDefaults::standard();
    // No save holds the window; the last one is on disk before the lock goes (destroyed after the app).
    defaults.writeInBackground();
    const auto lastSave = qScopeGuard([&defaults] { defaults.flush(); });
    // Again from the settings as taken: the instance that ended before this one may have changed them.
    LanguageChoice::installCatalogue(application, defaults);

    const QString program = QCoreApplication::applicationFilePath();
    XdgAutostartLoginItem loginItem(
        autostartCommand(program.toStdString(), [](const char* name) { return std::getenv(name); }));
    const QStringList notificationSettings = DesktopNotificationSettings::settingsCommand();
    const QStringList soundSettings = DesktopSettingsPage::command(DesktopSettingsPage::Page::sound);
    const auto startCommand = [](const QStringList& command) -> std::function<void()> {
        if (command.isEmpty()) return {};
        return [command] { QProcess::startDetached(command.first(), command.mid(1)); };
    };
    AerloApp app({
        .model = {.defaults = defaults,
                  .loginItem = loginItem,
                  .focusStatus = std::make_shared<DesktopFocusStatus>(QDBusConnection::sessionBus()),
                  .workloadSetting =
                      [] {
                          static const SysfsPowerSource power;
                          static const ScreenDisplays screens;
                          return WorkloadSetting::current(power, screens);
                      },
                  .frontmostApplication =
                      [front = std::make_shared<SimulatedOrDesktopFrontmost>(
                           std::make_unique<X11FrontmostApplication>())] { return front->name(); },
                  .idleSeconds = [idle = std::make_shared<DesktopIdleTime>(QDBusConnection::sessionBus(),
                                                                          QDBusConnection::systemBus())] {
                      return idle->secondsSinceInput();
                  },
                  .makeCalibrator =
                      [] {
                          const auto route = AudioRoute::current();
                          return std::make_unique<NoiseCalibrator>(
                              std::make_unique<NoiseMeter>(std::make_unique<PulseCapture>(route)),
                              CalibratorServices::system(std::make_shared<PulsePlayback>(),
                                                         std::make_shared<PulseAudioDevices>(route)));
                      },
                  .languageModel = LanguageModel::system(defaults),
                  .localization = LanguageChoice::interfaceLanguage().toStdString(),
                  .systemActivity = std::make_shared<LogindActivity>(QDBusConnection::systemBus(),
                                                                     Paths::simulatorControlSocket()),
                  .chooseReportLocation = chooseReportLocation,
                  .activityBackend = activityBackend(),
                  .systemVersion = HostInfo::operatingSystemVersionString(),
                  .isApplicationActive =
                      [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
                  .postReport = [](const std::string& url,
                                   const std::string& body) { return postJsonReport(url, body); },
                  .crashCollector = std::make_shared<CrashCollector>(Paths::applicationSupport() / "crash-records.txt",
                                                                     SensorReport::shortVersion())},
        .service = &service,
        .program = program.toStdString(),
        .quit = [] { QCoreApplication::quit(); },
        .exitAtOnce =
            [&defaults] {
                defaults.flush();
                std::_Exit(0);
            },
        .releaseInstanceLock = [&instance] { instance.release(); },
        .moveToTrash = [](const std::filesystem::path& path) { return QFile::moveToTrash(QString::fromStdString(path)); },
        .openExternalUrl = [&application](const QString& url, std::function<void(bool)> done) {
            webBrowser::open(url, &application, std::move(done));
        },
        .startNewInstance = [program] { QProcess::startDetached(program, {}); },
        .notificationPermission =
            [] {
                return DesktopNotificationSettings::serviceAvailable(QDBusConnection::sessionBus())
                           ? NotificationPermission::authorized
                           : NotificationPermission::denied;
            },
        .openNotificationSettings = startCommand(notificationSettings),
        // The desktop asks nobody about recording: a microphone on the sound server is one Aerlo may use.
        .microphoneAvailable = [] { return PulseAudioDevices(AudioRoute::current()).defaultInputDevice().has_value(); },
        .openSoundSettings = startCommand(soundSettings),
        .notificationBus = QDBusConnection::sessionBus(),
    });
    QObject::connect(&app.model(), &FanModel::passed, [&checkLock, &lockCheck, &lockLost] {
        checkLock();
        if (!lockLost) lockCheck.start(); // not due while the passes run
    });
    app.launch(urls, background);
    QApplication::exec();
    return 0;
}

} // namespace aerlo
