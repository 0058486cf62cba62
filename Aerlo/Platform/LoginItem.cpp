#include "Platform/LoginItem.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"

#include <stdexcept>
#include <system_error>

namespace aerlo {
namespace {

// Desktop-entry quoting for an Exec argument: reserved characters inside double quotes.
std::string quotedArgument(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(std::string command)
    : XdgAutostartLoginItem(Paths::configHome() / "autostart" / (std::string(bundleIdentifier) + ".desktop"),
                            std::move(command)) {}

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path entry, std::string command)
    : entry_(std::move(entry)), command_(std::move(command)) {}

bool XdgAutostartLoginItem::isEnabled() const {
    std::error_code error;
    return std::filesystem::is_regular_file(entry_, error);
}

void XdgAutostartLoginItem::registerItem() {
    const std::string text = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Aerlo\n"
                             "Exec=" + quotedArgument(command_) + "\n"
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
