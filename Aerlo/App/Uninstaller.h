#pragma once

#include "Model/UninstallStage.h"
#include "Platform/ServiceManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QDBusConnection;

namespace aerlo {

class LoginItem;
class UserDefaults;

// Removes the app from inside: fans back to macOS and the helper unregistered, the login item and the
// notifications gone, the settings and every folder or file named after the app deleted from the user's XDG
// folders, the helper's log and lock deleted from the runtime folder (the launcher's locks too, while no launcher
// runs), the app itself moved to the Trash, then an immediate exit. Progress goes to the uninstall sheet as
// stages. Everything runs on the main thread; only the helper and notification steps wait, through their callbacks.
class Uninstaller {
public:
    using Failure = std::optional<std::string>; // none: done

    struct Environment {
        std::function<void(const UninstallStage&)> setStage;
        // While set, the app model stops refreshing and saving.
        std::function<void(bool)> setUninstalling;
        // Asks the helper to return every fan to macOS (its answer not examined), then unregisters the daemon;
        // calls back on the main thread with the reason the unregistration failed, or none once a session daemon
        // it stopped has ended (its last write, the record of fans not handed back, made before the deletion).
        std::function<void(std::function<void(Failure)>)> uninstallHelper;
        LoginItem& loginItem;
        // Forgets the pending notifications and closes the delivered ones; calls back once the desktop has
        // answered, so the exit that follows cuts no close short.
        std::function<void(std::function<void()>)> removeNotifications;
        // Gives up the data folder's lock for good, so nothing makes the folder again once it is deleted.
        std::function<void()> releaseInstanceLock;
        UserDefaults& defaults;
        // The folders searched for entries named after the app (`searchFolders()` in the app).
        std::vector<std::filesystem::path> folders;
        // Files of the app's deleted by their path wherever they are (`helperRuntimeFiles()` in the app).
        std::vector<std::filesystem::path> files;
        // The launcher's locks (`launcherRuntimeFiles()` in the app): deleted only while no launcher holds one.
        std::vector<std::filesystem::path> launcherLocks;
        // The running executable, and the home folder an install root must lie in to be moved to the Trash.
        std::filesystem::path program;
        std::filesystem::path home;
        std::function<bool(const std::filesystem::path&)> moveToTrash;
        // Ends the process at once with status 0: nothing is saved again on the way out.
        std::function<void()> exit;
    };

    Uninstaller() = delete;

    static void run(Environment environment);

    // Where the launcher (scripts/launch) puts the launcher entries, the icon and the session-bus activation
    // file, AERLO_HOME or not: the desktop's data home, the account's own (the home the password database names,
    // where a session bus without XDG_DATA_HOME looks) and the session bus's, when known.
    static std::vector<std::filesystem::path> launcherDataHomes(
        const std::optional<std::filesystem::path>& sessionBusDataHome);
    // The data, config, cache and state homes (under AERLO_HOME when set), and the launcher's folders in each of
    // `launcherDataHomes`: entries, scalable icons and session-bus activation files.
    static std::vector<std::filesystem::path> searchFolders(const std::vector<std::filesystem::path>& launcherDataHomes);
    // The folders the app searches: the above, with the session bus's data home as `sessionBus` reads it.
    static std::vector<std::filesystem::path> searchFolders(const QDBusConnection& sessionBus);
    // What a session daemon started for `helper` leaves in the runtime folder: its log, the lock beside its
    // socket and its record of fans not handed back. None for the system's daemon, whose socket systemd holds.
    static std::vector<std::filesystem::path> helperRuntimeFiles(const ServiceManager::Setup& helper);
    // The locks the launcher (scripts/launch) keeps beside the simulated Mac's socket while it starts, serves or
    // stops a session: they stay in the runtime folder after it ends. A running launcher holds one of them.
    static std::vector<std::filesystem::path> launcherRuntimeFiles();
    // Whether no session daemon started for `helper` runs any more (it holds the lock beside its socket until
    // its last write). Always for the system's daemon, whose files are not the uninstaller's.
    static bool helperHasEnded(const ServiceManager::Setup& helper);
    // The direct entries of `folders` named exactly after the bundle identifier or the app group (or one of
    // the bundle identifier's file names, or the runtime folder made in the cache home when the system keeps
    // none), folder after folder in listing order. Missing or unreadable folders count as empty.
    static std::vector<std::filesystem::path> dataItems(const std::vector<std::filesystem::path>& folders);
    // The copies of settings values that did not decode, set aside in the settings folder `folder`
    // ("<key>.corrupt-<unix seconds>[-<n>].json", SettingsSetAside.h), for the keys this program declares: the
    // folder is shared with other programs.
    static std::vector<std::filesystem::path> setAsideSettingsValues(const std::filesystem::path& folder);
    // The folder to move to the Trash for a running executable: its install root (the folder holding "bin",
    // or the executable's own folder), when that is the app's own folder in the home folder and writable.
    // Otherwise the failed stage that tells the user why it stays.
    static std::variant<std::filesystem::path, UninstallStage> installRoot(const std::filesystem::path& program,
                                                                           const std::filesystem::path& home);

private:
    static void removeFromDesktop(const std::shared_ptr<Environment>& environment);
    static void deleteData(Environment& environment);
    static void deleteUnheldLocks(const std::vector<std::filesystem::path>& locks);
};

} // namespace aerlo
