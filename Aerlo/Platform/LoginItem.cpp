#include "Platform/LoginItem.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"

#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace aerlo {
namespace {

// Desktop-entry quoting for an Exec argument: reserved characters escaped inside double quotes. The file's own
// string escaping applies first when it is read, so each backslash is written twice.
std::string quotedArgument(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
        quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace

std::vector<std::string> autostartCommand(const std::filesystem::path& program,
                                          const std::function<const char*(const char*)>& environment) {
    const char* launcherText = environment("AERLO_LAUNCHER");
    const std::filesystem::path launcher = launcherText ? launcherText : "";
    std::error_code error;
    if (!launcher.is_absolute() || !std::filesystem::is_regular_file(launcher, error) ||
        ::access(launcher.c_str(), X_OK) != 0)
        return {program.string()};
    std::vector<std::string> command{"env", "AERLO_BIN_DIR=" + program.parent_path().string()};
    for (const char* name : {"AERLO_HOME", "AERLO_MACHINE"})
        if (const char* value = environment(name); value && *value)
            command.push_back(std::string(name) + "=" + value);
    command.push_back(launcher.string());
    return command;
}

XdgAutostartLoginItem::XdgAutostartLoginItem(std::vector<std::string> command)
    : XdgAutostartLoginItem(Paths::configHome() / "autostart" / (std::string(bundleIdentifier) + ".desktop"),
                            std::move(command)) {}

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path entry, std::vector<std::string> command)
    : entry_(std::move(entry)), command_(std::move(command)) {}

bool XdgAutostartLoginItem::isEnabled() const {
    std::error_code error;
    return std::filesystem::is_regular_file(entry_, error);
}

void XdgAutostartLoginItem::registerItem() {
    std::string exec;
    for (const std::string& argument : command_) exec += (exec.empty() ? "" : " ") + quotedArgument(argument);
    const std::string text = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Aerlo\n"
                             "Exec=" + exec + "\n"
                             "X-GNOME-Autostart-enabled=true\n";
    try {
        writeFileAtomically(entry_, text);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("The login item could not be written: ") + error.what());
    }
}

void XdgAutostartLoginItem::unregisterItem() {
    std::error_code error;
    std::filesystem::remove(entry_, error);
    if (error) throw std::runtime_error("The login item could not be removed: " + error.message());
}

} // namespace aerlo
