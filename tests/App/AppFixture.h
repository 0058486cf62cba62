#pragma once

#include "App/AerloApp.h"
#include "Platform/Desktop/ReportUpload.h"
#include "Platform/ServiceManager.h"
#include "Platform/UserDefaults.h"
#include "Support/HelperEnds.h"
#include "Support/MemoryLoginItem.h"
#include "Support/TemporaryDirectory.h"

#include <QString>
#include <QStringList>
#include <fstream>
#include <memory>

namespace aerlo::testing {

// The app on a temporary home, its settings in a fresh domain and its helper looked for on a socket nobody
// serves. What it would do to the desktop (open a web page, quit, exit) is recorded instead.
class AppFixture {
public:
    AppFixture() = default;
    // The app finding `storedSettings` in its settings file as it starts.
    explicit AppFixture(const std::string& storedSettings)
        : defaults(written(home.path() / "defaults.json", storedSettings)) {}
    // The home goes only after a helper the app started.
    ~AppFixture() {
        app_.reset();
        if (!helperProgram.empty()) helperEnds(helperSetup().socket);
    }

    TemporaryHome home;
    UserDefaults defaults{home.path() / "defaults.json"};
    MemoryLoginItem loginItem;
    QStringList openedUrls;
    // Whether a browser takes the addresses handed to the desktop.
    bool browserOpens = true;
    int quits = 0;
    // What a relaunch does as it starts the new instance; none does nothing.
    std::function<void()> startNewInstance;
    // The desktop's tray; the offscreen platform has none.
    bool hasTray = false;
    // The toolkit's own answer instead, for a test on a real display; set before the app is made.
    bool toolkitTray = false;
    // Where the app shows its notifications; none shows none.
    std::optional<QDBusConnection> notificationBus;
    // The language model that fine-tunes the thermal profile; none keeps the standard profile.
    std::shared_ptr<LanguageModel> languageModel;
    // The program the helper's registration starts with "--daemon"; none installs no helper.
    std::filesystem::path helperProgram;
    // Gives up the data folder's lock the test holds, as the app's start hands its own; none holds none.
    std::function<void()> releaseInstanceLock;
    // Where the diagnostic report is saved; none is a cancelled save dialog.
    std::function<std::optional<std::filesystem::path>(const std::string& suggestedName)> chooseReportLocation;

    AerloApp& app() {
        if (!app_) app_ = std::make_unique<AerloApp>(services());
        return *app_;
    }
    // Ends the app as a quit does; its files stay for the test to look at.
    void quitApp() { app_.reset(); }

private:
    static std::filesystem::path written(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
        return file;
    }

    ServiceManager::Setup helperSetup() const {
        ServiceManager::Setup helper;
        helper.mode = ServiceMode::session;
        helper.label = "com.mellorin.aerlo.test.helper";
        helper.socket = home.path() / "helper.sock";
        helper.registrationFile = home.path() / "helper-registration.json";
        helper.daemonLog = home.path() / "helper.log";
        helper.program = helperProgram;
        return helper;
    }

    AerloApp::Services services() {
        return {
            .model = {.defaults = defaults,
                      .loginItem = loginItem,
                      .helperSetup = helperSetup(),
                      .languageModel = languageModel,
                      .chooseReportLocation =
                          [this](const std::string& name) {
                              return chooseReportLocation ? chooseReportLocation(name) : std::nullopt;
                          },
                      .postReport = [](const std::string& url,
                                       const std::string& body) { return postJsonReport(url, body); }},
            .program = home.path() / "bin/Aerlo",
            .quit = [this] { ++quits; },
            .exitAtOnce = [] {},
            .releaseInstanceLock = [this] {
                if (releaseInstanceLock) releaseInstanceLock();
            },
            // The homes under AERLO_HOME only: no launcher folder of the account's is touched.
            .uninstallFolders = [] { return Uninstaller::searchFolders(std::vector<std::filesystem::path>{}); },
            .moveToTrash = [](const std::filesystem::path&) { return false; },
            .openExternalUrl =
                [this](const QString& url, std::function<void(bool)> done) {
                    openedUrls.append(url);
                    if (done) done(browserOpens);
                },
            .startNewInstance = [this] {
                if (startNewInstance) startNewInstance();
            },
            .trayAvailable = toolkitTray ? std::function<bool()>() : [this] { return hasTray; },
            .notificationBus = notificationBus,
        };
    }

    std::unique_ptr<AerloApp> app_;
};

} // namespace aerlo::testing
