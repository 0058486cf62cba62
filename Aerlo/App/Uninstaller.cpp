#include "App/Uninstaller.h"

#include "Helper/HelperService.h"
#include "Helper/ManualFansMarker.h"
#include "Platform/Desktop/SessionBusFolders.h"
#include "Platform/LoginItem.h"
#include "Platform/Paths.h"
#include "Platform/SettingsKey.h"
#include "Platform/UnixSocket.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <regex>
#include <sys/file.h>
#include <unistd.h>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

// Names the app and its widget leave behind: the app's folders (Application Support, the app group, the
// runtime folder of last resort), both settings files, the launcher entries, icon and session-bus activation
// file, and the file names the platform derives from the bundle identifier.
bool isAppEntry(const std::string& name) {
    const std::string bundle = bundleIdentifier;
    const std::string widget = bundle + ".widget";
    static const std::array<std::string, 13> exactNames{bundle,
                                                        appGroupIdentifier,
                                                        bundle + ".json",
                                                        bundle + ".desktop",
                                                        bundle + ".svg",
                                                        bundle + ".service",
                                                        bundle + ".plist",
                                                        bundle + ".savedState",
                                                        widget,
                                                        widget + ".json",
                                                        widget + ".desktop",
                                                        bundle + ".binarycookies",
                                                        Paths::cacheRuntimeFolderName()};
    // Settings files set aside as corrupt or kept as they were before a trim, the temporaries of a settings write
    // cut short, and the cookie store's temporary files.
    static const std::array<std::string, 7> prefixes{bundle + ".json.corrupt-", widget + ".json.corrupt-",
                                                     bundle + ".json.untrimmed-", widget + ".json.untrimmed-",
                                                     "." + bundle + ".json.", "." + widget + ".json.",
                                                     bundle + ".binarycookies_tmp_"};
    return std::find(exactNames.begin(), exactNames.end(), name) != exactNames.end() ||
           std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return name.starts_with(p); });
}

// "<key>.corrupt-<unix seconds>[-<n>].json" (freshAsidePath) for a key the app declares.
bool isSetAsideValue(const std::string& name) {
    static const std::regex pattern(R"((.+)\.corrupt-[0-9]+(-[0-9]+)?\.json)");
    std::smatch parts;
    return std::regex_match(name, parts, pattern) && isDeclaredSettingsKey(parts[1].str());
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    const auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

fs::path resolved(const fs::path& path) {
    std::error_code error;
    auto canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

} // namespace

void Uninstaller::run(Environment given) {
    auto environment = std::make_shared<Environment>(std::move(given));
    environment->setStage(UninstallStage::working(UninstallStage::Step::returningFans));
    environment->setUninstalling(true);
    environment->uninstallHelper([environment](Failure failure) {
        if (failure) {
            // Nothing has been removed: the app stays whole and keeps working.
            environment->setUninstalling(false);
            environment->setStage(UninstallStage::failed(UninstallStage::Step::helperStays, {*failure}));
            return;
        }
        removeFromDesktop(environment);
    });
}

void Uninstaller::removeFromDesktop(const std::shared_ptr<Environment>& environment) {
    try {
        if (environment->loginItem.isEnabled()) environment->loginItem.unregisterItem();
    } catch (const std::exception&) {
        // An autostart entry that stays is not worth stopping for.
    }
    environment->removeNotifications([environment] { deleteData(*environment); });
}

void Uninstaller::deleteData(Environment& environment) {
    environment.setStage(UninstallStage::working(UninstallStage::Step::deletingData));
    environment.releaseInstanceLock();
    environment.defaults.removeAll();
    for (const auto& item : dataItems(environment.folders)) {
        std::error_code ignored;
        fs::remove_all(item, ignored); // a symbolic link goes, never what it points to
    }
    for (const auto& file : setAsideSettingsValues(environment.defaults.file().parent_path())) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    for (const auto& file : environment.files) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    deleteUnheldLocks(environment.launcherLocks);

    environment.setStage(UninstallStage::working(UninstallStage::Step::movingToTrash));
    const auto root = installRoot(environment.program, environment.home);
    if (const auto* refusal = std::get_if<UninstallStage>(&root)) {
        environment.setStage(*refusal);
        return;
    }
    if (!environment.moveToTrash(std::get<fs::path>(root))) {
        environment.setStage(UninstallStage::failed(UninstallStage::Step::trashFailed));
        return;
    }
    environment.exit();
}

void Uninstaller::deleteUnheldLocks(const std::vector<fs::path>& locks) {
    // A launch after a running launcher's locks were gone would make fresh ones and take that session's sockets
    // for its own. They are held here while they go, so no launcher takes one meanwhile; one that opened a lock
    // before it went takes it again on the file there after.
    std::vector<FileDescriptor> held;
    for (const auto& lock : locks) {
        FileDescriptor file(::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file) continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
        held.push_back(std::move(file));
    }
    for (const auto& lock : locks) {
        std::error_code ignored;
        fs::remove(lock, ignored);
    }
}

std::vector<fs::path> Uninstaller::launcherDataHomes(const std::optional<fs::path>& sessionBusDataHome) {
    std::vector<fs::path> homes{Paths::desktopDataHome(), Paths::accountDataHome()};
    if (sessionBusDataHome) homes.push_back(*sessionBusDataHome);
    std::vector<fs::path> unique;
    for (auto& home : homes)
        if (std::find(unique.begin(), unique.end(), home.lexically_normal()) == unique.end())
            unique.push_back(home.lexically_normal());
    return unique;
}

std::vector<fs::path> Uninstaller::searchFolders(const std::vector<fs::path>& launcherDataHomes) {
    std::vector<fs::path> folders{Paths::dataHome(), Paths::configHome(), Paths::cacheHome(), Paths::stateHome()};
    for (const auto& home : launcherDataHomes)
        for (const char* launcherFolder : {"applications", "icons/hicolor/scalable/apps", "dbus-1/services"})
            folders.push_back(home / launcherFolder);
    return folders;
}

std::vector<fs::path> Uninstaller::searchFolders(const QDBusConnection& sessionBus) {
    return searchFolders(launcherDataHomes(sessionBusDataHome(sessionBus)));
}

std::vector<fs::path> Uninstaller::helperRuntimeFiles(const ServiceManager::Setup& helper) {
    if (helper.mode != ServiceMode::session) return {};
    return {helper.daemonLog, helperSocketLock(helper.socket), manualFansMarkerPath(helper.socket)};
}

std::vector<fs::path> Uninstaller::launcherRuntimeFiles() {
    const std::string socket = Paths::smcSocket().string();
    return {socket + ".launch.lock", socket + ".session.lock"};
}

bool Uninstaller::helperHasEnded(const ServiceManager::Setup& helper) {
    if (helper.mode != ServiceMode::session) return true;
    const FileDescriptor lock(
        ::open(helperSocketLock(helper.socket).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!lock) return true; // no daemon made it, or it is not a file of ours
    return ::flock(lock.get(), LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

std::vector<fs::path> Uninstaller::dataItems(const std::vector<fs::path>& folders) {
    std::vector<fs::path> items;
    for (const auto& folder : folders) {
        std::error_code error;
        fs::directory_iterator entries(folder, error);
        if (error) continue;
        for (auto entry = fs::begin(entries); entry != fs::end(entries); entry.increment(error)) {
            if (error) break;
            if (isAppEntry(entry->path().filename().string())) items.push_back(entry->path());
        }
    }
    return items;
}

std::vector<fs::path> Uninstaller::setAsideSettingsValues(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return copies;
    for (auto entry = fs::begin(entries); entry != fs::end(entries); entry.increment(error)) {
        if (error) break;
        if (isSetAsideValue(entry->path().filename().string())) copies.push_back(entry->path());
    }
    return copies;
}

std::variant<fs::path, UninstallStage> Uninstaller::installRoot(const fs::path& program, const fs::path& home) {
    const fs::path executable = resolved(program);
    fs::path root = executable.parent_path();
    if (root.filename() == "bin") root = root.parent_path();

    using Step = UninstallStage::Step;
    std::error_code error;
    if (fs::exists(root / "CMakeCache.txt", error)) return UninstallStage::failed(Step::runsFromBuildFolder, {root.string()});
    if (!isWithin(root, resolved(home))) return UninstallStage::failed(Step::installedOutsideHome, {root.string()});
    // Only a folder of the app's own: a shared prefix such as ~/.local holds other programs too.
    if (!lowered(root.filename().string()).starts_with("aerlo"))
        return UninstallStage::failed(Step::sharedFolder, {root.string(), executable.string()});
    if (::access(root.c_str(), W_OK) != 0 || ::access(root.parent_path().c_str(), W_OK) != 0)
        return UninstallStage::failed(Step::trashFailed);
    return root;
}

} // namespace aerlo
